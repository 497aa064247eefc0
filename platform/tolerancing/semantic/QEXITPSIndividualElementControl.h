#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The individual element control of an orientation tolerance for callers outside the annotation model:
// 0 none, 1 each element, 2 each radial element.
class QEXITPSIndividualElementControl : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSIndividualElementControl, "A17D93B0-56D6-4EAE-9B66-288E8E0F36C4");

  // 1. As the unguarded form, once the value is allowed: E_FAIL, nothing written, where the control
  // does not apply or the class of the toleranced feature refuses the value (some classes take each
  // radial element only).
  virtual HRESULT SetIndividualElementControl(int iControl) = 0;
  // 2. 0 for anything but 1 or 2. Always S_OK.
  virtual HRESULT GetIndividualElementControl(int* oControl) = 0;
};
QEX_IID(QEXITPSIndividualElementControl);
using QEXITPSIndividualElementControl_var = QEX_var<QEXITPSIndividualElementControl>;
