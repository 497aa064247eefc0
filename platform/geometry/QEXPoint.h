#pragma once

#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"

// A point geometry: the position of a vertex.
class QEXPoint : public QEXBaseUnknown {
  QEX_INTERFACE(QEXPoint, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1002");
  virtual HRESULT GetPoint(QEXMathPoint& oPoint) = 0;
};
QEX_IID(QEXPoint);
