#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "QEXTestFixture.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXLibrary.h"
#include "support/QEXTakenBlock.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "ttrs/QEXTTRSTesting.h"

using ttrsProperties = QEXTestFixture;

namespace {
constexpr double kNear = 1.0e-6;
// The cone of half-angle 30 degrees with its apex at the origin, cut by z = 10, has this diameter there.
const double kCutDiameter = 20.0 * std::tan(30.0 * QEXDegreeToRadian);

// A part with the library loaded, its solids placed in an axis system: the model's, or an oblique one,
// so that every expected value is written in the solid's own frame and carried by the placement.
struct PropertiesPart : TTRSPart {
  explicit PropertiesPart(const QEXMathAxis& iPlacement = {}) : Placement(iPlacement), Motion({}, iPlacement) {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  }
  QEXMathPoint At(const QEXMathPoint& iLocal) const { return Motion * iLocal; }
  QEXMathVector Along(const QEXMathVector& iLocal) const { return Motion * iLocal; }
  QEXMathAxis Placed(const QEXMathPoint& iLocalOrigin) const {
    return {At(iLocalOrigin), Placement.GetFirstDirection(), Placement.GetSecondDirection(),
            Placement.GetThirdDirection()};
  }
  QEX_var<QEXITTRS> TTRSOf(const QEXFaceName& iFace) {
    QEXISpecObject_var rge;
    EXPECT_EQ(QEXCreateRGE(&Container, {Document.PartFeature(), iFace}, rge), S_OK) << iFace.Text();
    QEXISpecObject_var ttrs;
    EXPECT_EQ(QEXCreateTTRS(&Container, {rge}, ttrs), S_OK);
    return QEX_var<QEXITTRS>(ttrs.Get());
  }

  QEXMathAxis Placement;
  QEXMathTransformation Motion;
};

// The placements every geometric case runs in.
const QEXMathAxis kOblique({3, -7, 11}, {0.6, 0.8, 0}, {-0.48, 0.36, 0.8}, {0.64, -0.48, 0.6});
const QEXMathAxis kPlacements[] = {QEXMathAxis(), kOblique};

// What ComputeGeometry made, taken over from the caller's side.
struct Computed {
  HRESULT Result = E_FAIL;
  bool Computable = false;
  QEXTakenBlock<double> Point;
  std::unique_ptr<QEXMathLine> Line;
  QEXTakenBlock<QEXMathPlane> Plane;
  std::vector<QEXTakenBlock<void>> Values;

  QEXMathPoint PointValue() const { return {Point.get()[0], Point.get()[1], Point.get()[2]}; }
  double Number(std::size_t iPosition) const { return *static_cast<const double*>(Values.at(iPosition).get()); }
  QEXMathPoint Triple(std::size_t iPosition) const { return *static_cast<const QEXMathPoint*>(Values.at(iPosition).get()); }
  bool Flag(std::size_t iPosition) const { return *static_cast<const bool*>(Values.at(iPosition).get()); }
};

Computed Compute(const QEX_var<QEXITTRS>& iTTRS, QEXGeomType iKind, QEXRawCollPV* iParameters = nullptr) {
  Computed computed;
  const QEXITPSTTRSProperties_var properties(iTTRS.Get());
  EXPECT_TRUE(properties);
  if (!properties) return computed;
  double* point = nullptr;
  QEXMathLine* line = nullptr;
  QEXMathPlane* plane = nullptr;
  QEXRawCollPV values;
  computed.Result = properties->ComputeGeometry(static_cast<int>(iKind), iParameters, &point, &line, &plane,
                                                &values, &computed.Computable, true);
  computed.Point.reset(point);
  computed.Line.reset(line);
  computed.Plane.reset(plane);
  for (void* value : values) computed.Values.emplace_back(value);
  return computed;
}

void ExpectPoint(const QEXMathPoint& iActual, const QEXMathPoint& iExpected, double iTolerance = 1.0e-4) {
  EXPECT_NEAR(iActual.DistanceTo(iExpected), 0.0, iTolerance)
      << "(" << iActual.X << ", " << iActual.Y << ", " << iActual.Z << ") for (" << iExpected.X << ", "
      << iExpected.Y << ", " << iExpected.Z << ")";
}
void ExpectParallel(const QEXMathVector& iActual, const QEXMathVector& iExpected) {
  EXPECT_NEAR(iActual.Cross(iExpected).Norm() / (iActual.Norm() * iExpected.Norm()), 0.0, kNear);
}
}  // namespace

