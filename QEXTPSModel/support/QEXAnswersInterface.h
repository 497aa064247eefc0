#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXIID.h"
#include "runtime/QEX_var.h"

// Whether the object answers the interface; false for null.
inline bool QEXAnswersInterface(IUnknown* iObject, const QEXIID& iIID) {
  QEX_var<IUnknown> found;
  return iObject && SUCCEEDED(iObject->QueryInterface(iIID, found.OutVoid()));
}
