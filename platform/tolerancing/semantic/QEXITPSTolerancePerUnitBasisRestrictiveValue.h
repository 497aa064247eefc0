#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The restrictive value of a tolerance applied per unit basis. Offered where the tolerance has one. A
// plain interface: it derives from the interface-query base alone.
class QEXITPSTolerancePerUnitBasisRestrictiveValue : public IUnknown {
  QEX_INTERFACE(QEXITPSTolerancePerUnitBasisRestrictiveValue, "4BD28D9C-21D6-43C0-A3D3-7B882AB7F804");

  // 1. In millimetres for a numeric restrictive value; for a textual one, the stored value of the
  // named parameter that gives it, in millimetres as stored. E_FAIL for a null output, or when the
  // restrictive value is off or cannot be read.
  virtual HRESULT GetRestrictiveValue(double* oValue) = 0;
};
QEX_IID(QEXITPSTolerancePerUnitBasisRestrictiveValue);
using QEXITPSTolerancePerUnitBasisRestrictiveValue_var =
    QEX_var<QEXITPSTolerancePerUnitBasisRestrictiveValue>;
