#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Marks a 2D layout view, a view of a 2D layout that an annotation view can be shown in; no operations.
class QEXI2DLayoutView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI2DLayoutView, "B8EF8B62-2D3F-48CC-8EF7-B9E1121D9B61");
};
QEX_IID(QEXI2DLayoutView);
using QEXI2DLayoutView_var = QEX_var<QEXI2DLayoutView>;
