#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The part of an annotation's build that only its own kind knows: a reference frame rewrites its
// compartment texts, a datum target its automatic label. The build runs it after the placement.
class QEXITPSPrivateBuild : public IUnknown {
  QEX_INTERFACE(QEXITPSPrivateBuild, "6F2B8D14-5A3E-4C71-9B06-3E8D1A7C5F21");

  virtual HRESULT Build() = 0;
};
QEX_IID(QEXITPSPrivateBuild);
