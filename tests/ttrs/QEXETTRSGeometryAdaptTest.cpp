#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QEXTestFixture.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXTolerance.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXLibrary.h"
#include "ttrs/QEXETTRSGeometryAdapt.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSGeometryUpdate.h"

namespace {
using ttrs = QEXTestFixture;

constexpr int kMakeVertex = 0;
constexpr int kFail = 1;
constexpr int kRaise = 2;
constexpr int kStoreNull = 3;

// Plans the next computation of the test plug-in's TTRS geometry.
void Plan(const QEXMathPoint& iPoint, int iOutcome) {
  using PlanFunction = void (*)(double, double, double, int);
  static const auto plan = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
    return reinterpret_cast<PlanFunction>(QEXLibrarySymbol("QEXTestPlugin", "QEXTestPlanTTRSGeometry"));
  }();
  plan(iPoint.X, iPoint.Y, iPoint.Z, iOutcome);
}

QEXMathPoint PointOf(QEXITTRSGeometry& iGeometry) {
  QEXListValQEXBaseUnknown_var* cells = nullptr;
  EXPECT_EQ(iGeometry.GetTopology(&cells), S_OK);
  const std::unique_ptr<QEXListValQEXBaseUnknown_var> owned(cells);
  QEXMathPoint point{-1, -1, -1};
  EXPECT_EQ(owned ? owned->Size() : 0, 1);
  if (owned && owned->Size() == 1) {
    EXPECT_EQ(QEX_var<QEXCell>((*owned)[1])->GetPoint(point), S_OK);
  }
  return point;
}

TEST_F(ttrs, TheTTRSGeometryAdapterKeepsTheBodyThatItsUpdateComputes) {
  Plan({10, 20, 30}, kMakeVertex);
  const QEXBaseUnknown_var object = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("TestTTRSGeometry"));
  QEXITTRSGeometry_var geometry(object);
  QEXITTRSGeometryUpdate_var update(object);
  ASSERT_FALSE(geometry.IsNull());
  ASSERT_FALSE(update.IsNull());

  // The first request computes the body.
  QEXBody_var first;
  ASSERT_EQ(geometry->GetBody(first.Out()), S_OK);
  EXPECT_EQ(first->GetDimension(), 0);
  EXPECT_TRUE(Near(PointOf(*geometry), QEXMathPoint{10, 20, 30}, 1e-9));
  QEXListValQEXBaseUnknown_var given;
  given.Append(object);
  QEXListValQEXBaseUnknown_var* list = &given;
  ASSERT_EQ(geometry->GetGeometry(&list), S_OK);
  ASSERT_EQ(given.Size(), 2) << "appended after what the list held";
  EXPECT_FALSE(QEX_var<QEXGeometry>(given[2]).IsNull());

  // An update replaces it; the previous body leaves the container.
  Plan({-5, 0, 7}, kMakeVertex);
  ASSERT_EQ(update->Update(), S_OK);
  EXPECT_TRUE(first.IsNull());
  EXPECT_TRUE(Near(PointOf(*geometry), QEXMathPoint{-5, 0, 7}, 1e-9));

  // A failed computation, or one that raises, keeps the body.
  for (const int outcome : {kFail, kRaise}) {
    Plan({1, 1, 1}, outcome);
    EXPECT_EQ(update->Update(), E_FAIL) << outcome;
    EXPECT_TRUE(Near(PointOf(*geometry), QEXMathPoint{-5, 0, 7}, 1e-9)) << outcome;
  }
  EXPECT_EQ(geometry->GetBody(nullptr), E_INVALIDARG);
  EXPECT_EQ(geometry->GetTopology(nullptr), E_INVALIDARG);
}

TEST_F(ttrs, ATTRSGeometryWithoutABodyListsNothing) {
  Plan({0, 0, 0}, kFail);
  const QEXBaseUnknown_var object = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("TestTTRSGeometry"));
  QEXITTRSGeometry_var geometry(object);
  ASSERT_FALSE(geometry.IsNull());
  QEXBody_var body;
  EXPECT_EQ(geometry->GetBody(body.Out()), E_FAIL);
  EXPECT_TRUE(body.IsNull());
  QEXListValQEXBaseUnknown_var* list = nullptr;
  EXPECT_EQ(geometry->GetTopology(&list), E_FAIL);
  EXPECT_EQ(list, nullptr) << "a list made by the call goes with it";
  EXPECT_EQ(geometry->GetGeometry(&list), E_FAIL);
  EXPECT_EQ(list, nullptr);
}

// The plug-in's hooks into its geometry of the kind that is given its container, as a feature's own
// services would give it.
struct GivenHooks {
  using Give = HRESULT (*)(QEXBaseUnknown*, QEXGeoFactory*, int);
  using Held = QEXGeoFactory* (*)(QEXBaseUnknown*, int*);
  Give GiveContainer;
  Held HeldContainer;
};

