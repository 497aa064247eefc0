#include "runtime/QEXComponents.h"
#include "runtime/QEXObject.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXITPSEditorUIKEBInfraSettingAtt.h"

namespace {
constexpr std::string_view kRepository = "QEXTPSEditorUIKEBInfra";

// The infrastructure settings, read at each request so that they follow what the user changes.
class QEXTPSEditorUIKEBInfraSettingCtrl final : public QEXObjectWith<QEXITPSEditorUIKEBInfraSettingAtt> {
 public:
  QEXTPSEditorUIKEBInfraSettingCtrl()
      : QEXObjectWith(QEXLateType::Declare("QEXTPSEditorUIKEBInfraSettingCtrl")) {}

  HRESULT GetDefaultStandard(QEXUnicodeString& ioStandard) override {
    return Read("DefaultStandard", ioStandard);
  }
  HRESULT GetSectionDisplaySetting(bool& ioDisplay) override { return Read("SectionDisplay", ioDisplay); }
  HRESULT GetAnnotationsUnderSetSetting(bool& ioShown) override {
    return Read("AnnotationsUnderSet", ioShown);
  }
  HRESULT GetAnnotationsUnderViewSetting(bool& ioShown) override {
    return Read("AnnotationsUnderView", ioShown);
  }
  HRESULT GetViewTransfoSetting(bool& ioKept) override { return Read("ViewTransfo", ioKept); }

 private:
  ~QEXTPSEditorUIKEBInfraSettingCtrl() override = default;

  // Reads the key over the caller's preset, which an absent repository or key leaves as it was.
  template <QEXSettingValue Value>
  static HRESULT Read(std::string_view iKey, Value& ioValue) {
    if (const QEXSettingRepository* repository = QEXSettingRepository::GetRepository(kRepository))
      repository->ReadSetting(iKey, &ioValue, 1);
    return S_OK;
  }
};

[[maybe_unused]] const bool kRegistered = QEXRegisterComponent(
    "QEXTPSEditorUIKEBInfraSettingCtrl",
    []() -> QEXBaseUnknown* { return static_cast<QEXObject*>(new QEXTPSEditorUIKEBInfraSettingCtrl()); });
}  // namespace
