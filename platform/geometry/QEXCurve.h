#pragma once

#include "math/QEXMathPoint.h"
#include "math/QEXMathVector.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A curve, parametrised as the edge it belongs to: its parameter runs from the edge's start vertex to
// its end vertex (QEXEdge::GetLimits).
class QEXCurve : public QEXBaseUnknown {
  QEX_INTERFACE(QEXCurve, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1003");

  virtual HRESULT EvalPoint(double iParameter, QEXMathPoint& oPoint) = 0;
  // The first derivative: the tangent in the sense of increasing parameters, of length the parameter's
  // speed (1 on a line, the radius on a circle).
  virtual HRESULT EvalTangent(double iParameter, QEXMathVector& oTangent) = 0;
};
QEX_IID(QEXCurve);
using QEXCurve_var = QEX_var<QEXCurve>;
