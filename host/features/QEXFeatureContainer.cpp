#include "QEXFeatureContainer.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "QEXFeature.h"
#include "QEXFeatureCatalogRegistry.h"
#include "features/FindStartUp.h"
#include "features/QEXOsmEarlyEmulator.h"
#include "runtime/QEXDictionary.h"

QEXFeatureContainer::QEXFeatureContainer(std::string iClassName)
    : QEXObjectWith(QEXLateType::Declare(iClassName, {kQEXContainerLateType})),
      _className(std::move(iClassName)) {}

// The container's own caches are released by its extensions' destruction, which follows.
QEXFeatureContainer::~QEXFeatureContainer() {
  CloseFeatures(nullptr);
}

QEXRef<QEXFeatureContainer> QEXCreateFeatureContainer(std::string_view iClassName) {
  return QEXRef<QEXFeatureContainer>::Adopt(new QEXFeatureContainer(std::string(iClassName)));
}

QEXFeatureContainer* QEXFeatureContainer::From(QEXBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QEXFeatureContainer*>(iObject->GetImpl());
}

QEXRef<QEXFeature> QEXFeatureContainer::Create(const QEXFeatureType& iType, const QEXUnicodeString& iName) {
  QEXRef<QEXFeature> feature = QEXRef<QEXFeature>::Adopt(new QEXFeature(iType, *this, iName));
  _members.push_back(feature);
  if (QEXOsmEarlyEmulator* hooks = QEXOsmEarlyEmulator::Find(feature->GetType()))
    hooks->AfterCreation(feature.Get(), nullptr);
  return feature;
}

HRESULT QEXFeatureContainer::CreateFeature(const char* iLateType, const QEXUnicodeString& iName,
                                           QEXISpecObject** oFeature) {
  if (!iLateType || !oFeature) return E_INVALIDARG;
  *oFeature = nullptr;
  const QEXFeatureType* type = QEXFindFeatureType(iLateType);
  if (IsRemoved() || !type || type->AcceptsAddedAttributes) return E_FAIL;
  QEX_var<QEXISpecObject> created(Create(*type, iName).Get());
  *oFeature = created.Detach();
  return S_OK;
}

QEXFeature* QEXFeatureContainer::StartUp(std::string_view iLateType) {
  if (IsRemoved()) return nullptr;
  for (const QEXRef<QEXFeature>& startUp : _startUps)
    if (startUp->GetType() == iLateType) return startUp.Get();
  const QEXFeatureType* type = QEXFindFeatureType(iLateType);
  if (!type || !type->AcceptsAddedAttributes) return nullptr;
  _startUps.push_back(QEXRef<QEXFeature>::Adopt(new QEXFeature(*type, *this, QEXUnicodeString(iLateType))));
  _startUps.back()->MarkStartUp();
  return _startUps.back().Get();
}

QEXRef<QEXFeature> QEXFeatureContainer::Instantiate(const QEXFeatureType& iStartUpType,
                                                    const QEXUnicodeString& iName) {
  if (IsRemoved() || !iStartUpType.AcceptsAddedAttributes) return {};
  return Create(iStartUpType, iName);
}

HRESULT FindStartUp(const char* iInterfaceName, const QEXUnicodeString& iStartUpType,
                    const QEXUnicodeString& iStartUpName, QEXIContainer* iContainer, void** oStartUp) {
  if (!oStartUp) return E_INVALIDARG;
  *oStartUp = nullptr;
  QEXFeatureContainer* container = QEXFeatureContainer::From(iContainer);
  const QEXIID* interface = iInterfaceName ? QEXDictionary::FindInterface(iInterfaceName) : nullptr;
  if (!container || !interface) return E_FAIL;
  // Start-ups are named after their type.
  const std::string type = iStartUpType.ConvertToChar();
  if (iStartUpName.ConvertToChar() != type) return E_FAIL;
  QEXFeature* startUp = container->StartUp(type);
  if (!startUp) return E_FAIL;
  return SUCCEEDED(static_cast<QEXISpecObject*>(startUp)->QueryInterface(*interface, oStartUp)) ? S_OK
                                                                                                : E_FAIL;
}

namespace {
// A named catalog opened in a container, as its opener holds it.
class QEXOpenedCatalog final : public QEXObject {
 public:
  QEXOpenedCatalog() : QEXObject(QEXLateType::Declare("QEXFeatureCatalog")) {}

 private:
  ~QEXOpenedCatalog() override = default;
};
}  // namespace

HRESULT QEXFeatureContainer::OpenCatalog(const QEXUnicodeString& iName, const char* iClientInterface,
                                         QEXBaseUnknown** oCatalog) {
  if (oCatalog) *oCatalog = nullptr;
  if (!iClientInterface) return E_INVALIDARG;
  const std::string name = iName.ConvertToChar();
  if (IsRemoved() || !QEXKnowsNamedCatalog(name)) return E_FAIL;
  if (!IsCatalogOpen(iName)) _openCatalogs.push_back(name);
  if (oCatalog) *oCatalog = new QEXOpenedCatalog();
  return S_OK;
}

bool QEXFeatureContainer::IsCatalogOpen(const QEXUnicodeString& iName) {
  return std::ranges::find(_openCatalogs, iName.ConvertToChar()) != _openCatalogs.end();
}

HRESULT QEXFeatureContainer::ListMembersOfType(const char* iInterfaceName,
                                               QEXListValQEXBaseUnknown_var& ioMembers) {
  const QEXIID* interface = iInterfaceName ? QEXDictionary::FindInterface(iInterfaceName) : nullptr;
  if (!interface) return E_FAIL;
  for (const QEXRef<QEXFeature>& member : _members) {
    QEXBaseUnknown_var answered;
    if (SUCCEEDED(static_cast<QEXISpecObject*>(member.Get())->QueryInterface(*interface, answered.OutVoid())))
      ioMembers.Append(answered);
  }
  return S_OK;
}

QEXBaseUnknown_var QEXFeatureContainer::FirstMemberOfType(const QEXIID& iIID) {
  for (const QEXRef<QEXFeature>& member : _members) {
    QEXBaseUnknown_var answered;
    if (SUCCEEDED(static_cast<QEXISpecObject*>(member.Get())->QueryInterface(iIID, answered.OutVoid())))
      return answered;
  }
  return {};
}

void QEXFeatureContainer::Forget(QEXFeature* iFeature) {
  const auto same = [&](const QEXRef<QEXFeature>& iHeld) { return iHeld.Get() == iFeature; };
  std::erase_if(_members, same);
  std::erase_if(_startUps, same);
}

void QEXFeatureContainer::Close(std::vector<QEXRef<QEXFeature>>* ioClosed) {
  ReleaseCaches();
  CloseFeatures(ioClosed);
}

void QEXFeatureContainer::CloseFeatures(std::vector<QEXRef<QEXFeature>>* ioClosed) {
  MarkClosing();
  std::vector<QEXRef<QEXFeature>> own;
  std::vector<QEXRef<QEXFeature>>& closed = ioClosed ? *ioClosed : own;
  const std::size_t first = closed.size();
  closed.reserve(first + FeatureCount());
  std::ranges::move(std::exchange(_members, {}), std::back_inserter(closed));
  std::ranges::move(std::exchange(_startUps, {}), std::back_inserter(closed));
  const std::span<const QEXRef<QEXFeature>> features(closed.begin() + static_cast<std::ptrdiff_t>(first),
                                                     closed.end());
  for (const QEXRef<QEXFeature>& feature : features) feature->ReleaseCaches();
  for (const QEXRef<QEXFeature>& feature : features) feature->Close();
}
