#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QEXTestFixture.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXGeometry.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXLibrary.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSGeometryUpdate.h"

namespace {
using ttrs = QEXTestFixture;

constexpr int kMakeVertex = 0;
constexpr int kFail = 1;
constexpr int kRaise = 2;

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
}  // namespace
