#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The assembly-level twin of a constructed thread: the thread of the part it stands for, kept as a
// link that follows the part. Threads handed out carry a reference for the caller.
class QEXIKEBMCXTPSCGThread : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBMCXTPSCGThread, "077E72B9-6F2E-4E69-A24A-4F13472F07AE");

  virtual HRESULT SetExtPartThread(QEXBaseUnknown* iThread) = 0;
  // The part's thread object behind the link; E_INVALIDARG for a null output, E_FAIL without a link
  // or when the thread cannot be reached.
  virtual HRESULT GetPartThread(QEXBaseUnknown** oThread) = 0;
  // The link itself.
  virtual HRESULT GetExtPartThread(QEXBaseUnknown** oThread) = 0;
};
QEX_IID(QEXIKEBMCXTPSCGThread);
using QEXIKEBMCXTPSCGThread_var = QEX_var<QEXIKEBMCXTPSCGThread>;
