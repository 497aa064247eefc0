#pragma once

#include "math/QEXMathPlane.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A plane surface.
class QEXPlane : public QEXBaseUnknown {
  QEX_INTERFACE(QEXPlane, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1007");
  // Right-handed: its normal (first direction cross second) is the surface's normal. For a plane that a
  // container made, the plane it was made from, as that plane stands.
  virtual HRESULT GetPlane(QEXMathPlane& oPlane) = 0;
};
QEX_IID(QEXPlane);
using QEXPlane_var = QEX_var<QEXPlane>;
