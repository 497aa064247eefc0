#include "QEXCkeContainerServices.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "knowledge/QEXGlobalFunctions2.h"
#include "knowledge/QEXHostKnowledge.h"
#include "runtime/QEXObject.h"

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
// The one scales service, kept for the whole run.
class QEXCkeScalesServices final : public QEXObjectWith<QEXICkeScalesServices> {
 public:
  QEXCkeScalesServices() : QEXObjectWith(QEXLateType::Declare("QEXCkeScalesServices")) { KeepForTheRun(); }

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
  static QEXCkeScalesServices* services = new QEXCkeScalesServices();
  return gAvailable ? services : nullptr;
}

void QEXHostKnowledge::SetScalesServicesAvailable(bool iAvailable) {
  gAvailable = iAvailable;
}
