/*
 * Finds the principal whose complementary list holds this object by searching the features that
 * point at the target, and answers the standalone and complementary questions from whether that
 * search succeeds.
 */
#include "behaviours/QEXEKEBComplementaryFeature.h"

#include <algorithm>

#include "features/QEXISpecAttrAccess.h"

HRESULT QEXEKEBComplementaryFeature::GetPrincipalFeature(QEXIKEBPrincipalFeature_var& oPrincipal) {
  const QEX_var<QEXISpecAttrAccess> access(&Target());
  if (!access) return E_FAIL;
  const auto pointing = access->ListPointingObjects(IID_QEXIKEBPrincipalFeature);
  if (!pointing) return E_FAIL;
  for (int position = 1; position <= pointing->Size(); ++position) {
    const QEXIKEBPrincipalFeature_var principal((*pointing)[position].Get());
    QEXListValQEXBaseUnknown_var members;
    if (!principal || FAILED(principal->GetComplementaryFeatures(members))) continue;
    for (int member = 1; member <= members.Size(); ++member) {
      // Pointing at the target is not enough: the candidate must list this very object, and the
      // first one that does is returned.
      if (!QEXComCmp(members[member].Get(), &Object())) continue;
      oPrincipal = principal;
      return S_OK;
    }
  }
  return E_FAIL;
}

bool QEXEKEBComplementaryFeature::IsStandalone() {
  const QEXIKEBPrincipalFeature_var self(&Object());
  // An object without the principal interface is not standalone either, so both queries can answer
  // false for it.
  if (!self || self->CanListComplementaryFeatures()) return false;
  QEXIKEBPrincipalFeature_var principal;
  return FAILED(GetPrincipalFeature(principal));
}

bool QEXEKEBComplementaryFeature::IsComplementary() {
  QEXIKEBPrincipalFeature_var principal;
  return SUCCEEDED(GetPrincipalFeature(principal));
}
