#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The tangent-plane modifier of a tolerance with a reference frame: 1 present; -1 and 0 are stored as
// given. A plain interface: it derives from the interface-query base alone.
class QEXITPSTangentPlane : public IUnknown {
  QEX_INTERFACE(QEXITPSTangentPlane, "F763B845-5B25-40BB-A4DF-47D9353A7E3F");

  // 1. -1 to 1 (E_FAIL, nothing written, outside); written also where it was never valuated. E_FAIL
  // where the tolerance has no such attribute.
  virtual HRESULT SetTangentPlane(int iValue) = 0;
  // 2. E_FAIL for a null output or a value never written.
  virtual HRESULT GetTangentPlane(int* oValue) = 0;
};
QEX_IID(QEXITPSTangentPlane);
using QEXITPSTangentPlane_var = QEX_var<QEXITPSTangentPlane>;
