/*
 * Reads and writes a capture's clipping flag, text, view mode type and two managed states directly
 * on its feature, with no copy held here. The clipping flag, text and view mode type are
 * attributes reached through DeclaredKey, which gives both the key and the access handle to use it
 * with. Text and view mode type also depend on a bloc: their getters require it, and their setters
 * ensure it before looking up the key. The two managed states are integer properties instead, and
 * share one getter body and one setter body.
 */
#include "captures/QEXTPSCaptureBlocs.h"
#include "captures/QEXTPSCaptureImpl.h"
#include "features/QEXIProperty.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"

namespace {
constexpr const char* kManageHideShowBody = "TPSManageHideShowBody";
constexpr const char* kManageViewMode = "TPSManageViewMode";

// The key of an attribute the feature declares, read and written only then; null otherwise.
template <class Value>
const QEXISpecAttrKey* DeclaredKey(QEXBaseUnknown& iFeature, const Attribute<Value>& iAttribute,
                                   QEX_var<QEXISpecAttrAccess>& oAccess) {
  // The handle goes back to the caller because the value behind the key is then read or written
  // through it; it may be set even when the key returned is null.
  oAccess = QEX_var<QEXISpecAttrAccess>(&iFeature);
  if (!oAccess) return nullptr;
  const QEXISpecAttrKey* key = oAccess->GetAttrKey(iAttribute.Name());
  return key && oAccess->IsValuated(key) ? key : nullptr;
}

}  // namespace

HRESULT QEXTPSCaptureImpl::GetClippingPlaneActive(bool* oActive) {
  if (!oActive || !IsBound()) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access;
  const QEXISpecAttrKey* key = DeclaredKey(Target(), attr::ClippingPlaneActive, access);
  if (!key) return E_FAIL;
  *oActive = access->GetBoolean(key);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::SetClippingPlaneActive(bool iActive) {
  if (!IsBound()) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access;
  // Writes only a differing value, so setting true over a stored true leaves the feature
  // untouched. Without the attribute nothing is written and the answer is still S_OK, whereas the
  // getter answers E_FAIL.
  if (const QEXISpecAttrKey* key = DeclaredKey(Target(), attr::ClippingPlaneActive, access);
      key && access->GetBoolean(key) != iActive)
    access->SetBoolean(key, iActive);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::GetManageHideShowBody(bool* oManage) {
  return GetManagedProperty(kManageHideShowBody, oManage);
}

HRESULT QEXTPSCaptureImpl::SetManageHideShowBody(bool iManage) {
  return SetManagedProperty(kManageHideShowBody, iManage);
}

HRESULT QEXTPSCaptureImpl::GetManageViewMode(bool* oManage) {
  return GetManagedProperty(kManageViewMode, oManage);
}

HRESULT QEXTPSCaptureImpl::SetManageViewMode(bool iManage) {
  return SetManagedProperty(kManageViewMode, iManage);
}

HRESULT QEXTPSCaptureImpl::GetManagedProperty(const char* iName, bool* oManage) {
  if (!oManage || !IsBound()) return E_FAIL;
  const QEX_var<QEXIProperty> properties(&Target());
  if (!properties) return E_FAIL;
  // A property never written leaves the caller's value; a stored 0 reads as false.
  if (int stored = 0; SUCCEEDED(properties->GetProperty(iName, stored))) *oManage = stored != 0;
  // S_OK does not prove that a value was read, so callers must initialise their bool first, as
  // ManagesBodies does with false.
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::SetManagedProperty(const char* iName, bool iManage) {
  const QEX_var<QEXIProperty> properties(&Target());
  if (!properties) return E_FAIL;
  // True is stored as 1 and false as 0, which GetManagedProperty turns back with its test against
  // 0.
  properties->SetProperty(iName, iManage ? 1 : 0);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::GetText(wchar_t** oText) {
  if (!oText || !captureblocs::Has(Target(), captureblocs::Text)) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access;
  const QEXISpecAttrKey* key = DeclaredKey(Target(), attr::Text, access);
  if (!key) return E_FAIL;
  *oText = access->GetString(key).NewWideCopy();
  return *oText ? S_OK : E_FAIL;
}

HRESULT QEXTPSCaptureImpl::SetText(const wchar_t* iText) {
  if (!iText) return E_FAIL;
  // A feature without this interface is left alone with S_OK; SetViewModeType answers E_FAIL in
  // the same case.
  QEX_var<QEXIEarlySpec> blocs(&Target());
  if (!blocs) return S_OK;
  captureblocs::Ensure(Target(), captureblocs::Text);
  QEX_var<QEXISpecAttrAccess> access;
  if (const QEXISpecAttrKey* key = DeclaredKey(Target(), attr::Text, access); key)
    access->SetString(key, QEXUnicodeString(iText));
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::GetViewModeType(int* oType) {
  if (!oType || !captureblocs::Has(Target(), captureblocs::ViewMode)) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access;
  const QEXISpecAttrKey* key = DeclaredKey(Target(), attr::ViewModeType, access);
  if (!key) return E_FAIL;
  *oType = access->GetInteger(key);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::SetViewModeType(int iType) {
  QEX_var<QEXIEarlySpec> blocs(&Target());
  if (!blocs) return E_FAIL;
  // Must precede the key lookup: GetViewModeType refuses to read while the bloc is absent.
  captureblocs::Ensure(Target(), captureblocs::ViewMode);
  QEX_var<QEXISpecAttrAccess> access;
  const QEXISpecAttrKey* key = DeclaredKey(Target(), attr::ViewModeType, access);
  if (!key) return E_FAIL;
  access->SetInteger(key, iType);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::SetManageFavoriteContext(QEXBaseUnknown*) {
  check::Failure("QEXTPSCaptureImpl::SetManageFavoriteContext should not be called", QEX_HERE);
  return E_NOTIMPL;
}
