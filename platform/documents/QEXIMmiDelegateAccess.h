#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object that stands for another. An import link, and its target in context, stand for the link's
// contract; in this host the contract is the link feature itself (it answers QEXIMmiContract).
class QEXIMmiDelegateAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMmiDelegateAccess, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F0F");

  // The object it delegates to, with a reference for the caller. E_INVALIDARG for a null output, E_FAIL
  // when that object is removed.
  virtual HRESULT GetDelegate(QEXBaseUnknown** oDelegate) = 0;
};
QEX_IID(QEXIMmiDelegateAccess);
using QEXIMmiDelegateAccess_var = QEX_var<QEXIMmiDelegateAccess>;
