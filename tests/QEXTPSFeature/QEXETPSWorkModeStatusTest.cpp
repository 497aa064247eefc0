#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXISpecAttrAccess.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"

namespace {
using annotations = QEXTestFixture;

constexpr int kDesign = static_cast<int>(QEXTTRSWorkMode::Design);
constexpr int kVisualisation = static_cast<int>(QEXTTRSWorkMode::Visualisation);
constexpr int kStale = 8;

int ModeOf(QEXBaseUnknown* iObject) {
  int mode = -1;
  EXPECT_EQ(QEX_var<QEXITTRSWorkModeStatus>(iObject)->GetWorkMode(&mode), S_OK);
  return mode;
}

TEST_F(annotations, AnAnnotationTakesTheModeOfItsFirstTTRSWhenThatChanges) {
  AnnotatedBlock part;
  ASSERT_EQ(QEX_var<QEXITTRSWorkModeStatus>(part.Top)->SetWorkMode(kVisualisation), S_OK);
  QEX_var<QEXITPS> tolerance = part.Annotation("QEXTPSToleranceWithoutDRF");
  ASSERT_EQ(tolerance->SetTTRS(ListOf({part.Bottom, part.Top}).Get()), S_OK);
  EXPECT_EQ(ModeOf(tolerance.Get()), kDesign) << "a new annotation has not asked its TTRS";

  QEX_var<QEXITTRSWorkModeStatus>(part.Top)->SetWorkMode(kDesign);
  EXPECT_EQ(ModeOf(tolerance.Get()), kDesign) << "only the first TTRS counts";
  QEX_var<QEXITTRSWorkModeStatus>(part.Bottom)->SetWorkMode(kVisualisation);
  EXPECT_EQ(ModeOf(tolerance.Get()), kVisualisation) << "the TTRS told the annotation pointing to it";
}

TEST_F(annotations, AStaleModeIsReadFromTheFirstTTRSAndKeptOnceFound) {
  AnnotatedBlock part;
  QEX_var<QEXITPS> tolerance = part.Annotation("QEXTPSToleranceWithoutDRF");
  QEX_var<QEXITTRSWorkModeStatus> status(tolerance);
  ASSERT_EQ(status->SetWorkMode(kStale), S_OK);
  EXPECT_EQ(status->UpdateWorkMode(), E_FAIL) << "no TTRS";
  EXPECT_EQ(ModeOf(tolerance.Get()), kStale) << "stays stale while it cannot be read";

  QEX_var<QEXITTRSWorkModeStatus>(part.Top)->SetWorkMode(kVisualisation);
  ASSERT_EQ(tolerance->SetTTRS(ListOf({part.Top}).Get()), S_OK);
  EXPECT_EQ(ModeOf(tolerance.Get()), kVisualisation);
  QEX_var<QEXITTRSWorkModeStatus>(part.Top)->SetWorkMode(kDesign);
  EXPECT_EQ(ModeOf(tolerance.Get()), kDesign);
  ASSERT_EQ(status->SetWorkMode(kVisualisation), S_OK);
  EXPECT_EQ(ModeOf(tolerance.Get()), kVisualisation) << "a mode that is not stale is given as cached";
}

TEST_F(annotations, AnAnnotationAsksAndAppliesThroughItsTTRSInOrder) {
  AnnotatedBlock part;
  QEX_var<QEXITPS> tolerance = part.Annotation("QEXTPSToleranceWithDRF");
  QEX_var<QEXITTRSWorkModeStatus> status(tolerance);
  bool allowed = false;
  EXPECT_EQ(status->IsWorkModeAllowed(kStale, &allowed), S_OK);
  EXPECT_TRUE(allowed) << "no TTRS to refuse it";
  EXPECT_EQ(status->ApplyWorkMode(kVisualisation), S_OK);

  ASSERT_EQ(tolerance->SetTTRS(ListOf({part.Top, part.Bottom}).Get()), S_OK);
  EXPECT_EQ(status->IsWorkModeAllowed(kVisualisation, &allowed), S_OK);
  EXPECT_TRUE(allowed);
  EXPECT_EQ(status->IsWorkModeAllowed(kStale, &allowed), S_OK);
  EXPECT_FALSE(allowed) << "a TTRS takes no stale mode";

  EXPECT_EQ(status->ApplyWorkMode(kVisualisation), S_OK);
  EXPECT_EQ(ModeOf(part.Top.Get()), kVisualisation);
  EXPECT_EQ(ModeOf(part.Bottom.Get()), kVisualisation);
  EXPECT_EQ(ModeOf(tolerance.Get()), kVisualisation) << "the change came back through the first TTRS";

  EXPECT_EQ(status->ApplyWorkMode(kStale), E_FAIL);
  EXPECT_EQ(ModeOf(part.Bottom.Get()), kVisualisation);
}

TEST_F(annotations, ASetWithoutAnnotationsAllowsEveryModeAndKeepsNone) {
  AnnotatedBlock part;
  QEX_var<QEXITTRSWorkModeStatus> status(part.Set());
  ASSERT_TRUE(status);
  bool allowed = false;
  EXPECT_EQ(status->IsWorkModeAllowed(kVisualisation, &allowed), S_OK);
  EXPECT_TRUE(allowed);
  EXPECT_EQ(status->ApplyWorkMode(kVisualisation), S_OK);
  EXPECT_EQ(status->SetWorkMode(kVisualisation), S_OK);
  int mode = -1;
  EXPECT_EQ(status->GetWorkMode(&mode), S_OK);
  EXPECT_EQ(mode, -1) << "a set gives no mode";
}

TEST_F(annotations, TheWorkModeRefusesNullOutputs) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> tolerance = part.Annotation("QEXTPSToleranceWithoutDRF");
  ASSERT_EQ(tolerance->SetTTRS(ListOf({part.Top}).Get()), S_OK);
  const std::pair<const char*, QEX_var<QEXITTRSWorkModeStatus>> objects[] = {
      {"an annotation", QEX_var<QEXITTRSWorkModeStatus>(tolerance)},
      {"a set", QEX_var<QEXITTRSWorkModeStatus>(part.Set())},
      {"a TTRS", QEX_var<QEXITTRSWorkModeStatus>(part.Top)},
  };
  for (const auto& [name, status] : objects) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->GetWorkMode(nullptr), E_FAIL);
    EXPECT_EQ(status->IsWorkModeAllowed(kVisualisation, nullptr), E_FAIL);
  }
}
}  // namespace

