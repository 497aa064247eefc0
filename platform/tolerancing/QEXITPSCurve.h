#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A constructed curve: the operator that makes it and the length it may be shown with in place of
// its measured one. E_FAIL when the feature has no attribute of that name.
class QEXITPSCurve : public IUnknown {
  QEX_INTERFACE(QEXITPSCurve, "43610172-AEFA-494E-BC0F-5DCD37184306");

  // The operator's name as a new 8-bit string that the caller frees with free; E_FAIL for a null
  // output, which stays untouched on failure.
  virtual HRESULT GetOperatorName(char** oName) = 0;
  // E_FAIL for a null name.
  virtual HRESULT SetOperatorName(const char* iName) = 0;
  // Whether the curve carries a fake length and, when it does and oLength is given, that length in
  // millimetres. E_FAIL for a null oFlag.
  virtual HRESULT GetFakeLength(bool* oFlag, double* oLength) = 0;
  // The flag, and the length unless it is 0.0 (0.0 keeps the length stored before).
  virtual HRESULT SetFakeLength(bool iFlag, double iLength) = 0;
};
QEX_IID(QEXITPSCurve);
using QEXITPSCurve_var = QEX_var<QEXITPSCurve>;
