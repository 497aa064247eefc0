/*
 * Names the type and base type of roughness and weld symbols; both share the non-semantic base,
 * and an unbound extension leaves the caller's pointer as it was.
 */
#include "kinds/QEXTPSSymbolImpls.h"

#include "tolerancing/QEXITPSRoughness.h"

void QEXTPSRoughnessImpl::GetTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSRoughness;
}

void QEXTPSRoughnessImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSNonSemantic;
}

void QEXTPSWeldImpl::GetTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSWeld;
}

void QEXTPSWeldImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSNonSemantic;
}
