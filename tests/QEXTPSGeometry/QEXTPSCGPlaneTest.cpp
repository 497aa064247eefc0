#include <gtest/gtest.h>

#include <cmath>

#include "QEXConstructedTesting.h"
#include "QEXTestFixture.h"
#include "knowledge/QEXUnits.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBPlane.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSPlane.h"

using constructedPlane = QEXTestFixture;

namespace {
constexpr double kNear = 1.0e-6;

QEX_var<QEXITPSPlane> NewPlane(ConstructedPart& ioPart, const QEX_var<QEXITTRS>& iTTRS, QEXGeomType iKind) {
  QEX_var<QEXITPSPlane> plane;
  EXPECT_EQ(ioPart.Factory->CreatePlane(iTTRS.Get(), plane.Out(), static_cast<int>(iKind), nullptr), S_OK);
  return plane;
}

// The rectangle as built: its origin, then left down, left up, right down, right up.
struct Rectangle {
  QEXMathPoint Origin;
  QEXMathPoint Corners[4];
};
Rectangle RectangleOf(QEXITPSPlane* iPlane) {
  return {
      PointOf(iPlane, &QEXITPSPlane::GetPosition),
      {PointOf(iPlane, &QEXITPSPlane::GetLeftDownPoint), PointOf(iPlane, &QEXITPSPlane::GetLeftUpPoint),
       PointOf(iPlane, &QEXITPSPlane::GetRightDownPoint), PointOf(iPlane, &QEXITPSPlane::GetRightUpPoint)}};
}

// A cone of the part, with its side's TTRS.
struct ConePart : ConstructedPart {
  ConePart(const QEXMathAxis& iPlacement, double iBaseRadius, double iTopRadius, double iHeight,
           double iBaseZ)
      : ConstructedPart(iPlacement),
        Cone(Author.Cone(iBaseRadius, iTopRadius, iHeight, Placed({0, 0, iBaseZ}))),
        Side(TTRS(Cone, "Side")) {}
  QEXISpecObject_var Cone;
  QEX_var<QEXITTRS> Side;
};
}  // namespace

// The median plane of two walls 20 apart lies midway, across their extent widened by the 10 mm
// margins; "Rotation" turns the rectangle about its normal.
TEST_F(constructedPlane, TheMedianPlaneOfTwoWallsLiesMidwayAndTurns) {
  for (const QEXMathAxis& placement : kPlacements) {
    ConstructedPart part(placement);
    const QEXISpecObject_var tab = part.Author.Block(20, 30, 10, part.Placed({0, 0, 0}));
    const QEX_var<QEXITPSPlane> plane = NewPlane(
        part, part.Composite({part.TTRS(tab, "Left"), part.TTRS(tab, "Right")}), QEXGeomType::MedianPlane);
    ASSERT_TRUE(plane);
    ASSERT_EQ(Rebuild(plane.Get()), S_OK);
    const Rectangle built = RectangleOf(plane.Get());
    ExpectPoint(built.Origin, part.At({10, 15, 5}));
    const QEXMathPlane midway(part.At({10, 0, 0}), part.Along({1, 0, 0}));
    for (const QEXMathPoint& corner : built.Corners) EXPECT_NEAR(midway.DistanceTo(corner), 0.0, kNear);
    const QEXMathVector leftSide = built.Corners[1] - built.Corners[0];
    const QEXMathVector downSide = built.Corners[2] - built.Corners[0];
    EXPECT_NEAR(leftSide.Dot(downSide), 0.0, 1.0e-6) << "a rectangle";
    // The extent is measured along the plane's own directions, which lie along the walls' sides when
    // the part is not turned: 30 by 10, each side widened by 10.
    if (&placement == &kPlacements[0]) {
      EXPECT_NEAR(leftSide.Norm() * downSide.Norm(), 50.0 * 30.0, 1.0e-6);
      for (const QEXMathPoint& corner : built.Corners)
        EXPECT_NEAR(corner.DistanceTo(built.Origin), std::hypot(25.0, 15.0), 1.0e-6);
    }

    SetStoredValue(plane.Get(), "Rotation", 90);
    ASSERT_EQ(Rebuild(plane.Get()), S_OK);
    const Rectangle turned = RectangleOf(plane.Get());
    ExpectPoint(turned.Origin, built.Origin);
    const QEXMathTransformation quarter(ToRadians(90), QEXMathLine(built.Origin, midway.GetNormal()));
    const QEXMathTransformation back(ToRadians(-90), QEXMathLine(built.Origin, midway.GetNormal()));
    for (int corner = 0; corner < 4; ++corner) {
      const QEXMathPoint& expected = built.Corners[corner];
      const double either = std::min((quarter * expected).DistanceTo(turned.Corners[corner]),
                                     (back * expected).DistanceTo(turned.Corners[corner]));
      EXPECT_NEAR(either, 0.0, 1.0e-4) << "corner " << corner;
    }
  }
}

