#pragma once

#include "math/QEXMathAxis.h"
#include "runtime/QEXBaseUnknown.h"

// A circular curve. Its parameter is the angle in radians from the axis system's first direction,
// turning right-handed about its third direction.
class QEXCircle : public QEXBaseUnknown {
  QEX_INTERFACE(QEXCircle, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1005");
  // Right-handed: the origin is the centre, the first direction points at parameter 0, the third is the
  // normal of the circle's plane.
  virtual HRESULT GetAxis(QEXMathAxis& oAxis) = 0;
  virtual HRESULT GetRadius(double& oRadius) = 0;
};
QEX_IID(QEXCircle);
