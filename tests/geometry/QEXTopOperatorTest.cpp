#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "QEXGeometryTesting.h"
#include "QEXTestFixture.h"
#include "geometry/QEX3DBoundingSphere.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXPoint.h"
#include "geometry/QEXSolidModeler.h"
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
    const QEXMathPoint onMiddles = QEXMathLine(up, down).Project(position);
    const QEXMathPoint centre = QEXMathLine(right, left).Project(onMiddles);

    const QEXBody_var upper = VertexAt(container, computation.TopData, up);
    const QEXBody_var lower = VertexAt(container, computation.TopData, down);
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->GetDimension(), 0);
    const QEXBody_var segment =
        Segment(container.Factory.Get(), computation.TopData, lower.Get(), upper.Get());
    ASSERT_TRUE(segment);
    const QEXBody_var face = RunOperator(QEXCGMCreateTopPrism(
        container.Factory.Get(), &computation.TopData, segment.Get(), QEXMathDirection(right - left),
        -left.DistanceTo(centre), centre.DistanceTo(right)));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetDimension(), 2);
    EXPECT_NEAR(Measure(face.Get(), 2), 40.0 * 30.0, 1e-6);
    for (const QEXMathPoint& corner : {leftDown, leftUp, rightUp, rightDown})
      EXPECT_LT(DistanceBetween(VertexAt(container, computation.TopData, corner).Get(), face.Get()), 1e-6);

    QEXMathPoint sphereCentre;
    double radius = 0.0;
    ASSERT_EQ(face->GetBoundingSphere(sphereCentre, radius), S_OK);
    const QEX3DBoundingSphere sphere(sphereCentre, radius);
    EXPECT_FALSE(sphere.IsEmpty());
    EXPECT_GE(sphere.GetRadius(), 25.0f) << "half the diagonal of the rectangle at least";
  }
}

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
  QEXXHContext frame("test");
  ASSERT_EQ(frame.Run([&] { prism->Run(); }), S_OK);
  ASSERT_EQ(prism->GetResult(edge.Out()), S_OK);
  EXPECT_NEAR(Measure(edge.Get(), 1), 5.0, 1e-12) << "a vertex sweeps an edge";
  ASSERT_EQ(container->Remove(edge.Get()), S_OK);
  EXPECT_EQ(prism->GetResult(edge.Out()), E_FAIL) << "the body left its container";

  // An operator whose container closed before it ran raises, and the frame ends the error.
  Container closing;
  const std::unique_ptr<QEXTopOperator> orphan =
      QEXCGMCreateTopPrism(closing.Factory.Get(), &computation.TopData, start.Get(), {0, 0, 1}, 0, 5);
  ASSERT_TRUE(orphan);
  QEXCloseCGMContainer(closing.Factory.Get());
  EXPECT_EQ(frame.Run([&] { orphan->Run(); }), E_FAIL);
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
  EXPECT_TRUE(Near(QEXMathDirection(tangent), QEXMathDirection(1, 1, 0), 1e-9));
  QEXMathPoint end;
  ASSERT_EQ(QEX_var<QEXCurve>(geometry)->EvalPoint(last, end), S_OK);
  EXPECT_TRUE(Near(end, QEXMathPoint{20, 5, 0}, 1e-7));

  const QEXBody_var again = VertexAt(container, topData, {10, 0, 0.0002});
  QEXBody* const twice[] = {a.Get(), b.Get(), again.Get()};
  QEXBody* const withNull[] = {a.Get(), nullptr, c.Get()};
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
  for (const auto& refused : kRefused)
    EXPECT_FALSE(QEXCGMCreateTopStableSplineOperator(factory, &topData, 3, refused.Vertices, refused.Tangents,
                                                     nullptr, refused.Constraints))
        << refused.Case;
  EXPECT_FALSE(QEXCGMCreateTopStableSplineOperator(nullptr, &topData, 3, through, nullptr, nullptr, nullptr));
  EXPECT_FALSE(QEXCGMCreateTopStableSplineOperator(factory, &topData, 3, nullptr, nullptr, nullptr, nullptr));

  QEX_var<QEXPoint> point;
  ASSERT_EQ(container->CreateCartesianPoint({1, 2, 3}, point.Out()), S_OK);
  ASSERT_EQ(container->Remove(point.Get()), S_OK);
  EXPECT_FALSE(QEXPGMCreateVertexOperator(factory, &topData, point.Get())) << "a removed point";
  EXPECT_FALSE(QEXPGMCreateVertexOperator(factory, &topData, nullptr));
}
}  // namespace