// A cone plane stands where the cone has its gauge diameter: the mean of the measured diameters
// first, then the "Diameter" given, whichever way the cone opens along its axis; the cone's circle on
// it reports that diameter.
TEST_F(constructedPlane, AConePlaneStandsWhereTheConeHasItsGaugeDiameter) {
  struct Case {
    double BaseRadius;
    double TopRadius;
    // Heights of the gauge diameters 30 and 24.
    double AtMean;
    double AtGauge;
  };
  // Diameter 20 at z = 20 and 40 at z = 40 (apex at the origin), and the other way up (apex at z = 60).
  const Case cases[] = {{10, 20, 30, 24}, {20, 10, 30, 36}};
  for (const QEXMathAxis& placement : kPlacements) {
    for (const Case& entry : cases) {
      ConePart part(placement, entry.BaseRadius, entry.TopRadius, 20, 20);
      const QEX_var<QEXITPSPlane> plane = NewPlane(part, part.Side, QEXGeomType::ConePlane);
      ASSERT_TRUE(plane);
      QEX_var<QEXITPSCircle> circle;
      ASSERT_EQ(part.Factory->CreateCircle(part.Side.Get(), QEXISpecObject_var(plane.Get()).Get(),
                                           circle.Out(), static_cast<int>(QEXGeomType::ConeCircle)),
                S_OK);
      ASSERT_TRUE(circle);
      ASSERT_EQ(Rebuild(plane.Get()), S_OK);
      ExpectPoint(PointOf(plane.Get(), &QEXITPSPlane::GetPosition), part.At({0, 0, entry.AtMean}));
      EXPECT_NEAR(StoredValue(plane.Get(), "InterDiameter"), 30.0, 1.0e-6);

      SetStoredValue(plane.Get(), "Diameter", 24);
      ASSERT_EQ(Rebuild(plane.Get()), S_OK);
      ExpectPoint(PointOf(plane.Get(), &QEXITPSPlane::GetPosition), part.At({0, 0, entry.AtGauge}));
      const Rectangle square = RectangleOf(plane.Get());
      for (const QEXMathPoint& corner : square.Corners) {
        EXPECT_NEAR(part.Along({0, 0, 1}).Dot(corner - square.Origin), 0.0, 1.0e-6) << "across the axis";
        EXPECT_NEAR(corner.DistanceTo(square.Origin), std::hypot(22.0, 22.0), 1.0e-6)
            << "as wide as the gauge, and the margins";
      }
      double diameter = 0.0;
      ASSERT_EQ(circle->GetDiameter(&diameter), S_OK);
      EXPECT_NEAR(diameter, 24.0, 1.0e-6);
      QEXMathPlane carrier;
      ASSERT_EQ(circle->GetAssociatedPlane(&carrier), S_OK);
      ExpectPoint(carrier.GetOrigin(), part.At({0, 0, entry.AtGauge}));
      EXPECT_NEAR(carrier.GetNormal().Cross(part.Along({0, 0, 1})).Norm(), 0.0, 1.0e-6);

      // Without a gauge diameter of its own, the plane takes the mean of the measured ones.
      ASSERT_EQ(AttributesOf(plane.Get()).Unset(Attribute<QEXISpecObject_var>("Diameter")), S_OK);
      ASSERT_EQ(Rebuild(plane.Get()), S_OK);
      ExpectPoint(PointOf(plane.Get(), &QEXITPSPlane::GetPosition), part.At({0, 0, entry.AtMean}));
      ASSERT_EQ(circle->GetDiameter(&diameter), S_OK);
      EXPECT_NEAR(diameter, 30.0, 1.0e-6) << "the circle follows its plane";
    }
  }
}

