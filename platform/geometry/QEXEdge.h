#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXCurve;
class QEXVertex;

// A cell of dimension 1: a bounded piece of a curve.
class QEXEdge : public QEXBaseUnknown {
  QEX_INTERFACE(QEXEdge, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1012");

  // Its end vertices, for the caller: the start at the lower limit of its curve, the end at the upper
  // one; the same seam vertex twice for a closed edge.
  virtual HRESULT GetVertices(QEXVertex** oStart, QEXVertex** oEnd) = 0;
  // Its curve, for the caller.
  virtual HRESULT GetCurve(QEXCurve** oCurve) = 0;
  // The parameters of the curve at the start and at the end vertex, the first lower.
  virtual HRESULT GetLimits(double& oStart, double& oEnd) = 0;
  virtual HRESULT GetLength(double& oLength) = 0;
};
QEX_IID(QEXEdge);
using QEXEdge_var = QEX_var<QEXEdge>;
