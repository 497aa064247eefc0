/*
 * Runs a geometry's build as a guard, an optional computation and a refresh. QEXTPSCGBuild hands
 * the TTRS to the kind's callback only when ComputableTTRS returns one, then calls
 * RefreshDependents even if the callback was skipped. Each refresh step queries the geometry for
 * the interface it needs and does nothing when that is absent.
 */
#include "kinds/QEXTPSCGBuild.h"

#include "QEXTPSGeometryAttributes.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBMCXFeatureFactory.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXIKEBMajorVersion.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "ttrs/QEXITTRSGeometryUpdate.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXTTRSStatus.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace cg_build {
bool IsMajorVersion(QEXBaseUnknown& iGeometry) {
  const QEX_var<QEXIKEBMajorVersion> version(&iGeometry);
  // A geometry without this interface counts as not major, so it is built normally.
  if (!version) return false;
  bool major = false;
  // The flag says it; the result is E_FAIL in every case.
  version->IsMajorVersion(&major, nullptr);
  return major;
}

QEX_var<QEXITTRS> ComputableTTRS(QEXBaseUnknown& iGeometry) {
  const QEX_var<QEXIKEBGeometry> geometry(&iGeometry);
  if (!geometry) return {};
  QEX_var<QEXITTRSList> represented;
  if (FAILED(geometry->GetRepresentedTTRS(represented.Out())) || !represented) return {};
  QEX_var<QEXITTRS> ttrs;
  // Only the first represented TTRS, at index 0, is considered.
  if (FAILED(represented->GetItem(0, ttrs.Out())) || !ttrs) return {};
  unsigned status = 0;
  if (FAILED(ttrs->GetStatus(status))) return {};
  // The mask test is non-zero as soon as one blocking bit is set, whatever other bits the status
  // holds.
  if (status & QEXBits(QEXTTRSStatus::Blocking)) return {};
  return ttrs;
}

namespace {
void UpdateTTRSGeometry(QEXBaseUnknown& iGeometry) {
  // A geometry without a TTRS geometry, or whose body cannot be made, keeps the one it has.
  if (const QEXITTRSGeometryUpdate_var update(&iGeometry); update) update->Update();
}

void StoreSemanticStatus(QEXBaseUnknown& iGeometry) {
  const QEX_var<QEXITPSSemanticValidity> validity(&iGeometry);
  if (!validity) return;
  int status = 0;
  // When the computation of the status fails, the "Status" stored before stays.
  if (FAILED(validity->ComputeSemanticStatus(nullptr, &status, nullptr))) return;
  // A new geometry's "Status" holds no value until its first build stores one.
  QEXAttributes attributes(&iGeometry);
  if (attributes.Declares(attr::Status)) attributes.Write(attr::Status, status);
}

void UpdateAssemblyTwin(QEXBaseUnknown& iGeometry) {
  const QEX_var<QEXIKEBMCXProxy> proxy(&iGeometry);
  if (!proxy || !proxy->IsProxy() || !proxy->IsUpdatable()) return;
  if (const QEX_var<QEXIKEBMCXFeatureFactory> factory(&iGeometry); factory) factory->UpdateMCXFeature();
}

void UpdateDisplay(QEXBaseUnknown& iGeometry) {
  const QEXITPSVisuUpdate_var visu(&iGeometry);
  constexpr int kRedraw = 1;
  // The answer is the result code itself: a success code means the display can be updated.
  if (visu && SUCCEEDED(visu->IsVisuUpdatable())) visu->UpdateVisu(kRedraw);
}
}  // namespace

// None of the four steps returns a result, so a step that could do nothing does not hold back the
// next.
void RefreshDependents(QEXBaseUnknown& iGeometry) {
  UpdateTTRSGeometry(iGeometry);
  StoreSemanticStatus(iGeometry);
  UpdateAssemblyTwin(iGeometry);
  UpdateDisplay(iGeometry);
}
}  // namespace cg_build

HRESULT QEXTPSCGBuild(QEXBaseUnknown& iGeometry, QEXTPSGeometryBase& iBase, const QEXTPSCGCompute& iCompute) {
  if (cg_build::IsMajorVersion(iGeometry)) return S_OK;
  if (const QEX_var<QEXITTRS> ttrs = cg_build::ComputableTTRS(iGeometry); ttrs) {
    int geomType = static_cast<int>(QEXGeomType::Undefined);
    // An unreadable GeomType skips the computation but not the refresh below.
    if (SUCCEEDED(iBase.GetIntegerAttribute(attr::GeomType.Name(), &geomType))) iCompute(*ttrs, geomType);
  }
  cg_build::RefreshDependents(iGeometry);
  return S_OK;
}
