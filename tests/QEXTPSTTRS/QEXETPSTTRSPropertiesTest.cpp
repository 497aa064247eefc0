#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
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
#include "runtime/QEXLog.h"
#include "support/QEXTakenBlock.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "ttrs/QEXTTRSTesting.h"

using ttrsProperties = QEXTestFixture;

namespace {
constexpr double kNear = 1.0e-6;
// The cone of half-angle 30 degrees with its apex at the origin, cut by z = 10, has this diameter there.
const double kCutDiameter = 20.0 * std::tan(30.0 * QEXDegreeToRadian);

// A part with the library loaded, its solids placed in an axis system: the model's, or an oblique one,
// so that every expected value is written in the solid's own frame and carried by the placement.
struct PropertiesPart : TTRSPart {
  explicit PropertiesPart(const QEXMathAxis& iPlacement = {})
      : Placement(iPlacement), Motion({}, iPlacement) {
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
  // The 100 x 60 x 20 block with a slot across its top at x = 50, 10 wide and 5 deep, which parts the
  // top in two pieces of one plane: the composite of the two.
  QEX_var<QEXITTRS> SlottedTop() {
    const QEXISpecObject_var block = Author.Block(100, 60, 20, Placed({0, 0, 0}));
    Author.Slot(At({50, 30, 20}), Along({0, 1, 0}), Along({0, 0, -1}), 80, 10, 5);
    QEXFaceName first = QEXPartAuthoring::NameOf(block, "Top");
    QEXFaceName second = first;
    first.Piece = 1;
    second.Piece = 2;
    return Composite({TTRSOf(first), TTRSOf(second)});
  }
  // The corners of that block's top.
  std::vector<QEXMathPoint> TopCorners() const {
    return {At({0, 0, 20}), At({100, 0, 20}), At({0, 60, 20}), At({100, 60, 20})};
  }
  // The TTRS, in this part's container, of a face of another part's solid.
  QEX_var<QEXITTRS> TTRSIn(const TTRSPart& iOther, const QEXISpecObject_var& iShape, const char* iRole) {
    QEXISpecObject_var rge;
    EXPECT_EQ(QEXCreateRGE(&Container,
                           {iOther.Document.PartFeature(), QEXPartAuthoring::NameOf(iShape, iRole)}, rge),
              S_OK)
        << iRole;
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
  double Number(std::size_t iPosition) const {
    return *static_cast<const double*>(Values.at(iPosition).get());
  }
  QEXMathPoint Triple(std::size_t iPosition) const {
    return *static_cast<const QEXMathPoint*>(Values.at(iPosition).get());
  }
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

// The ranges of the parameters of points in a plane's directions: u min, u max, v min, v max.
std::array<double, 4> RangeOf(const QEXMathPlane& iPlane, const std::vector<QEXMathPoint>& iPoints) {
  std::array<double, 4> range = {INFINITY, -INFINITY, INFINITY, -INFINITY};
  for (const QEXMathPoint& point : iPoints) {
    double u = 0.0;
    double v = 0.0;
    iPlane.GetParameters(point, u, v);
    range[0] = std::min(range[0], u);
    range[1] = std::max(range[1], u);
    range[2] = std::min(range[2], v);
    range[3] = std::max(range[3], v);
  }
  return range;
}

// The four extent values of a plane are the ranges of the points the elements reach, in the plane's
// directions from its origin or from the point given.
void ExpectPlaneRange(const Computed& iComputed, const std::vector<QEXMathPoint>& iReached,
                      const std::optional<QEXMathPoint>& iMeasuredFrom = {}) {
  ASSERT_TRUE(iComputed.Plane);
  ASSERT_EQ(iComputed.Values.size(), 4u);
  QEXMathPlane frame = *iComputed.Plane;
  if (iMeasuredFrom) frame.SetOrigin(*iMeasuredFrom);
  const std::array<double, 4> range = RangeOf(frame, iReached);
  for (std::size_t position = 0; position < 4; ++position)
    EXPECT_NEAR(iComputed.Number(position), range[position], 1.0e-6) << "extent value " << position;
}

// What a face on a plane reaches: the corners of the rectangle that bounds its vertices in the
// plane's own directions.
std::vector<QEXMathPoint> BoundingCorners(const QEXMathPlane& iPlane,
                                          const std::vector<QEXMathPoint>& iVertices) {
  const std::array<double, 4> range = RangeOf(iPlane, iVertices);
  return {iPlane.EvalPoint(range[0], range[2]), iPlane.EvalPoint(range[0], range[3]),
          iPlane.EvalPoint(range[1], range[2]), iPlane.EvalPoint(range[1], range[3])};
}

// The line or the plane of a TTRS's reference element, as an input of the expected geometry.
template <class Element>
Element ReferenceOf(const QEX_var<QEXITTRS>& iTTRS, HRESULT (QEXMathRGE::*iRead)(Element&) const) {
  std::unique_ptr<QEXMathRGE> reference;
  Element element;
  EXPECT_EQ(iTTRS->GetMathRGE(reference), S_OK);
  if (reference) {
    EXPECT_EQ(((*reference).*iRead)(element), S_OK);
  }
  return element;
}
QEXMathLine LineOf(const QEX_var<QEXITTRS>& iTTRS) {
  return ReferenceOf(iTTRS, &QEXMathRGE::GetLine);
}
QEXMathPlane PlaneOf(const QEX_var<QEXITTRS>& iTTRS) {
  return ReferenceOf(iTTRS, &QEXMathRGE::GetPlane);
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
    const double bottom =
        part.At({0, 0, 20}).DistanceTo(plane.Line->EvalPoint(std::min(plane.Number(0), plane.Number(1))));
    const double top =
        part.At({0, 0, 40}).DistanceTo(plane.Line->EvalPoint(std::max(plane.Number(0), plane.Number(1))));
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
    const Computed circle = Compute(part.Composite({part.TTRS(cone, "Side"), part.TTRS(cone, "Bottom")}),
                                    QEXGeomType::IntersectingCircle);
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
    const QEXISpecObject_var narrow =
        part.Author.Cone(20 * tangent, 30 * tangent, 10, part.Placed({0, 0, 20}));
    PropertiesPart other(placement);
    const QEXISpecObject_var wide = other.Author.Cone(10, 20, 10, other.Placed({0, 0, 20}));
    const Computed circle =
        Compute(part.Composite({part.TTRS(narrow, "Side"), part.TTRSIn(other, wide, "Side")}),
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

// Walls facing away from each other give the plane midway and no axis; two halves of one face give
// that face's plane over both; two planes at right angles give their meeting line and the plane
// between their normals.
TEST_F(ttrsProperties, PlanesGiveTheirMedianPlaneOrMeetingLine) {
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const QEXISpecObject_var tab = part.Author.Block(20, 30, 10, part.Placed({0, 0, 0}));
    const QEX_var<QEXITTRS> walls = part.Composite({part.TTRS(tab, "Left"), part.TTRS(tab, "Right")});
    const Computed median = Compute(walls, QEXGeomType::MedianPlane);
    ASSERT_EQ(median.Result, S_OK);
    ASSERT_TRUE(median.Computable && median.Plane);
    ExpectParallel(median.Plane->GetNormal(), part.Along({1, 0, 0}));
    EXPECT_NEAR(median.Plane->DistanceTo(part.At({10, 3, 4})), 0.0, kNear);
    ASSERT_EQ(median.Values.size(), 4u);
    // Extents are ranges of the plane's parameters: a rectangle's area where its sides lie along them.
    if (&placement == &kPlacements[0]) {
      EXPECT_NEAR((median.Number(1) - median.Number(0)) * (median.Number(3) - median.Number(2)), 30.0 * 10.0,
                  1.0e-6)
          << "the walls' area";
    }
    EXPECT_FALSE(Compute(walls, QEXGeomType::IntersectingAxis).Computable);
  }
  for (const QEXMathAxis& placement : kPlacements) {
    // A slot across the top parts it in two coplanar halves.
    PropertiesPart part(placement);
    const Computed common = Compute(part.SlottedTop(), QEXGeomType::MedianPlane);
    ASSERT_EQ(common.Result, S_OK);
    ASSERT_TRUE(common.Computable && common.Plane) << "coplanar faces have their common plane";
    ExpectParallel(common.Plane->GetNormal(), part.Along({0, 0, 1}));
    EXPECT_NEAR(common.Plane->DistanceTo(part.At({1, 2, 20})), 0.0, kNear);
    ExpectPlaneRange(common, part.TopCorners());
  }
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const QEXISpecObject_var block = part.Author.Block(100, 60, 20, part.Placed({0, 0, 0}));
    const QEX_var<QEXITTRS> edge = part.Composite({part.TTRS(block, "Top"), part.TTRS(block, "Right")});
    const Computed axis = Compute(edge, QEXGeomType::IntersectingAxis);
    ASSERT_TRUE(axis.Computable && axis.Line);
    ExpectParallel(axis.Line->GetDirection(), part.Along({0, 1, 0}));
    EXPECT_NEAR(axis.Line->DistanceTo(part.At({100, 0, 20})), 0.0, kNear);
    if (&placement == &kPlacements[0]) {
      EXPECT_NEAR(std::abs(axis.Number(1) - axis.Number(0)), 60.0, 1.0e-6) << "the planes' extent along it";
    }
    const Computed median = Compute(edge, QEXGeomType::MedianPlane);
    ASSERT_TRUE(median.Computable && median.Plane);
    EXPECT_NEAR(median.Plane->DistanceTo(part.At({100, 7, 20})), 0.0, kNear);
    EXPECT_NEAR(median.Plane->DistanceTo(part.At({90, 7, 10})), 0.0, kNear) << "between the two normals";
  }
}

// An axis meets a plane at a point; an axis parallel to a plane gives planes through the axis at an
// angle (degrees) to it, which hold the axis even once its face is gone and cannot be measured.
TEST_F(ttrsProperties, AnAxisAndAPlaneGiveTheirPointOrAPlaneAtAnAngleThroughTheAxis) {
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const QEXISpecObject_var block = part.Author.Block(100, 60, 20, part.Placed({0, 0, 0}));
    const QEXISpecObject_var hole = part.Author.Hole(part.At({50, 30, 20}), part.Along({0, 0, -1}), 10);
    const Computed point = Compute(part.Composite({part.TTRS(hole, "Side"), part.TTRS(block, "Top")}),
                                   QEXGeomType::IntersectingPoint);
    ASSERT_EQ(point.Result, S_OK);
    ASSERT_TRUE(point.Computable && point.Point);
    ExpectPoint(point.PointValue(), part.At({50, 30, 20}));

    const QEX_var<QEXITTRS> alongWall = part.Composite({part.TTRS(hole, "Side"), part.TTRS(block, "Left")});
    double angle = 90.0;
    QEXRawCollPV parameters;
    parameters.Append(&angle);
    const Computed across = Compute(alongWall, QEXGeomType::AnglePlane, &parameters);
    ASSERT_EQ(across.Result, S_OK);
    ASSERT_TRUE(across.Computable && across.Plane);
    EXPECT_NEAR(across.Plane->DistanceTo(part.At({50, 30, 3})), 0.0, kNear) << "through the axis";
    ExpectParallel(across.Plane->GetNormal(), part.Along({0, 1, 0}));
    EXPECT_EQ(Compute(alongWall, QEXGeomType::AnglePlane, &parameters).Result, S_OK);
    QEXRawCollPV none;
    EXPECT_EQ(Compute(alongWall, QEXGeomType::AnglePlane, &none).Result, E_FAIL)
        << "an empty list has no angle";

    part.Author.Remove(hole);
    const Computed kept = Compute(alongWall, QEXGeomType::AnglePlane);
    ASSERT_TRUE(kept.Plane) << "no angle: 0 degrees";
    EXPECT_NEAR(kept.Plane->DistanceTo(part.At({50, 30, 3})), 0.0, kNear) << "the plane still holds the axis";
    ExpectParallel(kept.Plane->GetNormal(), part.Along({1, 0, 0}));
  }
}

// A hole's cylinder extended to the plane it opens in: its origin there, its radius and the plane's
// outward normal.
TEST_F(ttrsProperties, AnExtendedCylinderStartsOnItsReferencePlane) {
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const QEXISpecObject_var block = part.Author.Block(100, 60, 20, part.Placed({0, 0, 0}));
    const QEXISpecObject_var hole = part.Author.Hole(part.At({50, 30, 20}), part.Along({0, 0, -1}), 10, 12);
    const QEX_var<QEXITTRS> top = part.TTRS(block, "Top");
    QEXRawCollPV parameters;
    parameters.Append(static_cast<QEXITTRS*>(top.Get()));
    const Computed cylinder = Compute(part.TTRS(hole, "Side"), QEXGeomType::ExtendedCylinder, &parameters);
    ASSERT_EQ(cylinder.Result, S_OK);
    ASSERT_TRUE(cylinder.Computable && cylinder.Point);
    ExpectPoint(cylinder.PointValue(), part.At({50, 30, 20}));
    ASSERT_EQ(cylinder.Values.size(), 4u) << "min, max, radius, direction";
    EXPECT_NEAR(cylinder.Number(2), 5.0, 1.0e-6);
    ExpectPoint(cylinder.Triple(3), QEXMathO + part.Along({0, 0, 1}), 1.0e-9);
    EXPECT_NEAR(std::abs(cylinder.Number(1) - cylinder.Number(0)), 12.0, 1.0e-6) << "the hole's depth";
  }
}

// What cannot be computed: null outputs, codes of no kind, kinds the TTRS does not admit, a
// reference that is missing or of the wrong class.
TEST_F(ttrsProperties, FailuresAndKindsNotComputable) {
  PropertiesPart part;
  const QEXISpecObject_var block = part.Author.Block(100, 60, 20);
  const QEXISpecObject_var hole = part.Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  const QEX_var<QEXITTRS> side = part.TTRS(hole, "Side");
  const QEX_var<QEXITTRS> top = part.TTRS(block, "Top");
  const QEXITPSTTRSProperties_var properties(side.Get());
  ASSERT_TRUE(properties);
  double* point = nullptr;
  QEXMathLine* line = nullptr;
  QEXMathPlane* plane = nullptr;
  QEXRawCollPV values;
  bool computable = true;
  EXPECT_EQ(properties->ComputeGeometry(7, nullptr, &point, nullptr, &plane, &values, &computable, true),
            E_FAIL);
  EXPECT_EQ(properties->ComputeGeometry(7, nullptr, &point, &line, &plane, &values, nullptr, true), E_FAIL);
  EXPECT_EQ(properties->IsComputable(7, nullptr), E_FAIL);
  EXPECT_EQ(properties->GetAxis(nullptr, 0), E_FAIL);
  EXPECT_EQ(properties->GetElementaryRGEs(nullptr), E_FAIL);
  EXPECT_EQ(properties->GetFaceNormal(nullptr, nullptr), E_FAIL);
  EXPECT_EQ(properties->GetFacePointsAndNormals(nullptr, nullptr, nullptr, nullptr), E_FAIL);

  struct Case {
    const char* What;
    int Kind;
    QEX_var<QEXITTRS> TTRS;
    HRESULT Result;
  };
  const Case cases[] = {
      {"no kind", 0, side, S_OK},
      {"a thread's plane", 18, side, S_OK},
      {"beyond the codes", 99, side, S_OK},
      {"a sphere's centre on a cylinder", 4, side, S_OK},
      {"a circling cylinder on one axis", 23, side, S_OK},
      {"a referenced circling cylinder without its reference", 24, side, S_OK},
      {"an extended cylinder without its reference", 31, side, E_FAIL},
      {"an extended cylinder of a plane", 31, top, E_FAIL},
  };
  for (const Case& entry : cases) {
    const Computed computed = Compute(entry.TTRS, static_cast<QEXGeomType>(entry.Kind));
    EXPECT_EQ(computed.Result, entry.Result) << entry.What;
    EXPECT_FALSE(computed.Computable) << entry.What;
    EXPECT_FALSE(computed.Point || computed.Line || computed.Plane || !computed.Values.empty()) << entry.What;
  }
}

// IsComputable answers as ComputeGeometry does; kind 10 is not offered beside a more particular axis.
TEST_F(ttrsProperties, IsComputableAnswersAsTheComputationAndFilterKindsHidesTheGeneralAxis) {
  PropertiesPart part;
  const QEXISpecObject_var cone = part.Author.Cone(10, 20, 20);
  const QEX_var<QEXITTRS> side = part.TTRS(cone, "Side");
  const QEXITPSTTRSProperties_var properties(side.Get());
  for (const int kind : {1, 3, 4, 7, 8, 10, 13, 15, 21, 23, 29, 30}) {
    bool computable = false;
    EXPECT_EQ(properties->IsComputable(kind, &computable), S_OK) << kind;
    EXPECT_EQ(computable, Compute(side, static_cast<QEXGeomType>(kind)).Computable) << kind;
  }
  bool cone1 = false;
  properties->IsComputable(1, &cone1);
  EXPECT_TRUE(cone1) << "a cone has an apex";

  bool circle = true;
  bool revolution = true;
  QEXRawCollint kinds;
  QEXRawCollPV flags;
  kinds.Append(3);
  kinds.Append(10);
  flags.Append(&circle);
  flags.Append(&revolution);
  EXPECT_EQ(properties->FilterKinds(&kinds, &flags), S_OK);
  EXPECT_TRUE(circle);
  EXPECT_FALSE(revolution);
  circle = false;
  revolution = true;
  EXPECT_EQ(properties->FilterKinds(&kinds, &flags), S_OK);
  EXPECT_TRUE(revolution) << "offered alone";
  QEXRawCollint withoutTen;
  withoutTen.Append(8);
  withoutTen.Append(9);
  EXPECT_EQ(properties->FilterKinds(&withoutTen, &flags), E_FAIL);
  flags.Append(&circle);
  EXPECT_EQ(properties->FilterKinds(&kinds, &flags), E_FAIL) << "lists of different sizes";
}

// The first RGE of each elementary TTRS, a face's outward normal, and a face's corners as its extent.
TEST_F(ttrsProperties, ElementaryRGEsFaceNormalsAndExtents) {
  PropertiesPart part;
  const QEXISpecObject_var block = part.Author.Block(100, 60, 20);
  const QEX_var<QEXITTRS> top = part.TTRS(block, "Top");
  const QEX_var<QEXITTRS> composite = part.Composite({top, part.TTRS(block, "Left")});
  QEXListValQEXBaseUnknown_var rges;
  ASSERT_EQ(QEXITPSTTRSProperties_var(composite.Get())->GetElementaryRGEs(&rges), S_OK);
  ASSERT_EQ(rges.Size(), 2);

  const QEXITPSTTRSProperties_var properties(top.Get());
  double normal[3] = {};
  ASSERT_EQ(properties->GetFaceNormal(QEX_var<QEXIRGE>(rges[1].Get()).Get(), normal), S_OK);
  ExpectPoint({normal[0], normal[1], normal[2]}, {0, 0, 1}, 1.0e-12);
  ASSERT_EQ(properties->GetFaceNormal(QEX_var<QEXIRGE>(rges[2].Get()).Get(), normal), S_OK);
  ExpectPoint({normal[0], normal[1], normal[2]}, {-1, 0, 0}, 1.0e-12);

  QEXRawCollPV points;
  QEXRawCollPV values;
  ASSERT_EQ(properties->GetExtent(&points, &values), S_OK);
  std::vector<QEXTakenBlock<void>> taken;
  for (void* item : points) taken.emplace_back(item);
  for (void* item : values) taken.emplace_back(item);
  ASSERT_EQ(points.Size(), 4);
  ASSERT_EQ(values.Size(), 4);
  const auto number = [&](int iPosition) { return *static_cast<const double*>(values[iPosition]); };
  EXPECT_NEAR((number(2) - number(1)) * (number(4) - number(3)), 100.0 * 60.0, 1.0e-6);
  for (int position = 1; position <= 4; ++position)
    EXPECT_NEAR(static_cast<const QEXMathPoint*>(points[position])->Z, 20.0, 1.0e-9);

  QEXListPtrQEXMathPoint facePoints;
  QEXListPtrQEXMathDirection faceNormals;
  const double reference[3] = {10, 10, 30};
  ASSERT_EQ(properties->GetFacePointsAndNormals(composite.Get(), reference, &facePoints, &faceNormals), S_OK);
  std::vector<QEXTakenBlock<void>> faces;
  for (QEXMathPoint* item : facePoints) faces.emplace_back(item);
  for (QEXMathDirection* item : faceNormals) faces.emplace_back(item);
  ASSERT_EQ(facePoints.Size(), 4) << "a point of each face and the nearest to the reference, twice";
  ExpectPoint(*facePoints[2], {10, 10, 20});
  ExpectParallel(*faceNormals[4], {-1, 0, 0});
  EXPECT_LT(faceNormals[4]->X, 0.0) << "outward";
}

// The axis system of a face stands on its plane, its third direction the outward normal; that of a
// hole on its axis, its third direction along it; both orthonormal and right-handed.
TEST_F(ttrsProperties, GetAxisGivesTheAxisSystemOfTheFaceOrAxis) {
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const QEXISpecObject_var block = part.Author.Block(100, 60, 20, part.Placed({0, 0, 0}));
    const QEXISpecObject_var hole = part.Author.Hole(part.At({50, 30, 20}), part.Along({0, 0, -1}), 10);
    QEXMathAxis face;
    ASSERT_EQ(QEXITPSTTRSProperties_var(part.TTRS(block, "Top").Get())->GetAxis(&face, 0), S_OK);
    EXPECT_NEAR(QEXMathPlane(part.At({0, 0, 20}), part.Along({0, 0, 1})).DistanceTo(face.GetOrigin()), 0.0,
                kNear);
    ExpectPoint(QEXMathO + face.GetThirdDirection(), QEXMathO + part.Along({0, 0, 1}), 1.0e-9);
    QEXMathAxis axis;
    ASSERT_EQ(QEXITPSTTRSProperties_var(part.TTRS(hole, "Side").Get())->GetAxis(&axis, 0), S_OK);
    EXPECT_NEAR(QEXMathLine(part.At({50, 30, 0}), part.Along({0, 0, 1})).DistanceTo(axis.GetOrigin()), 0.0,
                kNear);
    ExpectParallel(axis.GetThirdDirection(), part.Along({0, 0, 1}));
    for (const QEXMathAxis& each : {face, axis}) {
      EXPECT_NEAR(each.GetFirstDirection().Dot(each.GetSecondDirection()), 0.0, 1.0e-12);
      EXPECT_NEAR(each.GetFirstDirection().Cross(each.GetSecondDirection()).Dot(each.GetThirdDirection()),
                  1.0, 1.0e-12);
    }
  }
}

// The plane through every element: the two halves of a slotted top; holes whose axes share a plane
// (two coaxial ones count once); sphere centres off one line. Its extent covers what the elements reach.
TEST_F(ttrsProperties, PassingPlaneHoldsEveryElement) {
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const Computed top = Compute(part.SlottedTop(), QEXGeomType::PassingPlane);
    ASSERT_EQ(top.Result, S_OK);
    ASSERT_TRUE(top.Computable && top.Plane);
    ExpectParallel(top.Plane->GetNormal(), part.Along({0, 0, 1}));
    EXPECT_NEAR(top.Plane->DistanceTo(part.At({1, 2, 20})), 0.0, kNear);
    ExpectPlaneRange(top, part.TopCorners());
  }
  struct HoleCase {
    const char* What;
    std::vector<QEXMathPoint> Entries;
    bool Computable;
  };
  const HoleCase holeCases[] = {
      {"three in one plane", {{20, 30, 20}, {50, 30, 20}, {80, 30, 20}}, true},
      {"the third off their plane", {{20, 30, 20}, {50, 30, 20}, {80, 40, 20}}, false},
  };
  for (const QEXMathAxis& placement : kPlacements) {
    for (const HoleCase& entry : holeCases) {
      SCOPED_TRACE(entry.What);
      PropertiesPart part(placement);
      part.Author.Block(100, 60, 20, part.Placed({0, 0, 0}));
      std::vector<QEX_var<QEXITTRS>> holes;
      std::vector<QEXMathPoint> reached;
      for (const QEXMathPoint& at : entry.Entries) {
        holes.push_back(part.TTRS(part.Author.Hole(part.At(at), part.Along({0, 0, -1}), 6), "Side"));
        reached.push_back(part.At(at));
        reached.push_back(part.At({at.X, at.Y, 0}));
      }
      const Computed plane = Compute(part.Composite(holes), QEXGeomType::PassingPlane);
      EXPECT_EQ(plane.Result, S_OK);
      ASSERT_EQ(plane.Computable, entry.Computable);
      if (!entry.Computable) continue;
      ExpectParallel(plane.Plane->GetNormal(), part.Along({0, 1, 0}));
      EXPECT_NEAR(plane.Plane->DistanceTo(part.At({7, 30, 3})), 0.0, kNear);
      ExpectPlaneRange(plane, reached);
    }
  }
  {
    // A hole from the top and a narrower one from the bottom share one axis, which counts once: two
    // lines on one axis would span no plane.
    PropertiesPart part;
    part.Author.Block(100, 60, 20);
    const QEX_var<QEXITTRS> wide = part.TTRS(part.Author.Hole({30, 30, 20}, {0, 0, -1}, 10, 8), "Side");
    const QEX_var<QEXITTRS> narrow = part.TTRS(part.Author.Hole({30, 30, 0}, {0, 0, 1}, 6, 8), "Side");
    const QEX_var<QEXITTRS> other = part.TTRS(part.Author.Hole({70, 30, 20}, {0, 0, -1}, 6), "Side");
    const Computed plane = Compute(part.Composite({wide, narrow, other}), QEXGeomType::PassingPlane);
    ASSERT_EQ(plane.Result, S_OK);
    ASSERT_TRUE(plane.Computable && plane.Plane);
    ExpectParallel(plane.Plane->GetNormal(), {0, 1, 0});
    EXPECT_NEAR(plane.Plane->DistanceTo({50, 30, 10}), 0.0, kNear);
  }
  {
    // A ball centred on a hole's axis, above the block: its centre is dropped, so the plane reaches only
    // as far as the holes do.
    PropertiesPart part;
    part.Author.Block(100, 60, 20);
    PropertiesPart ball;
    const QEXISpecObject_var sphere =
        ball.Author.Sphere(5, QEXMathAxis({20, 30, 50}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    std::vector<QEX_var<QEXITTRS>> members;
    for (const double x : {20.0, 80.0})
      members.push_back(part.TTRS(part.Author.Hole({x, 30, 20}, {0, 0, -1}, 6), "Side"));
    members.push_back(part.TTRSIn(ball, sphere, "Surface"));
    const Computed plane = Compute(part.Composite(members), QEXGeomType::PassingPlane);
    members.clear();
    ASSERT_EQ(plane.Result, S_OK);
    ASSERT_TRUE(plane.Computable && plane.Plane);
    ExpectParallel(plane.Plane->GetNormal(), {0, 1, 0});
    ExpectPlaneRange(plane, {{20, 30, 0}, {20, 30, 20}, {80, 30, 0}, {80, 30, 20}});
  }
  struct CentreCase {
    const char* What;
    std::vector<QEXMathPoint> Centres;
    bool Computable;
  };
  const CentreCase centreCases[] = {
      {"three off one line", {{0, 0, 0}, {30, 0, 0}, {0, 40, 0}}, true},
      {"three on one line", {{0, 0, 0}, {30, 0, 0}, {60, 0, 0}}, false},
      {"a fourth off their line", {{0, 0, 0}, {30, 0, 0}, {60, 0, 0}, {0, 40, 0}}, true},
      {"a fourth off the others' plane", {{0, 0, 0}, {30, 0, 0}, {0, 40, 0}, {10, 10, 5}}, false},
  };
  for (const QEXMathAxis& placement : kPlacements) {
    for (const CentreCase& entry : centreCases) {
      SCOPED_TRACE(entry.What);
      PropertiesPart part(placement);
      std::vector<std::unique_ptr<PropertiesPart>> balls;
      std::vector<QEX_var<QEXITTRS>> spheres;
      std::vector<QEXMathPoint> reached;
      for (const QEXMathPoint& centre : entry.Centres) {
        balls.push_back(std::make_unique<PropertiesPart>(placement));
        const QEXISpecObject_var sphere = balls.back()->Author.Sphere(5, part.Placed(centre));
        spheres.push_back(part.TTRSIn(*balls.back(), sphere, "Surface"));
        reached.push_back(part.At(centre));
      }
      const Computed plane = Compute(part.Composite(spheres), QEXGeomType::PassingPlane);
      spheres.clear();
      EXPECT_EQ(plane.Result, S_OK);
      ASSERT_EQ(plane.Computable, entry.Computable);
      if (!entry.Computable) continue;
      ExpectParallel(plane.Plane->GetNormal(), part.Along({0, 0, 1}));
      ExpectPlaneRange(plane, reached);
    }
  }
}

// Holes around a reference hole, all parallel: the cylinder on the reference axis through the holes'
// axes, measured where the first hole runs. A reference among the members is left out; a hole off the
// circle, or a reference that is no axis, leaves none. Without a reference a hole off the circle of the
// first three leaves none either.
TEST_F(ttrsProperties, CirclingCylindersStandOnTheCircleOfTheAxes) {
  struct Case {
    const char* What;
    QEXGeomType Kind;
    std::vector<QEXMathPoint> Around;
    bool WithReference;
    bool Computable;
  };
  constexpr QEXGeomType kOnReference = QEXGeomType::RefCirclingCylinder;
  const Case cases[] = {
      {"four around", kOnReference, {{70, 50, 20}, {50, 70, 20}, {30, 50, 20}, {50, 30, 20}}, false, true},
      {"two around", kOnReference, {{62, 66, 20}, {38, 34, 20}}, false, true},
      {"the reference among them", kOnReference, {{70, 50, 20}, {50, 70, 20}, {30, 50, 20}}, true, true},
      {"one off the circle", kOnReference, {{70, 50, 20}, {50, 70, 20}, {30.001, 50, 20}}, false, false},
      {"without a reference, a fourth off the circle",
       QEXGeomType::CirclingCylinder,
       {{70, 50, 20}, {50, 70, 20}, {30, 50, 20}, {50, 30.001, 20}},
       false,
       false},
  };
  for (const QEXMathAxis& placement : kPlacements) {
    for (const Case& entry : cases) {
      SCOPED_TRACE(entry.What);
      PropertiesPart part(placement);
      const QEXISpecObject_var block = part.Author.Block(100, 100, 20, part.Placed({0, 0, 0}));
      const QEX_var<QEXITTRS> centre =
          part.TTRS(part.Author.Hole(part.At({50, 50, 20}), part.Along({0, 0, -1}), 8), "Side");
      std::vector<QEX_var<QEXITTRS>> holes;
      for (const QEXMathPoint& at : entry.Around)
        holes.push_back(part.TTRS(part.Author.Hole(part.At(at), part.Along({0, 0, -1}), 6), "Side"));
      if (entry.WithReference) holes.push_back(centre);
      QEXRawCollPV parameters;
      parameters.Append(static_cast<QEXITTRS*>(centre.Get()));
      const Computed cylinder =
          Compute(part.Composite(holes), entry.Kind, entry.Kind == kOnReference ? &parameters : nullptr);
      ASSERT_EQ(cylinder.Result, S_OK);
      ASSERT_EQ(cylinder.Computable, entry.Computable);
      if (!entry.Computable) continue;
      ASSERT_TRUE(cylinder.Point);
      ExpectPoint(cylinder.PointValue(), part.At({50, 50, 10}));
      ASSERT_EQ(cylinder.Values.size(), 5u) << "min, max, radius, two feet";
      const QEXMathPoint first = entry.Around.front();
      EXPECT_NEAR(cylinder.Number(2), std::hypot(first.X - 50, first.Y - 50), 1.0e-6);
    }
  }
  PropertiesPart part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Author.Block(100, 100, 20), "Top");
  std::vector<QEX_var<QEXITTRS>> holes;
  for (const QEXMathPoint at : {QEXMathPoint{70, 50, 20}, {30, 50, 20}})
    holes.push_back(part.TTRS(part.Author.Hole(at, {0, 0, -1}, 6), "Side"));
  QEXRawCollPV parameters;
  parameters.Append(static_cast<QEXITTRS*>(top.Get()));
  const Computed onPlane = Compute(part.Composite(holes), QEXGeomType::RefCirclingCylinder, &parameters);
  EXPECT_EQ(onPlane.Result, S_OK);
  EXPECT_FALSE(onPlane.Computable) << "a plane has no axis to stand on";
}

// Where a cone meets a shaft on its axis: the circle of the shaft's diameter where the cone is as wide,
// on its open side, whichever member comes first.
TEST_F(ttrsProperties, ConeAndCoaxialShaftMeetOnTheShaftsCircle) {
  for (const QEXMathAxis& placement : kPlacements) {
    for (const bool coneFirst : {true, false}) {
      SCOPED_TRACE(coneFirst ? "the cone first" : "the shaft first");
      // The cone of apex the origin and half-angle atan(1/2); a shaft of radius 15 on its axis.
      PropertiesPart part(placement);
      const QEXISpecObject_var cone = part.Author.Cone(10, 20, 20, part.Placed({0, 0, 20}));
      PropertiesPart other(placement);
      const QEXISpecObject_var shaft = other.Author.Shaft(15, 50, other.Placed({0, 0, 0}));
      QEX_var<QEXITTRS> members[] = {part.TTRS(cone, "Side"), part.TTRSIn(other, shaft, "Side")};
      if (!coneFirst) std::swap(members[0], members[1]);
      const Computed circle =
          Compute(part.Composite({members[0], members[1]}), QEXGeomType::IntersectingCircle);
      ASSERT_EQ(circle.Result, S_OK);
      ASSERT_TRUE(circle.Computable && circle.Point && circle.Line);
      ExpectPoint(circle.PointValue(), part.At({0, 0, 30}));
      ExpectParallel(circle.Line->GetDirection(), part.Along({0, 0, 1}));
      ASSERT_EQ(circle.Values.size(), 5u);
      EXPECT_NEAR(circle.Number(0), 30.0, 1.0e-6);
      ExpectPoint(circle.Triple(1), part.At({0, 0, 0}));
      EXPECT_TRUE(circle.Flag(3)) << "the cylinder case";
      EXPECT_FALSE(circle.Flag(2) || circle.Flag(4));
    }
  }
}

// A plane across a cone's axis cuts it in a circle only on the side the cone opens to, away from its
// apex; the plane may come first.
TEST_F(ttrsProperties, AConeAndAPlaneMeetOnlyOnTheConesOpenSide) {
  const double tangent = std::tan(30.0 * QEXDegreeToRadian);
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const QEXISpecObject_var cone = part.Author.Cone(10 * tangent, 20 * tangent, 10, part.Placed({0, 0, 10}));
    const Computed circle = Compute(part.Composite({part.TTRS(cone, "Bottom"), part.TTRS(cone, "Side")}),
                                    QEXGeomType::IntersectingCircle);
    ASSERT_EQ(circle.Result, S_OK);
    ASSERT_TRUE(circle.Computable && circle.Point);
    ExpectPoint(circle.PointValue(), part.At({0, 0, 10}));
    EXPECT_NEAR(circle.Number(0), kCutDiameter, 1.0e-4);
    EXPECT_TRUE(circle.Flag(2)) << "the plane case";

    // A plate whose top crosses the cone's axis at the height, tilted by the angle (degrees) about x.
    struct Case {
      const char* What;
      double Height;
      double Tilt;
      bool Abend;
    };
    const Case cases[] = {
        {"through the apex", 0.0, 0.0, true},
        {"behind the apex", -5.0, 0.0, false},
        {"across the axis at a slant", 15.0, 10.0, false},
    };
    for (const Case& entry : cases) {
      SCOPED_TRACE(entry.What);
      PropertiesPart other(placement);
      const double tilt = entry.Tilt * QEXDegreeToRadian;
      const QEXMathVector across{0, std::cos(tilt), std::sin(tilt)};
      const QEXMathVector up{0, -std::sin(tilt), std::cos(tilt)};
      const QEXMathPoint corner =
          QEXMathPoint{0, 0, entry.Height} - QEXMathVector{20, 0, 0} - across * 20 - up * 10;
      const QEXISpecObject_var plate = other.Author.Block(
          40, 40, 10, {other.At(corner), other.Along({1, 0, 0}), other.Along(across), other.Along(up)});
      const std::size_t reports = QEXLog::Records().size();
      const Computed none =
          Compute(part.Composite({part.TTRS(cone, "Side"), part.TTRSIn(other, plate, "Top")}),
                  QEXGeomType::IntersectingCircle);
      EXPECT_EQ(none.Result, S_OK);
      EXPECT_FALSE(none.Computable || none.Point || none.Line || !none.Values.empty());
      const bool abend = QEXLog::Records().size() > reports &&
                         QEXLog::Records().back().Text.find("TPS Abend") != std::string::npos;
      EXPECT_EQ(abend, entry.Abend);
    }
  }
}

