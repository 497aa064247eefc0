/*
 * Text calls are forwarded to the drawn_text helpers and the screen-parallel flag to a property of
 * the feature, so both are read afresh on each call. The removal hook works apart from these,
 * starting from the feature's father.
 */
#include "kinds/QEXTPSTextImpl.h"

#include "features/QEXIProperty.h"
#include "features/QEXISpecObject.h"
#include "kinds/QEXTPSDrawnText.h"
#include "tolerancing/QEXIKEBMCXCreationManager.h"
#include "tolerancing/QEXIKEBSet.h"

namespace {
constexpr const char* kParallelOnScreen = "TPSDisplayParallelOnScreen";
}  // namespace

HRESULT QEXTPSTextImpl::SetText(const wchar_t* iText) {
  return drawn_text::Write(Object(), iText);
}

HRESULT QEXTPSTextImpl::GetText(wchar_t** oText) {
  if (!oText || !IsBound()) return E_FAIL;
  return drawn_text::Read(Object(), oText);
}

HRESULT QEXTPSTextImpl::SetDisplayParallelOnScreen(bool iOn) {
  const QEX_var<QEXIProperty> properties(&Target());
  if (!IsBound() || !properties) return E_FAIL;
  // Stored as an integer, 1 or 0; the getter takes any non-zero value as on.
  return properties->SetProperty(kParallelOnScreen, iOn ? 1 : 0);
}

HRESULT QEXTPSTextImpl::GetDisplayParallelOnScreen(bool* oOn) {
  if (!oOn) return E_FAIL;
  *oOn = false;
  const QEX_var<QEXIProperty> properties(&Target());
  if (!IsBound() || !properties) return E_FAIL;
  // Never set, it is not.
  int on = 0;
  // A failed read also ends in S_OK with false, so callers cannot tell it from a stored 0.
  if (SUCCEEDED(properties->GetProperty(kParallelOnScreen, on))) *oOn = on != 0;
  return S_OK;
}

void QEXTPSTextImpl::GetTypeIID(const QEXIID** oIID) {
  // When unbound, *oIID is left untouched, so the caller must initialise it.
  if (oIID && IsBound()) *oIID = &IID_QEXITPSText;
}

void QEXTPSTextImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSNonSemantic;
}

bool QEXTPSTextEarlyEmulator::OnRemove(QEXISpecObject* iFeature, bool iClosing) {
  // A closing document takes nothing out of its sets.
  if (!iFeature || iClosing) return true;
  const auto father = QEXISpecObject_var::Adopt(iFeature->GetFather());
  const QEXIKEBSet_var set(father.Get());
  // With no father, or one that is not a set, there is no manager to tell.
  if (!set) return true;
  QEXIKEBMCXCreationManager_var manager;
  if (SUCCEEDED(set->GetMCXCreationManager(manager.OutVoid())) && manager)
    manager->RemoveCreatedFeature(iFeature);
  // The result is true on every path, even when no manager was obtained.
  return true;
}
