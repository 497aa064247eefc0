#pragma once

#include <vector>

#include "math/QEXMath2D.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A surface with parameters (u, v). The surface of a face is oriented as the face: its normal points
// out of the material of the face's solid (into a hole, away from a boss).
class QEXSurface : public QEXBaseUnknown {
  QEX_INTERFACE(QEXSurface, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1006");

  // The parameters that the surface covers: those of its face's extent for the surface of a face, its
  // own limits otherwise; an unbounded parameter spans -QEXMathInfinite to QEXMathInfinite.
  virtual HRESULT GetParameterBox(QEXMathBox2D& oBox) = 0;
  virtual HRESULT EvalPoint(const QEXMathPoint2D& iParameters, QEXMathPoint& oPoint) = 0;
  // The unit normal, oriented as written above; E_FAIL where the surface has none (a cone's apex).
  virtual HRESULT EvalNormal(const QEXMathPoint2D& iParameters, QEXMathDirection& oNormal) = 0;
  // Replaces oParameters by those of every orthogonal projection of the point on the unbounded surface,
  // nearest first; S_FALSE when there is none. It is the surface's own inversion of a point: a surface
  // whose type is a kind of "QEXElement" (every surface of this host) answers it exactly.
  virtual HRESULT Project(const QEXMathPoint& iPoint, std::vector<QEXMathPoint2D>& oParameters) = 0;
};
QEX_IID(QEXSurface);
using QEXSurface_var = QEX_var<QEXSurface>;