// Two holes give the plane that holds the first one's axis and the direction turned by the angle from
// the second's direction towards their common normal: holes meeting at right angles, and skew holes
// at right angles and at 45 degrees.
TEST_F(ttrsProperties, AnglePlaneOfTwoAxesHoldsTheFirstAndTurnsFromTheSecond) {
  struct Hole {
    QEXMathPoint Entry;
    QEXMathVector Into;
    double Depth;
  };
  struct Case {
    const char* What;
    Hole First;
    Hole Second;
    // How the two axes stand, as their configuration code says it.
    int Configuration;
  };
  const double diagonal = std::sqrt(0.5);
  const Case cases[] = {
      {"meeting at right angles", {{40, 20, 20}, {-1, 0, 0}, 10}, {{20, 20, 40}, {0, 0, -1}, 10}, 335},
      {"skew at right angles", {{40, 20, 10}, {-1, 0, 0}, 10}, {{20, 40, 30}, {0, -1, 0}, 10}, 333},
      {"skew at 45 degrees",
       {{40, 20, 10}, {-1, 0, 0}, 10},
       {{10, 30, 40}, {diagonal, 0, -diagonal}, 10},
       330},
  };
  for (const QEXMathAxis& placement : kPlacements) {
    for (const Case& entry : cases) {
      SCOPED_TRACE(entry.What);
      PropertiesPart part(placement);
      part.Author.Block(40, 40, 40, part.Placed({0, 0, 0}));
      std::vector<QEX_var<QEXITTRS>> holes;
      for (const Hole& hole : {entry.First, entry.Second})
        holes.push_back(
            part.TTRS(part.Author.Hole(part.At(hole.Entry), part.Along(hole.Into), 6, hole.Depth), "Side"));
      const QEX_var<QEXITTRS> pair = part.Composite(holes);
      int configuration = 0;
      ASSERT_EQ(QEX_var<QEXITTRSAdvanced>(pair.Get())->GetConfigurationCode(configuration), S_OK);
      EXPECT_EQ(configuration, entry.Configuration);
      const QEXMathLine first = LineOf(holes[0]);
      const QEXMathDirection second = LineOf(holes[1]).GetDirection();
      const QEXMathDirection normal(first.GetDirection().Cross(second));
      for (double angle : {0.0, 30.0, 90.0}) {
        SCOPED_TRACE(angle);
        QEXRawCollPV parameters;
        parameters.Append(&angle);
        const Computed plane = Compute(pair, QEXGeomType::AnglePlane, &parameters);
        ASSERT_EQ(plane.Result, S_OK);
        ASSERT_TRUE(plane.Computable && plane.Plane);
        const QEXMathVector turned =
            second * std::cos(angle * QEXDegreeToRadian) + normal * std::sin(angle * QEXDegreeToRadian);
        EXPECT_NEAR(plane.Plane->GetNormal().Dot(turned), 0.0, kNear) << "along the turned direction";
        for (const double along : {0.0, 25.0})
          EXPECT_NEAR(plane.Plane->DistanceTo(first.EvalPoint(along)), 0.0, kNear)
              << "through the first axis";
        // Its extent: the ends of both axes, where the holes enter square to their faces.
        if (std::abs(entry.Second.Into.Z) == diagonal) continue;
        std::vector<QEXMathPoint> reached;
        for (const Hole& hole : {entry.First, entry.Second}) {
          reached.push_back(part.At(hole.Entry));
          reached.push_back(part.At(hole.Entry + hole.Into * hole.Depth));
        }
        ExpectPlaneRange(plane, reached);
      }
    }
  }
}

