/*
 * Checks three tolerancing services through their interfaces: the infrastructure settings
 * controller, the search for MCX features linked to a TTRS, and the manager that holds a
 * container. The settings tests write to the repository "QEXTPSEditorUIKEBInfra" and read back
 * through the controller, so that repository is the state the two sides share. The feature tests
 * build a holed block, link features to its top face's TTRS and pass TTRS lists to the services.
 */
#include <gtest/gtest.h>

#include "QEXTestFixture.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXComponents.h"
#include "settings/QEXHostSettings.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXIKEBDynamicManagerForRGEs.h"
#include "tolerancing/QEXIKEBMCXServices.h"
#include "tolerancing/QEXITPSEditorUIKEBInfraSettingAtt.h"
#include "ttrs/QEXTTRSTesting.h"

namespace {
using tolerancing = QEXTestFixture;

// Creates the controller by its component name. A failure is recorded with EXPECT_EQ because the
// ASSERT macros return void and cannot be used in a function with a result; the handle is returned
// either way.
QEXITPSEditorUIKEBInfraSettingAtt_var InfraSettings() {
  QEXITPSEditorUIKEBInfraSettingAtt_var settings;
  EXPECT_EQ(QEXInstantiateComponent("QEXTPSEditorUIKEBInfraSettingCtrl",
                                    IID_QEXITPSEditorUIKEBInfraSettingAtt, settings.OutVoid()),
            S_OK);
  return settings;
}

// Each boolean setting: what the caller presets stays until the user stores a value, which is read at
// the next request; a value of another kind is no value.
TEST_F(tolerancing, InfraSettingsReadOverTheCallersPresets) {
  using Getter = HRESULT (QEXITPSEditorUIKEBInfraSettingAtt::*)(bool&);
  // Pairs a repository key with the getter that reads it, so that one loop can run the same steps
  // on every boolean setting.
  struct Case {
    const char* Key;
    Getter Get;
  };
  const Case cases[] = {
      {"SectionDisplay", &QEXITPSEditorUIKEBInfraSettingAtt::GetSectionDisplaySetting},
      {"AnnotationsUnderSet", &QEXITPSEditorUIKEBInfraSettingAtt::GetAnnotationsUnderSetSetting},
      {"AnnotationsUnderView", &QEXITPSEditorUIKEBInfraSettingAtt::GetAnnotationsUnderViewSetting},
      {"ViewTransfo", &QEXITPSEditorUIKEBInfraSettingAtt::GetViewTransfoSetting}};
  const QEXITPSEditorUIKEBInfraSettingAtt_var settings = InfraSettings();
  QEXSettingRepository* repository = QEXSettingRepository::GetRepository("QEXTPSEditorUIKEBInfra");
  ASSERT_TRUE(repository);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Key);
    // Both presets are tried because a getter that wrote a fixed default would still match one of
    // them. This has to come before the writes below, after which a preset no longer survives.
    for (const bool preset : {false, true}) {
      bool value = preset;
      EXPECT_EQ((settings.Get()->*each.Get)(value), S_OK);
      EXPECT_EQ(value, preset);
    }
    const int notABoolean = 1;
    repository->WriteSetting(each.Key, &notABoolean, 1);
    bool value = true;
    EXPECT_EQ((settings.Get()->*each.Get)(value), S_OK);
    EXPECT_TRUE(value);
    // The stored false differs from the true still in value, so the getter must have fetched it.
    // The controller was created before this write, so a copy of the settings taken at creation
    // would fail here.
    const bool stored = false;
    repository->WriteSetting(each.Key, &stored, 1);
    EXPECT_EQ((settings.Get()->*each.Get)(value), S_OK);
    EXPECT_FALSE(value);
  }
}

TEST_F(tolerancing, InfraSettingsDefaultStandard) {
  const QEXITPSEditorUIKEBInfraSettingAtt_var settings = InfraSettings();
  QEXUnicodeString standard("ISO");
  EXPECT_EQ(settings->GetDefaultStandard(standard), S_OK);
  EXPECT_EQ(standard, QEXUnicodeString("ISO"));
  // standard still holds "ISO" here, so reading "ASME" back shows that the stored string replaced
  // the preset.
  const QEXUnicodeString asme("ASME");
  QEXSettingRepository::GetRepository("QEXTPSEditorUIKEBInfra")->WriteSetting("DefaultStandard", &asme, 1);
  EXPECT_EQ(settings->GetDefaultStandard(standard), S_OK);
  EXPECT_EQ(standard, asme);
  // Without its repository the controller still answers, with the caller's preset.
  ASSERT_TRUE(QEXHostSettings::SetAvailable("QEXTPSEditorUIKEBInfra", false));
  // "JIS" is neither the first preset nor the stored "ASME", so a controller that remembered its
  // last answer would be caught.
  standard = QEXUnicodeString("JIS");
  EXPECT_EQ(settings->GetDefaultStandard(standard), S_OK);
  EXPECT_EQ(standard, QEXUnicodeString("JIS"));
}

// The holed block, with a feature of an assembly-level type and another feature that link to the
// top face's TTRS.
struct TwinnedBlock : HoledBlock {
  static constexpr QEXItemDecl kLinks[] = {{QEXItemKind::Object, "TTRS", true}};
  // Block and Hole belong to the base, which is constructed before these members, so the
  // initialisers can use them.
  QEX_var<QEXITTRS> Top = TTRS(Block, "Top");
  QEX_var<QEXITTRS> Wall = TTRS(Hole, "Side");

