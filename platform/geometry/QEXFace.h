#pragma once

#include "math/QEXMath2D.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXSurface;

// A cell of dimension 2: a bounded piece of a surface, oriented so that its normal points out of the
// material of its solid.
class QEXFace : public QEXBaseUnknown {
  QEX_INTERFACE(QEXFace, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1013");

  // Its surface, oriented as the face, for the caller.
  virtual HRESULT GetSurface(QEXSurface** oSurface) = 0;
  // A point inside the face, off its boundary and out of its holes, with its parameters on the surface;
  // always the same point for the same face.
  virtual HRESULT GetInteriorPoint(QEXMathPoint2D& oParameters, QEXMathPoint& oPoint) = 0;
  virtual HRESULT GetArea(double& oArea) = 0;
};
QEX_IID(QEXFace);
using QEXFace_var = QEX_var<QEXFace>;