// Placed by its references, a cone plane takes the diameter the cone has there, also on a cone that
// reaches its apex: at an offset from one reference plane, or midway between two.
TEST_F(constructedPlane, AConePlaneByItsReferencesHasTheConesDiameterThere) {
  for (const QEXMathAxis& placement : kPlacements) {
    {
      // Apex at the origin, diameter 40 at z = 40; 10 below its top.
      ConePart part(placement, 0, 20, 40, 0);
      const QEX_var<QEXITPSPlane> plane = NewPlane(part, part.Side, QEXGeomType::ConePlane);
      ASSERT_TRUE(plane);
      QEXAttributes attributes = AttributesOf(plane.Get());
      ASSERT_EQ(attributes.Write(Attribute<int>("Type"), 0), S_OK);
      ASSERT_EQ(attributes.Write(Attribute<QEXISpecObject_var>("FirstReference"),
                                 QEXISpecObject_var(part.TTRS(part.Cone, "Top").Get())),
                S_OK);
      SetStoredValue(plane.Get(), "Offset", -10);
      ASSERT_EQ(Rebuild(plane.Get()), S_OK);
      ExpectPoint(PointOf(plane.Get(), &QEXITPSPlane::GetPosition), part.At({0, 0, 30}));
      EXPECT_NEAR(StoredValue(plane.Get(), "InterDiameter"), 30.0, 1.0e-4);
    }
    {
      // Diameter 20 at z = 20, 40 at z = 40: midway between its bottom and top.
      ConePart part(placement, 10, 20, 20, 20);
      const QEX_var<QEXITPSPlane> plane = NewPlane(part, part.Side, QEXGeomType::ConePlane);
      ASSERT_TRUE(plane);
      QEXAttributes attributes = AttributesOf(plane.Get());
      ASSERT_EQ(attributes.Write(Attribute<int>("Type"), 1), S_OK);
      for (const auto& [reference, face] :
           {std::pair{"FirstReference", "Bottom"}, {"SecondReference", "Top"}})
        ASSERT_EQ(attributes.Write(Attribute<QEXISpecObject_var>(reference),
                                   QEXISpecObject_var(part.TTRS(part.Cone, face).Get())),
                  S_OK);
      ASSERT_EQ(Rebuild(plane.Get()), S_OK);
      ExpectPoint(PointOf(plane.Get(), &QEXITPSPlane::GetPosition), part.At({0, 0, 30}));
      EXPECT_NEAR(StoredValue(plane.Get(), "InterDiameter"), 30.0, 1.0e-4);
    }
  }
}

// Where a cone meets a plane: the circle's centre, diameter and axis, from the cone of half-angle 30
// degrees cut by z = 10.
TEST_F(constructedPlane, AnIntersectingCircleHasItsOwnCentreDiameterAndAxis) {
  for (const QEXMathAxis& placement : kPlacements) {
    const double tangent = std::tan(ToRadians(30));
    ConePart part(placement, 10 * tangent, 20 * tangent, 10, 10);
    QEX_var<QEXITPSCircle> circle;
    ASSERT_EQ(
        part.Factory->CreateCircle(part.Composite({part.Side, part.TTRS(part.Cone, "Bottom")}).Get(), nullptr,
                                   circle.Out(), static_cast<int>(QEXGeomType::IntersectingCircle)),
        S_OK);
    ASSERT_TRUE(circle);
    ASSERT_EQ(Rebuild(circle.Get()), S_OK);
    ExpectPoint(PointOf(circle.Get(), &QEXITPSCircle::GetPosition), part.At({0, 0, 10}));
    double diameter = 0.0;
    ASSERT_EQ(circle->GetDiameter(&diameter), S_OK);
    EXPECT_NEAR(diameter, 20 * tangent, 1.0e-4);
    QEXMathPlane own;
    ASSERT_EQ(circle->GetCirclePlane(&own), S_OK);
    ExpectPoint(own.GetOrigin(), part.At({0, 0, 10}));
    EXPECT_NEAR(own.GetNormal().Cross(part.Along({0, 0, 1})).Norm(), 0.0, 1.0e-6);
    QEXMathPlane none;
    EXPECT_EQ(circle->GetAssociatedPlane(&none), E_FAIL) << "no associated plane";
  }
}

