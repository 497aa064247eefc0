/*
 * Serves an annotation view's in-memory state and gives access to its stored sketches and status.
 * The pending plane and its flag are set by separate calls that do not check each other, so a
 * caller stores the plane before raising the flag; the view's build then lowers the flag and reads
 * the plane. The methods that reach stored attributes return E_FAIL while the extension is not
 * bound.
 */
#include "views/QEXEKEBView.h"

#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSView.h"
#include "views/QEXTPSViewBlocs.h"

namespace {
// The captured list that view sketches go into.
constexpr int kCapturedViewSketches = 4;

// The attribute's key when the feature declares it and its bloc is there; null otherwise.
const QEXISpecAttrKey* DeclaredKey(QEXISpecAttrAccess& iAccess, const char* iName) {
  const QEXISpecAttrKey* key = iAccess.GetAttrKey(iName);
  return key && iAccess.IsValuated(key) ? key : nullptr;
}
}  // namespace

HRESULT QEXEKEBView::GetTransientFlag(bool* oFlag) {
  if (!oFlag) return E_INVALIDARG;
  *oFlag = _transient;
  return S_OK;
}

HRESULT QEXEKEBView::SetTransientFlag(bool iFlag) {
  _transient = iFlag;
  return S_OK;
}

HRESULT QEXEKEBView::GetPendingPlane(QEXMathPlane* oPlane) {
  if (!oPlane) return E_INVALIDARG;
  *oPlane = _pendingPlane;
  return S_OK;
}

HRESULT QEXEKEBView::SetPendingPlane(const QEXMathPlane* iPlane) {
  if (!iPlane) return E_INVALIDARG;
  _pendingPlane = *iPlane;
  return S_OK;
}

HRESULT QEXEKEBView::IsPlanePending(bool* oFlag) {
  if (!oFlag) return E_INVALIDARG;
  *oFlag = _planePending;
  return S_OK;
}

HRESULT QEXEKEBView::SetPlanePending(const bool* iFlag) {
  if (!iFlag) return E_INVALIDARG;
  _planePending = *iFlag;
  return S_OK;
}

HRESULT QEXEKEBView::GetAnnotationSketch(QEXBaseUnknown_var& oSketch) {
  // Cleared first, so a failure leaves the caller with a null sketch and not an earlier one.
  oSketch = QEXBaseUnknown_var();
  QEX_var<QEXISpecAttrAccess> access(&Object());
  if (!access || !IsBound()) return E_FAIL;
  // Older views hold their annotation sketch in "DimVisu".
  const QEXISpecAttrKey* key = DeclaredKey(*access, attr::AnnotationSketch.Name());
  if (!key) key = access->GetAttrKey(attr::DimVisu.Name());
  if (!key || !access->HasValue(key)) return E_FAIL;
  const QEXISpecObject_var sketch = QEXISpecObject_var::Adopt(access->GetSpecObject(key, 0));
  if (!sketch) return E_FAIL;
  oSketch = QEXBaseUnknown_var(sketch.Get());
  return S_OK;
}

HRESULT QEXEKEBView::SetViewSketch(const QEXBaseUnknown_var& iSketch) {
  QEX_var<QEXIEarlySpec> blocs(&Object());
  if (!blocs || !IsBound()) return E_FAIL;
  const QEXISpecObject_var sketch(iSketch.Get());
  // The bloc has to exist before the sketch is written into it.
  if (!QEXEnsureBloc(*blocs, viewblocs::Sketch)) return E_FAIL;
  if (FAILED(blocs->SetSpecItem(sketch.Get(), 1, 0, 0))) return E_FAIL;
  // A null sketch is written like any other, but there is nothing to add to the captures.
  if (!sketch) return S_OK;
  QEX_var<QEXITPSView> view(&Object());
  QEX_var<QEXITPSSet> set;
  // The captures are an extra: without a set or its services the sketch stays stored and the
  // result is S_OK.
  if (view && SUCCEEDED(view->GetSet(set.Out())))
    if (QEXITPSFactoryServices_var services(set); services)
      services->AddToCurrentCaptures(sketch.Get(), kCapturedViewSketches);
  return S_OK;
}

HRESULT QEXEKEBView::UpdateSemanticStatus() {
  QEX_var<QEXITPSSemanticValidity> validity(&Object());
  if (!validity || !IsBound()) return E_FAIL;
  int status = 0;
  // Only the status is wanted, so the other two arguments are null. When the computation fails,
  // the stored status stays as it was.
  if (FAILED(validity->ComputeSemanticStatus(nullptr, &status, nullptr))) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access(&Object());
  const QEXISpecAttrKey* key = access ? DeclaredKey(*access, attr::Status.Name()) : nullptr;
  if (!key) return E_FAIL;
  return SUCCEEDED(access->SetInteger(key, status, 0)) ? S_OK : E_FAIL;
}
