#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXIID.h"
#include "runtime/QEXObject.h"
#include "runtime/QEX_var.h"

// Whether the object answers the interface; false for null. It is asked of the object behind the
// pointer, so that the extension serving the interface is not read: over a long list of members this
// is what the test costs.
inline bool QEXAnswersInterface(IUnknown* iObject, const QEXIID& iIID) {
  if (!iObject) return false;
  QEXBaseUnknown_var identity;
  if (SUCCEEDED(iObject->QueryInterface(QEXBaseUnknown::kIID, identity.OutVoid())) && identity)
    if (QEXObject* const object = identity->GetImpl()) return object->Answers(iIID);
  QEX_var<IUnknown> found;
  return SUCCEEDED(iObject->QueryInterface(iIID, found.OutVoid()));
}
