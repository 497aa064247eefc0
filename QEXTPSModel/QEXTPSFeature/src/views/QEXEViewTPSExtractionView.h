#pragma once

#include "drafting/QEXIView.h"
#include "drafting/QEXViewTableSlots.h"
#include "support/QEXFeatureExtension.h"

// An extraction view as the drafting side sees a drafting view: its type by its extraction type, and
// the view name it owns. It has no drafting view, sheet or sketch of its own.
class QEXEViewTPSExtractionView final : public QEXViewTableSlots<QEXFeatureExtension<QEXIView>> {
 public:
  // Empty: the name is shown by the view text.
  QEXUnicodeString GetViewNameText() override { return {}; }
  QEXIGenerSpec_var GetGenerSpec() override { return {}; }
  // A section view (9) for the aligned and offset views, a section cut (10) for the cuts; Unknown (12)
  // for any other extraction type.
  int GetViewTypeCode() override;
  // No effect: the type follows the extraction type.
  void SetViewTypeCode(int&) override {}
  QEXIViewName_var GetViewName() override;
  void UpdateViewName() override;
  QEXISpecObject_var GetNameObject() override;
  QEXISketch_var GetSketch() override { return {}; }
};
