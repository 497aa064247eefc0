#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXMathPlane;

// A constructed circle: a gauge circle on a constructed plane (GeomType 21) or the circle where two
// surfaces meet (GeomType 30), which carries its own centre, axis point and diameter. In millimetres.
class QEXITPSCircle : public IUnknown {
  QEX_INTERFACE(QEXITPSCircle, "6B12578D-606C-47FD-B86D-BE4EA1E8214F");

  // The stored centre; zero on a gauge circle, whose centre is its plane's.
  virtual HRESULT GetPosition(double oPoint[3]) = 0;
  virtual HRESULT SetPosition(const double iPoint[3]) = 0;
  // A point on the circle's axis: from the centre to it runs the normal of the circle's own plane.
  virtual HRESULT GetUpPoint(double oPoint[3]) = 0;
  // The plane of the associated constructed plane, with its origin at that plane's position; E_FAIL
  // without an associated plane.
  virtual HRESULT GetAssociatedPlane(QEXMathPlane* oPlane) = 0;
  // GeomType 30: its own diameter; any other: the diameter of the associated plane at its position.
  virtual HRESULT GetDiameter(double* oDiameter) = 0;
  // The plane through the centre normal to the axis point's direction.
  virtual HRESULT GetCirclePlane(QEXMathPlane* oPlane) = 0;
};
QEX_IID(QEXITPSCircle);
using QEXITPSCircle_var = QEX_var<QEXITPSCircle>;
