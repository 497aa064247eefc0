#include "runtime/QEXComponents.h"
#include "runtime/QEXObject.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXITPSEditorUIKEBSettingAtt.h"

namespace {
constexpr std::string_view kRepository = "QEXTPSEditorUIKEB";

// The annotation editor's settings, read at each request so that they follow what the user changes.
class QEXTPSEditorUIKEBSettingCtrl final : public QEXObjectWith<QEXITPSEditorUIKEBSettingAtt> {
 public:
  QEXTPSEditorUIKEBSettingCtrl() : QEXObjectWith(QEXLateType::Declare("QEXTPSEditorUIKEBSettingCtrl")) {}

  HRESULT GetManageHideShowBody(bool* ioManage) override { return Read("ManageHideShowBody", ioManage); }
  HRESULT GetDefaultAnnotationGeometrySetting(bool* ioPlaced) override {
    return Read("DefaultAnnotationGeometry", ioPlaced);
  }

 private:
  ~QEXTPSEditorUIKEBSettingCtrl() override = default;

  // Reads the key over the caller's preset, which an absent repository or key leaves as it was.
  static HRESULT Read(std::string_view iKey, bool* ioValue) {
    if (!ioValue) return E_INVALIDARG;
    if (const QEXSettingRepository* repository = QEXSettingRepository::GetRepository(kRepository))
      repository->ReadSetting(iKey, ioValue, 1);
    return S_OK;
  }
};

[[maybe_unused]] const bool kRegistered = QEXRegisterComponent(
    "QEXTPSEditorUIKEBSettingCtrl",
    []() -> QEXBaseUnknown* { return static_cast<QEXObject*>(new QEXTPSEditorUIKEBSettingCtrl()); });
}  // namespace
