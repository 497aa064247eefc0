#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QEXKindTesting.h"
#include "QEXTestFixture.h"
#include "support/QEXTakenBlock.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXITPSCurve.h"

namespace {
using constructedCurve = QEXTestFixture;

struct CurvePart : PlacedGeometry {
  QEXISpecObject_var Shaft = Author.Shaft(10, 50);
  const QEX_var<QEXITTRS> Side = TTRS(Shaft, "Side");
  QEXISpecObject_var Feature = Geometry("TPSCGCurve", Side, static_cast<int>(QEXGeomType::Curve), {}, {});
  QEXITPSCurve_var Curve{Feature.Get()};

  double StoredFakeLength() const {
    double length = -1.0;
    QEXAttributes(Feature.Get()).Read(Attribute<double>("FakeLength"), length);
    return length;
  }
};

// The name as the curve hands it out, taken over.
std::string OperatorNameOf(QEXITPSCurve& iCurve) {
  char* name = nullptr;
  EXPECT_EQ(iCurve.GetOperatorName(&name), S_OK);
  const QEXTakenBlock<char> taken(name);
  return name ? std::string(name) : std::string("(none)");
}
}  // namespace

// The operator's name comes back whole in a buffer of its bytes, whatever its characters: the empty
// name as the terminating zero alone.
TEST_F(constructedCurve, TheOperatorNameComesBackWhole) {
  CurvePart part;
  ASSERT_TRUE(part.Curve);
  for (const char* name : {"Spline", "", "Kurve \xC3\xBC\xC3\xA4\xC3\xB6 \xE6\x9B\xB2\xE7\xB7\x9A"}) {
    ASSERT_EQ(part.Curve->SetOperatorName(name), S_OK) << name;
    EXPECT_EQ(OperatorNameOf(*part.Curve), name);
  }
  EXPECT_EQ(part.Curve->SetOperatorName(nullptr), E_FAIL);
  EXPECT_EQ(part.Curve->GetOperatorName(nullptr), E_FAIL);
}

// The fake length is given only with its flag set and asked for; 0.0 keeps the length stored before.
TEST_F(constructedCurve, TheFakeLengthGoesWithItsFlag) {
  CurvePart part;
  ASSERT_TRUE(part.Curve);
  ASSERT_EQ(part.Curve->SetFakeLength(true, 12.5), S_OK);
  bool flag = false;
  double length = 0.0;
  EXPECT_EQ(part.Curve->GetFakeLength(&flag, &length), S_OK);
  EXPECT_TRUE(flag);
  EXPECT_DOUBLE_EQ(length, 12.5);
  EXPECT_EQ(part.Curve->GetFakeLength(&flag, nullptr), S_OK);

  ASSERT_EQ(part.Curve->SetFakeLength(false, 0.0), S_OK);
  length = -1.0;
  EXPECT_EQ(part.Curve->GetFakeLength(&flag, &length), S_OK);
  EXPECT_FALSE(flag);
  EXPECT_DOUBLE_EQ(length, -1.0) << "no length without the flag";
  EXPECT_DOUBLE_EQ(part.StoredFakeLength(), 12.5) << "0.0 keeps it";
  EXPECT_EQ(part.Curve->GetFakeLength(nullptr, &length), E_FAIL);
}

// A curve computes nothing: its build leaves its data as it was and stores its status, also when its
// TTRS cannot be read; a major version keeps even the status.
TEST_F(constructedCurve, ItsBuildOnlyStoresItsStatus) {
  CurvePart part;
  ASSERT_TRUE(part.Curve);
  MarkMajorVersions();
  BuildOn(part.Feature.Get(), part.Side);
  ASSERT_EQ(part.Curve->SetFakeLength(true, 7.0), S_OK);
  EXPECT_EQ(Rebuild(part.Feature.Get()), S_OK);
  EXPECT_EQ(IntegerOf(part.Feature.Get(), "Status"), 1);

  QEXAttributes(part.Feature.Get()).Write(Attribute<int>("MajorVersion"), 1);
  part.Author.Remove(part.Shaft);
  EXPECT_EQ(Rebuild(part.Feature.Get()), S_OK);
  EXPECT_EQ(IntegerOf(part.Feature.Get(), "Status"), 1) << "nothing refreshed";

  QEXAttributes(part.Feature.Get()).Write(Attribute<int>("MajorVersion"), 0);
  EXPECT_EQ(Rebuild(part.Feature.Get()), S_OK);
  EXPECT_EQ(IntegerOf(part.Feature.Get(), "Status"), 3) << "its part has no solid left";
  bool flag = false;
  double length = 0.0;
  EXPECT_EQ(part.Curve->GetFakeLength(&flag, &length), S_OK);
  EXPECT_TRUE(flag);
  EXPECT_DOUBLE_EQ(length, 7.0);
}
