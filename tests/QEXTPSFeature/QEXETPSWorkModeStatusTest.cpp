#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"

namespace {
using annotations = QEXTestFixture;

constexpr int kDesign = static_cast<int>(QEXTTRSWorkMode::Design);
constexpr int kVisualisation = static_cast<int>(QEXTTRSWorkMode::Visualisation);
constexpr int kStale = 8;

int ModeOf(QEXBaseUnknown* iObject) {
  int mode = -1;
  EXPECT_EQ(QEX_var<QEXITTRSWorkModeStatus>(iObject)->GetWorkMode(mode), S_OK);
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
  EXPECT_EQ(status->IsWorkModeAllowed(kStale, allowed), S_OK);
  EXPECT_TRUE(allowed) << "no TTRS to refuse it";
  EXPECT_EQ(status->ApplyWorkMode(kVisualisation), S_OK);

  ASSERT_EQ(tolerance->SetTTRS(ListOf({part.Top, part.Bottom}).Get()), S_OK);
  EXPECT_EQ(status->IsWorkModeAllowed(kVisualisation, allowed), S_OK);
  EXPECT_TRUE(allowed);
  EXPECT_EQ(status->IsWorkModeAllowed(kStale, allowed), S_OK);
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
  EXPECT_EQ(status->IsWorkModeAllowed(kVisualisation, allowed), S_OK);
  EXPECT_TRUE(allowed);
  EXPECT_EQ(status->ApplyWorkMode(kVisualisation), S_OK);
  EXPECT_EQ(status->SetWorkMode(kVisualisation), S_OK);
  int mode = -1;
  EXPECT_EQ(status->GetWorkMode(mode), S_OK);
  EXPECT_EQ(mode, -1) << "a set gives no mode";
}
}  // namespace