// Two planes that meet give the plane through their meeting line between their outward normals. Its
// origin: for a TTRS of the new kind level, the middle of the planes' origins projected on it, and the
// extent measured from there; for an older one the extent is measured from the meeting line's origin,
// then the origin moves to the foot of that middle on the line.
TEST_F(ttrsProperties, MedianPlaneOfMeetingPlanesPlacesItsOriginByTheDataLevel) {
  for (const QEXMathAxis& placement : kPlacements) {
    for (const int kindLevel : {14, 13}) {
      SCOPED_TRACE(kindLevel);
      PropertiesPart part(placement);
      const QEXISpecObject_var block = part.Author.Block(100, 60, 20, part.Placed({0, 0, 0}));
      const QEX_var<QEXITTRS> top = part.TTRS(block, "Top");
      const QEX_var<QEXITTRS> right = part.TTRS(block, "Right");
      const QEX_var<QEXITTRS> edge = part.Composite({top, right});
      QEXITTRSVersionningServices_var levels;
      ASSERT_EQ(CreateQEXITTRSVersionningServices(levels.Out()), S_OK);
      ASSERT_EQ(levels->SetDataLevel(edge.Get(), QEXITTRSVersionningServices::kCurrentDataLevel, &kindLevel),
                S_OK);

      const QEXMathPlane first = PlaneOf(top);
      const QEXMathPlane second = PlaneOf(right);
      QEXMathLine meeting;
      ASSERT_EQ(first.Intersect(second, meeting), QEXMathIntersection::Single);
      const QEXMathPoint middle = first.GetOrigin() + (second.GetOrigin() - first.GetOrigin()) * 0.5;
      const QEXMathPlane between(meeting.GetOrigin(), part.Along({0, 0, 1}) + part.Along({1, 0, 0}),
                                 meeting.GetDirection());
      const QEXMathPoint origin = kindLevel >= 14 ? between.Project(middle) : meeting.Project(middle);
      const QEXMathPoint measuredFrom = kindLevel >= 14 ? origin : meeting.GetOrigin();

      const Computed median = Compute(edge, QEXGeomType::MedianPlane);
      ASSERT_EQ(median.Result, S_OK);
      ASSERT_TRUE(median.Computable && median.Plane);
      ExpectPoint(median.Plane->GetOrigin(), origin, kNear);
      ExpectParallel(median.Plane->GetNormal(), between.GetNormal());
      ExpectParallel(median.Plane->GetSecondDirection(), meeting.GetDirection());
      // What the faces reach, in the plane's directions from the point it was measured from.
      std::vector<QEXMathPoint> corners = BoundingCorners(
          first, {part.At({0, 0, 20}), part.At({100, 0, 20}), part.At({0, 60, 20}), part.At({100, 60, 20})});
      for (const QEXMathPoint& corner : BoundingCorners(
               second,
               {part.At({100, 0, 0}), part.At({100, 60, 0}), part.At({100, 0, 20}), part.At({100, 60, 20})}))
        corners.push_back(corner);
      ExpectPlaneRange(median, corners, measuredFrom);
    }
  }
}

