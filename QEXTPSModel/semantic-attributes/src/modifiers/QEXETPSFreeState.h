#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"

// The free-state modifier of tolerances and dimensions, in their integer "FreeState": 0 when the
// annotation holds in the free state, 1 when it does not; -1 is kept as given.
class QEXETPSFreeState final : public QEXFeatureExtension<QEXITPSFreeState> {
 public:
  // E_FAIL, nothing written, for a value outside -1 to 1 or an annotation without the attribute;
  // otherwise the write's result.
  HRESULT SetFreeState(int iValue) override;
  HRESULT GetFreeState(int* oValue) override;
};
