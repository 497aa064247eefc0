#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What a document does about the drafting standard of another document's drafting container that its
// own drafting data are to follow.
class QEXIDftStandardMediator : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftStandardMediator, "1B8D4F62-93A0-4E7C-A2D5-7C06E9B3F418");

  // 1 when the source's current standard is the one current in this document; 0 when it is another, or
  // none is current here; -1 for a source that is no drafting container or has no current standard.
  virtual int CompareStandard(QEXBaseUnknown* iSourceDraftingContainer) = 0;
  // Makes the source's current standard current in this document (its drafting container made when it
  // has none yet), telling the document's standard observers before and after: 0. Non-zero, and
  // nothing changed, for a source that is no drafting container or has no current standard.
  virtual int ImportStandard(QEXBaseUnknown* iSourceDraftingContainer) = 0;
};
QEX_IID(QEXIDftStandardMediator);
using QEXIDftStandardMediator_var = QEX_var<QEXIDftStandardMediator>;
