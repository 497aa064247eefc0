#include <gtest/gtest.h>

#include <cmath>

#include "QEXConstructedTesting.h"
#include "QEXSplineTesting.h"
#include "QEXTestFixture.h"
#include "knowledge/QEXUnits.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBPlane.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTolerancingComponents.h"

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
// margins; "Rotation" turns the rectangle right-handed about its normal, the cross product of its
// left-to-right and up-to-down sides.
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
    const QEXMathVector towardsRight = built.Corners[2] - built.Corners[0];
    const QEXMathVector towardsDown = built.Corners[0] - built.Corners[1];
    const QEXMathDirection normal(towardsRight.Cross(towardsDown));
    const QEXMathTransformation quarter(ToRadians(90), QEXMathLine(built.Origin, normal));
    for (int corner = 0; corner < 4; ++corner)
      ExpectPoint(turned.Corners[corner], quarter * built.Corners[corner], 1.0e-4);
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
      // The two diameters measured on the cone, at its ends.
      const double measured[] = {StoredValue(plane.Get(), "DownDiameter"),
                                 StoredValue(plane.Get(), "UpDiameter")};
      EXPECT_NEAR(std::min(measured[0], measured[1]), 20.0, 1.0e-6);
      EXPECT_NEAR(std::max(measured[0], measured[1]), 40.0, 1.0e-6);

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

