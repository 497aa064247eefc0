#include "QEXFeatureContainer.h"

#include <algorithm>

#include "QEXFeature.h"
#include "QEXFeatureCatalogRegistry.h"
#include "features/QEXOsmEarlyEmulator.h"
#include "runtime/QEXDictionary.h"

QEXFeatureContainer::QEXFeatureContainer(std::string iClassName)
    : QEXObjectWith(QEXLateType::Declare(iClassName, {kQEXContainerLateType})),
      _className(std::move(iClassName)) {}

QEXFeatureContainer::~QEXFeatureContainer() {
  Close();
}

QEXFeatureContainer* QEXCreateFeatureContainer(std::string_view iClassName) {
  return new QEXFeatureContainer(std::string(iClassName));
}

HRESULT QEXFeatureContainer::Create(std::string_view iLateType, bool iStartUp, const QEXUnicodeString& iName,
                                    QEXISpecObject** oFeature) {
  if (!oFeature) return E_INVALIDARG;
  *oFeature = nullptr;
  const QEXFeatureType* type = QEXFindFeatureType(iLateType);
  if (IsRemoved() || !type || type->AcceptsAddedAttributes != iStartUp) return E_FAIL;
  auto* feature = new QEXFeature(*type, *this, iName);
  _members.push_back(feature);  // the container's reference
  if (QEXOsmEarlyEmulator* hooks = QEXOsmEarlyEmulator::Find(iLateType))
    hooks->AfterCreation(feature, nullptr);
  feature->AddRef();
  *oFeature = feature;
  return S_OK;
}

HRESULT QEXFeatureContainer::CreateFeature(const char* iLateType, const QEXUnicodeString& iName,
                                           QEXISpecObject** oFeature) {
  return iLateType ? Create(iLateType, false, iName, oFeature) : E_INVALIDARG;
}

HRESULT QEXFeatureContainer::InstantiateStartUp(const char* iStartUp, const QEXUnicodeString& iName,
                                                QEXISpecObject** oFeature) {
  return iStartUp ? Create(iStartUp, true, iName, oFeature) : E_INVALIDARG;
}

HRESULT QEXFeatureContainer::ListMembersOfType(const char* iInterfaceName,
                                               QEXListValQEXBaseUnknown_var& ioMembers) {
  const QEXIID* interface = iInterfaceName ? QEXDictionary::FindInterface(iInterfaceName) : nullptr;
  if (!interface) return E_FAIL;
  for (QEXFeature* member : _members) {
    QEXBaseUnknown_var answered;
    if (SUCCEEDED(static_cast<QEXISpecObject*>(member)->QueryInterface(*interface, answered.OutVoid())))
      ioMembers.Append(answered);
  }
  return S_OK;
}

void QEXFeatureContainer::Forget(QEXFeature* iMember) {
  const auto found = std::find(_members.begin(), _members.end(), iMember);
  if (found == _members.end()) return;
  _members.erase(found);
  static_cast<QEXISpecObject*>(iMember)->Release();
}

void QEXFeatureContainer::Close() {
  const std::vector<QEXFeature*> members = std::exchange(_members, {});
  for (QEXFeature* member : members) member->ReleaseCaches();
  for (QEXFeature* member : members) member->Close();
  for (QEXFeature* member : members) static_cast<QEXISpecObject*>(member)->Release();
}