// A cylinder gives its axis, along its extent, and no apex; a sphere its centre; a cone its apex and
// axis; whatever the solid's placement.
TEST_F(ttrsProperties, SurfacesGiveTheirAxesCentresAndApexes) {
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const QEXISpecObject_var shaft = part.Author.Shaft(10, 50, part.Placed({0, 0, 0}));
    const Computed axis = Compute(part.TTRS(shaft, "Side"), QEXGeomType::CylindricalAxis);
    ASSERT_EQ(axis.Result, S_OK);
    ASSERT_TRUE(axis.Computable && axis.Line);
    ExpectParallel(axis.Line->GetDirection(), part.Along({0, 0, 1}));
    EXPECT_NEAR(axis.Line->DistanceTo(part.At({0, 0, 25})), 0.0, kNear);
    ASSERT_EQ(axis.Values.size(), 2u);
    EXPECT_NEAR(std::abs(axis.Number(1) - axis.Number(0)), 50.0, 1.0e-6) << "the shaft's length";
    EXPECT_FALSE(axis.Point) << "an axis is no point";

    const Computed apex = Compute(part.TTRS(shaft, "Side"), QEXGeomType::ConePoint);
    EXPECT_EQ(apex.Result, S_OK);
    EXPECT_FALSE(apex.Computable) << "a cylinder has no apex";
    EXPECT_FALSE(apex.Point);
  }
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const QEXISpecObject_var sphere = part.Author.Sphere(15, part.Placed({5, 6, 7}));
    const Computed centre = Compute(part.TTRS(sphere, "Surface"), QEXGeomType::SpherePoint);
    ASSERT_TRUE(centre.Computable && centre.Point);
    ExpectPoint(centre.PointValue(), part.At({5, 6, 7}));
  }
  for (const QEXMathAxis& placement : kPlacements) {
    // The cone of apex the origin: diameter 20 at z = 20, 40 at z = 40.
    PropertiesPart part(placement);
    const QEXISpecObject_var cone = part.Author.Cone(10, 20, 20, part.Placed({0, 0, 20}));
    const Computed plane = Compute(part.TTRS(cone, "Side"), QEXGeomType::ConePlane);
    ASSERT_TRUE(plane.Computable && plane.Point && plane.Line);
    ExpectPoint(plane.PointValue(), part.At({0, 0, 0}));
    ExpectParallel(plane.Line->GetDirection(), part.Along({0, 0, 1}));
    ASSERT_EQ(plane.Values.size(), 6u) << "min, max and four extent points";
    const double bottom = part.At({0, 0, 20}).DistanceTo(plane.Line->EvalPoint(std::min(plane.Number(0), plane.Number(1))));
    const double top = part.At({0, 0, 40}).DistanceTo(plane.Line->EvalPoint(std::max(plane.Number(0), plane.Number(1))));
    EXPECT_NEAR(bottom + top, 0.0, 1.0e-4) << "the cone's extent runs from its bottom to its top";
    EXPECT_FALSE(Compute(part.TTRS(cone, "Side"), QEXGeomType::CylindricalAxis).Computable);
  }
}

