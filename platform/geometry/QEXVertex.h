/*
 * Lets callers read a vertex's position through an abstract interface, the HRESULT reporting the
 * outcome separately from the point.
 */
#pragma once

#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A cell of dimension 0.
class QEXVertex : public QEXBaseUnknown {
  QEX_INTERFACE(QEXVertex, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1011");
  // Its position.
  virtual HRESULT GetPoint(QEXMathPoint& oPoint) = 0;
};
QEX_IID(QEXVertex);
using QEXVertex_var = QEX_var<QEXVertex>;