// The angle is the parameter's own value, in radians; the thread of a plane that no thread holds is none.
TEST_F(constructedPlane, TheAngleSpeaksRadiansAndALonePlaneHasNoThread) {
  ConstructedPart part;
  const QEXISpecObject_var tab = part.Author.Block(20, 30, 10);
  const QEX_var<QEXITPSPlane> plane = NewPlane(part, part.TTRS(tab, "Top"), QEXGeomType::PassingPlane);
  ASSERT_TRUE(plane);
  const double quarter = ToRadians(90);
  ASSERT_EQ(plane->SetAngle(&quarter), S_OK);
  double angle = 0.0;
  ASSERT_EQ(QEX_var<QEXIKEBPlane>(plane)->GetAngle(&angle), S_OK);
  EXPECT_NEAR(angle, quarter, kNear);
  EXPECT_NEAR(StoredValue(plane.Get(), "Angle"), 90.0, 1.0e-9);
  EXPECT_EQ(plane->GetAngle(nullptr), E_FAIL);

  QEXITPSThread* thread = reinterpret_cast<QEXITPSThread*>(plane.Get());
  EXPECT_EQ(plane->GetThread(&thread), E_FAIL);
  EXPECT_EQ(thread, nullptr);
  EXPECT_EQ(plane->GetThread(nullptr), E_FAIL);
}

// The planes of a thread stand across its axis at its two ends: a thread 20 deep from the top of a
// block 20 thick.
TEST_F(constructedPlane, AThreadsPlanesStandAtTheEndsOfItsAxis) {
  for (const QEXMathAxis& placement : kPlacements) {
    ConstructedPart part(placement);
    part.Author.Block(100, 60, 20, part.Placed({0, 0, 0}));
    const QEXISpecObject_var hole =
        part.Author.ThreadedHole(part.At({50, 30, 20}), part.Along({0, 0, -1}), 10, 20, 1.5);
    const QEX_var<QEXITTRS> side = part.TTRS(hole, "Side");
    const QEX_var<QEXITPSPlane> upper = NewPlane(part, side, QEXGeomType::UpperThreadPlane);
    const QEX_var<QEXITPSPlane> lower = NewPlane(part, side, QEXGeomType::LowerThreadPlane);
    ASSERT_TRUE(upper && lower);
    ASSERT_EQ(Rebuild(upper.Get()), S_OK);
    ASSERT_EQ(Rebuild(lower.Get()), S_OK);
    const Rectangle ends[] = {RectangleOf(upper.Get()), RectangleOf(lower.Get())};
    EXPECT_NEAR(ends[0].Origin.DistanceTo(ends[1].Origin), 20.0, 1.0e-6) << "planes 20 apart";
    const QEXMathLine axis(part.At({50, 30, 0}), part.Along({0, 0, 1}));
    for (const Rectangle& end : ends) {
      EXPECT_NEAR(axis.DistanceTo(end.Origin), 0.0, 1.0e-6);
      const double height = axis.GetParameter(end.Origin);
      EXPECT_NEAR(std::min(std::abs(height), std::abs(height - 20)), 0.0, 1.0e-6) << "at an end";
      for (const QEXMathPoint& corner : end.Corners) {
        EXPECT_NEAR(part.Along({0, 0, 1}).Dot(corner - end.Origin), 0.0, 1.0e-6) << "across the axis";
        EXPECT_NEAR(corner.DistanceTo(end.Origin), std::sqrt(2.0), 1.0e-6);
      }
    }
  }
}
