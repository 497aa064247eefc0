#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object that stands for another: the target of an import link stands for the link, whose contract
// binds it.
class QEXIMmiDelegateAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMmiDelegateAccess, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F0F");

  // The object it delegates to, with a reference for the caller. E_INVALIDARG for a null output, E_FAIL
  // when that object is removed.
  virtual HRESULT GetDelegate(QEXBaseUnknown** oDelegate) = 0;
};
QEX_IID(QEXIMmiDelegateAccess);
using QEXIMmiDelegateAccess_var = QEX_var<QEXIMmiDelegateAccess>;
