/*
 * Answers validity questions about an old geometry element by passing them to the validity
 * interface of the element held in its "TypeObject" attribute. Twin() looks that element up afresh
 * on each call, so a changed attribute takes effect at once. The forwarding methods turn a null
 * twin into E_FAIL before they use it, and hand back the element's own result unchanged.
 */
#include "validity/QEXETPSSemanticValidityGeometry.h"

#include "QEXTPSGeometryAttributes.h"
#include "features/QEXISpecObject.h"
#include "tolerancing/QEXTolerancingComponents.h"

// The result is not tested here: when the services cannot be made, _geometryServices stays empty
// and Twin() answers null.
QEXETPSSemanticValidityGeometry::QEXETPSSemanticValidityGeometry() {
  QEXInstantiate(QEXKEBComponentNumber::GeometryServices, _geometryServices.Out());
}

// Goes from the target to the element and then to its validity interface. The services are only a
// condition here; no call is made on them.
QEX_var<QEXITPSSemanticValidity> QEXETPSSemanticValidityGeometry::Twin() const {
  if (!_geometryServices || !QEX_var<QEXISpecObject>(&Target())) return {};
  const QEXAttributes attributes = Attributes();
  QEXISpecObject_var element;
  if (!attributes.Holds(attr::TypeObject) || FAILED(attributes.Read(attr::TypeObject, element))) return {};
  return QEX_var<QEXITPSSemanticValidity>(element.Get());
}

HRESULT QEXETPSSemanticValidityGeometry::GetTypeIID(const QEXIID** oIID) {
  const QEX_var<QEXITPSSemanticValidity> twin = Twin();
  if (!twin || !oIID) return E_FAIL;
  return twin->GetTypeIID(oIID);
}

HRESULT QEXETPSSemanticValidityGeometry::GetBaseTypeIID(const QEXIID** oIID) {
  const QEX_var<QEXITPSSemanticValidity> twin = Twin();
  if (!twin || !oIID) return E_FAIL;
  return twin->GetBaseTypeIID(oIID);
}

HRESULT QEXETPSSemanticValidityGeometry::ListSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) {
  const QEX_var<QEXITPSSemanticValidity> twin = Twin();
  if (!twin) return E_FAIL;
  return twin->ListSemanticInterfaces(oCount, oInterfaces);
}

HRESULT QEXETPSSemanticValidityGeometry::GetSemanticInterfaces(int*, const QEXIID***) {
  return E_FAIL;
}

HRESULT QEXETPSSemanticValidityGeometry::ComputeSemanticStatus(wchar_t** ioKeys, int* oStatus,
                                                               QEXBaseUnknown* iTTRS) {
  const QEX_var<QEXITPSSemanticValidity> twin = Twin();
  if (!twin || !oStatus) return E_FAIL;
  return twin->ComputeSemanticStatus(ioKeys, oStatus, iTTRS);
}

HRESULT QEXETPSSemanticValidityGeometry::GetSemanticStatus(int* oStatus) {
  const QEX_var<QEXITPSSemanticValidity> twin = Twin();
  if (!twin || !oStatus) return E_FAIL;
  return twin->GetSemanticStatus(oStatus);
}
