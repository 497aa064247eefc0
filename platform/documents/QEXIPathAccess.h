#pragma once

#include "documents/QEXPathElement.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object that designates another through a path, such as the target of an import link.
class QEXIPathAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPathAccess, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F03");

  // A copy of the path, for the caller. E_INVALIDARG for a null output, E_FAIL when there is none.
  virtual HRESULT GetPath(QEXPathElement** oPath) = 0;
};
QEX_IID(QEXIPathAccess);
using QEXIPathAccess_var = QEX_var<QEXIPathAccess>;
