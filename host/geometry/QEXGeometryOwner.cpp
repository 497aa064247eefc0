/*
 * Finds the container that a geometry belongs to, either by asking the body it holds a reference
 * on, at each call, or from a bare container pointer.
 */
#include "QEXGeometryOwner.h"

#include "QEXGeometryBody.h"
#include "QEXGeometryContainer.h"

QEXGeometryOwner::QEXGeometryOwner(QEXGeometryBody& iBody) : _body(QEXRef<QEXObject>::Share(&iBody)) {}

QEXGeometryOwner::QEXGeometryOwner(QEXGeometryContainer& iContainer) : _container(&iContainer) {}

HRESULT QEXGeometryOwner::GetContainer(bool iRemoved, QEXGeoFactory** oContainer) const {
  if (!oContainer) return E_INVALIDARG;
  *oContainer = nullptr;
  QEXGeometryContainer* container = nullptr;
  // A body's answer does not depend on iRemoved, since the reference keeps the body alive; the
  // bare pointer is used only while the geometry is not removed.
  if (_body)
    container = static_cast<QEXGeometryBody&>(*_body).Container();
  else if (!iRemoved)
    container = _container;
  if (!container || container->IsRemoved()) return E_FAIL;
  return container->Query(QEXGeoFactory::kIID, reinterpret_cast<void**>(oContainer));
}
