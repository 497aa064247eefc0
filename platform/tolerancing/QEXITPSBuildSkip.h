#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A one-shot flag on an annotation: raised by whoever has just placed the annotation itself, it makes
// the annotation's next build (or its next placement) do nothing, and that build lowers it. A plain
// interface: it derives from the interface-query base alone. The flag lives as long as the annotation
// in memory and is never stored; it starts lowered. Both operations answer E_FAIL once the annotation
// is removed.
class QEXITPSBuildSkip : public IUnknown {
  QEX_INTERFACE(QEXITPSBuildSkip, "8C4F431E-4497-46E3-8AC3-D2B44A55D60D");

  // 1: raises (true) or lowers (false) the flag.
  virtual HRESULT SetSkip(bool iSkip) = 0;
  // 2: whether the flag is raised; reading it does not lower it.
  virtual HRESULT GetSkip(bool& oSkip) = 0;
};
QEX_IID(QEXITPSBuildSkip);
using QEXITPSBuildSkip_var = QEX_var<QEXITPSBuildSkip>;
