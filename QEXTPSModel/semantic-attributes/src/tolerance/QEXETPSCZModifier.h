#pragma once

#include <vector>

#include "runtime/QEX_var.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXITPSCZModifier.h"
#include "tolerancing/semantic/QEXITPSCollectionOfFeatures.h"
#include "ttrs/QEXITTRS.h"

// Whether a tolerance of either kind on a collection of features shows the combined-zone modifier,
// kept in the tolerance's "DisplayCZModifier"; an older tolerance gets the flag, switched on, on first
// use. Standards of the ASME, ANSI and JIS families have no such modifier. Both interfaces share the
// operations. It keeps nothing: every call reads the feature anew.
class QEXETPSCZModifier final : public QEXFeatureExtension<QEXITPSCZModifier, QEXITPSCollectionOfFeatures> {
 public:
  HRESULT SetDisplayCZModifier(bool iDisplay) override;
  HRESULT GetDisplayCZModifier(bool* oDisplay) override;

  // Whether the object is a tolerance whose toleranced features make a collection: the first TTRS, or
  // any TTRS of a default annotation, is classified as one for the tolerance's characteristic.
  static bool IsCollectionOfFeatures(QEXBaseUnknown* iObject);
  // Whether the object's standard shows the combined-zone modifier: its set's standard is named and is
  // none of "ASME", "ANSI" and "JIS".
  static bool StandardAllowsCZ(QEXBaseUnknown& iObject);

 private:
  // The toleranced TTRS: the first, or every one of a default annotation, in order.
  static std::vector<QEX_var<QEXITTRS>> GetTolerancedTTRS(QEXBaseUnknown& iObject);
  // Adds the flag's bloc, the flag on, to a tolerance that has none; true when it added it.
  bool EnsureDisplayCZModifierBloc();
};
