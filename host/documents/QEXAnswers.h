#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Whether the object answers the interface; false for null.
inline bool QEXAnswers(QEXBaseUnknown* iObject, const QEXIID& iIID) {
  QEX_var<IUnknown> found;
  return iObject && SUCCEEDED(iObject->QueryInterface(iIID, found.OutVoid())) && found.Get();
}

// Hands the object out as the interface asked into *oAnswer, with a reference for the caller, the way
// an interface query does: E_FAIL and null when there is no object, it is removed or it does not
// answer; E_INVALIDARG for a null output.
inline HRESULT QEXAnswerAs(QEXBaseUnknown* iObject, const QEXIID& iIID, void** oAnswer) {
  if (!oAnswer) return E_INVALIDARG;
  *oAnswer = nullptr;
  if (!iObject || !iObject->GetImpl() || FAILED(iObject->QueryInterface(iIID, oAnswer)) || !*oAnswer)
    return E_FAIL;
  return S_OK;
}
