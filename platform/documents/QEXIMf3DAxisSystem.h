#pragma once

#include "geometry/QEXPlane.h"
#include "geometry/QEXPoint.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The three planes of an axis system, each named by the two directions that span it.
enum class QEXAxisPlane { XY = 1, YZ = 2, ZX = 3 };

// An axis system of a part: an origin and three unit directions, right-handed. Its planes and its
// origin are geometry of the part's geometric container, the same objects while the axis system stays
// where it is; a move replaces them. Lengths are millimetres. Every operation answers E_FAIL once the
// axis system is removed or its document closed, E_INVALIDARG for an argument it cannot use.
class QEXIMf3DAxisSystem : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMf3DAxisSystem, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A40");
  virtual HRESULT GetOrigin(QEXMathPoint& oOrigin) = 0;
  virtual HRESULT GetAxis(QEXMathAxis& oAxis) = 0;
  // Moves it: the origin, the first direction, and a second one that, made orthogonal to the first in
  // their plane, gives the second; the third completes them. E_INVALIDARG for parallel directions.
  virtual HRESULT SetAxis(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst,
                          const QEXMathVector& iSecond) = 0;
  // One of its planes (origin at its origin, directions in the order of its name), for the caller.
  virtual HRESULT GetPlane(QEXAxisPlane iPlane, QEX_var<QEXPlane>& oPlane) = 0;
  // Its origin as a point, for the caller.
  virtual HRESULT GetOriginPoint(QEX_var<QEXPoint>& oPoint) = 0;
};
QEX_IID(QEXIMf3DAxisSystem);
using QEXIMf3DAxisSystem_var = QEX_var<QEXIMf3DAxisSystem>;