// The floor of a slot and its wall meet at its edge. Once the slot is gone their faces can no longer be
// read: the line where their planes meet stands, a plane between normals that cannot be read does not.
TEST_F(ttrsProperties, MeetingPlanesWhoseFacesAreGoneKeepTheirLineButNoMedianPlane) {
  PropertiesPart part;
  part.Author.Block(100, 60, 20);
  const QEXISpecObject_var slot = part.Author.Slot({50, 30, 20}, {0, 1, 0}, {0, 0, -1}, 80, 10, 5);
  const QEX_var<QEXITTRS> corner = part.Composite(
      {part.TTRSOf(part.Author.FaceAt({50, 30, 15})), part.TTRSOf(part.Author.FaceAt({45, 30, 17}))});
  const Computed before = Compute(corner, QEXGeomType::MedianPlane);
  ASSERT_TRUE(before.Computable && before.Plane);
  EXPECT_NEAR(before.Plane->DistanceTo({46, 7, 16}), 0.0, kNear) << "between the floor and the wall";

  part.Author.Remove(slot);
  const Computed axis = Compute(corner, QEXGeomType::IntersectingAxis);
  ASSERT_EQ(axis.Result, S_OK);
  ASSERT_TRUE(axis.Computable && axis.Line);
  ExpectParallel(axis.Line->GetDirection(), {0, 1, 0});
  EXPECT_NEAR(axis.Line->DistanceTo({45, 0, 15}), 0.0, kNear);
  const Computed median = Compute(corner, QEXGeomType::MedianPlane);
  EXPECT_EQ(median.Result, S_OK);
  EXPECT_FALSE(median.Computable || median.Plane || !median.Values.empty());
}

