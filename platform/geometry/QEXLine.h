#pragma once

#include "math/QEXMathLine.h"
#include "runtime/QEXBaseUnknown.h"

// A straight curve.
class QEXLine : public QEXBaseUnknown {
  QEX_INTERFACE(QEXLine, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1004");
  // The line as the curve runs it: its origin is the curve's point at parameter 0 and its direction the
  // sense of increasing parameters, which advance by millimetres.
  virtual HRESULT GetLine(QEXMathLine& oLine) = 0;
};
QEX_IID(QEXLine);