// A cone cut by a plane gives the circle where they meet; four parallel holes on a circle give that
// circle's cylinder.
TEST_F(ttrsProperties, CompositesGiveTheCircleOfAConeAndAPlaneAndTheCylinderThroughAxes) {
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const double tangent = std::tan(30.0 * QEXDegreeToRadian);
    const QEXISpecObject_var cone = part.Author.Cone(10 * tangent, 20 * tangent, 10, part.Placed({0, 0, 10}));
    const Computed circle =
        Compute(part.Composite({part.TTRS(cone, "Side"), part.TTRS(cone, "Bottom")}), QEXGeomType::IntersectingCircle);
    ASSERT_EQ(circle.Result, S_OK);
    ASSERT_TRUE(circle.Computable && circle.Point && circle.Line);
    ExpectPoint(circle.PointValue(), part.At({0, 0, 10}));
    ASSERT_EQ(circle.Values.size(), 5u);
    EXPECT_NEAR(circle.Number(0), kCutDiameter, 1.0e-4);
    EXPECT_NEAR(kCutDiameter, 11.547, 1.0e-3);
    ExpectPoint(circle.Triple(1), part.At({0, 0, 0}));
    EXPECT_TRUE(circle.Flag(2)) << "the plane case";
    EXPECT_FALSE(circle.Flag(3) || circle.Flag(4));
  }
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const QEXISpecObject_var block = part.Author.Block(100, 100, 20, part.Placed({0, 0, 0}));
    std::vector<QEX_var<QEXITTRS>> holes;
    for (const QEXMathPoint centre : {QEXMathPoint{70, 50, 20}, {50, 70, 20}, {30, 50, 20}, {50, 30, 20}})
      holes.push_back(part.TTRS(part.Author.Hole(part.At(centre), part.Along({0, 0, -1}), 6), "Side"));
    const Computed cylinder = Compute(part.Composite(holes), QEXGeomType::CirclingCylinder);
    ASSERT_EQ(cylinder.Result, S_OK);
    ASSERT_TRUE(cylinder.Computable && cylinder.Point);
    ExpectPoint(cylinder.PointValue(), part.At({50, 50, 10}));
    ASSERT_EQ(cylinder.Values.size(), 5u) << "min, max, radius, two feet";
    EXPECT_NEAR(cylinder.Number(2), 20.0, 1.0e-6);
    EXPECT_NEAR(std::abs(cylinder.Number(1) - cylinder.Number(0)), 20.0, 1.0e-6) << "the holes' depth";
  }
}

// Two cones on one axis that open the same way meet on their open side: apexes at z = 0 and 10 and
// half-angles 30 and 45 degrees at z = 10 / (1 - tan 30) = 23.660, not on the mirror nappe at 6.340.
TEST_F(ttrsProperties, TwoConesOpeningTheSameWayMeetOnTheirOpenSide) {
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const double tangent = std::tan(30.0 * QEXDegreeToRadian);
    const QEXISpecObject_var narrow = part.Author.Cone(20 * tangent, 30 * tangent, 10, part.Placed({0, 0, 20}));
    PropertiesPart other(placement);
    const QEXISpecObject_var wide = other.Author.Cone(10, 20, 10, other.Placed({0, 0, 20}));
    QEXISpecObject_var wideRGE;
    ASSERT_EQ(QEXCreateRGE(&part.Container, {other.Document.PartFeature(), QEXPartAuthoring::NameOf(wide, "Side")},
                           wideRGE),
              S_OK);
    QEXISpecObject_var wideTTRS;
    ASSERT_EQ(QEXCreateTTRS(&part.Container, {wideRGE}, wideTTRS), S_OK);
    const Computed circle = Compute(part.Composite({part.TTRS(narrow, "Side"), QEX_var<QEXITTRS>(wideTTRS.Get())}),
                                    QEXGeomType::IntersectingCircle);
    ASSERT_EQ(circle.Result, S_OK);
    ASSERT_TRUE(circle.Computable && circle.Point);
    const double height = 10.0 / (1.0 - tangent);
    EXPECT_NEAR(height, 23.660, 1.0e-3);
    ExpectPoint(circle.PointValue(), part.At({0, 0, height}));
    EXPECT_NEAR(circle.Number(0), 2.0 * height * tangent, 1.0e-4);
    EXPECT_TRUE(circle.Flag(4)) << "the two-cone case";
  }
}
