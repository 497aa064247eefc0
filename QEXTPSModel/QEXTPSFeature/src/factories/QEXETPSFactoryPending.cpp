// TEMPORARY: replaced by the creators of the other kinds before this lands.
#include "factories/QEXETPSFactory.h"

// Each creator from here on answers E_NOTIMPL at once, without running the creation frame: no
// feature is made and nothing joins the set.
HRESULT QEXETPSFactory::CreateText(QEXITPSText**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateFlagNote(QEXITPSFlagNote**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateRoughness(QEXITPSRoughness**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateWeld(QEXITPSWeld**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateNoa(QEXITPSNoa**, bool) {
  return E_NOTIMPL;
}
// The parameters have no names because none of them is read. The out pointer therefore keeps the
// value the caller gave it, whereas the creation frame clears it before doing anything else. A
// caller has to test the HRESULT before it looks at the pointer.
HRESULT QEXETPSFactory::CreateNoaWithDitto(IUnknown*, QEXITPSNoa**, int) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateNonSemanticDatum(QEXITPSNonSemanticDatum**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateNonSemanticTarget(QEXITPSNonSemanticTarget**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateNonSemanticGDT(QEXITPSNonSemanticGDT**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateNonSemanticDimension(QEXITPSNonSemanticDimension**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateBasicDim(QEXITPSBasicDim**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateDatum(QEXITPSDatumSimple**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateDatumTarget(QEXITPSDatumTarget**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateReferenceFrame(QEXITPSReferenceFrame**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateDimension(QEXITPSDimension**, int) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateRestrictedArea(QEXITPSRestrictedArea**) {
  return E_NOTIMPL;
}
HRESULT QEXETPSFactory::CreateCoordDim(QEXITPSCoordDim**) {
  return E_NOTIMPL;
}
