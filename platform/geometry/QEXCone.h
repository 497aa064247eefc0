#pragma once

#include "math/QEXMathAxis.h"
#include "runtime/QEXBaseUnknown.h"

// A conical surface: at the distance h from the apex along the axis its radius is h tan(half-angle).
class QEXCone : public QEXBaseUnknown {
  QEX_INTERFACE(QEXCone, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1009");
  // Right-handed; the origin is the apex and the third direction runs from the apex towards the
  // opening, the side where the radius grows; the first points at u = 0.
  virtual HRESULT GetAxis(QEXMathAxis& oAxis) = 0;
  // Between 0 and pi/2, exclusive.
  virtual HRESULT GetHalfAngle(double& oHalfAngle) = 0;
};
QEX_IID(QEXCone);
