#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The two unit-basis lengths of a tolerance, in millimetres (the parameters hold metres). Offered where
// the tolerance applies per unit basis.
class QEXITPSToleranceUnitBasisValue : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSToleranceUnitBasisValue, "0AFD6421-EC91-40AB-B52C-23A915D353DC");

  // 1. Valuates the two linked parameters, the first then the second. E_FAIL when a length is not
  // linked; the first may be written then.
  virtual HRESULT SetUnitBasisValues(double iLength1, double iLength2) = 0;
  // 2. E_FAIL for a null output, or when a length cannot be read (*oLength1 may be written then).
  virtual HRESULT GetUnitBasisValues(double* oLength1, double* oLength2) = 0;
};
QEX_IID(QEXITPSToleranceUnitBasisValue);
using QEXITPSToleranceUnitBasisValue_var = QEX_var<QEXITPSToleranceUnitBasisValue>;