  // Creates a feature of the given type and puts the top face's TTRS in its "TTRS" list. The
  // static local declares both types on the first call only, before any feature of them is
  // created.
  QEXISpecObject_var LinkedToTop(const char* iLateType) {
    static const bool declared = [] {
      QEXFeatureCatalog::DeclareFeatureType({"MCXTPSTestTwin", {}, kLinks});
      QEXFeatureCatalog::DeclareFeatureType({"TestTwinOfNothing", {}, kLinks});
      return true;
    }();
    (void)declared;
    QEXISpecObject_var feature;
    EXPECT_EQ(Container.CreateFeature(iLateType, "linked", feature.Out()), S_OK);
    QEX_var<QEXISpecAttrAccess> access(feature);
    EXPECT_EQ(access->SetListItem(access->GetAttrKey("TTRS"), Top.Get()), S_OK);
    return feature;
  }
  // Inserting at the current count adds each member at the end, so order and duplicates are kept
  // as given.
  QEXITTRSList_var ListOf(std::initializer_list<QEX_var<QEXITTRS>> iMembers) {
    auto list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
    for (const QEX_var<QEXITTRS>& member : iMembers) list->InsertItem(list->GetCount(), member.Get());
    return list;
  }
};

// The two features differ in type but carry the same link, so only the type can decide which is
// found. The other one is created first, so taking the first linked feature would fail.
TEST_F(tolerancing, MCXFeaturesOfTTRS) {
  TwinnedBlock part;
  const QEXISpecObject_var other = part.LinkedToTop("TestTwinOfNothing");
  const QEXISpecObject_var twin = part.LinkedToTop("MCXTPSTestTwin");
  QEXIKEBMCXServices_var services;
  ASSERT_EQ(CreateQEXIKEBMCXServices(services.Out()), S_OK);

  QEXIUnknownList* found = nullptr;
  // Wall has no linked feature and Top is listed twice: three members, one expected result.
  ASSERT_EQ(services->FindMCXFeatures(part.ListOf({part.Wall, part.Top, part.Top}).Get(), &found), S_OK);
  const auto features = QEX_var<QEXIUnknownList>::Adopt(found);
  ASSERT_TRUE(features);
  ASSERT_EQ(features->GetCount(), 1u) << "the twin once, and not the other feature";
  QEXBaseUnknown_var first;
  ASSERT_EQ(features->GetItem(0, first.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(first.Get(), twin.Get()));

  for (const QEXITTRSList_var& list : {part.ListOf({part.Wall}), part.ListOf({})}) {
    // found is preset to a non-null pointer so that the null afterwards shows the call cleared it.
    // Finding nothing is a success with no list, not an empty list.
    found = features.Get();
    EXPECT_EQ(services->FindMCXFeatures(list.Get(), &found), S_OK);
    EXPECT_EQ(found, nullptr);
  }
  // Appended after what the caller's list holds, the twin already in it too.
  QEXListValQEXBaseUnknown_var appended;
  // With the twin already at position 1, the call adds it again at position 2: what the caller's
  // list holds does not suppress a match. Positions count from 1 here, but from 0 in the list
  // above.
  appended.Append(QEXBaseUnknown_var(twin));
  ASSERT_EQ(services->ListMCXFeatures(part.ListOf({part.Top, part.Wall}).Get(), appended), S_OK);
  ASSERT_EQ(appended.Size(), 2);
  EXPECT_TRUE(QEXComCmp(appended[2].Get(), twin.Get()));
  EXPECT_EQ(services->ListMCXFeatures(nullptr, appended), E_INVALIDARG);

  EXPECT_EQ(services->FindMCXFeatures(nullptr, &found), E_INVALIDARG);
  EXPECT_EQ(services->FindMCXFeatures(part.ListOf({part.Top}).Get(), nullptr), E_INVALIDARG);
}

TEST_F(tolerancing, DynamicManagerForRGEsKeepsItsContainer) {
  // Declared before the manager, so it is destroyed after it, and the container outlives the
  // manager it is given to.
  TTRSPart part;
  QEXIKEBDynamicManagerForRGEs_var manager;
  ASSERT_EQ(CreateQEXIKEBDynamicManagerForRGEs(manager.Out()), S_OK);
  QEXIContainer_var container;
  // Before any container is set the getter fails and leaves the output null.
  EXPECT_EQ(manager->GetContainer(container.Out()), E_FAIL);
  EXPECT_FALSE(container);
  EXPECT_EQ(manager->SetContainer(nullptr), E_INVALIDARG);
  ASSERT_EQ(manager->SetContainer(QEXIContainer_var(&part.Container).Get()), S_OK);
  ASSERT_EQ(manager->GetContainer(container.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(container.Get(), QEXIContainer_var(&part.Container).Get()));
  EXPECT_EQ(manager->GetContainer(nullptr), E_INVALIDARG);
  EXPECT_EQ(CreateQEXIKEBDynamicManagerForRGEs(nullptr), E_INVALIDARG);
  EXPECT_EQ(CreateQEXIKEBMCXServices(nullptr), E_INVALIDARG);
}
}  // namespace
