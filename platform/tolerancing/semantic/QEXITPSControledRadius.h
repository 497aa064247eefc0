#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The controlled-radius modifier of a radius dimension, offered under the ASME-kind standards: 1 on,
// 0 off.
class QEXITPSControledRadius : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSControledRadius, "057FBCB4-9475-4C4C-A934-9526FE61D596");

  // 1. Any value but 1 switches it off; the write's result. E_FAIL where the flag is missing or not
  // valuated.
  virtual HRESULT SetControlRadius(int iValue) = 0;
  // 2. -1 first; E_INVALIDARG for a null output, E_FAIL where the flag is missing or not valuated.
  virtual HRESULT GetControlRadius(int* oValue) = 0;
};
QEX_IID(QEXITPSControledRadius);
using QEXITPSControledRadius_var = QEX_var<QEXITPSControledRadius>;
