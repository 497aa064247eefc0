#include "QEXCkeContainerServices.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "knowledge/QEXGlobalFunctions2.h"
#include "knowledge/QEXHostKnowledge.h"

namespace {
bool gAvailable = true;

// Runs iUse on the knowledge services of the container an object belongs to, holding that container.
template <class Use>
HRESULT WithServices(QEXBaseUnknown* iObject, Use&& iUse) {
  if (!iObject) return E_FAIL;
  QEX_var<QEXIContainer> container(iObject);
  if (!container) {
    QEXISpecObject_var feature(iObject);
    if (feature) container = QEX_var<QEXIContainer>::Adopt(feature->GetOwningContainer());
  }
  QEXICkeParmFactory_var factory(container);
  auto* services = dynamic_cast<QEXCkeContainerServices*>(factory.Get());
  return services ? iUse(*services) : E_FAIL;
}

// The one scales service: it lives for the whole run, so it counts no references.
class QEXCkeScalesServices final : public QEXICkeScalesServices {
 public:
  HRESULT QueryInterface(const QEXIID& iIID, void** oInterface) override {
    if (!oInterface) return E_INVALIDARG;
    const bool known =
        iIID == QEXICkeScalesServices::kIID || iIID == QEXBaseUnknown::kIID || iIID == IUnknown::kIID;
    *oInterface = known ? this : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  const QEXMetaClass& GetMetaObject() const override { return QEXMetaClass::Of<QEXCkeScalesServices>(); }
  bool IsA(std::string_view iName) const override { return iName == "QEXCkeScalesServices"; }
  bool IsAKindOf(std::string_view iName) const override { return IsA(iName); }
  QEXObject* GetImpl() const override { return nullptr; }

  HRESULT GetScale(QEXBaseUnknown* iObject, int& ioScale) override {
    return WithServices(iObject, [&](QEXCkeContainerServices& iServices) {
      ioScale = static_cast<int>(iServices.ModelScale());
      return S_OK;
    });
  }
  HRESULT SetScale(QEXBaseUnknown* iObject, int iScale) override {
    const int first = static_cast<int>(QEXCkeModelScale::Normal);
    const int last = static_cast<int>(QEXCkeModelScale::ExtraSmall);
    if (iScale < first || iScale > last) return E_INVALIDARG;
    return WithServices(iObject, [&](QEXCkeContainerServices& iServices) {
      iServices.SetModelScale(static_cast<QEXCkeModelScale>(iScale));
      return S_OK;
    });
  }
};
}  // namespace

QEXICkeScalesServices* QEXGlobalFunctions2::GetScalesServices() {
  static QEXCkeScalesServices services;
  return gAvailable ? &services : nullptr;
}

void QEXHostKnowledge::SetScalesServicesAvailable(bool iAvailable) {
  gAvailable = iAvailable;
}
