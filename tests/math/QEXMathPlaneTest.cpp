/*
 * Checks planes and lines against coordinates worked out by hand. It first covers how a plane
 * builds its frame from three points, from a normal or from two directions, then projection, and
 * then the meeting of plane with plane, plane with line and line with line. Most tests loop over a
 * table of cases, and the plane construction tests share one helper for the frame. Intersections
 * answer a code, and the computed line or parameters are compared only where that code is Single.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "QEXTestFixture.h"
#include "math/QEXMathExpect.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"

namespace {
using math = QEXTestFixture;

// Two unit directions at right angles whose cross product is the normal make the frame orthonormal
// and right-handed, which also fixes the normal's length at 1. The tolerance of 1e-15 leaves room
// for a few rounding steps only.
void ExpectRightHandedFrame(const QEXMathPlane& iPlane) {
  EXPECT_NEAR(iPlane.GetFirstDirection().Norm(), 1.0, 1e-15);
  EXPECT_NEAR(iPlane.GetSecondDirection().Norm(), 1.0, 1e-15);
  EXPECT_NEAR(iPlane.GetFirstDirection().Dot(iPlane.GetSecondDirection()), 0.0, 1e-15);
  EXPECT_TRUE(Near(iPlane.GetFirstDirection().Cross(iPlane.GetSecondDirection()), iPlane.GetNormal(), 1e-15));
}

TEST_F(math, PlaneThroughThreePointsHasTheRightHandedNormal) {
  struct Case {
    QEXMathPoint origin, first, second;
    QEXMathVector normal;
  };
  const double third = 1.0 / std::sqrt(3.0);
  // The normal is (first - origin) x (second - origin), normalised. Third row: (-1, 1, 0) x (-1,
  // 0, 1) = (1, 1, 1), so each coordinate is 1/sqrt(3). Last row: (2, 0, 0) x (4, 0, -1) = (0, 2,
  // 0), which gives (0, 1, 0).
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  // the other way round
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {third, third, third}},
      {{5, 5, 5}, {7, 5, 5}, {9, 5, 4}, {0, 1, 0}},  // the third point need not be square to the first
  };
  for (const Case& c : cases) {
    QEXMathPlane plane;
    ASSERT_EQ(plane.Set(c.origin, c.first, c.second), S_OK);
    EXPECT_TRUE(Near(plane.GetNormal(), c.normal, 1e-15));
    // Compared exactly, because the origin is the given point itself and no computed value.
    EXPECT_EQ(plane.GetOrigin(), c.origin);
    EXPECT_TRUE(Near(plane.GetFirstDirection(), QEXMathDirection(c.first - c.origin), 1e-15));
    double u = 0;
    double v = 0;
    plane.GetParameters(c.second, u, v);
    // In the last row the second direction is (0, 0, -1), so the third point has u = 4 and v = 1.
    // Evaluating (u, v) must then lead back to that point, which holds only if it lies in the
    // plane.
    EXPECT_GT(v, 0.0) << "the third point lies on the second direction's side";
    EXPECT_TRUE(Near(plane.EvalPoint(u, v), c.second));
    ExpectRightHandedFrame(plane);
  }

  // Neither the origin nor the normal is that of a default plane, so a failing Set that wrote part
  // of its result or reset the plane would show in the comparisons below.
  const QEXMathPlane before({1, 2, 3}, QEXMathVector{0, 1, 0});
  QEXMathPlane plane = before;
  EXPECT_EQ(plane.Set({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), E_FAIL) << "collinear points";
  EXPECT_EQ(plane.Set({0, 0, 0}, {0, 0, 0}, {0, 1, 0}), E_FAIL) << "two equal points";
  // The third point is 1e-7 off the line through the other two. The cross product is small but not
  // zero, so a test for exact zero would let this case through.
  EXPECT_EQ(plane.Set({0, 0, 0}, {10, 0, 0}, {20, 1e-7, 0}), E_FAIL)
      << "within the length tolerance of one line";
  EXPECT_EQ(plane.GetOrigin(), before.GetOrigin());
  EXPECT_EQ(plane.GetFirstDirection(), before.GetFirstDirection());
  EXPECT_EQ(plane.GetNormal(), before.GetNormal());
}

TEST_F(math, PlaneDirectionsFromANormalAreDeterministic) {
  struct Case {
    QEXMathVector normal;
    QEXMathVector first, second;
  };
  const double root2 = std::sqrt(2.0);
  const double root13 = std::sqrt(13.0);
  const double root182 = std::sqrt(182.0);
  // The expected first direction is the X axis projected into the plane, or Y when the normal runs
  // along X. For (1, 2, 3), X minus its part along the normal is (13, -2, -3) / 14, of length
  // sqrt(182) / 14. The second direction is normal x first: (0, 42, -28), which normalises to (0,
  // 3, -2) / sqrt(13).
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, -4}, {1, 0, 0}, {0, -1, 0}},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}},  // a zero normal is (1, 0, 0)
      {{1, 2, 3}, {13 / root182, -2 / root182, -3 / root182}, {0, 3 / root13, -2 / root13}},
      {{1, 1, 1}, {2 / std::sqrt(6.0), -1 / std::sqrt(6.0), -1 / std::sqrt(6.0)}, {0, 1 / root2, -1 / root2}},
      // Noise on an axis-aligned normal does not turn the directions, nor on a normal at 45 degrees
      // between two axes (a chamfer).
      {{1e-12, -1e-12, 1}, {1, 0, 0}, {0, 1, 0}},
      {{-1e-12, 1e-12, 1}, {1, 0, 0}, {0, 1, 0}},
      {{1, 1, 0}, {1 / root2, -1 / root2, 0}, {0, 0, -1}},
      {{1, 1 + 1e-12, 0}, {1 / root2, -1 / root2, 0}, {0, 0, -1}},
      {{1 + 1e-12, 1, 0}, {1 / root2, -1 / root2, 0}, {0, 0, -1}},
      {{1, 0, 1}, {1 / root2, 0, -1 / root2}, {0, 1, 0}},
      {{1 + 1e-12, 0, 1}, {1 / root2, 0, -1 / root2}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    const QEXMathPlane plane({1, 2, 3}, c.normal);
    // The directions get 1e-11 because the noisy rows expect the clean result although their
    // normals are off by 1e-12. The normal is compared with the noisy input itself, so it can be
    // held to 1e-15.
    EXPECT_TRUE(Near(plane.GetFirstDirection(), c.first, 1e-11)) << Coordinates(c.normal);
    EXPECT_TRUE(Near(plane.GetSecondDirection(), c.second, 1e-11)) << Coordinates(c.normal);
    EXPECT_TRUE(Near(plane.GetNormal(), QEXMathDirection(c.normal), 1e-15)) << Coordinates(c.normal);
    ExpectRightHandedFrame(plane);
  }
}

TEST_F(math, PlaneDirectionsAreMadeOrthonormal) {
  // The first direction is kept and only normalised. The second loses its part along the first:
  // (1, 1, 0) - (1, 0, 0) = (0, 1, 0).
  const QEXMathPlane spanned({0, 0, 0}, QEXMathVector{2, 0, 0}, QEXMathVector{1, 1, 0});
  EXPECT_TRUE(Near(spanned.GetSecondDirection(), QEXMathVector{0, 1, 0}));
  EXPECT_TRUE(Near(spanned.GetNormal(), QEXMathVector{0, 0, 1}));
  // A second direction parallel to the first, or zero, falls back on the rule of the normal.
  for (const QEXMathVector& second : {QEXMathVector{-3, 0, 0}, QEXMathVector{0, 0, 0}}) {
    const QEXMathPlane degenerate({0, 0, 0}, QEXMathVector{1, 0, 0}, second);
    // The same (0, 1, 0) that the table of the previous test expects as first direction for the
    // normal (1, 0, 0).
    EXPECT_TRUE(Near(degenerate.GetSecondDirection(), QEXMathVector{0, 1, 0}));
    ExpectRightHandedFrame(degenerate);
  }
  const QEXMathPlane plane;
  EXPECT_TRUE(Near(plane.GetNormal(), QEXMathVector{0, 0, 1}));
  EXPECT_EQ(plane.GetOrigin(), QEXMathO);
}

TEST_F(math, ProjectionOntoAnObliquePlane) {
  const QEXMathPlane plane({1, 0, 0}, QEXMathVector{1, 1, 1});
  const QEXMathPoint point{3, 0, 0};
  // The point is (2, 0, 0) from the plane's origin, hence 2/sqrt(3) along the unit normal. Taking
  // off 2/3 * (1, 1, 1) leaves (7/3, -2/3, -2/3).
  const QEXMathPoint foot = plane.Project(point);
  EXPECT_TRUE(Near(foot, QEXMathPoint{7.0 / 3, -2.0 / 3, -2.0 / 3}));
  EXPECT_NEAR(plane.DistanceTo(point), 2 / std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(plane.DistanceTo(foot), 0.0, 1e-15);
  EXPECT_TRUE((point - foot).IsParallel(plane.GetNormal()));
  double u = 0;
  double v = 0;
  // The parameters of a point off the plane are those of its foot, so evaluating them gives the
  // projection and not the point.
  plane.GetParameters(point, u, v);
  EXPECT_TRUE(Near(plane.EvalPoint(u, v), foot, 1e-15));
}

TEST_F(math, PlaneAgainstPlaneCodes) {
  struct Case {
    const char* what;
    QEXMathPlane first, second;
    QEXMathIntersection code;
    QEXMathPoint lineOrigin;
    QEXMathVector lineDirection;
  };
  const QEXMathPlane ground;
  // The line runs along first normal x second normal, so swapping the planes reverses it, as the
  // last two rows show: (0, 0, 1) x (1, 0, 1) = (0, 1, 0). In the square row the second plane's
  // origin (2, 9, 9) does not carry over: the line is expected to start at (2, 0, 0).
  const Case cases[] = {
      {"parallel",
       ground,
       QEXMathPlane({7, 1, 5}, QEXMathVector{0, 0, 2}),
       QEXMathIntersection::Disjoint,
       {},
       {}},
      {"opposite",
       ground,
       QEXMathPlane({0, 0, -5}, QEXMathVector{0, 0, -1}),
       QEXMathIntersection::Disjoint,
       {},
       {}},
      {"coincident",
       ground,
       QEXMathPlane({3, 4, 0}, QEXMathVector{0, 0, -1}),
       QEXMathIntersection::Coincident,
       {},
       {}},
      {"within the tolerance",
       ground,
       QEXMathPlane({3, 4, 1e-9}, QEXMathVector{0, 0, 1}),
       QEXMathIntersection::Coincident,
       {},
       {}},
      {"square",
       ground,
       QEXMathPlane({2, 9, 9}, QEXMathVector{1, 0, 0}),
       QEXMathIntersection::Single,
       {2, 0, 0},
       {0, 1, 0}},
      {"oblique",
       QEXMathPlane({0, 0, 1}, QEXMathVector{0, 0, 1}),
       QEXMathPlane({0, 0, 0}, QEXMathVector{1, 0, 1}),
       QEXMathIntersection::Single,
       {-1, 0, 1},
       {0, 1, 0}},
      {"reversed",
       QEXMathPlane({0, 0, 0}, QEXMathVector{1, 0, 1}),
       QEXMathPlane({0, 0, 1}, QEXMathVector{0, 0, 1}),
       QEXMathIntersection::Single,
       {-1, 0, 1},
       {0, -1, 0}},
  };
  for (const Case& c : cases) {
    QEXMathLine line;
    ASSERT_EQ(c.first.Intersect(c.second, line), c.code) << c.what;
    // The other codes have no line to compare; their rows leave its origin and direction empty.
    if (c.code != QEXMathIntersection::Single) continue;
    EXPECT_TRUE(Near(line.GetOrigin(), c.lineOrigin, 1e-15)) << c.what;
    EXPECT_TRUE(Near(line.GetDirection(), c.lineDirection, 1e-15)) << c.what;
    // Two points far apart on the line must lie in both planes. Any error in the direction grows
    // with the parameter, hence the looser 1e-12.
    for (const QEXMathPlane& plane : {c.first, c.second}) {
      EXPECT_NEAR(plane.DistanceTo(line.EvalPoint(-50)), 0.0, 1e-12) << c.what;
      EXPECT_NEAR(plane.DistanceTo(line.EvalPoint(50)), 0.0, 1e-12) << c.what;
    }
  }
}

TEST_F(math, PlaneAgainstLineCodes) {
  struct Case {
    const char* what;
    QEXMathLine line;
    double tolerance;
    QEXMathIntersection code;
    double parameter, u, v;
  };
  const double root2 = std::sqrt(2.0);
  // The parameter is a length, since the line's direction is normalised. In the oblique row, going
  // down by 3 along (0, 1, -1) / sqrt(2) takes 3 * sqrt(2) and ends at (0, 3, 0), so u = 0 and v =
  // 3. A negative parameter is still a Single: the line has no start. The tolerance separates
  // Coincident from Disjoint for a parallel line: 1e-4 away is within 1e-3, 1e-2 is not.
  const Case cases[] = {
      {"square", QEXMathLine({1, 2, 5}, QEXMathVector{0, 0, -1}), 1e-3, QEXMathIntersection::Single, 5, 1, 2},
      {"oblique", QEXMathLine({0, 0, 3}, QEXMathVector{0, 1, -1}), 1e-3, QEXMathIntersection::Single,
       3 * root2, 0, 3},
      {"behind its origin", QEXMathLine({0, 0, 3}, QEXMathVector{1, 0, 1}), 1e-3, QEXMathIntersection::Single,
       -3 * root2, -3, 0},
      {"parallel", QEXMathLine({0, 0, 1}, QEXMathVector{1, 1, 0}), 1e-3, QEXMathIntersection::Disjoint, 0, 0,
       0},
      {"in the plane", QEXMathLine({4, 4, 0}, QEXMathVector{1, 1, 0}), 1e-3, QEXMathIntersection::Coincident,
       0, 0, 0},
      {"within the tolerance", QEXMathLine({4, 4, 1e-4}, QEXMathVector{1, 0, 0}), 1e-3,
       QEXMathIntersection::Coincident, 0, 0, 0},
      {"beyond the tolerance", QEXMathLine({4, 4, 1e-2}, QEXMathVector{1, 0, 0}), 1e-3,
       QEXMathIntersection::Disjoint, 0, 0, 0},
  };
  const QEXMathPlane ground;
  for (const Case& c : cases) {
    // No row expects 99, so an output left alone can be told from one that was written.
    double parameter = 99;
    double u = 99;
    double v = 99;
    ASSERT_EQ(ground.Intersect(c.line, parameter, u, v, c.tolerance), c.code) << c.what;
    if (c.code != QEXMathIntersection::Single) {
      EXPECT_EQ(parameter, 99) << c.what << ": written for Single only";
      continue;
    }
    EXPECT_NEAR(parameter, c.parameter, 1e-14) << c.what;
    EXPECT_NEAR(u, c.u, 1e-14) << c.what;
    EXPECT_NEAR(v, c.v, 1e-14) << c.what;
  }
}

TEST_F(math, LineAgainstLine) {
  struct Case {
    const char* what;
    QEXMathLine other;
    double distance;
    QEXMathLineDiagnostic diagnostic;
    double parameter, otherParameter;
  };
  const QEXMathLine axis({0, 0, 0}, QEXMathPoint{1, 0, 0});
  // Both parameters are lengths from each line's own origin. In the second row the nearest point
  // is (5, 0, 3), which is -7 from (5, 7, 3), not -3.5, because (0, 2, 0) is normalised. Parallel
  // lines have no unique nearest pair: the rows expect 0 on the axis and, on the other line, the
  // foot of the axis origin, such as 6 back from (6, 2, 0).
  const Case cases[] = {
      {"skew", QEXMathLine({0, 0, 3}, QEXMathVector{0, 1, 0}), 3, QEXMathLineDiagnostic::NotParallel, 0, 0},
      {"skew, apart from the origins", QEXMathLine({5, 7, 3}, QEXMathVector{0, 2, 0}), 3,
       QEXMathLineDiagnostic::NotParallel, 5, -7},
      {"crossing", QEXMathLine({3, -1, 0}, QEXMathVector{0, 1, 0}), 0, QEXMathLineDiagnostic::NotParallel, 3,
       1},
      {"parallel", QEXMathLine({6, 2, 0}, QEXMathVector{-1, 0, 0}), 2, QEXMathLineDiagnostic::Parallel, 0, 6},
      {"coincident", QEXMathLine({4, 0, 0}, QEXMathVector{-2, 0, 0}), 0, QEXMathLineDiagnostic::Coincident, 0,
       4},
  };
  for (const Case& c : cases) {
    double parameter = 0;
    double otherParameter = 0;
    QEXMathLineDiagnostic diagnostic{};
    EXPECT_NEAR(axis.DistanceTo(c.other, parameter, otherParameter, diagnostic), c.distance, 1e-14) << c.what;
    EXPECT_EQ(diagnostic, c.diagnostic) << c.what;
    EXPECT_NEAR(parameter, c.parameter, 1e-14) << c.what;
    EXPECT_NEAR(otherParameter, c.otherParameter, 1e-14) << c.what;
  }

  double parameter = 0;
  double otherParameter = 0;
  const QEXMathLine crossing({3, -1, 0}, QEXMathVector{0, 1, 0});
  EXPECT_EQ(axis.Intersect(crossing, 0.01, parameter, otherParameter, -1e12, 1e12),
            QEXMathIntersection::Single);
  EXPECT_DOUBLE_EQ(parameter, 3);
  EXPECT_DOUBLE_EQ(otherParameter, 1);
  // The lines meet at 3 along the axis, outside -1 to 1, although the other parameter of 1 is not
  // beyond it.
  EXPECT_EQ(axis.Intersect(crossing, 0.01, parameter, otherParameter, -1, 1), QEXMathIntersection::Disjoint)
      << "the meeting point lies beyond the bounds";
  // These lines pass each other at a distance of 0.005 and never touch, so the tolerance alone
  // decides: 0.01 makes it a Single, 0.001 a Disjoint.
  const QEXMathLine nearlyCrossing({3, -1, 0.005}, QEXMathVector{0, 1, 0});
  EXPECT_EQ(axis.Intersect(nearlyCrossing, 0.01, parameter, otherParameter), QEXMathIntersection::Single);
  EXPECT_EQ(axis.Intersect(nearlyCrossing, 0.001, parameter, otherParameter), QEXMathIntersection::Disjoint);
  // Indices 3 and 4 are the parallel and the coincident row; a row inserted before them in the
  // table would shift both.
  EXPECT_EQ(axis.Intersect(cases[3].other, 0.01, parameter, otherParameter), QEXMathIntersection::Disjoint);
  EXPECT_EQ(axis.Intersect(cases[4].other, 0.01, parameter, otherParameter), QEXMathIntersection::Coincident);

  EXPECT_TRUE(Near(axis.Project({3, 4, 0}), QEXMathPoint{3, 0, 0}));
  EXPECT_DOUBLE_EQ(axis.DistanceTo(QEXMathPoint{3, 4, 0}), 4);
  EXPECT_TRUE(Near(QEXMathLine({1, 1, 1}, QEXMathPoint{1, 1, 1}).GetDirection(), QEXMathVector{1, 0, 0}))
      << "a line through one point twice runs along (1, 0, 0)";
}
}  // namespace
