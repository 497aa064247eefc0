/*
 * Each getter hands its attribute to the shared Read, which gives the caller the stored object
 * together with its reference.
 */
#include "services/QEXTPSCGManagerImpl.h"

#include "QEXTPSGeometryAttributes.h"

HRESULT QEXTPSCGManagerImpl::GetBody(QEXISpecObject** oBody) {
  return Read(attr::ManagedBody, oBody);
}

HRESULT QEXTPSCGManagerImpl::GetPart(QEXISpecObject** oPart) {
  return Read(attr::ManagedPart, oPart);
}

HRESULT QEXTPSCGManagerImpl::GetProduct(QEXISpecObject** oProduct) {
  return Read(attr::ManagedProduct, oProduct);
}

HRESULT QEXTPSCGManagerImpl::Read(const Attribute<QEXISpecObject_var>& iAttribute, QEXISpecObject** oObject) {
  if (!oObject || !IsBound()) return E_FAIL;
  *oObject = nullptr;
  QEXISpecObject_var object;
  // A read that succeeds without an object also counts as a failure, so S_OK comes with a non-null
  // result.
  if (FAILED(Attributes().Read(iAttribute, object)) || !object) return E_FAIL;
  *oObject = object.Detach();
  return S_OK;
}
