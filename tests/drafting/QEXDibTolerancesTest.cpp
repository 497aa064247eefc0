/*
 * Checks that the drafting tolerances of a model follow its scale, read both through
 * QEXDibTolerances and by number through the manager of the part's container. The first test goes
 * through five scales, and the second covers the values used when there is no model or no scale
 * service.
 */
#include <gtest/gtest.h>

#include "QEXTestFixture.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDibTolerances.h"
#include "features/QEXIContainer.h"
#include "knowledge/QEXHostKnowledge.h"

namespace {
using drafting = QEXTestFixture;

// A model's display ratios fit its tolerances 6 and 7 at every scale, the ratio of its own scale among
// them, and its lengths grow with the scale while its angles stay.
TEST_F(drafting, DibTolerancesFollowTheModelScale) {
  QEXPartDocument part;
  QEXBaseUnknown* const feature = part.PartFeature().Get();
  QEXIDibTolerancesManager_var manager(QEXIContainer_var(&part.Container()));
  ASSERT_TRUE(manager);
  struct Case {
    QEXCkeModelScale Scale;
    double Resolution;
    double NaturalRatio;  // the display ratio the scale's annotations are drawn at by default
  };
  // The resolution is 0.001 times the natural ratio: 0.001 x 100 = 0.1 for Large, and 0.001 x 0.01
  // = 1.0e-5 for Small.
  const Case cases[] = {{QEXCkeModelScale::Normal, 0.001, 1.0},
                        {QEXCkeModelScale::Large, 0.1, 100.0},
                        {QEXCkeModelScale::ExtraLarge, 10.0, 10000.0},
                        {QEXCkeModelScale::Small, 1.0e-5, 0.01},
                        {QEXCkeModelScale::ExtraSmall, 1.0e-7, 0.0001}};
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.Scale));
    ASSERT_EQ(QEXGlobalFunctions2::GetScalesServices()->SetScale(feature, static_cast<int>(each.Scale)),
              S_OK);
    // Built anew on each pass, after the scale has been set, so that it is read for the scale
    // under test.
    const QEXDibTolerances tolerances(feature);
    EXPECT_DOUBLE_EQ(tolerances.GetTolerance(QEXDibTolerance::Resolution), each.Resolution);
    EXPECT_DOUBLE_EQ(tolerances.GetTolerance(QEXDibTolerance::Angle), 1.0e-6);
    const double smallest = tolerances.GetTolerance(QEXDibTolerance::SmallestReduction);
    const double largest = tolerances.GetTolerance(QEXDibTolerance::LargestReduction);
    // The limits are reductions, the inverse of the display ratio. For Large, 1 / 100 = 0.01 must
    // lie strictly between them.
    EXPECT_LT(smallest, 1.0 / each.NaturalRatio);
    EXPECT_GT(largest, 1.0 / each.NaturalRatio);
    // Number 6 is the smallest reduction and 7 the largest; the manager must agree with the values
    // read by name.
    double byNumber = 0;
    ASSERT_EQ(manager->GetTolerance(6, byNumber), S_OK);
    EXPECT_DOUBLE_EQ(byNumber, smallest);
    ASSERT_EQ(manager->GetTolerance(7, byNumber), S_OK);
    EXPECT_DOUBLE_EQ(byNumber, largest);
  }
  // Valid numbers run from 1 to 7. The neighbours 0 and 8 are refused, and the caller's variable
  // keeps its 3.
  double untouched = 3;
  EXPECT_EQ(manager->GetTolerance(0, untouched), E_INVALIDARG);
  EXPECT_EQ(manager->GetTolerance(8, untouched), E_INVALIDARG);
  EXPECT_EQ(untouched, 3);
}

TEST_F(drafting, DibTolerancesOfNoModelAreThoseOfScale1) {
  QEXPartDocument part;
  ASSERT_EQ(QEXGlobalFunctions2::GetScalesServices()->SetScale(part.PartFeature().Get(),
                                                               static_cast<int>(QEXCkeModelScale::Large)),
            S_OK);
  // The part is at Large, whose resolution is 0.1, so 0.001 shows that a null model gets the
  // values of the normal scale.
  EXPECT_DOUBLE_EQ(QEXDibTolerances(nullptr).GetTolerance(QEXDibTolerance::Resolution), 0.001);
  // Without the scale service the part's Large scale cannot be read, and the tolerances fall back
  // to those of scale 1 even for a real model.
  QEXHostKnowledge::SetScalesServicesAvailable(false);
  EXPECT_DOUBLE_EQ(QEXDibTolerances(part.PartFeature().Get()).GetTolerance(QEXDibTolerance::Extent), 1.0e6);
}
}  // namespace
