/*
 * Keeps what a positioning scope sets (view, Z value, context object and two flags) on the object
 * it extends and gives it back on request. The setters and getters first ask Gone, so once the
 * object is removed they answer E_FAIL and leave the stored values alone. The view and the context
 * object stay held until they are replaced or ReleaseCaches drops them.
 */
#include "QEXDrwPositioningContext.h"

#include "runtime/QEXDictionary.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXTTRSFeatures.h"

namespace {
// Hands out a reference on what a handle holds: S_FALSE and null when it holds nothing.
template <class Interface>
HRESULT HandOut(const QEX_var<Interface>& iHeld, Interface** oOut) {
  // The handle is copied before Detach, so the caller gets a reference of its own and the held one
  // stays in place.
  if (!oOut) return E_INVALIDARG;
  *oOut = QEX_var<Interface>(iHeld).Detach();
  return *oOut ? S_OK : S_FALSE;
}
}  // namespace

HRESULT QEXDrwPositioningContext::SetView(QEXIDftView* iView) {
  if (Gone()) return E_FAIL;
  _view = iView;
  return S_OK;
}

HRESULT QEXDrwPositioningContext::SetZ(double iMillimetres) {
  if (Gone()) return E_FAIL;
  _z = iMillimetres;
  return S_OK;
}

HRESULT QEXDrwPositioningContext::SetContextObject(IUnknown* iObject) {
  if (Gone()) return E_FAIL;
  _contextObject = iObject;
  return S_OK;
}

HRESULT QEXDrwPositioningContext::SetContextFlag(bool iRaised) {
  if (Gone()) return E_FAIL;
  _contextFlag = iRaised;
  return S_OK;
}

HRESULT QEXDrwPositioningContext::SetLeaderFlag(bool iOnly3DLeaders) {
  if (Gone()) return E_FAIL;
  _leaderFlag = iOnly3DLeaders;
  return S_OK;
}

HRESULT QEXDrwPositioningContext::GetView(QEXIDftView** oView) {
  if (Gone()) return E_FAIL;
  return HandOut(_view, oView);
}

HRESULT QEXDrwPositioningContext::GetZ(double& oMillimetres) {
  if (Gone()) return E_FAIL;
  oMillimetres = _z;
  return S_OK;
}

HRESULT QEXDrwPositioningContext::GetContextObject(QEXBaseUnknown** oObject) {
  if (Gone()) return E_FAIL;
  return HandOut(_contextObject, oObject);
}

HRESULT QEXDrwPositioningContext::GetContextFlag(bool& oRaised) {
  if (Gone()) return E_FAIL;
  oRaised = _contextFlag;
  return S_OK;
}

HRESULT QEXDrwPositioningContext::GetLeaderFlag(bool& oOnly3DLeaders) {
  if (Gone()) return E_FAIL;
  oOnly3DLeaders = _leaderFlag;
  return S_OK;
}

// Drops the two handles, the members that hold on to other objects; the Z value and the flags stay
// as set. There is no Gone test, so a removed object lets go of them too.
void QEXDrwPositioningContext::ReleaseCaches() {
  _view = nullptr;
  _contextObject = nullptr;
}

QEX_TIE(QEXDrwPositioningContext, QEXIPositioningContext, kQEXTTRSLateType);
// The TTRS list of a default annotation is its positioning context, in place of its first TTRS.
QEX_TIE_MORE(QEXDrwPositioningContext, QEXIPositioningContext, QEXITTRSList::kInterfaceName);
