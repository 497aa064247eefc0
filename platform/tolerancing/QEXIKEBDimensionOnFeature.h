#pragma once

#include "runtime/QEXBaseUnknown.h"

// Marks a dimension that stands on a feature: a selection path through one is resolved at it, and
// only in a TTRS creation's dimension mode.
class QEXIKEBDimensionOnFeature : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDimensionOnFeature, "C2E47A19-5B3D-4F80-9A6C-1D8E2F7B4A53");
};
QEX_IID(QEXIKEBDimensionOnFeature);
