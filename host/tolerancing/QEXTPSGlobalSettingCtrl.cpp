#include "runtime/QEXComponents.h"
#include "runtime/QEXObject.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXITPSGlobalSettingAtt.h"

namespace {
constexpr std::string_view kRepository = "QEXTPSGlobalSetting";

// The global tolerancing settings, read at each request so that they follow what the user changes.
class QEXTPSGlobalSettingCtrl final : public QEXObjectWith<QEXITPSGlobalSettingAtt> {
 public:
  QEXTPSGlobalSettingCtrl() : QEXObjectWith(QEXLateType::Declare("QEXTPSGlobalSettingCtrl")) {}

  HRESULT GetDefaultLimitKind(int* oKind) override {
    if (!oKind) return E_INVALIDARG;
    *oKind = 0;
    if (const QEXSettingRepository* repository = QEXSettingRepository::GetRepository(kRepository))
      repository->ReadSetting("DefaultLimitKind", oKind, 1);
    return S_OK;
  }

 private:
  ~QEXTPSGlobalSettingCtrl() override = default;
};

[[maybe_unused]] const bool kRegistered = QEXRegisterComponent(
    "QEXTPSGlobalSettingCtrl",
    []() -> QEXBaseUnknown* { return static_cast<QEXObject*>(new QEXTPSGlobalSettingCtrl()); });
}  // namespace
