#include "QEXTestFixture.h"
#include "runtime/QEXComponents.h"
#include "settings/QEXHostSettings.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXITPSEditorUIKEBSettingAtt.h"

using tolerancing = QEXTestFixture;

// The editor's settings read over the caller's preset: kept while nothing is stored, the stored value
// once written.
TEST_F(tolerancing, EditorSettingsReadOverTheCallersPresets) {
  QEXITPSEditorUIKEBSettingAtt_var settings;
  ASSERT_EQ(QEXInstantiateComponent("QEXTPSEditorUIKEBSettingCtrl", IID_QEXITPSEditorUIKEBSettingAtt,
                                    settings.OutVoid()),
            S_OK);
  using Getter = HRESULT (QEXITPSEditorUIKEBSettingAtt::*)(bool*);
  struct Case {
    const char* Key;
    Getter Get;
  };
  const Case cases[] = {
      {"ManageHideShowBody", &QEXITPSEditorUIKEBSettingAtt::GetManageHideShowBody},
      {"DefaultAnnotationGeometry", &QEXITPSEditorUIKEBSettingAtt::GetDefaultAnnotationGeometrySetting}};
  QEXSettingRepository* repository = QEXSettingRepository::GetRepository("QEXTPSEditorUIKEB");
  ASSERT_TRUE(repository);
  // The repository is the process's: it is left empty, as every test finds it, however the test ends.
  struct EmptiedAtTheEnd {
    ~EmptiedAtTheEnd() { QEXHostSettings::Reset(); }
  } emptied;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Key);
    for (const bool preset : {false, true}) {
      bool value = preset;
      EXPECT_EQ((settings.Get()->*each.Get)(&value), S_OK);
      EXPECT_EQ(value, preset);
    }
    const bool stored = true;
    repository->WriteSetting(each.Key, &stored, 1);
    bool value = false;
    EXPECT_EQ((settings.Get()->*each.Get)(&value), S_OK);
    EXPECT_TRUE(value);
    EXPECT_EQ((settings.Get()->*each.Get)(nullptr), E_INVALIDARG);
  }
}