// The passing plane of two parallel holes holds both axes, centred between them; the angle plane of a
// hole and a wall beside it holds the hole's axis and turns from the wall by its "Angle", given in
// degrees.
TEST_F(constructedPlane, ThePassingAndAnglePlanesHoldTheirAxes) {
  for (const QEXMathAxis& placement : kPlacements) {
    ConstructedPart part(placement);
    const QEXISpecObject_var block = part.Author.Block(60, 40, 40, part.Placed({0, 0, 0}));
    const QEXISpecObject_var first = part.Author.Hole(part.At({15, 20, 40}), part.Along({0, 0, -1}), 10, 20);
    const QEXISpecObject_var second = part.Author.Hole(part.At({45, 20, 40}), part.Along({0, 0, -1}), 10, 20);
    const QEX_var<QEXITPSPlane> passing =
        NewPlane(part, part.Composite({part.TTRS(first, "Side"), part.TTRS(second, "Side")}),
                 QEXGeomType::PassingPlane);
    ASSERT_TRUE(passing);
    ASSERT_EQ(Rebuild(passing.Get()), S_OK);
    const Rectangle between = RectangleOf(passing.Get());
    ExpectPoint(between.Origin, part.At({30, 20, 30}), 1.0e-6);
    for (const QEXMathPoint& corner : between.Corners)
      EXPECT_NEAR(part.Along({0, 1, 0}).Dot(corner - between.Origin), 0.0, 1.0e-6) << "through both axes";

    const QEX_var<QEXITPSPlane> angled = NewPlane(
        part, part.Composite({part.TTRS(first, "Side"), part.TTRS(block, "Left")}), QEXGeomType::AnglePlane);
    ASSERT_TRUE(angled);
    SetStoredValue(angled.Get(), "Angle", 30);
    ASSERT_EQ(Rebuild(angled.Get()), S_OK);
    const Rectangle built = RectangleOf(angled.Get());
    const QEXMathDirection normal(
        (built.Corners[2] - built.Corners[0]).Cross(built.Corners[0] - built.Corners[1]));
    EXPECT_NEAR(normal.Dot(part.Along({0, 0, 1})), 0.0, 1.0e-6) << "along the axis";
    EXPECT_NEAR(normal.Dot(part.At({15, 20, 0}) - built.Origin), 0.0, 1.0e-6) << "through the axis";
    EXPECT_NEAR(std::abs(normal.Dot(part.Along({1, 0, 0}))), std::cos(ToRadians(30)), 1.0e-6)
        << "30 degrees from the wall";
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

// The planes of a thread stand across its axis at its two ends, the upper one at the end B of the
// thread's axis data and the lower one at its end A: a thread 20 deep from the top of a block 20 thick.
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
    QEXKEBComponent40_var services;
    ASSERT_EQ(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out()), S_OK);
    double diameter = 0.0;
    double length = 0.0;
    double further = 0.0;
    double centre[3] = {};
    double direction[3] = {1.0, 0.0, 0.0};
    double pointA[3] = {};
    double pointB[3] = {};
    ASSERT_EQ(
        services->GetAxisData(QEXIKEBGeometry_var(QEXISpecObject_var(upper.Get()).Get()).Get(), side.Get(),
                              &diameter, &length, &further, centre, direction, pointA, pointB),
        S_OK);
    ExpectPoint(ends[0].Origin, {pointB[0], pointB[1], pointB[2]});
    ExpectPoint(ends[1].Origin, {pointA[0], pointA[1], pointA[2]});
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

// A torus plane lies across the torus's axis through its centre: the square as wide as the torus where
// its single vertex lies (on the crest of its tube, 20 from the axis), widened by the 10 mm margins.
TEST_F(constructedPlane, ATorusPlaneLiesAcrossItsAxisThroughItsCentre) {
  for (const QEXMathAxis& placement : kPlacements) {
    ConstructedPart part(placement);
    const QEXISpecObject_var torus = part.Author.Torus(20, 5, part.Placed({0, 0, 10}));
    const QEX_var<QEXITPSPlane> plane = NewPlane(part, part.TTRS(torus, "Surface"), QEXGeomType::TorusPlane);
    ASSERT_TRUE(plane);
    ASSERT_EQ(Rebuild(plane.Get()), S_OK);
    const Rectangle built = RectangleOf(plane.Get());
    ExpectPoint(built.Origin, part.At({0, 0, 10}));
    const double gauge = StoredValue(plane.Get(), "InterDiameter");
    EXPECT_NEAR(gauge, 40.0, 1.0e-6);
    for (const QEXMathPoint& corner : built.Corners) {
      EXPECT_NEAR(part.Along({0, 0, 1}).Dot(corner - built.Origin), 0.0, 1.0e-6) << "across the axis";
      EXPECT_NEAR(corner.DistanceTo(built.Origin), std::sqrt(2.0) * (20 + 10), 1.0e-6);
    }
  }
}

// A passing plane whose extent has no length along one of its directions (the rims of two holes lie
// at one height) spans 10 mm that way about the rims, widened by the margins.
TEST_F(constructedPlane, APassingPlaneOfNoExtentAlongItsAxesSpansTenMillimetres) {
  for (const QEXMathAxis& placement : kPlacements) {
    ConstructedPart part(placement);
    part.Author.Block(100, 60, 20, part.Placed({0, 0, 0}));
    part.Author.Hole(part.At({30, 30, 20}), part.Along({0, 0, -1}), 10);
    part.Author.Hole(part.At({70, 30, 20}), part.Along({0, 0, -1}), 10);
    const QEX_var<QEXITTRS> rims =
        part.Composite({EdgeTTRS(part.Document, part.Author, part.At({35, 30, 20})),
                        EdgeTTRS(part.Document, part.Author, part.At({75, 30, 20}))});
    const QEX_var<QEXITPSPlane> plane = NewPlane(part, rims, QEXGeomType::PassingPlane);
    ASSERT_TRUE(plane);
    ASSERT_EQ(Rebuild(plane.Get()), S_OK);
    const Rectangle built = RectangleOf(plane.Get());
    ExpectPoint(built.Origin, part.At({50, 30, 20}));
    for (const QEXMathPoint& corner : built.Corners) {
      const QEXMathVector fromOrigin = corner - built.Origin;
      EXPECT_NEAR(std::abs(part.Along({1, 0, 0}).Dot(fromOrigin)), 20 + 10, 1.0e-6) << "across the holes";
      EXPECT_NEAR(part.Along({0, 1, 0}).Dot(fromOrigin), 0.0, 1.0e-6) << "through both axes";
      EXPECT_NEAR(std::abs(part.Along({0, 0, 1}).Dot(fromOrigin)), 5 + 10, 1.0e-6) << "along the axes";
    }
  }
}

// Offset from a reference plane through the cone's apex, a cone plane stands on the axis inside the
// cone, as from any other reference: there, away from the apex is into the cone.
TEST_F(constructedPlane, AConePlaneOffsetFromItsApexStaysOnTheAxis) {
  for (const QEXMathAxis& placement : kPlacements) {
    // Diameter 40 at z = 0, apex at z = 40; the top of a block of another part lies level with the apex.
    ConePart part(placement, 20, 0, 40, 0);
    TTRSPart other;
    const QEXISpecObject_var post = other.Author.Block(10, 10, 10, part.Placed({60, 60, 30}));
    const QEX_var<QEXITPSPlane> plane = NewPlane(part, part.Side, QEXGeomType::ConePlane);
    ASSERT_TRUE(plane);
    QEXAttributes attributes = AttributesOf(plane.Get());
    ASSERT_EQ(attributes.Write(Attribute<int>("Type"), 0), S_OK);
    ASSERT_EQ(attributes.Write(Attribute<QEXISpecObject_var>("FirstReference"),
                               QEXISpecObject_var(other.TTRS(post, "Top").Get())),
              S_OK);
    SetStoredValue(plane.Get(), "Offset", 10);
    ASSERT_EQ(Rebuild(plane.Get()), S_OK);
    ExpectPoint(PointOf(plane.Get(), &QEXITPSPlane::GetPosition), part.At({0, 0, 30}));
    EXPECT_NEAR(StoredValue(plane.Get(), "InterDiameter"), 10.0, 1.0e-4);
  }
}
