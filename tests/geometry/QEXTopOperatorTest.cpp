/*
 * Drives the topological operators directly: vertex, prism, spline, boundary and assembly. Each is
 * created from a factory and the computation's data, run, and then asked for its result body,
 * whose cells, measures and distances are checked. Bad input is refused at creation with an empty
 * operator, whereas a failure during the run is raised and has to be caught by a frame. Bodies
 * belong to the container they were made in, so a result can be lost by removing it or by closing
 * the container.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "QEXGeometryTesting.h"
#include "QEXTestFixture.h"
#include "geometry/QEX3DBoundingSphere.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXPoint.h"
#include "geometry/QEXSolidModeler.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathExpect.h"
#include "math/QEXMathLine.h"

namespace {
using geometry = QEXTestFixture;

// A vertex body made the way the library makes one: a cartesian point, then the vertex operator.
QEXBody_var VertexAt(Container& ioContainer, QEXTopData& iTopData, const QEXMathPoint& iPoint) {
  QEX_var<QEXPoint> point;
  EXPECT_EQ(ioContainer->CreateCartesianPoint(iPoint, point.Out()), S_OK);
  QEXBody_var vertex =
      RunOperator(QEXPGMCreateVertexOperator(ioContainer.Factory.Get(), &iTopData, point.Get()));
  // The point is only an input of the operator. The vertex body stays usable once the point is
  // gone, as the callers' distance checks show.
  EXPECT_EQ(ioContainer->Remove(point.Get()), S_OK);
  return vertex;
}

double DistanceBetween(QEXBody* iFirst, QEXBody* iSecond) {
  double distance = -1.0;
  QEXMathPoint nearest;
  QEXMathPoint otherNearest;
  EXPECT_EQ(iFirst->GetDistance(iSecond, distance, nearest, otherNearest), S_OK);
  return distance;
}

// A rectangle given by its corners and a position off its middle is the prism of the segment between
// the middles of its upper and lower edges, swept across from the left edge to the right one.
TEST_F(geometry, ARectangleIsTheSegmentOfItsMiddlesSweptAcross) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    Computation computation;
    const QEXMathPoint leftDown = place.Point({0, 0, 0});
    const QEXMathPoint leftUp = place.Point({0, 30, 0});
    const QEXMathPoint rightUp = place.Point({40, 30, 0});
    const QEXMathPoint rightDown = place.Point({40, 0, 0});
    const QEXMathPoint position = place.Point({31, 4, 0});
    auto middle = [](const QEXMathPoint& iFirst, const QEXMathPoint& iSecond) {
      return iFirst + (iSecond - iFirst) * 0.5;
    };
    const QEXMathPoint up = middle(rightUp, leftUp);
    const QEXMathPoint down = middle(rightDown, leftDown);
    const QEXMathPoint left = middle(leftUp, leftDown);
    const QEXMathPoint right = middle(rightUp, rightDown);
    // In the rectangle's own frame the vertical middle line is x = 20 and the horizontal one y =
    // 15. The position (31, 4) lands on (20, 4) and then on (20, 15), the centre, so any position
    // in the plane gives the same result.
    const QEXMathPoint onMiddles = QEXMathLine(up, down).Project(position);
    const QEXMathPoint centre = QEXMathLine(right, left).Project(onMiddles);

    const QEXBody_var upper = VertexAt(container, computation.TopData, up);
    const QEXBody_var lower = VertexAt(container, computation.TopData, down);
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->GetDimension(), 0);
    const QEXBody_var segment =
        Segment(container.Factory.Get(), computation.TopData, lower.Get(), upper.Get());
    ASSERT_TRUE(segment);
    // The segment stands at x = 20 and the two limits are signed distances from it along the
    // direction, here -20 and 20. The sweep therefore covers x from 0 to 40.
    const QEXBody_var face = RunOperator(QEXCGMCreateTopPrism(
        container.Factory.Get(), &computation.TopData, segment.Get(), QEXMathDirection(right - left),
        -left.DistanceTo(centre), centre.DistanceTo(right)));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetDimension(), 2);
    EXPECT_NEAR(Measure(face.Get(), 2), 40.0 * 30.0, 1e-6);
    // The area alone would also fit a rectangle that is shifted in its plane; a distance of zero
    // to each corner fixes its place.
    for (const QEXMathPoint& corner : {leftDown, leftUp, rightUp, rightDown})
      EXPECT_LT(DistanceBetween(VertexAt(container, computation.TopData, corner).Get(), face.Get()), 1e-6);

    QEXMathPoint sphereCentre;
    double radius = 0.0;
    // The sides 40 and 30 give a diagonal of 50, so no sphere around the face can have a radius
    // below 25.
    ASSERT_EQ(face->GetBoundingSphere(sphereCentre, radius), S_OK);
    const QEX3DBoundingSphere sphere(sphereCentre, radius);
    EXPECT_FALSE(sphere.IsEmpty());
    EXPECT_GE(sphere.GetRadius(), 25.0f) << "half the diagonal of the rectangle at least";
  }
}

// Follows one operator through creation, run, result and removal of the result, then a second one
// whose container closes between creation and run. GetResult answers for the present state, so a
// success can turn into a failure later.
TEST_F(geometry, AnOperatorGivesItsBodyOnlyOnceItHasRunAndWhileTheContainerHoldsIt) {
  Container container;
  Computation computation;
  const QEXBody_var start = VertexAt(container, computation.TopData, {0, 0, 0});
  const std::unique_ptr<QEXTopOperator> prism =
      QEXCGMCreateTopPrism(container.Factory.Get(), &computation.TopData, start.Get(), {0, 0, 1}, 0, 5);
  ASSERT_TRUE(prism);
  QEXBody_var edge;
  EXPECT_EQ(prism->GetResult(edge.Out()), E_FAIL) << "before the run";
  EXPECT_EQ(prism->GetResult(nullptr), E_INVALIDARG);
  // Run of the operator can throw; the frame turns a platform error into a return code, which lets
  // the test compare both outcomes in the same way.
  QEXXHContext frame("test");
  ASSERT_EQ(frame.Run([&] { prism->Run(); }), S_OK);
  ASSERT_EQ(prism->GetResult(edge.Out()), S_OK);
  EXPECT_NEAR(Measure(edge.Get(), 1), 5.0, 1e-12) << "a vertex sweeps an edge";
  // The operator does not keep the body alive: after this removal the same call that just
  // succeeded has nothing to give.
  ASSERT_EQ(container->Remove(edge.Get()), S_OK);
  EXPECT_EQ(prism->GetResult(edge.Out()), E_FAIL) << "the body left its container";

  // An operator whose container closed before it ran raises, and the frame ends the error.
  Container closing;
  const std::unique_ptr<QEXTopOperator> orphan =
      QEXCGMCreateTopPrism(closing.Factory.Get(), &computation.TopData, start.Get(), {0, 0, 1}, 0, 5);
  ASSERT_TRUE(orphan);
  // Closing comes after the creation on purpose, since the operator must exist to show that the
  // run itself notices the closed container. The start vertex lies in the other container, which
  // stays open.
  QEXCloseCGMContainer(closing.Factory.Get());
  EXPECT_EQ(frame.Run([&] { orphan->Run(); }), E_FAIL);
  // The earlier successful run on this frame added nothing to the count.
  EXPECT_EQ(frame.GetFlushedCount(), 1);
  QEXBody_var none;
  EXPECT_EQ(orphan->GetResult(none.Out()), E_FAIL);
}

TEST_F(geometry, ASplineImposesTangentsAndRefusesWhatItCannotImpose) {
  Container container;
  Computation computation;
  QEXTopData& topData = computation.TopData;
  QEXGeoFactory* const factory = container.Factory.Get();
  const QEXBody_var a = VertexAt(container, topData, {0, 0, 0});
  const QEXBody_var b = VertexAt(container, topData, {10, 0, 0});
  const QEXBody_var c = VertexAt(container, topData, {20, 5, 0});
  QEXBody* const through[] = {a.Get(), b.Get(), c.Get()};
  // Three numbers for each vertex, in the order of the vertices. The flags in lastOnly choose
  // which triples are imposed: only (1, 1, 0) at the third vertex is, so the zero vectors at the
  // first two do no harm.
  const double ends[] = {0, 0, 0, 0, 0, 0, 1, 1, 0};
  const int lastOnly[] = {0, 0, 1};
  const QEXBody_var spline = RunOperator(
      QEXCGMCreateTopStableSplineOperator(factory, &topData, 3, through, ends, nullptr, lastOnly));
  ASSERT_TRUE(spline);
  const QEXCell_var curve = CellsOf(spline.Get(), 1)[1];
  double first = 0.0;
  double last = 0.0;
  ASSERT_EQ(QEX_var<QEXEdge>(curve)->GetLimits(first, last), S_OK);
  QEXGeometry_var geometry;
  ASSERT_EQ(curve->GetGeometry(geometry.Out()), S_OK);
  QEXMathVector tangent;
  ASSERT_EQ(QEX_var<QEXCurve>(geometry)->EvalTangent(last, tangent), S_OK);
  // Only the direction is compared, because the length of the derivative depends on how the curve
  // is parametrised.
  EXPECT_TRUE(Near(QEXMathDirection(tangent), QEXMathDirection(1, 1, 0), 1e-9));
  QEXMathPoint end;
  ASSERT_EQ(QEX_var<QEXCurve>(geometry)->EvalPoint(last, end), S_OK);
  EXPECT_TRUE(Near(end, QEXMathPoint{20, 5, 0}, 1e-7));

  // This lies 0.0002 away from b, less than the modeler's resolution of 0.001, so the two count as
  // one place although their coordinates differ.
  const QEXBody_var again = VertexAt(container, topData, {10, 0, 0.0002});
  QEXBody* const twice[] = {a.Get(), b.Get(), again.Get()};
  QEXBody* const withNull[] = {a.Get(), nullptr, c.Get()};
  // The middle tangent is zero. That matters only to the case that sets the middle flag to 1 and
  // so asks for a tangent without a direction.
  const double flat[] = {1, 0, 0, 0, 0, 0, 1, 0, 0};
  const int curvature[] = {2, 0, 0};
  const int unknown[] = {0, 7, 0};
  const int tangentAtNothing[] = {0, 1, 0};
  const struct {
    const char* Case;
    QEXBody* const* Vertices;
    const double* Tangents;
    const int* Constraints;
  } kRefused[] = {
      {"a curvature", through, flat, curvature},
      {"an unknown constraint", through, flat, unknown},
      {"a tangent of no length", through, flat, tangentAtNothing},
      {"a tangent constraint without tangents", through, nullptr, lastOnly},
      {"one place twice in a row", twice, nullptr, nullptr},
      {"a null vertex", withNull, nullptr, nullptr},
  };
  // All of these are refused before any run: the creation itself returns an empty operator.
  for (const auto& refused : kRefused)
    EXPECT_FALSE(QEXCGMCreateTopStableSplineOperator(factory, &topData, 3, refused.Vertices, refused.Tangents,
                                                     nullptr, refused.Constraints))
        << refused.Case;
  EXPECT_FALSE(QEXCGMCreateTopStableSplineOperator(nullptr, &topData, 3, through, nullptr, nullptr, nullptr));
  EXPECT_FALSE(QEXCGMCreateTopStableSplineOperator(factory, &topData, 3, nullptr, nullptr, nullptr, nullptr));

  QEX_var<QEXPoint> point;
  ASSERT_EQ(container->CreateCartesianPoint({1, 2, 3}, point.Out()), S_OK);
  // The handle still refers to the point after this, so the creation below has to recognise a
  // removed object and not just a null pointer.
  ASSERT_EQ(container->Remove(point.Get()), S_OK);
  EXPECT_FALSE(QEXPGMCreateVertexOperator(factory, &topData, point.Get())) << "a removed point";
  EXPECT_FALSE(QEXPGMCreateVertexOperator(factory, &topData, nullptr));
}
}  // namespace

namespace {
// A three-quarter cylinder of its arc swept along the axis, outlined by its boundary and assembled with
// the arc that made it: the body that marks a thread.
TEST_F(geometry, ABoundaryOutlinesWhatItBoundsAndAnAssemblyJoinsBodies) {
  for (const Placement& place : Placements()) {
    SCOPED_TRACE(place.Name);
    Container container;
    Computation computation;
    QEXTopData& topData = computation.TopData;
    QEXGeoFactory* const factory = container.Factory.Get();
    const double radius = 4.0;
    const QEXBody_var x1 = VertexAt(container, topData, place.Point({radius, 0, 0}));
    const QEXBody_var x2 = VertexAt(container, topData, place.Point({0, radius, 0}));
    const QEXBody_var x3 = VertexAt(container, topData, place.Point({-radius, 0, 0}));
    // The three points fix the circle of radius 4 and the two angles cut it to three quarters, a
    // length of 1.5 x pi x 4, about 18.85.
    const QEXBody_var arc = Arc(factory, topData, x1.Get(), x2.Get(), x3.Get(), 0.0, 1.5 * QEXPI);
    ASSERT_TRUE(arc);
    const QEXMathDirection axis(place.Vector({0, 0, 1}));
    // Swept from -6 to 6, the arc itself ends up at mid-height of the 12 high side, apart from
    // both rims.
    const QEXBody_var side = RunOperator(QEXCGMCreateTopPrism(factory, &topData, arc.Get(), axis, -6, 6));
    ASSERT_TRUE(side);
    EXPECT_NEAR(Measure(side.Get(), 2), 1.5 * QEXPI * radius * 12.0, 1e-6);

    const QEXBody_var outline =
        RunOperator(QEXCGMCreateTopBoundary(factory, &topData, side.Get(), nullptr, nullptr, 0));
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->GetDimension(), 1);
    EXPECT_EQ(CellsOf(outline.Get(), 1).Size(), 4) << "two arcs and two segments";
    EXPECT_NEAR(Measure(outline.Get(), 1), 2.0 * 1.5 * QEXPI * radius + 2.0 * 12.0, 1e-6);

    QEXListPtrQEXBody parts;
    parts.Append(outline);
    parts.Append(arc);
    const QEXBody_var mark = RunOperator(QEXCGMCreateTopAssemble(factory, &topData, parts));
    ASSERT_TRUE(mark);
    // The arc ends on the middles of the two straight segments. Five edges, four of the outline
    // and one arc, show that assembling joins the bodies without splitting the segments where they
    // touch.
    EXPECT_EQ(CellsOf(mark.Get(), 1).Size(), 5);
    EXPECT_NEAR(Measure(mark.Get(), 1), 3.0 * 1.5 * QEXPI * radius + 2.0 * 12.0, 1e-6);

    // A whole tube is bounded by its two circles, its seam left out; a circle bounds nothing.
    const QEXBody_var circle = Arc(factory, topData, x1.Get(), x2.Get(), x3.Get(), 0.0, QEX2PI);
    const QEXBody_var tube = RunOperator(QEXCGMCreateTopPrism(factory, &topData, circle.Get(), axis, 0, 5));
    const QEXBody_var rims =
        RunOperator(QEXCGMCreateTopBoundary(factory, &topData, tube.Get(), nullptr, nullptr, 0));
    ASSERT_TRUE(rims);
    EXPECT_NEAR(Measure(rims.Get(), 1), 2.0 * QEX2PI * radius, 1e-6);
    // Unlike the refused inputs, a closed curve gets an operator that runs without an error. That
    // there is no boundary shows only in the result: no body, and S_FALSE in place of a failure
    // code.
    const std::unique_ptr<QEXTopOperator> ends =
        QEXCGMCreateTopBoundary(factory, &topData, circle.Get(), nullptr, nullptr, 0);
    ASSERT_TRUE(ends);
    EXPECT_FALSE(RunOperator(ends));
    QEXBody_var nothing;
    EXPECT_EQ(ends->GetResult(nothing.Out()), S_FALSE) << "an empty boundary";
  }
}

// The boundary has one dimension less than its body: a solid gives its skin and a segment its two
// end vertices. A vertex has nothing below it, so no operator is made for one.
TEST_F(geometry, BoundariesOfSolidsAndWiresAndWhatNoOperatorIsMadeFor) {
  Container container;
  Computation computation;
  QEXTopData& topData = computation.TopData;
  QEXGeoFactory* const factory = container.Factory.Get();
  const QEXSolid block = QEXSolidModeler(factory).Box(QEXMathAxis(), 10, 20, 30);
  const QEXBody_var skin =
      RunOperator(QEXCGMCreateTopBoundary(factory, &topData, block.Body.Get(), nullptr, nullptr, 0));
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->GetDimension(), 2);
  // The three pairs of faces measure 200, 600 and 300 each, which makes 2200.
  EXPECT_NEAR(Measure(skin.Get(), 2), 2.0 * (10 * 20 + 20 * 30 + 10 * 30), 1e-6);

  const QEXBody_var a = VertexAt(container, topData, {0, 0, 0});
  const QEXBody_var b = VertexAt(container, topData, {3, 4, 0});
  const QEXBody_var segment = Segment(factory, topData, a.Get(), b.Get());
  const QEXBody_var ends =
      RunOperator(QEXCGMCreateTopBoundary(factory, &topData, segment.Get(), nullptr, nullptr, 0));
  ASSERT_TRUE(ends);
  EXPECT_EQ(CellsOf(ends.Get(), 0).Size(), 2);
  EXPECT_NEAR(DistanceBetween(ends.Get(), b.Get()), 0.0, 1e-12);

  const QEXCell_var face = CellsOf(block.Body.Get(), 2)[1];
  EXPECT_FALSE(QEXCGMCreateTopBoundary(factory, &topData, a.Get(), nullptr, nullptr, 0)) << "a vertex";
  EXPECT_FALSE(QEXCGMCreateTopBoundary(factory, &topData, block.Body.Get(), nullptr, face.Get(), 0));
  EXPECT_FALSE(QEXCGMCreateTopBoundary(factory, &topData, block.Body.Get(), nullptr, nullptr, 1));
  EXPECT_FALSE(QEXCGMCreateTopBoundary(factory, &topData, nullptr, nullptr, nullptr, 0));
  EXPECT_FALSE(QEXCGMCreateTopAssemble(factory, &topData, QEXListPtrQEXBody()));
  QEXListPtrQEXBody withNull;
  // A list that holds only a null body is refused just like an empty one.
  withNull.Append(QEXBody_var());
  EXPECT_FALSE(QEXCGMCreateTopAssemble(factory, &topData, withNull));
}
}  // namespace
