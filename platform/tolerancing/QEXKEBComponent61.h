#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Told of each result set that is being removed (the annotation framework's component
// QEXKEBComponentNumber::ResultSetRemoval). The host records it.
class QEXKEBComponent61 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent61, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D06");

  // The result set, as its base object. S_OK; E_INVALIDARG for null.
  virtual HRESULT SetResultSet(QEXBaseUnknown* iResultSet) = 0;
};
QEX_IID(QEXKEBComponent61);
using QEXKEBComponent61_var = QEX_var<QEXKEBComponent61>;
