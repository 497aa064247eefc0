/*
 * Answers for elements whose data sits in another element. The TTRS, status and GeomType calls
 * check their argument, clear any list output, and go through Forwarded to the element behind
 * "TypeObject". Graphic properties and the type conversion are handled on this side, while set and
 * part thread requests simply fail.
 */
#include "behaviours/QEXETPSGeometry.h"

#include "QEXTPSGeometryAttributes.h"
#include "behaviours/QEXETPSGeometryExplicit.h"
#include "behaviours/QEXTPSGraphicProperties.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// The access mode in which the older elements open the settings.
constexpr int kReadAccess = 1;
}  // namespace

QEXETPSGeometry::QEXETPSGeometry() {
  QEXInstantiate(QEXKEBComponentNumber::GeometryServices, _geometryServices.Out());
}

template <class Call>
HRESULT QEXETPSGeometry::Forwarded(Call&& iCall) const {
  QEXISpecObject_var element;
  // The link is read again at each call, so a changed "TypeObject" takes effect at once. A missing
  // element, or one without the geometry interface, ends as a null handle and E_FAIL.
  Attributes().Read(attr::TypeObject, element);
  const QEXIKEBGeometry_var geometry(element.Get());
  return geometry ? iCall(*geometry) : E_FAIL;
}

HRESULT QEXETPSGeometry::SetTTRS(QEXITTRSList* iList) {
  if (!iList) return E_FAIL;
  return Forwarded([&](QEXIKEBGeometry& iElement) { return iElement.SetTTRS(iList); });
}

HRESULT QEXETPSGeometry::GetTTRS(QEXITTRSList** oList) {
  if (!oList) return E_FAIL;
  *oList = nullptr;
  return Forwarded([&](QEXIKEBGeometry& iElement) { return iElement.GetTTRS(oList); });
}

HRESULT QEXETPSGeometry::SetRepresentedTTRS(QEXITTRSList* iList) {
  if (!iList) return E_FAIL;
  return Forwarded([&](QEXIKEBGeometry& iElement) { return iElement.SetRepresentedTTRS(iList); });
}

HRESULT QEXETPSGeometry::GetRepresentedTTRS(QEXITTRSList** oList) {
  if (!oList) return E_FAIL;
  *oList = nullptr;
  return Forwarded([&](QEXIKEBGeometry& iElement) { return iElement.GetRepresentedTTRS(oList); });
}

HRESULT QEXETPSGeometry::ApplyGraphicProperties() {
  // Not forwarded: the properties go to this feature, not to the element that holds its data.
  return graphics::Apply(&Target(), QEXSettingRepository::GetRepository("QEXTPSEditor", kReadAccess),
                         graphics::kOldElement);
}

HRESULT QEXETPSGeometry::GetStatus(int* oStatus) {
  if (!oStatus) return E_FAIL;
  return Forwarded([&](QEXIKEBGeometry& iElement) { return iElement.GetStatus(oStatus); });
}

HRESULT QEXETPSGeometry::GetGeomType(int* oGeomType) {
  if (!oGeomType) return E_FAIL;
  return Forwarded([&](QEXIKEBGeometry& iElement) { return iElement.GetGeomType(oGeomType); });
}

HRESULT QEXETPSGeometry::GetSet(QEXITPSSet** oSet) {
  // The output is cleared although the call fails, so a caller that ignores the result finds null
  // and not a stale pointer.
  if (oSet) *oSet = nullptr;
  return E_FAIL;
}

HRESULT QEXETPSGeometry::SetPartThread(QEXBaseUnknown*) {
  return E_FAIL;
}

HRESULT QEXETPSGeometry::GetPartThread(QEXBaseUnknown** oThread) {
  if (oThread) *oThread = nullptr;
  return E_FAIL;
}

HRESULT QEXETPSGeometry::GetType(int* oType) {
  // A null output or missing services are refused inside the helper, which is why nothing is
  // tested here.
  return QEXETPSGeometryExplicit::ConvertedType(_geometryServices.Get(), Object(), oType);
}