// Cones on one axis that open towards each other meet between their apexes, whichever comes first:
// half-angles 30 and 45 degrees, apexes at z = 0 and 40, at z = 40 / (1 + tan 30). Cones that open away
// from each other never meet.
TEST_F(ttrsProperties, ConesOpeningTowardsEachOtherMeetBetweenTheirApexesAndAwayNever) {
  const double tangent = std::tan(30.0 * QEXDegreeToRadian);
  const double height = 40.0 / (1.0 + tangent);
  struct Case {
    const char* What;
    // The 45 degree cone, opening down from its apex, 10 high from its narrow end at this height.
    double OtherBase;
    bool OtherFirst;
    bool Computable;
    QEXMathPoint Apex;
  };
  const Case cases[] = {
      {"towards each other", 30, false, true, {0, 0, 0}},
      {"towards each other, the other first", 30, true, true, {0, 0, 40}},
      {"away from each other", -20, false, false, {}},
      {"away from each other, the other first", -20, true, false, {}},
  };
  for (const QEXMathAxis& placement : kPlacements) {
    for (const Case& entry : cases) {
      SCOPED_TRACE(entry.What);
      PropertiesPart part(placement);
      const QEXISpecObject_var narrow =
          part.Author.Cone(10 * tangent, 20 * tangent, 10, part.Placed({0, 0, 10}));
      PropertiesPart other(placement);
      const QEXMathAxis down(other.At({0, 0, entry.OtherBase}), placement.GetFirstDirection(),
                             -placement.GetSecondDirection(), -placement.GetThirdDirection());
      const QEXISpecObject_var wide = other.Author.Cone(10, 20, 10, down);
      QEX_var<QEXITTRS> members[] = {part.TTRS(narrow, "Side"), part.TTRSIn(other, wide, "Side")};
      if (entry.OtherFirst) std::swap(members[0], members[1]);
      const Computed circle =
          Compute(part.Composite({members[0], members[1]}), QEXGeomType::IntersectingCircle);
      ASSERT_EQ(circle.Result, S_OK);
      ASSERT_EQ(circle.Computable, entry.Computable);
      if (!entry.Computable) {
        EXPECT_FALSE(circle.Point || circle.Line || !circle.Values.empty());
        continue;
      }
      ASSERT_TRUE(circle.Point && circle.Line);
      ExpectPoint(circle.PointValue(), part.At({0, 0, height}));
      ASSERT_EQ(circle.Values.size(), 5u);
      EXPECT_NEAR(circle.Number(0), 2.0 * height * tangent, 1.0e-4);
      ExpectPoint(circle.Triple(1), part.At(entry.Apex));
      EXPECT_TRUE(circle.Flag(4)) << "the two-cone case";
    }
  }
}

