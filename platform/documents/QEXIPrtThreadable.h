#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What carries a thread: a threaded hole. The thread of a selected face is found through the
// technological results of its selection (QEXITerTechnoResultServices).
class QEXIPrtThreadable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrtThreadable, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A25");
  // Its thread feature (it answers QEXIThread), for the caller: S_OK, or E_FAIL once it is removed.
  virtual HRESULT GetThread(QEXISpecObject_var& oThread) = 0;
};
QEX_IID(QEXIPrtThreadable);
using QEXIPrtThreadable_var = QEX_var<QEXIPrtThreadable>;
