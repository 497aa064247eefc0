#pragma once

#include "math/QEXMathAxis.h"
#include "runtime/QEXBaseUnknown.h"

// A spherical surface.
class QEXSphere : public QEXBaseUnknown {
  QEX_INTERFACE(QEXSphere, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F100A");
  // Right-handed; the origin is the centre and the third direction runs through the poles.
  virtual HRESULT GetAxis(QEXMathAxis& oAxis) = 0;
  virtual HRESULT GetRadius(double& oRadius) = 0;
};
QEX_IID(QEXSphere);
