#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A flag that the set's display keeps in memory for its callers (true when the set is first asked),
// never stored.
class QEXIKEBSetCacheMngt : public IUnknown {
  QEX_INTERFACE(QEXIKEBSetCacheMngt, "AEE08F62-F990-4B9F-A0E1-8BA184A95317");

  // E_FAIL for null.
  virtual HRESULT GetCacheState(bool* oState) = 0;
  virtual HRESULT SetCacheState(bool iState) = 0;
};
QEX_IID(QEXIKEBSetCacheMngt);
using QEXIKEBSetCacheMngt_var = QEX_var<QEXIKEBSetCacheMngt>;
