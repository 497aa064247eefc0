#include "visu/QEXTPSSemanticGDTAdvance.h"

#include "features/QEXISpecObject.h"

namespace {
// The knowledge parameter an attribute of the tolerance holds; null for any other attribute.
QEXICkeParm_var ParameterOf(QEXISpecAttrAccess& iTolerance, const QEXISpecAttrKey* iKey) {
  if (!iKey || !iTolerance.IsValuated(iKey)) return nullptr;
  const auto held = QEXISpecObject_var::Adopt(iTolerance.GetSpecObject(iKey));
  return held ? QEXICkeParm_var(held.Get()) : nullptr;
}

// The name of the knowledge parameter the tolerance's attribute holds.
HRESULT NameOfParameter(QEXISpecAttrAccess* iTolerance, const char* iAttribute, QEXUnicodeString& oName) {
  if (!iTolerance) return E_INVALIDARG;
  const QEXICkeParm_var value = ParameterOf(*iTolerance, iTolerance->GetAttrKey(iAttribute));
  if (!value) return E_FAIL;
  oName = value->GetName();
  return S_OK;
}
}  // namespace

HRESULT QEXTPSSemanticGDTAdvance::GetToleranceValue(QEXISpecAttrAccess* iTolerance, QEXUnicodeString& oName) {
  return NameOfParameter(iTolerance, "TolNumValue", oName);
}

HRESULT QEXTPSSemanticGDTAdvance::GetUnitBasisValueRef(QEXISpecAttrAccess* iTolerance,
                                                       QEXUnicodeString& oName) {
  return NameOfParameter(iTolerance, "ResNumValue", oName);
}

HRESULT QEXTPSSemanticGDTAdvance::GetNamedParameter(QEXISpecAttrAccess* iTolerance,
                                                    const QEXUnicodeString& iName, QEXICkeParm** oParameter) {
  if (!iTolerance || !oParameter) return E_INVALIDARG;
  *oParameter = nullptr;
  for (const QEX_var<QEXISpecAttrKey>& key : iTolerance->ListAttributes()) {
    QEXICkeParm_var parameter = ParameterOf(*iTolerance, key.Get());
    if (!parameter || parameter->GetName() != iName) continue;
    *oParameter = parameter.Detach();
    return S_OK;
  }
  return E_FAIL;
}