// What each kind of one surface gives: the centre of a circular edge and of a torus, the axes of a
// torus, of any surface of revolution, of a thread's elements and of a threaded hole, the apex and axis
// of a cone's circle and a torus's plane; the kind of a TTRS that no motion keeps, reported alone.
TEST_F(ttrsProperties, EachKindOfOneSurfaceGivesItsElements) {
  for (const QEXMathAxis& placement : kPlacements) {
    PropertiesPart part(placement);
    const QEXISpecObject_var block = part.Author.Block(100, 60, 20, part.Placed({0, 0, 0}));
    const QEXISpecObject_var hole = part.Author.Hole(part.At({50, 30, 20}), part.Along({0, 0, -1}), 10);
    const QEXISpecObject_var threaded =
        part.Author.ThreadedHole(part.At({20, 30, 20}), part.Along({0, 0, -1}), 8, 12, 1.25);
    QEXISpecObject_var edgeRGE;
    ASSERT_EQ(QEXCreateRGE(
                  &part.Container, part.Document.PartFeature().Get(),
                  QEXCellName{QEXPartAuthoring::NameOf(hole, "Side"), QEXPartAuthoring::NameOf(block, "Top")},
                  edgeRGE),
              S_OK);
    QEXISpecObject_var edge;
    ASSERT_EQ(QEXCreateTTRS(&part.Container, {edgeRGE}, edge), S_OK);
    PropertiesPart ring(placement);
    const QEXISpecObject_var torus = ring.Author.Torus(20, 5, ring.Placed({10, 20, 30}));
    PropertiesPart conical(placement);
    const QEXISpecObject_var cone = conical.Author.Cone(10, 20, 20, conical.Placed({0, 0, 20}));
    PropertiesPart cube(placement);
    cube.Author.Block(40, 40, 40, cube.Placed({0, 0, 0}));
    std::vector<QEX_var<QEXITTRS>> radial;
    for (const auto& [entry, into] : {std::pair<QEXMathPoint, QEXMathVector>{{40, 20, 20}, {-1, 0, 0}},
                                      {{20, 40, 20}, {0, -1, 0}},
                                      {{20, 20, 40}, {0, 0, -1}}})
      radial.push_back(cube.TTRS(cube.Author.Hole(cube.At(entry), cube.Along(into), 6, 10), "Side"));

    struct Row {
      const char* What;
      QEX_var<QEXITTRS> TTRS;
      QEXGeomType Kind;
      std::optional<QEXMathPoint> Point;
      // A point of the axis, with the axis along the solid's z.
      std::optional<QEXMathPoint> OnAxis;
      std::size_t Values;
      // How far the surface runs along its axis.
      std::optional<double> Length;
    };
    const QEXMathPoint centre = ring.At({10, 20, 30});
    const QEXMathPoint apex = conical.At({0, 0, 0});
    const Row rows[] = {
        {"a circular edge's centre",
         QEX_var<QEXITTRS>(edge.Get()),
         QEXGeomType::CirclePoint,
         part.At({50, 30, 20}),
         {},
         0,
         {}},
        {"a torus's centre", ring.TTRS(torus, "Surface"), QEXGeomType::TorusPoint, centre, {}, 0, {}},
        {"a torus's axis", ring.TTRS(torus, "Surface"), QEXGeomType::TorusAxis, {}, centre, 2, {}},
        {"a torus's plane", ring.TTRS(torus, "Surface"), QEXGeomType::TorusPlane, centre, centre, 6, {}},
        {"a torus's axis of revolution",
         ring.TTRS(torus, "Surface"),
         QEXGeomType::RevolutionAxis,
         {},
         centre,
         2,
         {}},
        {"a cone's axis of revolution",
         conical.TTRS(cone, "Side"),
         QEXGeomType::RevolutionAxis,
         {},
         apex,
         2,
         20.0},
        {"a cone's circle", conical.TTRS(cone, "Side"), QEXGeomType::ConeCircle, apex, apex, 2, 20.0},
        {"a hole's thread elements",
         part.TTRS(hole, "Side"),
         QEXGeomType::ElementsThread,
         {},
         part.At({50, 30, 0}),
         2,
         20.0},
        {"a threaded hole's axis",
         part.TTRS(threaded, "Side"),
         QEXGeomType::CylindricalAxis,
         {},
         part.At({20, 30, 0}),
         2,
         12.0},
        {"crossing holes, reported alone",
         cube.Composite(radial),
         static_cast<QEXGeomType>(29),
         {},
         {},
         0,
         {}},
    };
    for (const Row& row : rows) {
      SCOPED_TRACE(row.What);
      const Computed computed = Compute(row.TTRS, row.Kind);
      ASSERT_EQ(computed.Result, S_OK);
      ASSERT_TRUE(computed.Computable);
      ASSERT_EQ(computed.Point != nullptr, row.Point.has_value());
      if (row.Point) ExpectPoint(computed.PointValue(), *row.Point);
      ASSERT_EQ(computed.Line != nullptr, row.OnAxis.has_value());
      if (row.OnAxis) {
        ExpectParallel(computed.Line->GetDirection(), part.Along({0, 0, 1}));
        EXPECT_NEAR(computed.Line->DistanceTo(*row.OnAxis), 0.0, kNear);
      }
      EXPECT_FALSE(computed.Plane);
      ASSERT_EQ(computed.Values.size(), row.Values);
      if (row.Length) {
        EXPECT_NEAR(std::abs(computed.Number(1) - computed.Number(0)), *row.Length, 1.0e-6);
      }
    }
  }
}

