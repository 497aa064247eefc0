#include "QEXTTRSFeatures.h"
#include "features/QEXIProperty.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "ttrs/QEXITTRSSubscriber.h"

namespace {
// The property of the RGE that records its state: it is no attribute, so it moves no modification stamp.
constexpr const char* kActive = "QEXTTRSSubscribed";

class QEXTTRSSubscriber final : public QEXExtension<QEXITTRSSubscriber> {
 public:
  HRESULT Activate(bool iActive) override {
    const QEXISpecObject_var rge(&Target());
    const QEX_var<QEXIProperty> properties(&Target());
    if (rge.IsNull() || properties.IsNull()) return E_FAIL;
    QEX_TRY(properties->SetProperty(kActive, iActive ? 1 : 0));
    if (!iActive) return S_OK;
    // An RGE whose face is gone is still updated: its status says so.
    rge->Update();
    return S_OK;
  }

  bool IsActive() override {
    const QEX_var<QEXIProperty> properties(&Target());
    int active = 0;
    return !properties.IsNull() && SUCCEEDED(properties->GetProperty(kActive, active)) && active != 0;
  }
};
}  // namespace

QEX_TIE(QEXTTRSSubscriber, QEXITTRSSubscriber, kQEXRGELateType);
