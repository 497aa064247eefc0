#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object that finds another one answering an interface: what it holds, shows or stands for.
class QEXIInterfaceSearch : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIInterfaceSearch, "1E6F3A94-2C58-4B07-9D31-7A0E5C8B2F61");

  // The object found, as that interface, with a reference for the caller. E_INVALIDARG for a null
  // output; E_NOINTERFACE, and null, when there is none.
  virtual HRESULT SearchInterface(const QEXIID& iIID, void** oObject) = 0;
};
QEX_IID(QEXIInterfaceSearch);
using QEXIInterfaceSearch_var = QEX_var<QEXIInterfaceSearch>;
