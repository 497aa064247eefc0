#pragma once

#include "documents/QEXPathElement.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The contract of a link: what it is bound to, and whether it still holds.
class QEXIMmiContract : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMmiContract, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F0E");

  // A copy of the path the contract is bound to, for the caller. E_INVALIDARG for a null output, E_FAIL
  // once the link is removed or its document closed.
  virtual HRESULT GetBoundPath(QEXPathElement** oPath) = 0;
  // Whether what it is bound to is gone (a face removed by an edit, an instance or document closed).
  virtual bool IsBroken() = 0;
};
QEX_IID(QEXIMmiContract);
using QEXIMmiContract_var = QEX_var<QEXIMmiContract>;