// An elementary TTRS stands by its first RGE alone: the two pieces of a slotted top in one TTRS and the
// left wall give two RGEs, the first piece's and the wall's.
TEST_F(ttrsProperties, ElementaryRGEsAreTheFirstOfEachElementaryTTRS) {
  PropertiesPart part;
  const QEXISpecObject_var block = part.Author.Block(100, 60, 20);
  part.Author.Slot({50, 30, 20}, {0, 1, 0}, {0, 0, -1}, 80, 10, 5);
  std::vector<QEXISpecObject_var> pieces;
  for (const int piece : {1, 2}) {
    QEXFaceName name = QEXPartAuthoring::NameOf(block, "Top");
    name.Piece = piece;
    QEXISpecObject_var rge;
    ASSERT_EQ(QEXCreateRGE(&part.Container, {part.Document.PartFeature(), name}, rge), S_OK);
    pieces.push_back(rge);
  }
  QEXISpecObject_var top;
  ASSERT_EQ(QEXCreateTTRS(&part.Container, pieces, top), S_OK);
  const QEXISpecObject_var wall = part.RGE(block, "Left");
  QEXISpecObject_var left;
  ASSERT_EQ(QEXCreateTTRS(&part.Container, {wall}, left), S_OK);
  const QEX_var<QEXITTRS> composite =
      part.Composite({QEX_var<QEXITTRS>(top.Get()), QEX_var<QEXITTRS>(left.Get())});
  QEXListValQEXBaseUnknown_var rges;
  ASSERT_EQ(QEXITPSTTRSProperties_var(composite.Get())->GetElementaryRGEs(&rges), S_OK);
  ASSERT_EQ(rges.Size(), 2);
  EXPECT_TRUE(QEXComCmp(rges[1].Get(), pieces[0].Get()));
  EXPECT_TRUE(QEXComCmp(rges[2].Get(), wall.Get()));
  QEXListValQEXBaseUnknown_var own;
  ASSERT_EQ(QEXITPSTTRSProperties_var(top.Get())->GetElementaryRGEs(&own), S_OK);
  ASSERT_EQ(own.Size(), 1);
  EXPECT_TRUE(QEXComCmp(own[1].Get(), pieces[0].Get()));
}

// A TTRS whose face is gone keeps its axis but reaches no vertex: its extent is four zero points and
// four zero values.
TEST_F(ttrsProperties, AnExtentThatReachesNothingIsZero) {
  PropertiesPart part;
  part.Author.Block(100, 60, 20);
  const QEXISpecObject_var hole = part.Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  const QEX_var<QEXITTRS> side = part.TTRS(hole, "Side");
  part.Author.Remove(hole);
  QEXRawCollPV points;
  QEXRawCollPV values;
  ASSERT_EQ(QEXITPSTTRSProperties_var(side.Get())->GetExtent(&points, &values), S_OK);
  std::vector<QEXTakenBlock<void>> taken;
  for (void* item : points) taken.emplace_back(item);
  for (void* item : values) taken.emplace_back(item);
  ASSERT_EQ(points.Size(), 4);
  ASSERT_EQ(values.Size(), 4);
  for (int position = 1; position <= 4; ++position) {
    ExpectPoint(*static_cast<const QEXMathPoint*>(points[position]), QEXMathO, 0.0);
    EXPECT_EQ(*static_cast<const double*>(values[position]), 0.0);
  }
}
