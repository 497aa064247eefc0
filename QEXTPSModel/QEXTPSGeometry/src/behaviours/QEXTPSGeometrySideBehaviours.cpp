#include "behaviours/QEXTPSGeometrySideBehaviours.h"

#include "math/QEXMathPlane.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBMCXCreationManager.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSSubscriber.h"
#include "tolerancing/QEXTPSComponent17.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// The semantic statuses of a sound geometry: not computed yet, and valid.
constexpr unsigned kHighestSoundStatus = 1;
// The resolution of an assembly twin that repairs a broken link, rather than keep it as it is.
constexpr int kRepairLink = 0;

// The TTRS of a list, in order, each handed to the release of TTRS.
void ReleaseEach(QEXITTRSList& iList, QEXTPSComponent17& iServices) {
  for (int position = 0; position < iList.GetCount(); ++position) {
    QEX_var<QEXITTRS> ttrs;
    if (SUCCEEDED(iList.GetItem(position, ttrs.Out())) && ttrs) iServices.ReleaseTTRS(ttrs.Get());
  }
}

// The set's creation manager of assembly twins is told that the geometry goes.
void TellCreationManager(QEXBaseUnknown& iGeometry) {
  const QEXISpecObject_var feature(&iGeometry);
  const auto father = QEXISpecObject_var::Adopt(feature ? feature->GetFather() : nullptr);
  const QEX_var<QEXIKEBSet> set(father.Get());
  QEX_var<QEXIKEBMCXCreationManager> manager;
  if (!set || FAILED(set->GetMCXCreationManager(manager.OutVoid())) || !manager) return;
  manager->RemoveCreatedFeature(&iGeometry);
}

// The link of an assembly proxy to its twin is resolved, and repaired when needed; the twin stays.
void ResolveTwin(QEXBaseUnknown& iGeometry) {
  const QEX_var<QEXIKEBMCXProxy> proxy(&iGeometry);
  if (!proxy) return;
  bool handOver = false;
  QEXBaseUnknown_var twin;
  proxy->ResolveMCX(&handOver, twin.Out(), kRepairLink);
}

// The TTRS the geometry is built on and the one it stands for leave it, and go when nothing else
// uses them.
void LetGoOfTTRS(QEXBaseUnknown& iGeometry) {
  const QEXIKEBGeometry_var geometry(&iGeometry);
  QEX_var<QEXTPSComponent17> services;
  if (!geometry || FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSServices, services.Out())) || !services)
    return;
  QEX_var<QEXITTRSList> builtOn;
  if (SUCCEEDED(geometry->GetTTRS(builtOn.Out())) && builtOn && SUCCEEDED(geometry->SetTTRS(nullptr)))
    ReleaseEach(*builtOn, *services);
  QEX_var<QEXITTRSList> represented;
  if (SUCCEEDED(geometry->GetRepresentedTTRS(represented.Out())) && represented &&
      SUCCEEDED(geometry->SetRepresentedTTRS(nullptr)))
    ReleaseEach(*represented, *services);
}
}  // namespace

HRESULT QEXEKEBCGAvailability::GetAvailability(bool* oAvailable) {
  if (!oAvailable) return E_FAIL;
  *oAvailable = _available;
  return S_OK;
}

HRESULT QEXEKEBCGAvailability::SetAvailability(const bool& iAvailable) {
  if (iAvailable == _available) return S_OK;
  _available = iAvailable;
  const QEXITPSVisuUpdate_var visu(&Target());
  if (!visu) return S_OK;
  if (_available) {
    visu->PrepareVisu(nullptr, 0);
    visu->RefreshVisu(false);
    visu->RebuildVisu();
  } else {
    visu->SetMode(0);
    visu->SetContext(nullptr);
    visu->RedrawAll();
  }
  return S_OK;
}

void QEXELifeCycleObjectGeometry::remove(int iClosing) {
  if (iClosing != 0) {
    QEXSpecLifeCycleObjectExt::remove(iClosing);
    return;
  }
  QEXBaseUnknown& geometry = Object();
  TellCreationManager(geometry);
  ResolveTwin(geometry);
  LetGoOfTTRS(geometry);
  if (const QEX_var<QEXITPSSubscriber> subscriber(&geometry); subscriber) subscriber->Unsubscribe();
  const QEXITPSVisuUpdate_var visu(&geometry);
  if (visu) {
    visu->SetMode(0);
    visu->SetContext(nullptr);
  }
  QEXSpecLifeCycleObjectExt::remove(0);
  if (visu) visu->RedrawAll();
}

HRESULT QEXESurfacic2DModePlaneSelectionCGPlane::GetPlane(QEXMathPlane& oPlane) {
  const QEX_var<QEXITPSPlane> plane(&Target());
  if (!plane) return E_FAIL;
  QEXMathPoint position;
  QEXMathPoint leftDown;
  QEXMathPoint leftUp;
  if (FAILED(plane->GetPosition(&position.X)) || FAILED(plane->GetLeftDownPoint(&leftDown.X)) ||
      FAILED(plane->GetLeftUpPoint(&leftUp.X)))
    return E_FAIL;
  QEXMathPlane through;
  if (FAILED(through.Set(position, leftDown, leftUp))) return E_FAIL;
  oPlane = through;
  return S_OK;
}

HRESULT QEXETPSCGUpdateError::SetUpdateError(QEXMfErrUpdate*) {
  return S_OK;
}

HRESULT QEXETPSCGUpdateError::ResetUpdateError() {
  return S_OK;
}

QEXMfErrUpdate* QEXETPSCGUpdateError::GetUpdateError() {
  return nullptr;
}

bool QEXETPSCGUpdateError::IsInError() {
  const QEX_var<QEXITPSSemanticValidity> validity(&Target());
  if (!validity) return false;
  int status = 0;
  validity->GetSemanticStatus(&status);
  return static_cast<unsigned>(status) > kHighestSoundStatus;
}
