#pragma once

#include "math/QEXMathPlane.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Where a drafting view lies in the model: its plane, whose first and second directions are the
// view's u and v axes (millimetres). Every operation answers E_FAIL once the view is removed.
class QEXIGenerSpec : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIGenerSpec, "905DD41A-0115-4B21-B1F3-F95D8A43D1EE");

  // Places the view; its elements keep their view coordinates. The directions are made orthonormal as
  // QEXMathPlane does.
  virtual HRESULT SetPlane(const QEXMathPlane& iPlane) = 0;
  virtual HRESULT GetPlane(QEXMathPlane& oPlane) = 0;
};
QEX_IID(QEXIGenerSpec);
using QEXIGenerSpec_var = QEX_var<QEXIGenerSpec>;
