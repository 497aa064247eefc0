/*
 * Checks a solid modelling layer against numbers worked out by hand: it builds blocks, cylinders,
 * cones, spheres, tori, wires and splines, then reads back their measures, cells, surfaces and
 * curves. A test first makes a container, whose factory creates the bodies and geometry, and the
 * modeller or operators built on that factory make the shapes. Several tests repeat for each
 * placement, passing model coordinates through it, so one set of expected numbers holds wherever
 * the part stands. Errors come back in three ways: the modeller throws, container calls return a
 * result code, and the wire and operator functions return null. Closing a container empties the
 * handles to what it held, so bodies are read while it is open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "QEXGeometryTesting.h"
#include "QEXTestFixture.h"
#include "geometry/QEXCircle.h"
#include "geometry/QEXCone.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXCylinder.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXIBasicBodyFactory.h"
#include "geometry/QEXLine.h"
#include "geometry/QEXPoint.h"
#include "geometry/QEXSolidModeler.h"
#include "geometry/QEXSphere.h"
#include "geometry/QEXTorus.h"
#include "geometry/QEXVertex.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXError.h"
#include "runtime/QEXLog.h"

namespace {
using geometry = QEXTestFixture;

// A 100 x 60 x 20 block with a through hole of diameter 10 at its middle.
QEXSolid HoledBlock(const QEXSolidModeler& iModeler, const Placement& iPlace) {
  // The box has a corner, not its centre, at the placement's origin and fills 0..100, 0..60 and
  // 0..20 along the axes.
  const QEXSolid block = iModeler.Box(iPlace.Axis(), 100, 60, 20);
  // The tool starts at -5 and is 30 long, so it runs from -5 to 25 and sticks out 5 on both sides
  // of the block's 0..20. The cut therefore has no end face of the tool lying in a face of the
  // block.
  const QEXSolid tool = iModeler.Cylinder(iPlace.Axis({50, 30, -5}), 5, 30);
  return iModeler.Cut(block.Body.Get(), tool.Body.Get());
}

// Creation is checked with EXPECT because the ASSERT macros can only be used in functions
// returning void. A failure is recorded here, and the caller carries on with whatever the handle
// holds.
QEXBody_var Vertex(Container& ioContainer, const QEXMathPoint& iPoint) {
  QEXBody_var vertex;
  EXPECT_EQ(ioContainer->CreateVertex(iPoint, vertex.Out()), S_OK);
  return vertex;
}

// The section of a body by the plane, through a skin over the body's box.
QEXBody_var Section(Container& ioContainer, QEXBody* iBody, const QEXMathPlane& iPlane) {
  // The plane has to cross the body: an intersection that misses returns S_FALSE, which the S_OK
  // check below would report as a failure.
  QEXPlane_var plane;
  EXPECT_EQ(ioContainer->CreatePlane(iPlane, plane.Out()), S_OK);
  QEXMathBox box;
  // The box limits the skin to the region of the body, so the cutting face is finite. It fails for
  // an unbounded body, which has no box.
  EXPECT_EQ(iBody->GetBox(box), S_OK);
  QEXBody_var skin;
  EXPECT_EQ(ioContainer->CreateSkin(plane.Get(), box, skin.Out()), S_OK);
  QEXBody_var section;
  EXPECT_EQ(ioContainer->Intersect(iBody, skin.Get(), section.Out()), S_OK);
  return section;
}

// A call that fails is reported here, and -1 is then returned, which no measured distance can be.
// The two nearest points are required by the call but dropped.
double DistanceBetween(QEXBody* iFirst, QEXBody* iSecond) {
  double distance = -1.0;
  QEXMathPoint nearest;
  QEXMathPoint otherNearest;
  EXPECT_EQ(iFirst->GetDistance(iSecond, distance, nearest, otherNearest), S_OK);
  return distance;
}

TEST_F(geometry, HoledBlockHasItsVolumeAndItsSectionAtMidHeight) {
  // A fresh container per placement keeps the bodies of one round out of the next, and the trace
  // names the placement in any failure message.
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    const QEXSolid holed = HoledBlock(QEXSolidModeler(container.Factory.Get()), place);
    // A fatal check, since the lines below go through the body's pointer.
    ASSERT_TRUE(holed.Body);
    EXPECT_EQ(holed.Body->GetDimension(), 3);
    EXPECT_NEAR(Measure(holed.Body.Get(), 3), 100.0 * 60.0 * 20.0 - QEXPI * 5.0 * 5.0 * 20.0,
                1e-3);  // 118429.204

    const QEXMathPlane midHeight(place.Point({0, 0, 10}), place.Vector({0, 0, 1}));
    const QEXBody_var section = Section(container, holed.Body.Get(), midHeight);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->GetDimension(), 1);
    // The section is made of wires, so its measure is a length: the rectangle gives 2 * 160 = 320
    // and the hole's circle 31.416, and both loops have to be present to reach 351.416.
    EXPECT_NEAR(Measure(section.Get(), 1), 2.0 * (100.0 + 60.0) + QEXPI * 10.0, 1e-3);  // 351.416

    // An unbounded skin cuts the same outline.
    QEXPlane_var plane;
    ASSERT_EQ(container->CreatePlane(midHeight, plane.Out()), S_OK);
    QEXBody_var unbounded;
    // A default box stands for no limits, which makes the skin infinite.
    ASSERT_EQ(container->CreateSkin(plane.Get(), QEXMathBox(), unbounded.Out()), S_OK);
    QEXListPtrQEXCell skin = CellsOf(unbounded.Get(), 2);
    // These lists count from 1, so the only cell is skin[1].
    ASSERT_EQ(skin.Size(), 1);
    EXPECT_TRUE(skin[1]->IsInfinite());
    QEXMathBox box;
    EXPECT_EQ(unbounded->GetBox(box), E_FAIL) << "an unbounded body has no box";
    QEXBody_var outline;
    // The last log record explains a failed intersection. The empty check is needed because back()
    // on an empty container is undefined.
    ASSERT_EQ(container->Intersect(holed.Body.Get(), unbounded.Get(), outline.Out()), S_OK)
        << (QEXLog::Records().empty() ? "" : QEXLog::Records().back().Text);
    EXPECT_NEAR(Measure(outline.Get(), 1), 351.416, 1e-3);
  }
}

TEST_F(geometry, DegenerateArgumentsFailAndMissesAreNullBodies) {
  Container container;
  const QEXSolidModeler modeler(container.Factory.Get());
  const QEXMathAxis axis;
  // Turns the modeller's exceptions into codes that can be compared. Only QEXError is caught, so
  // an exception of another type escapes and fails the test. Both return statements must have the
  // same type, because the lambda's return type is deduced from them.
  auto codeOf = [](auto&& iMake) {
    try {
      iMake();
    } catch (const QEXError& error) {
      return error.Code();
    }
    return S_OK;
  };
  EXPECT_EQ(codeOf([&] { modeler.Cylinder(axis, 0.0, 10); }), E_INVALIDARG) << "zero radius";
  EXPECT_EQ(codeOf([&] { modeler.Sphere(axis, 0.0); }), E_INVALIDARG);
  EXPECT_EQ(codeOf([&] { modeler.Cone(axis, 0.0, 0.0, 10); }), E_INVALIDARG);
  EXPECT_EQ(codeOf([&] { modeler.Cone(axis, 4.0, 4.0, 10); }), E_INVALIDARG) << "a cone that is a cylinder";
  EXPECT_EQ(codeOf([&] { modeler.Torus(axis, 5.0, 5.0); }), E_INVALIDARG) << "a torus without a hole";
  EXPECT_EQ(codeOf([&] { modeler.Box(axis, 10, 0.0005, 10); }), E_INVALIDARG) << "within the tolerance";
  EXPECT_EQ(codeOf([&] {
              // The first direction crossed with the second gives +z, while the third is -z, so
              // the three directions are perpendicular units but mirror the space.
              modeler.Box(QEXMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}), 1, 1, 1);
            }),
            E_INVALIDARG)
      << "a left-handed axis system";
  EXPECT_EQ(codeOf([&] { modeler.Cut(nullptr, nullptr); }), E_INVALIDARG);
  EXPECT_EQ(codeOf([&] { QEXSolidModeler{nullptr}; }), E_INVALIDARG);

  const QEXSolid block = modeler.Box(axis, 10, 10, 10);
  // Runs from -1 to 11 on each axis, enclosing the block's 0..10 with a margin of 1 on every side,
  // so that no faces coincide.
  const QEXSolid whole = modeler.Box(QEXMathAxis({-1, -1, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 12, 12, 12);
  // Removing everything is no error: the call returns without throwing, and only the null body
  // tells. Callers have to test the body before using it.
  const QEXSolid nothing = modeler.Cut(block.Body.Get(), whole.Body.Get());
  EXPECT_FALSE(nothing.Body) << "a cut that takes the whole solid leaves a null body";
  QEXBody_var body;
  const QEXBody_var a = Vertex(container, {0, 0, 0});
  const QEXBody_var b = Vertex(container, {10, 0, 0});
  const QEXBody_var c = Vertex(container, {20, 0, 0});
  Computation computation;
  QEXTopData& topData = computation.TopData;
  // The limits are 0.0005 apart, the same extent that makes the thin box above fail. Operators
  // show refusal by a null result, not by throwing.
  EXPECT_FALSE(QEXCGMCreateTopPrism(container.Factory.Get(), &topData, a.Get(), {0, 0, 1}, 3, 3.0005))
      << "a prism of no length";
  EXPECT_FALSE(QEXCGMCreateTopPrism(container.Factory.Get(), &topData, nullptr, {0, 0, 1}, 0, 1));
  QEXTopData without(nullptr);
  EXPECT_FALSE(QEXCGMCreateTopPrism(container.Factory.Get(), &without, a.Get(), {0, 0, 1}, 0, 1))
      << "top data without a configuration";
  // The temporary vertex lives until the end of the full expression, so its raw pointer stays
  // valid throughout the call.
  EXPECT_FALSE(Segment(container.Factory.Get(), topData, a.Get(), Vertex(container, {0, 0, 0.0005}).Get()))
      << "a segment of no length";
  // The points lie at x = 0, 10 and 20 on one line, and no circle passes through three such
  // points.
  EXPECT_FALSE(Arc(container.Factory.Get(), topData, a.Get(), b.Get(), c.Get(), 0, 1)) << "collinear";
  // The third point is now off the line, so the points do define a circle and the range from 1 to
  // 1 is what gets refused.
  EXPECT_FALSE(
      Arc(container.Factory.Get(), topData, a.Get(), b.Get(), Vertex(container, {0, 10, 0}).Get(), 1, 1))
      << "an empty range";
  EXPECT_FALSE(Segment(container.Factory.Get(), topData, block.Body.Get(), b.Get())) << "not a vertex";
  EXPECT_FALSE(Segment(container.Factory.Get(), topData, nullptr, b.Get()));
  EXPECT_FALSE(Segment(container.Factory.Get(), without, a.Get(), b.Get()));
  // Asks the container's factory for its lower-level wire interface, so that raw argument
  // combinations can be passed directly.
  QEX_var<QEXIBasicBodyFactory> wires(container.Factory);
  const double range[] = {0.0, 1.0};
  // As the row names tell, type 0 with count 2 is a segment and type 1 with count 4 is an arc. A
  // segment takes no range and an arc needs one.
  const struct {
    const char* Case;
    int Type;
    int Count;
    QEXBody* Third;
    const double* Start;
    short Sense;
    int Mode;
  } kRefused[] = {
      {"an unknown type", 2, 2, nullptr, nullptr, 1, 0},
      {"a type with another count", 0, 4, nullptr, nullptr, 1, 0},
      {"a segment over a range", 0, 2, nullptr, &range[0], 1, 0},
      {"an arc without a range", 1, 4, c.Get(), nullptr, 1, 0},
      {"another sense", 0, 2, nullptr, nullptr, -1, 0},
      {"another mode", 0, 2, nullptr, nullptr, 1, 1},
  };
  // The end limit follows the start: a row with a start passes 0 and 1, a row without one passes
  // two nulls, so a range is given whole or not at all.
  for (const auto& refused : kRefused)
    EXPECT_EQ(wires->CreateWire(&topData, refused.Type, refused.Count, a.Get(), b.Get(), refused.Third,
                                nullptr, nullptr, refused.Start, refused.Start ? &range[1] : nullptr,
                                refused.Sense, refused.Mode, nullptr),
              nullptr)
        << refused.Case;
  EXPECT_EQ(container->Intersect(block.Body.Get(), nullptr, body.Out()), E_INVALIDARG);
  EXPECT_EQ(container->CreateVertex({}, nullptr), E_INVALIDARG);
  // The linear part has 2, 1, 1 on its diagonal, so lengths along x would double. Transform takes
  // only motions that keep lengths.
  EXPECT_EQ(container->Transform(block.Body.Get(),
                                 QEXMathTransformation({2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}), body.Out()),
            E_INVALIDARG)
      << "a stretch is no rigid motion";
  QEXBody* const one[] = {a.Get()};
  EXPECT_FALSE(QEXCGMCreateTopStableSplineOperator(container.Factory.Get(), &topData, 1, one, nullptr,
                                                   nullptr, nullptr))
      << "a spline through one vertex";

  QEXPlane_var plane;
  // The plane lies at z = 30 and the block ends at z = 10, so they are 20 apart.
  ASSERT_EQ(container->CreatePlane(QEXMathPlane({0, 0, 30}, QEXMathVector{0, 0, 1}), plane.Out()), S_OK);
  QEXBody_var skin;
  ASSERT_EQ(container->CreateSkin(plane.Get(), QEXMathBox(), skin.Out()), S_OK);
  // S_FALSE counts as success in the HRESULT convention, so a test for failure alone would let a
  // null body through. The body has to be checked as well.
  EXPECT_EQ(container->Intersect(block.Body.Get(), skin.Get(), body.Out()), S_FALSE)
      << "a section that misses";
  EXPECT_FALSE(body);
}

// The only face of a body whose surface is of that kind.
QEXCell_var OnlyFace(QEXBody* iBody, QEXGeometryKind iKind) {
  // A wrong count is recorded without stopping the test. With no match the caller gets a null
  // cell, with several the first one.
  QEXListPtrQEXCell faces = FacesOfKind(iBody, iKind);
  EXPECT_EQ(faces.Size(), 1);
  return faces.IsEmpty() ? QEXCell_var() : faces[1];
}

// Reads the cell's geometry through the general handle, then converts it to the wanted interface.
// The conversion gives null when the geometry is of another kind, so a wrong surface or curve type
// shows up here, with the interface's name in the message.
template <class Canonical>
QEX_var<Canonical> GeometryOf(QEXCell* iCell) {
  QEXGeometry_var geometry;
  EXPECT_EQ(iCell->GetGeometry(geometry.Out()), S_OK);
  QEX_var<Canonical> canonical(geometry);
  EXPECT_TRUE(canonical) << Canonical::kInterfaceName;
  return canonical;
}

::testing::AssertionResult Parallel(const QEXMathVector& iFirst, const QEXMathVector& iSecond) {
  // Returning an AssertionResult instead of a bool lets a failure print both vectors.
  if (iFirst.IsParallel(iSecond, 1e-9)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Coordinates(iFirst) << " is not parallel to " << Coordinates(iSecond);
}

TEST_F(geometry, EachSurfaceAndCurveGivesItsCanonicalData) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    const QEXSolidModeler modeler(container.Factory.Get());
    const QEXMathVector z = place.Vector({0, 0, 1});

    const QEXSolid block = modeler.Box(place.Axis(), 100, 60, 20);
    for (const QEXCell_var& face : CellsOf(block.Body.Get(), 2)) {
      QEXMathPlane plane;
      ASSERT_EQ(GeometryOf<QEXPlane>(face.Get())->GetPlane(plane), S_OK);
      const QEXMathDirection outward = NormalInside(face.Get());
      EXPECT_TRUE(Near(plane.GetNormal(), outward, 1e-12)) << "the plane's normal is the face's";
      // First x second = normal means the plane's own frame is right-handed, also on faces whose
      // normal points down or sideways.
      EXPECT_TRUE(
          Near(plane.GetFirstDirection().Cross(plane.GetSecondDirection()), plane.GetNormal(), 1e-12));
      // The outward normals of a block have a dot product with z of 1, 0 or -1, so 0.5 picks out
      // the top face alone.
      if (outward.Dot(z) > 0.5) {
        // The plane's origin may lie anywhere in the plane, so only its height along z is compared
        // with 20.
        EXPECT_NEAR((plane.GetOrigin() - place.Point({0, 0, 20})).Dot(z), 0.0, 1e-8) << "the top face";
      }
    }
    for (const QEXCell_var& edge : CellsOf(block.Body.Get(), 1)) {
      QEXMathLine line;
      ASSERT_EQ(GeometryOf<QEXLine>(edge.Get())->GetLine(line), S_OK);
      QEXVertex_var start;
      QEXVertex_var end;
      ASSERT_EQ(QEX_var<QEXEdge>(edge)->GetVertices(start.Out(), end.Out()), S_OK);
      QEXMathPoint from;
      QEXMathPoint to;
      start->GetPoint(from);
      end->GetPoint(to);
      double first = 0;
      double last = 0;
      ASSERT_EQ(QEX_var<QEXEdge>(edge)->GetLimits(first, last), S_OK);
      // Ties the edge's limits to its direction: evaluating the line at the lower limit gives the
      // start vertex, at the upper limit the end vertex. Code that walks an edge by parameter
      // depends on this order.
      EXPECT_TRUE(Near(line.EvalPoint(first), from, 1e-8)) << "the start vertex at the lower limit";
      EXPECT_TRUE(Near(line.EvalPoint(last), to, 1e-8));
    }

    const QEXSolid cylinder = modeler.Cylinder(place.Axis({10, 20, 30}), 5, 20);
    // Both variables are reused as outputs for the later shapes, so each value has to be checked
    // before the next read overwrites it.
    QEXMathAxis axis;
    double radius = 0;
    const QEX_var<QEXCylinder> side =
        GeometryOf<QEXCylinder>(OnlyFace(cylinder.Body.Get(), QEXGeometryKind::Cylinder).Get());
    ASSERT_EQ(side->GetAxis(axis), S_OK);
    ASSERT_EQ(side->GetRadius(radius), S_OK);
    EXPECT_NEAR(radius, 5.0, 1e-12);
    EXPECT_TRUE(Near(axis.GetThirdDirection(), z, 1e-12));
    // The surface may place its origin anywhere along the axis, so the check is the distance to
    // the axis line, not to one point.
    EXPECT_NEAR(QEXMathLine(place.Point({10, 20, 30}), z).DistanceTo(axis.GetOrigin()), 0.0, 1e-8);
    for (const QEXCell_var& edge : CellsOf(cylinder.Body.Get(), 1)) {
      // The edges of a cylinder include the straight seam of its side, which has no radius to
      // read.
      if (KindOf(edge.Get()) != QEXGeometryKind::Circle) continue;
      const QEX_var<QEXCircle> circle = GeometryOf<QEXCircle>(edge.Get());
      ASSERT_EQ(circle->GetAxis(axis), S_OK);
      ASSERT_EQ(circle->GetRadius(radius), S_OK);
      EXPECT_NEAR(radius, 5.0, 1e-12);
      EXPECT_TRUE(Parallel(axis.GetThirdDirection(), z));
      // The height tells which end the circle belongs to: 0 for the base, 20 for the top. For the
      // top one the centre must then be at (10, 20, 50) in the placement's coordinates.
      const double height = (axis.GetOrigin() - place.Point({10, 20, 30})).Dot(z);
      EXPECT_TRUE(std::abs(height) < 1e-8 || std::abs(height - 20) < 1e-8) << height;
      EXPECT_TRUE(Near(axis.GetOrigin(), place.Point({10, 20, 30 + height}), 1e-8))
          << "the centre on the axis";
      QEXMathPoint zero;
      // Fixes where the parameter starts: at 0 the point lies one radius from the centre along the
      // circle's first direction.
      ASSERT_EQ(QEX_var<QEXCurve>(circle)->EvalPoint(0.0, zero), S_OK);
      EXPECT_TRUE(Near(zero, axis.GetOrigin() + axis.GetFirstDirection() * 5.0, 1e-8)) << "parameter 0";
    }

    // A frustum from radius 10 down to 5 over 20: its apex lies 40 above the base.
    const QEXSolid cone = modeler.Cone(place.Axis(), 10, 5, 20);
    double halfAngle = 0;
    const QEX_var<QEXCone> conical =
        GeometryOf<QEXCone>(OnlyFace(cone.Body.Get(), QEXGeometryKind::Cone).Get());
    ASSERT_EQ(conical->GetAxis(axis), S_OK);
    ASSERT_EQ(conical->GetHalfAngle(halfAngle), S_OK);
    // The radius shrinks by 5 over a height of 20, so the tangent is 0.25 and the half angle about
    // 0.245 radians. At that rate the radius of 10 is used up after 10 / 0.25 = 40, which is the
    // apex checked next.
    EXPECT_NEAR(halfAngle, std::atan(5.0 / 20.0), 1e-12);
    EXPECT_TRUE(Near(axis.GetOrigin(), place.Point({0, 0, 40}), 1e-8)) << "the apex";
    // The apex is above the base and the cone opens downwards, so its axis runs against the
    // placement's z, unlike that of the cylinder.
    EXPECT_TRUE(Near(axis.GetThirdDirection(), -z, 1e-12)) << "from the apex towards the opening";

    const QEXSolid sphere = modeler.Sphere(place.Axis({1, 2, 3}), 7);
    const QEX_var<QEXSphere> ball =
        GeometryOf<QEXSphere>(OnlyFace(sphere.Body.Get(), QEXGeometryKind::Sphere).Get());
    ASSERT_EQ(ball->GetAxis(axis), S_OK);
    ASSERT_EQ(ball->GetRadius(radius), S_OK);
    EXPECT_NEAR(radius, 7.0, 1e-12);
    EXPECT_TRUE(Near(axis.GetOrigin(), place.Point({1, 2, 3}), 1e-8));

    const QEXSolid torus = modeler.Torus(place.Axis({0, 0, 5}), 20, 4);
    const QEX_var<QEXTorus> ring =
        GeometryOf<QEXTorus>(OnlyFace(torus.Body.Get(), QEXGeometryKind::Torus).Get());
    double minor = 0;
    ASSERT_EQ(ring->GetAxis(axis), S_OK);
    ASSERT_EQ(ring->GetMajorRadius(radius), S_OK);
    ASSERT_EQ(ring->GetMinorRadius(minor), S_OK);
    EXPECT_NEAR(radius, 20.0, 1e-12);
    EXPECT_NEAR(minor, 4.0, 1e-12);
    EXPECT_TRUE(Near(axis.GetOrigin(), place.Point({0, 0, 5}), 1e-8));
    EXPECT_TRUE(Parallel(axis.GetThirdDirection(), z));
  }
}

// The distance from a point to a face of a body, through a body of that face alone.
double DistanceToFace(Container& ioContainer, QEXCell* iFace, const QEXMathPoint& iPoint) {
  // Distances are measured between bodies, so the face is first wrapped in one of its own. The
  // result is the distance to the bounded face, not to the endless surface under it.
  QEXListPtrQEXCell cells;
  cells.Append(iFace);
  QEXBody_var face;
  EXPECT_EQ(ioContainer->CreateBodyFromCells(cells, face.Out()), S_OK);
  return DistanceBetween(Vertex(ioContainer, iPoint).Get(), face.Get());
}

TEST_F(geometry, NormalsPointOutOfTheMaterialAtInteriorPointsOfTheirFaces) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    const QEXSolidModeler modeler(container.Factory.Get());
    const QEXMathVector z = place.Vector({0, 0, 1});
    const QEXMathLine holeAxis(place.Point({50, 30, 0}), z);
    const QEXSolid holed = HoledBlock(modeler, place);
    // Six faces of the block and one for the wall of the hole, which the cut leaves in one piece.
    ASSERT_EQ(CellsOf(holed.Body.Get(), 2).Size(), 7);
    for (const QEXCell_var& face : CellsOf(holed.Body.Get(), 2)) {
      QEXMathPoint point;
      const QEXMathDirection normal = NormalInside(face.Get(), &point);
      EXPECT_LT(DistanceToFace(container, face.Get(), point), 1e-6) << "the interior point lies on its face";
      // The middle of the top and bottom faces, at (50, 30), falls in the hole, so the middle of a
      // face's extent would not do as an interior point. The small allowance lets in points of the
      // wall, which lie at exactly 5.
      EXPECT_GT(holeAxis.DistanceTo(point), 5.0 - 1e-6) << "and out of the hole";
      if (KindOf(face.Get()) == QEXGeometryKind::Cylinder) {
        EXPECT_NEAR(holeAxis.DistanceTo(point), 5.0, 1e-6);
        // The material lies outside the wall's radius, so the outward normal points from the wall
        // to the axis: the projection on the axis minus the point.
        EXPECT_TRUE(Near(normal, QEXMathDirection(holeAxis.Project(point) - point), 1e-9))
            << "the wall of a hole faces its axis";
      } else {
        // The vector from the block's centre to the point, measured along the normal, is 50, 30 or
        // 10 depending on the face pair. The smallest is 10, so a bound of 9 passes all six, while
        // a flipped normal would give -10 or less.
        EXPECT_GT((point - place.Point({50, 30, 10})).Dot(normal), 9.0)
            << "a block's faces face away from it";
      }
    }

    const QEXSolid sphere = modeler.Sphere(place.Axis({1, 2, 3}), 7);
    QEXMathPoint point;
    // A sphere has a single face, so the first one is the whole surface.
    const QEXMathDirection normal = NormalInside(CellsOf(sphere.Body.Get(), 2)[1].Get(), &point);
    EXPECT_NEAR(point.DistanceTo(place.Point({1, 2, 3})), 7.0, 1e-9);
    EXPECT_TRUE(Near(normal, QEXMathDirection(point - place.Point({1, 2, 3})), 1e-9));
  }
}

TEST_F(geometry, ADiscHasTwoCircularEdgesAndClosedCellsHaveSeamVertices) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    const QEXSolidModeler modeler(container.Factory.Get());
    const QEXMathLine axis(place.Point({0, 0, 0}), place.Vector({0, 0, 1}));
    const QEXSolid cylinder = modeler.Cylinder(place.Axis(), 4, 10);
    QEXListPtrQEXCell discs = FacesOfKind(cylinder.Body.Get(), QEXGeometryKind::Plane);
    ASSERT_EQ(discs.Size(), 2);
    for (const QEXCell_var& disc : discs) {
      ASSERT_EQ(disc->GetDomainCount(), 1);
      QEXDomain_var wire;
      ASSERT_EQ(disc->GetDomain(1, wire.Out()), S_OK);
      EXPECT_EQ(wire->GetDimension(), 1);
      QEXListPtrQEXCell edges;
      ASSERT_EQ(wire->GetCells(edges), S_OK);
      ASSERT_EQ(edges.Size(), 2) << "a disc is bounded by two circular edges";
      for (const QEXCell_var& edge : edges) {
        double radius = 0;
        ASSERT_EQ(GeometryOf<QEXCircle>(edge.Get())->GetRadius(radius), S_OK);
        EXPECT_NEAR(radius, 4.0, 1e-12);
      }
    }

    // The side of the cylinder is closed: its seam reaches from one circle to the other, so that its
    // vertices span the height.
    const QEXCell_var side = OnlyFace(cylinder.Body.Get(), QEXGeometryKind::Cylinder);
    // The limits start the wrong way round, so that the first vertex replaces both of them.
    double lowest = QEXMathInfinite;
    double highest = -QEXMathInfinite;
    for (int position = 1; position <= side->GetDomainCount(); ++position) {
      QEXDomain_var domain;
      ASSERT_EQ(side->GetDomain(position, domain.Out()), S_OK);
      QEXListPtrQEXCell edges;
      domain->GetCells(edges);
      for (const QEXCell_var& edge : edges) {
        QEXVertex_var start;
        QEXVertex_var end;
        ASSERT_EQ(QEX_var<QEXEdge>(edge)->GetVertices(start.Out(), end.Out()), S_OK);
        // The line starts at the placement's origin and runs along its z, so the parameter of a
        // vertex is its height. A vertex shared by several edges is visited repeatedly, which does
        // not change the extremes.
        for (const QEXVertex_var& vertex : {start, end}) {
          QEXMathPoint point;
          vertex->GetPoint(point);
          lowest = std::min(lowest, axis.GetParameter(point));
          highest = std::max(highest, axis.GetParameter(point));
        }
      }
    }
    EXPECT_NEAR(lowest, 0.0, 1e-8);
    EXPECT_NEAR(highest, 10.0, 1e-8);
    EXPECT_EQ(FacesOfKind(cylinder.Body.Get(), QEXGeometryKind::Cylinder).Size(), 1);

    // A section across the cylinder runs round it, in arcs of its radius.
    const QEXBody_var section =
        Section(container, cylinder.Body.Get(), QEXMathPlane(axis.EvalPoint(5), axis.GetDirection()));
    for (const QEXCell_var& arc : CellsOf(section.Get(), 1)) {
      double radius = 0;
      ASSERT_EQ(GeometryOf<QEXCircle>(arc.Get())->GetRadius(radius), S_OK);
      EXPECT_NEAR(radius, 4.0, 1e-12);
    }
    // The lengths of the arcs are summed, so the result of about 25.133 does not depend on how
    // many arcs the section is divided into.
    EXPECT_NEAR(Measure(section.Get(), 1), QEX2PI * 4.0, 1e-9);

    // A full circle is a closed edge: its seam vertex starts and ends it.
    Computation computation;
    // The range starts at 1 rather than 0, to show that the seam follows the start of the range
    // and not the first given point. It should lie at (4 cos 1, 4 sin 1), about (2.161, 3.366).
    const QEXBody_var circle =
        Arc(container.Factory.Get(), computation.TopData, Vertex(container, place.Point({4, 0, 0})).Get(),
            Vertex(container, place.Point({0, 4, 0})).Get(), Vertex(container, place.Point({-4, 0, 0})).Get(),
            1.0, 1.0 + QEX2PI);
    ASSERT_TRUE(circle);
    QEXListPtrQEXCell closed = CellsOf(circle.Get(), 1);
    ASSERT_EQ(closed.Size(), 1);
    ASSERT_EQ(CellsOf(circle.Get(), 0).Size(), 1);
    QEXVertex_var start;
    QEXVertex_var end;
    ASSERT_EQ(QEX_var<QEXEdge>(closed[1])->GetVertices(start.Out(), end.Out()), S_OK);
    // Compares the objects, not just their positions: both ends are the one vertex counted above.
    EXPECT_TRUE(start == end);
    QEXMathPoint seam;
    start->GetPoint(seam);
    EXPECT_TRUE(Near(seam, place.Point({4.0 * std::cos(1.0), 4.0 * std::sin(1.0), 0}), 1e-9))
        << "at the start";
    double first = 0;
    double last = 0;
    QEX_var<QEXEdge>(closed[1])->GetLimits(first, last);
    EXPECT_NEAR(last - first, QEX2PI, 1e-12);
  }
}

TEST_F(geometry, CellsComeInAStableOrderAsTheSameObjects) {
  Container container;
  const QEXSolid block = QEXSolidModeler(container.Factory.Get()).Box(QEXMathAxis(), 10, 20, 30);
  QEXBody* body = block.Body.Get();
  EXPECT_EQ(CellsOf(body, 0).Size(), 8);
  EXPECT_EQ(CellsOf(body, 1).Size(), 12);
  EXPECT_EQ(CellsOf(body, 2).Size(), 6);
  ASSERT_EQ(CellsOf(body, 3).Size(), 1);
  // A dimension of -1 asks for cells of all dimensions: 8 + 12 + 6 + 1 = 27. They come in rising
  // dimension, so vertices take positions 1 to 8, edges 9 to 20, faces 21 to 26, and the volume is
  // 27.
  QEXListPtrQEXCell all = CellsOf(body, -1);
  ASSERT_EQ(all.Size(), 27);
  EXPECT_EQ(all[1]->GetDimension(), 0);
  EXPECT_EQ(all[27]->GetDimension(), 3);
  QEXListPtrQEXCell again = CellsOf(body, -1);
  // Two separate calls must give the same objects at the same positions, so a cell found by one
  // call can be compared with cells from another.
  for (int i = 1; i <= all.Size(); ++i) EXPECT_TRUE(all[i] == again[i]) << i;
  EXPECT_EQ(body->GetCells(4, all), E_FAIL);

  EXPECT_TRUE(all[13]->IsAKindOf("QEXCell"));
  EXPECT_TRUE(all[21]->IsA("QEXFace"));
  EXPECT_TRUE(QEX_var<QEXFace>(all[21]));
  // Converting to an interface that the cell does not have gives a null handle rather than an
  // error, so the conversion also serves as a type test.
  EXPECT_FALSE(QEX_var<QEXEdge>(all[21]));

  // Domains: the solid's volume; the volume's shell of six faces; a face's wire of four edges; an
  // edge's two vertices, which are its ends.
  ASSERT_EQ(body->GetDomainCount(), 1);
  QEXDomain_var domain;
  ASSERT_EQ(body->GetDomain(1, domain.Out()), S_OK);
  EXPECT_EQ(domain->GetDimension(), 3);
  // Positions run from 1 to the domain count, so with one domain position 2 is already out of
  // range.
  EXPECT_EQ(body->GetDomain(2, domain.Out()), E_INVALIDARG);
  const QEXCell_var volume = CellsOf(body, 3)[1];
  ASSERT_EQ(volume->GetDomain(1, domain.Out()), S_OK);
  QEXListPtrQEXCell faces;
  domain->GetCells(faces);
  EXPECT_EQ(faces.Size(), 6);
  const QEXCell_var face = CellsOf(body, 2)[1];
  ASSERT_EQ(face->GetDomain(1, domain.Out()), S_OK);
  QEXListPtrQEXCell edges;
  domain->GetCells(edges);
  ASSERT_EQ(edges.Size(), 4);
  // A position above 0 means the edge was found, so the edges reached through the face's wire are
  // those listed by the body.
  EXPECT_GT(CellsOf(body, 1).Locate(edges[1]), 0) << "the body's own edge objects";
  ASSERT_EQ(edges[1]->GetDomain(1, domain.Out()), S_OK);
  QEXListPtrQEXCell ends;
  domain->GetCells(ends);
  QEXVertex_var start;
  QEXVertex_var end;
  ASSERT_EQ(QEX_var<QEXEdge>(edges[1])->GetVertices(start.Out(), end.Out()), S_OK);
  ASSERT_EQ(ends.Size(), 2);
  // The order matters as well as the contents: the start vertex comes first among the cells of the
  // edge's domain.
  EXPECT_TRUE(ends[1] == start);
  EXPECT_TRUE(ends[2] == end);
  EXPECT_EQ(CellsOf(body, 0)[1]->GetDomainCount(), 0);
  EXPECT_FALSE(face->IsInfinite());
}

TEST_F(geometry, ClosingTheContainerRemovesWhatItHolds) {
  // Made directly instead of through the Container helper, because this test closes it halfway and
  // then goes on using the handles.
  auto* raw = QEXCreateCGMContainer(0.001);
  ASSERT_TRUE(raw);
  EXPECT_FALSE(QEXCreateCGMContainer(0.0));
  QEXGeoFactory_var container = QEXGeoFactory_var::Adopt(raw);
  QEXBody_var kept;
  ASSERT_EQ(container->CreateVertex({1, 2, 3}, kept.Out()), S_OK);
  const QEXCell_var vertex = CellsOf(kept.Get(), 0)[1];
  QEXPlane_var plane;
  ASSERT_EQ(container->CreatePlane(QEXMathPlane(), plane.Out()), S_OK);
  QEXBody_var removed;
  ASSERT_EQ(container->CreateVertex({4, 5, 6}, removed.Out()), S_OK);

  // The refusal leaves the body in place, since the removal right after it succeeds.
  EXPECT_EQ(container->Remove(removed.Get(), 0), E_INVALIDARG) << "no other mode of removal";
  EXPECT_EQ(container->Remove(removed.Get(), 1), S_OK);
  // A removed body's handle reports null but can still be called, as below: the dimension then
  // reads -1, and calls that return a code fail.
  EXPECT_TRUE(removed.IsNull());
  EXPECT_EQ(container->Remove(removed.Get()), E_FAIL) << "no longer held";
  EXPECT_EQ(container->Remove(vertex.Get()), E_FAIL) << "a cell belongs to its body, not to the container";
  EXPECT_EQ(removed->GetDimension(), -1);
  Container other;
  QEXBody_var foreign;
  ASSERT_EQ(other->CreateVertex({}, foreign.Out()), S_OK);
  // A container removes only bodies it holds itself. This one is still alive, but in the other
  // container.
  EXPECT_EQ(container->Remove(foreign.Get()), E_FAIL) << "another container's body";

  QEXCloseCGMContainer(container.Get());
  // Closing nothing is allowed and has no effect.
  QEXCloseCGMContainer(nullptr);
  // Closing reaches all three sorts of object at once: the body, the cell taken from it and the
  // plane made on its own.
  EXPECT_TRUE(kept.IsNull());
  EXPECT_TRUE(vertex.IsNull());
  EXPECT_TRUE(plane.IsNull());
  QEXListPtrQEXCell cells;
  EXPECT_EQ(kept->GetCells(0, cells), E_FAIL);
  QEXMathPoint point;
  EXPECT_EQ(vertex->GetPoint(point), E_FAIL);
  QEXMathPlane read;
  EXPECT_EQ(plane->GetPlane(read), E_FAIL);
  QEXBody_var late;
  // The handle outlives the closing, so the call is answered with a failure and the output stays
  // null.
  EXPECT_EQ(container->CreateVertex({}, late.Out()), E_FAIL) << "a closed container makes nothing";
  EXPECT_FALSE(late);
}

TEST_F(geometry, WiresPrismsAndCompoundsFromVertices) {
  Container container;
  QEXGeoFactory* const factory = container.Factory.Get();
  Computation computation;
  QEXTopData& topData = computation.TopData;
  const QEXBody_var a = Vertex(container, {0, 0, 0});
  const QEXBody_var b = Vertex(container, {10, 0, 0});
  const QEXBody_var segment = Segment(factory, topData, a.Get(), b.Get());
  ASSERT_TRUE(segment);
  EXPECT_EQ(segment->GetDimension(), 1);
  EXPECT_NEAR(Measure(segment.Get(), 1), 10.0, 1e-12);
  EXPECT_EQ(KindOf(CellsOf(segment.Get(), 1)[1].Get()), QEXGeometryKind::Line);

  // Three points of a circle of radius 10 about the origin: the arc starts at the first and turns
  // towards the second.
  const QEXBody_var x1 = Vertex(container, {10, 0, 0});
  const QEXBody_var x2 = Vertex(container, {0, 10, 0});
  const QEXBody_var x3 = Vertex(container, {-10, 0, 0});
  // The limits are angles measured from the first point: 1.5 pi is 270 degrees, and on a radius of
  // 10 the arc is 15 pi, about 47.12, long. The third point helps to define the circle but does
  // not end the arc.
  const QEXBody_var arc = Arc(factory, topData, x1.Get(), x2.Get(), x3.Get(), 0.0, 1.5 * QEXPI);
  ASSERT_TRUE(arc);
  EXPECT_NEAR(Measure(arc.Get(), 1), 15.0 * QEXPI, 1e-9);
  const QEXCell_var arcEdge = CellsOf(arc.Get(), 1)[1];
  QEXMathAxis axis;
  ASSERT_EQ(GeometryOf<QEXCircle>(arcEdge.Get())->GetAxis(axis), S_OK);
  EXPECT_TRUE(Near(axis.GetOrigin(), QEXMathPoint{0, 0, 0}, 1e-12));
  EXPECT_TRUE(Near(axis.GetFirstDirection(), QEXMathVector{1, 0, 0}, 1e-12));
  // The turn from (10, 0) towards (0, 10) is anticlockwise seen from +z, which makes +z the
  // circle's axis. From there 270 degrees end at (0, -10).
  EXPECT_TRUE(Near(axis.GetThirdDirection(), QEXMathVector{0, 0, 1}, 1e-12));
  QEXVertex_var start;
  QEXVertex_var end;
  ASSERT_EQ(QEX_var<QEXEdge>(arcEdge)->GetVertices(start.Out(), end.Out()), S_OK);
  QEXMathPoint point;
  end->GetPoint(point);
  EXPECT_TRUE(Near(point, QEXMathPoint{0, -10, 0}, 1e-9)) << "three quarters of a turn";
  const QEXBody_var circle = Arc(factory, topData, x1.Get(), x2.Get(), x3.Get(), 0.0, QEX2PI);
  ASSERT_TRUE(circle);

  // A prism of the segment is a face; of the full circle, the side of a cylinder, whose closed edges
  // are divided.
  const QEXBody_var strip =
      RunOperator(QEXCGMCreateTopPrism(factory, &topData, segment.Get(), {0, 0, 3}, 4, -1));
  ASSERT_TRUE(strip);
  EXPECT_NEAR(Measure(strip.Get(), 2), 50.0, 1e-9);
  QEXMathBox box;
  ASSERT_EQ(strip->GetBox(box), S_OK);
  EXPECT_NEAR(box.GetLow().Z, -1.0, 1e-9);
  EXPECT_NEAR(box.GetHigh().Z, 4.0, 1e-9);
  const QEXBody_var tube =
      RunOperator(QEXCGMCreateTopPrism(factory, &topData, circle.Get(), {0, 0, 1}, 0, 5));
  ASSERT_TRUE(tube);
  EXPECT_NEAR(Measure(tube.Get(), 2), QEX2PI * 10.0 * 5.0, 1e-9);
  EXPECT_EQ(CellsOf(tube.Get(), 1).Size(), 5) << "two circles of two halves, and the seam";
  const QEXBody_var block =
      RunOperator(QEXCGMCreateTopPrism(factory, &topData, strip.Get(), {0, 1, 0}, 0, 2));
  ASSERT_TRUE(block);
  // The strip of area 50 swept over 2 gives 100. In each case the prism's result is one dimension
  // above its profile.
  EXPECT_NEAR(Measure(block.Get(), 3), 100.0, 1e-9) << "a face sweeps a solid";

  // The spline passes through its vertices, and keeps a tangent it is given.
  const QEXBody_var c = Vertex(container, {20, 5, 0});
  QEXBody* const through[] = {a.Get(), b.Get(), c.Get()};
  // Three numbers per vertex, and the constraints say which of them apply: only the first vertex
  // is held to its tangent (0, 1, 0), and the zero vectors of the others are not used.
  const double tangents[] = {0, 1, 0, 0, 0, 0, 0, 0, 0};
  const int constraints[] = {1, 0, 0};
  const QEXBody_var spline = RunOperator(
      QEXCGMCreateTopStableSplineOperator(factory, &topData, 3, through, tangents, nullptr, constraints));
  ASSERT_TRUE(spline);
  for (QEXBody* vertex : through) EXPECT_LT(DistanceBetween(vertex, spline.Get()), 1e-7);
  const QEXCell_var curve = CellsOf(spline.Get(), 1)[1];
  double first = 0;
  double last = 0;
  QEX_var<QEXEdge>(curve)->GetLimits(first, last);
  QEXMathVector tangent;
  // The first limit is where the curve leaves the first vertex. The chord to the next vertex runs
  // along x, so a start along y shows that the given tangent took effect.
  ASSERT_EQ(QEX_var<QEXCurve>(GeometryOf<QEXCurve>(curve.Get()))->EvalTangent(first, tangent), S_OK);
  EXPECT_TRUE(Parallel(tangent, QEXMathVector{0, 1, 0}));
  // The sense is checked on its own: the curve has to leave along the tangent, not against it.
  EXPECT_GT(tangent.Y, 0.0);
  EXPECT_EQ(KindOf(curve.Get()), QEXGeometryKind::OtherCurve);

  // A compound shares its parts' cells; a body of cells too.
  QEXListPtrQEXBody parts;
  parts.Append(segment);
  parts.Append(strip);
  QEXBody_var compound;
  ASSERT_EQ(container->Assemble(parts, compound.Out()), S_OK);
  // With parts of different dimensions, the compound takes the highest: 2 for the strip over 1 for
  // the segment.
  EXPECT_EQ(compound->GetDimension(), 2);
  EXPECT_EQ(compound->GetDomainCount(), 2) << "the strip's face, and the segment's wire";
  // One edge plus four, and below two vertices plus four. The strip was swept from the segment but
  // has its own edges, at z = -1 and z = 4, so nothing is counted twice.
  EXPECT_EQ(CellsOf(compound.Get(), 1).Size(), 5) << "the segment, and the strip's edges";
  EXPECT_EQ(CellsOf(compound.Get(), 0).Size(), 6);
  QEXBody_var none;
  // An empty list is no error but makes nothing: a success code with a null body, as for a section
  // that misses.
  EXPECT_EQ(container->CreateBodyFromCells({}, none.Out()), S_FALSE);
  EXPECT_FALSE(none);
}

TEST_F(geometry, MeasuresBoxesDistancesAndProjections) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    const QEXSolidModeler modeler(container.Factory.Get());
    // Built at the default axes and then moved, so this also tests Transform. The expected values
    // stay those of the unmoved block: 18400 for the area and 720 for the edges.
    const QEXSolid block = modeler.Box(QEXMathAxis(), 100, 60, 20);
    QEXBody_var moved;
    ASSERT_EQ(container->Transform(block.Body.Get(), place.Motion, moved.Out()), S_OK);
    EXPECT_NEAR(Measure(moved.Get(), 3), 120000.0, 1e-6);
    EXPECT_NEAR(Measure(moved.Get(), 2), 2.0 * (100 * 60 + 100 * 20 + 60 * 20), 1e-6);
    EXPECT_NEAR(Measure(moved.Get(), 1), 4.0 * (100 + 60 + 20), 1e-9);
    QEXMathPoint centre;
    double radius = 0;
    ASSERT_EQ(moved->GetBoundingSphere(centre, radius), S_OK);
    for (const QEXCell_var& vertex : CellsOf(moved.Get(), 0)) {
      QEXMathPoint corner;
      vertex->GetPoint(corner);
      EXPECT_LE(corner.DistanceTo(centre), radius + 1e-9) << "the sphere holds the body";
    }

    // A point 7 above the top face's middle: its distance, the nearest point, its projections.
    const QEXBody_var above = Vertex(container, place.Point({50, 30, 27}));
    double distance = 0;
    QEXMathPoint nearest;
    QEXMathPoint onPoint;
    // The first point returned lies on the body that is asked, the second on the argument. The
    // vertex is at height 27 and the top face at 20, which gives 7.
    ASSERT_EQ(moved->GetDistance(above.Get(), distance, nearest, onPoint), S_OK);
    EXPECT_NEAR(distance, 7.0, 1e-8);
    EXPECT_TRUE(Near(nearest, place.Point({50, 30, 20}), 1e-7));
    const QEXSolid cylinder = modeler.Cylinder(place.Axis({0, 0, 0}), 5, 10);
    QEXSurface_var side;
    ASSERT_EQ(
        QEX_var<QEXFace>(OnlyFace(cylinder.Body.Get(), QEXGeometryKind::Cylinder))->GetSurface(side.Out()),
        S_OK);
    EXPECT_TRUE(side->IsAKindOf("QEXElement")) << "it inverts points itself";
    std::vector<QEXMathPoint2D> projections;
    // The point is 8 from the axis of a cylinder of radius 5, so its nearest foot is 3 away at (5,
    // 0, 3). The opposite side, at (-5, 0, 3), is 13 away, so the order of the results matters.
    ASSERT_EQ(side->Project(place.Point({8, 0, 3}), projections), S_OK);
    ASSERT_GE(projections.size(), 1u);
    QEXMathPoint foot;
    ASSERT_EQ(side->EvalPoint(projections.front(), foot), S_OK);
    EXPECT_TRUE(Near(foot, place.Point({5, 0, 3}), 1e-7)) << "nearest first";
    QEXMathBox2D parameters;
    // X is the angle round the axis and Y the height along it. Only the spans are compared, so the
    // ranges may start anywhere.
    ASSERT_EQ(side->GetParameterBox(parameters), S_OK);
    EXPECT_NEAR(parameters.GetHigh().X - parameters.GetLow().X, QEX2PI, 1e-12) << "the face's extent";
    EXPECT_NEAR(parameters.GetHigh().Y - parameters.GetLow().Y, 10.0, 1e-9);

    QEXPlane_var plane;
    const QEXMathPlane made(place.Point({1, 2, 3}), place.Vector({1, 0, 0}), place.Vector({0, 1, 0}));
    ASSERT_EQ(container->CreatePlane(made, plane.Out()), S_OK);
    QEXMathPlane read;
    ASSERT_EQ(plane->GetPlane(read), S_OK);
    // Compared without a tolerance: the plane must give back exactly the origin and direction it
    // was made from.
    EXPECT_EQ(read.GetOrigin(), made.GetOrigin());
    EXPECT_EQ(read.GetFirstDirection(), made.GetFirstDirection());
    QEXSurface_var surface(plane);
    ASSERT_EQ(surface->Project(place.Point({4, 6, 10}), projections), S_OK);
    // The vector still held the results for the cylinder, so a size of 1 also shows that Project
    // replaces the contents instead of adding to them.
    ASSERT_EQ(projections.size(), 1u);
    // From the origin (1, 2, 3) to (4, 6, 10) is (3, 4, 7): the first two are the parameters, and
    // 7 is the height above the plane, which the projection drops.
    EXPECT_TRUE(Near(projections[0], QEXMathPoint2D{3, 4}, 1e-8)) << "the plane's own parameters";
    ASSERT_EQ(surface->GetParameterBox(parameters), S_OK);
    // This plane carries no face that could limit it, so its extent is infinite, unlike that of
    // the cylinder's side above.
    EXPECT_EQ(parameters.GetHigh().X, QEXMathInfinite);
  }
}
}  // namespace
