#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The assembly-level twin of an annotation, brought in step with its source from inside the source's
// own build.
class QEXIKEBMCXInternalSynchro : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBMCXInternalSynchro, "6F2B8D14-5A3E-4C71-9B06-3E8D1A7C5F24");

  // Pulls the source's data and refreshes the twin.
  virtual HRESULT SynchronizeInternal() = 0;
};
QEX_IID(QEXIKEBMCXInternalSynchro);
