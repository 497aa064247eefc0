#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Marks a 2D layout view as the captures register it: an annotation view points to it. No operations.
class QEXI2DLView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI2DLView, "3D6A0F41-7C2B-4E95-A8D1-5B9E2C4F7A13");
};
QEX_IID(QEXI2DLView);
using QEXI2DLView_var = QEX_var<QEXI2DLView>;