namespace {
constexpr std::string_view kUnsettled = "TestUnsettledTolerance";
constexpr std::string_view kUnsettledSuperTypes[] = {"QEXTPSToleranceWithoutDRF"};

// A set of annotations, each standing on one TTRS of the block, and one whose work mode fails every
// question (a tolerance kind of the test plug-in).
struct AnnotatedSet : AnnotatedBlock {
  AnnotatedSet() {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
    if (!QEXFeatureCatalog::KnowsFeatureType(kUnsettled))
      QEXFeatureCatalog::DeclareFeatureType({kUnsettled, kUnsettledSuperTypes, {}});
  }
  QEX_var<QEXITPS> On(const QEX_var<QEXITTRS>& iTTRS) {
    QEX_var<QEXITPS> annotation = Annotation("QEXTPSToleranceWithoutDRF");
    EXPECT_EQ(annotation->SetTTRS(ListOf({iTTRS}).Get()), S_OK);
    return annotation;
  }
  QEX_var<QEXITPS> Unsettled() { return Annotation(std::string(kUnsettled).c_str()); }
  QEX_var<QEXITTRSWorkModeStatus> With(std::initializer_list<QEX_var<QEXITPS>> iMembers) {
    auto list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
    for (const QEX_var<QEXITPS>& member : iMembers)
      list->InsertItem(list->GetCount(), QEXITPSComponent_var(member.Get()).Get());
    EXPECT_EQ(QEXITPSSet_var(SetFeature)->SetTPSs(list.Get()), S_OK);
    return QEX_var<QEXITTRSWorkModeStatus>(SetFeature);
  }
  QEXISpecObject_var SetFeature = Set();
};

TEST_F(annotations, ASetAsksItsAnnotationsInOrderUntilOneRefusesOrFails) {
  AnnotatedSet part;
  const QEX_var<QEXITPS> top = part.On(part.Top);
  const QEX_var<QEXITPS> bottom = part.On(part.Bottom);
  const QEX_var<QEXITPS> unsettled = part.Unsettled();
  const struct {
    const char* Name;
    std::initializer_list<QEX_var<QEXITPS>> Members;
    int Mode;
    HRESULT Result;
    bool Allowed;
  } cases[] = {
      {"every member allows it", {top, bottom}, kVisualisation, S_OK, true},
      {"a refusal ends the questions before the failing member", {top, unsettled}, kStale, S_OK, false},
      {"a failed question fails the set", {top, unsettled, bottom}, kVisualisation, E_FAIL, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    const QEX_var<QEXITTRSWorkModeStatus> set = part.With(test.Members);
    bool answer = !test.Allowed;
    EXPECT_EQ(set->IsWorkModeAllowed(test.Mode, &answer), test.Result);
    EXPECT_EQ(answer, test.Allowed);
  }
}

TEST_F(annotations, ASetAppliesAModeToItsAnnotationsInOrderUntilOneFails) {
  AnnotatedSet part;
  const QEX_var<QEXITPS> top = part.On(part.Top);
  const QEX_var<QEXITPS> bottom = part.On(part.Bottom);
  EXPECT_EQ(part.With({top, part.Unsettled(), bottom})->ApplyWorkMode(kVisualisation), E_FAIL);
  EXPECT_EQ(ModeOf(part.Top.Get()), kVisualisation);
  EXPECT_EQ(ModeOf(part.Bottom.Get()), kDesign) << "the members after the failure keep their mode";

  EXPECT_EQ(part.With({bottom, top})->ApplyWorkMode(kVisualisation), S_OK);
  EXPECT_EQ(ModeOf(part.Bottom.Get()), kVisualisation);
  EXPECT_EQ(ModeOf(bottom.Get()), kVisualisation) << "the change came back to the annotation";
}

TEST_F(annotations, AnAnnotationTellsThoseThatPointToItOnlyWhenItsModeChanges) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> pointed = part.Annotation("QEXTPSToleranceWithoutDRF");
  const QEX_var<QEXITPS> pointing = part.Annotation("QEXTPSToleranceWithDRF");
  ASSERT_EQ(QEX_var<QEXITTRSWorkModeStatus>(part.Top)->SetWorkMode(kVisualisation), S_OK);
  ASSERT_EQ(pointing->SetTTRS(ListOf({part.Top}).Get()), S_OK);
  // The pointing annotation also links the other one, which it skips as no TTRS of its own.
  QEX_var<QEXISpecAttrAccess> access(pointing);
  ASSERT_EQ(access->SetListItem(access->GetAttrKey("TTRS"), QEXBaseUnknown_var(pointed.Get()).Get(), 0),
            S_OK);
  ASSERT_EQ(ModeOf(pointing.Get()), kDesign) << "it has not asked its TTRS yet";

  const QEX_var<QEXITTRSWorkModeStatus> status(pointed);
  ASSERT_EQ(status->SetWorkMode(kDesign), S_OK);
  EXPECT_EQ(ModeOf(pointing.Get()), kDesign) << "the same mode: nobody is told";
  ASSERT_EQ(status->SetWorkMode(kVisualisation), S_OK);
  EXPECT_EQ(ModeOf(pointing.Get()), kVisualisation) << "told, it read its first TTRS";
}
}  // namespace

namespace {
TEST_F(annotations, AnAnnotationIsRedrawnWhenAnUpdateFindsANewMode) {
  std::vector<std::string>& updates = qex::test::PlugInRecord("QEXTestVisuUpdates");
  AnnotatedBlock part;
  const QEX_var<QEXITPS> shown = part.Annotation("QEXTPSToleranceWithoutDRF");
  QEXISpecObject_var(shown)->SetName("shown tolerance");
  ASSERT_EQ(shown->SetTTRS(ListOf({part.Top}).Get()), S_OK);
  updates.clear();
  ASSERT_EQ(QEX_var<QEXITTRSWorkModeStatus>(part.Top)->SetWorkMode(kVisualisation), S_OK);
  EXPECT_EQ(updates, (std::vector<std::string>{"IsVisuUpdatable", "UpdateVisu 0"}));

  updates.clear();
  EXPECT_EQ(QEX_var<QEXITTRSWorkModeStatus>(shown)->UpdateWorkMode(), S_OK);
  EXPECT_TRUE(updates.empty()) << "the same mode";
}
}  // namespace