const GivenHooks& Hooks() {
  static const GivenHooks hooks = [] {
    Plan({0, 0, 0}, kFail);
    return GivenHooks{reinterpret_cast<GivenHooks::Give>(
                          QEXLibrarySymbol("QEXTestPlugin", "QEXTestGiveTTRSGeometryContainer")),
                      reinterpret_cast<GivenHooks::Held>(
                          QEXLibrarySymbol("QEXTestPlugin", "QEXTestTTRSGeometryContainer"))};
  }();
  return hooks;
}

// The container that holds the body's first cell.
QEXGeoFactory_var ContainerOf(QEXBody* iBody) {
  QEXListPtrQEXCell cells;
  QEXGeometry_var geometry;
  QEXGeoFactory_var container;
  if (SUCCEEDED(iBody->GetCells(0, cells)) && !cells.IsEmpty() &&
      cells[1]->GetGeometry(geometry.Out()) == S_OK)
    geometry->GetContainer(container.Out());
  return container;
}

// An adapter that is given its container makes its bodies there once it has one, keeps the value given
// with it, removes its bodies from it, and leaves it open when its caches go.
TEST_F(ttrs, ATTRSGeometryAdapterGivenItsContainerMakesItsBodiesThere) {
  const GivenHooks& hooks = Hooks();
  ASSERT_TRUE(hooks.GiveContainer && hooks.HeldContainer);
  const QEXBaseUnknown_var object = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("TestGivenTTRSGeometry"));
  QEXITTRSGeometry_var geometry(object);
  ASSERT_FALSE(geometry.IsNull());
  auto* adapter = dynamic_cast<QEXETTRSGeometryAdapt*>(geometry.Get());
  ASSERT_NE(adapter, nullptr);

  // No container before one is given: nothing to compute in, nothing to remove from.
  Plan({1, 2, 3}, kMakeVertex);
  int companion = -1;
  EXPECT_EQ(hooks.HeldContainer(object.Get(), &companion), nullptr);
  EXPECT_EQ(companion, 0);
  QEXBody_var body;
  EXPECT_EQ(geometry->GetBody(body.Out()), E_FAIL);
  const QEXGeoFactory_var given =
      QEXGeoFactory_var::Adopt(QEXCreateCGMContainer(QEXGetDefaultTolerance().Resolution));
  QEXBody_var elsewhere;
  ASSERT_EQ(given->CreateVertex({0, 0, 0}, elsewhere.Out()), S_OK);
  EXPECT_EQ(adapter->RemoveBody(elsewhere.Get()), E_FAIL);
  EXPECT_FALSE(elsewhere.IsNull());

  // Given one, with its companion value, it computes there.
  ASSERT_EQ(hooks.GiveContainer(object.Get(), given.Get(), 7), S_OK);
  EXPECT_EQ(hooks.HeldContainer(object.Get(), &companion), given.Get());
  EXPECT_EQ(companion, 7);
  ASSERT_EQ(geometry->GetBody(body.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(ContainerOf(body.Get()).Get(), given.Get()));
  EXPECT_TRUE(Near(PointOf(*geometry), QEXMathPoint{1, 2, 3}, 1e-9));

  // Removing its body takes it out of the container; the next request computes another.
  ASSERT_EQ(adapter->RemoveBody(body.Get()), S_OK);
  EXPECT_TRUE(body.IsNull());
  EXPECT_EQ(adapter->RemoveBody(nullptr), E_FAIL);
  Plan({4, 5, 6}, kMakeVertex);
  EXPECT_TRUE(Near(PointOf(*geometry), QEXMathPoint{4, 5, 6}, 1e-9));

  // A computation that stores no body leaves none to give, until one computes a body again.
  Plan({0, 0, 0}, kStoreNull);
  ASSERT_EQ(QEXITTRSGeometryUpdate_var(object)->Update(), S_OK);
  EXPECT_EQ(geometry->GetBody(body.Out()), E_FAIL);
  EXPECT_TRUE(body.IsNull());
  Plan({7, 8, 9}, kMakeVertex);
  ASSERT_EQ(geometry->GetBody(body.Out()), S_OK);
  EXPECT_TRUE(Near(PointOf(*geometry), QEXMathPoint{7, 8, 9}, 1e-9));

  // Its caches gone, it holds no container and its body has left the given one, which stays open.
  adapter->ReleaseCaches();
  EXPECT_TRUE(body.IsNull());
  EXPECT_EQ(hooks.HeldContainer(object.Get(), nullptr), nullptr);
  QEXBody_var after;
  EXPECT_EQ(given->CreateVertex({0, 0, 0}, after.Out()), S_OK)
      << "the container is not the adapter's to close";
  EXPECT_FALSE(elsewhere.IsNull());
  Plan({1, 1, 1}, kMakeVertex);
  EXPECT_EQ(geometry->GetBody(body.Out()), E_FAIL) << "no container until one is given again";
  QEXCloseCGMContainer(given.Get());
}
}  // namespace
