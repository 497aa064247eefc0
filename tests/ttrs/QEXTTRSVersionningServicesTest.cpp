/*
 * Checks the versioning services on features of a part, where two independent stamps are read and
 * written: a data level, with a kind level beside it, and a software level of version, release,
 * service pack and fix. A feature that was never stamped reads as new data, so the tests first
 * look at untouched features and then stamp older values on them. The services object comes from a
 * creation function and serves in two roles: it makes the calls, and it stands in as an object
 * that is no feature.
 */
#include <gtest/gtest.h>

#include "QEXTTRSTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "features/LifeCycleObject.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "ttrs/QEXTTRSVersionningServices.h"

namespace {
using ttrs = QEXTestFixture;
using Services = QEXITTRSVersionningServices;

QEXITTRSVersionningServices_var Levels() {
  // A failed creation is reported here, but the caller still goes on with whatever the function
  // left in the variable.
  QEXITTRSVersionningServices_var services;
  EXPECT_EQ(CreateQEXITTRSVersionningServices(services.Out()), S_OK);
  return services;
}

TEST_F(ttrs, ADataLevelNumbersTheGenerationTheReleaseAndTheServicePack) {
  struct Case {
    int Version, Release, ServicePack, Level;
  };
  // The level is version * 10000 + release * 100 + service pack, so 5, 18, 4 gives 50000 + 1800 +
  // 4 = 51804. Releases of generation 6 count from 200: 6, 206, 0 gives 60000 + 600 = 60600.
  for (const Case& level : {Case{5, 18, 0, 51800}, Case{5, 18, 4, 51804}, Case{5, 12, 1, 51201},
                            Case{6, 206, 0, 60600}, Case{6, 209, 0, 60900}, Case{6, 236, 0, 63600}})
    EXPECT_EQ(QEXDataLevelOf(level.Version, level.Release, level.ServicePack), level.Level)
        << level.Version << " " << level.Release << " " << level.ServicePack;
  // Ties the four constants together: raising the version, release or service pack without the
  // level, or the level alone, fails here.
  EXPECT_EQ(
      QEXDataLevelOf(Services::kCurrentVersion, Services::kCurrentRelease, Services::kCurrentServicePack),
      Services::kCurrentDataLevel)
      << "the current software makes data of the current level";
}

TEST_F(ttrs, NewDataIsAtTheCurrentLevelsAndOlderStampsTestOlder) {
  QEXPartDocument document;
  QEXPartAuthoring author(document);
  const QEXISpecObject_var block = author.Block(100, 60, 20);
  const QEXISpecObject_var older = author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  const QEXITTRSVersionningServices_var levels = Levels();
  int current = 0;
  ASSERT_EQ(levels->GetCurrentDataLevel(&current), S_OK);
  // A lower bound, so that the current level may rise without a change to this test.
  EXPECT_GE(current, 63600);

  // A feature made now, never stamped, and an object that is no feature are new data.
  for (QEXBaseUnknown* object :
       {static_cast<QEXBaseUnknown*>(block.Get()), static_cast<QEXBaseUnknown*>(levels.Get())}) {
    int level = 0;
    // Starts at a value that is not expected, so that the 0 below proves the call wrote it.
    int kindLevel = -1;
    ASSERT_EQ(levels->GetDataLevel(object, &level, &kindLevel), S_OK);
    EXPECT_EQ(level, current);
    EXPECT_EQ(kindLevel, 0);
    int generation = 0;
    ASSERT_EQ(levels->GetDocumentDataLevel(object, &generation, nullptr, nullptr, 0), S_OK);
    EXPECT_EQ(generation, 6);
    // Data at a newer level also passes for each older one: 60600 and 60900 are both below the
    // current level.
    for (const int release : {206, 209}) {
      bool atLevel = false;
      ASSERT_EQ(levels->TestDataLevel(object, 6, release, 0, &atLevel), S_OK);
      EXPECT_TRUE(atLevel) << release;
    }
    int version = 0, softwareRelease = 0, servicePack = -1, fix = 0;
    ASSERT_EQ(levels->GetFeatureLevel(object, &version, &softwareRelease, &servicePack, &fix), S_OK);
    EXPECT_GE(fix, 11);
    EXPECT_TRUE(levels->TestLevel(object, 6, 216, 0));
    EXPECT_TRUE(levels->TestLevel(object, 5, 23, 0));
  }

  // Older data, as a document of an older release holds it.
  const int kind = 9;
  // The two stamps are given different releases, 18 for the data and 22 for the software, so that
  // a method reading the wrong one gives a wrong answer below.
  ASSERT_EQ(levels->SetDataLevel(older.Get(), 51800, &kind), S_OK);
  ASSERT_EQ(QEXStampFeatureLevel(older.Get(), 5, 22, 2, 9), S_OK);
  EXPECT_TRUE(QEXISpecObject_var(older)->IsUpToDate()) << "a stamp is no edit";
  int level = 0;
  int kindLevel = 0;
  ASSERT_EQ(levels->GetDataLevel(older.Get(), &level, &kindLevel), S_OK);
  EXPECT_EQ(level, 51800);
  EXPECT_EQ(kindLevel, kind);
  int generation = 0;
  ASSERT_EQ(levels->GetDocumentDataLevel(older.Get(), &generation, &level, nullptr, 0), S_OK);
  EXPECT_EQ(generation, 5);
  EXPECT_EQ(level, 51800);
  struct Test {
    int Version, Release, ServicePack;
    bool AtLevel;
  };
  // Data is at a level when its own is equal or higher. The stamp 51800 is tested against 60600,
  // 51800, 51804 and 51200, which gives false, true, false, true.
  for (const Test& test :
       {Test{6, 206, 0, false}, Test{5, 18, 0, true}, Test{5, 18, 4, false}, Test{5, 12, 0, true}}) {
    // Starts as the opposite of the expected answer, so that a call which leaves it unwritten
    // fails.
    bool atLevel = !test.AtLevel;
    ASSERT_EQ(levels->TestDataLevel(older.Get(), test.Version, test.Release, test.ServicePack, &atLevel),
              S_OK);
    EXPECT_EQ(atLevel, test.AtLevel) << test.Version << " " << test.Release << " " << test.ServicePack;
  }
  // The software level compares version first, then release, then service pack. Stamped 5, 22, 2
  // is below 5, 22, 3, yet above 4, 30, 0, because the version decides before the larger release
  // counts.
  for (const Test& test : {Test{5, 23, 0, false}, Test{5, 22, 2, true}, Test{5, 22, 3, false},
                           Test{6, 214, 0, false}, Test{4, 30, 0, true}})
    EXPECT_EQ(levels->TestLevel(older.Get(), test.Version, test.Release, test.ServicePack), test.AtLevel)
        << test.Version << " " << test.Release << " " << test.ServicePack;
  int version = 0, release = 0, servicePack = 0, fix = 0;
  ASSERT_EQ(levels->GetFeatureLevel(older.Get(), &version, &release, &servicePack, &fix), S_OK);
  EXPECT_EQ(version, 5);
  EXPECT_EQ(release, 22);
  EXPECT_EQ(servicePack, 2);
  EXPECT_EQ(fix, 9);
  // A new level without a kind level keeps the kind level.
  ASSERT_EQ(levels->SetDataLevel(older.Get(), current, nullptr), S_OK);
  ASSERT_EQ(levels->GetDataLevel(older.Get(), &level, &kindLevel), S_OK);
  EXPECT_EQ(level, current);
  EXPECT_EQ(kindLevel, kind);
}

TEST_F(ttrs, NewTTRSAndRGEAreAtTheCurrentLevelOfTheirKindAndOtherKindsKeepTheirFactorys) {
  HoledBlock part;
  const QEXISpecObject_var rge = part.RGE(part.Hole, "Side");
  QEXISpecObject_var ttrs;
  ASSERT_EQ(QEXCreateTTRS(&part.Container, {rge}, ttrs), S_OK);
  const QEXITTRSVersionningServices_var levels = Levels();
  // Gives the kind level and also checks that the data level is the current one, so it suits only
  // features whose data level is current at that moment.
  auto kindLevelOf = [&](QEXBaseUnknown* iFeature) {
    int level = 0;
    int kindLevel = -1;
    EXPECT_EQ(levels->GetDataLevel(iFeature, &level, &kindLevel), S_OK);
    EXPECT_EQ(level, Services::kCurrentDataLevel);
    return kindLevel;
  };
  // Never stamped, then stamped as their factory stamps them: new data of their kind either way.
  for (const bool stamped : {false, true}) {
    // Names the pass in failure messages, since both passes run the same checks.
    SCOPED_TRACE(stamped ? "stamped" : "never stamped");
    if (stamped) {
      ASSERT_EQ(QEXStampCurrentLevels(rge.Get()), S_OK);
      ASSERT_EQ(QEXStampCurrentLevels(ttrs.Get()), S_OK);
    }
    EXPECT_GE(kindLevelOf(ttrs.Get()), 14);
    EXPECT_GE(kindLevelOf(rge.Get()), 14);
    EXPECT_EQ(kindLevelOf(ttrs.Get()), Services::kCurrentTTRSKindLevel);
  }
  // Another kind: 0 until its factory sets its own, which stamping the current levels keeps.
  EXPECT_EQ(kindLevelOf(part.Hole.Get()), 0);
  const int kind = 9;
  ASSERT_EQ(levels->SetDataLevel(part.Hole.Get(), 51800, &kind), S_OK);
  // Stamping brings the data level from 51800 back to the current one, which the helper checks,
  // and leaves the kind level at 9.
  ASSERT_EQ(QEXStampCurrentLevels(part.Hole.Get()), S_OK);
  EXPECT_EQ(kindLevelOf(part.Hole.Get()), kind);
  // Older TTRS data, as a document of an older release holds it, stays older.
  const int older = 13;
  // The data level stays current so that the helper's own check holds; only the kind level is old.
  // A stored 13 has to win over the current kind level that an unstamped TTRS reads as.
  ASSERT_EQ(levels->SetDataLevel(ttrs.Get(), Services::kCurrentDataLevel, &older), S_OK);
  EXPECT_EQ(kindLevelOf(ttrs.Get()), older);
}

TEST_F(ttrs, VersioningServicesRefuseNullAndRemovedObjects) {
  QEXPartDocument document;
  QEXPartAuthoring author(document);
  author.Block(100, 60, 20);
  const QEXISpecObject_var hole = author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  const QEXITTRSVersionningServices_var levels = Levels();
  int level = 0;
  bool atLevel = false;
  EXPECT_EQ(CreateQEXITTRSVersionningServices(nullptr), E_INVALIDARG);
  EXPECT_EQ(levels->GetCurrentDataLevel(nullptr), E_INVALIDARG);
  EXPECT_EQ(levels->GetDataLevel(nullptr, &level, nullptr), E_INVALIDARG);
  EXPECT_EQ(levels->GetDataLevel(hole.Get(), nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(levels->SetDataLevel(nullptr, 51800, nullptr), E_INVALIDARG);
  EXPECT_EQ(levels->SetDataLevel(hole.Get(), -1, nullptr), E_INVALIDARG);
  // The same object can be read, as new data, but has nowhere to keep a level, hence a failure and
  // not an invalid argument.
  EXPECT_EQ(levels->SetDataLevel(levels.Get(), 51800, nullptr), E_FAIL) << "only features carry a stamp";
  EXPECT_EQ(levels->TestDataLevel(hole.Get(), 6, 206, 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(levels->GetDocumentDataLevel(hole.Get(), nullptr, nullptr, nullptr, 0), E_INVALIDARG);
  // This method returns a bool, so a refusal can only show as false.
  EXPECT_FALSE(levels->TestLevel(nullptr, 5, 23, 0));
  EXPECT_EQ(QEXStampFeatureLevel(levels.Get(), 5, 22, 0, 0), E_FAIL);

  QEXISpecObject* removed = hole.Get();
  // The raw pointer holds a reference of its own until the Release at the end, so the calls after
  // the removal still have an object to meet.
  removed->AddRef();
  QEX_var<LifeCycleObject>(hole)->remove(0);
  // Removed is told apart from null: the argument is valid, but the feature behind it is gone, so
  // the result is E_FAIL.
  EXPECT_EQ(levels->GetDataLevel(removed, &level, nullptr), E_FAIL);
  EXPECT_EQ(levels->SetDataLevel(removed, 51800, nullptr), E_FAIL);
  EXPECT_EQ(levels->TestDataLevel(removed, 6, 206, 0, &atLevel), E_FAIL);
  EXPECT_FALSE(levels->TestLevel(removed, 5, 23, 0));
  removed->Release();
}
}  // namespace
