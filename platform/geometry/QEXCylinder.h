#pragma once

#include "math/QEXMathAxis.h"
#include "runtime/QEXBaseUnknown.h"

// A cylindrical surface: the points at the radius from the axis.
class QEXCylinder : public QEXBaseUnknown {
  QEX_INTERFACE(QEXCylinder, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1008");
  // Right-handed; the third direction is the axis, the first points at u = 0.
  virtual HRESULT GetAxis(QEXMathAxis& oAxis) = 0;
  virtual HRESULT GetRadius(double& oRadius) = 0;
};
QEX_IID(QEXCylinder);
