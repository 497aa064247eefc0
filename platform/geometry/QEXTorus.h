#pragma once

#include "math/QEXMathAxis.h"
#include "runtime/QEXBaseUnknown.h"

// A toroidal surface: the circle of the minor radius swept about the axis, its centre at the major
// radius from it.
class QEXTorus : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTorus, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F100B");
  // Right-handed; the origin is the centre and the third direction the axis of revolution.
  virtual HRESULT GetAxis(QEXMathAxis& oAxis) = 0;
  virtual HRESULT GetMajorRadius(double& oRadius) = 0;
  virtual HRESULT GetMinorRadius(double& oRadius) = 0;
};
QEX_IID(QEXTorus);
