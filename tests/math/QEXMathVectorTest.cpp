/*
 * Checks vectors and unit directions, angles and parallelism, the crossing of 2D lines, and boxes
 * in 2D and 3D. Much of it pins the edge cases that callers meet: the zero vector, nearly parallel
 * vectors, lines that coincide, and empty boxes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "QEXTestFixture.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathBox.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathExpect.h"

namespace {
using math = QEXTestFixture;

TEST_F(math, DirectionsFollowTheUnitRule) {
  struct Case {
    QEXMathVector given;
    QEXMathVector unit;
  };
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}},      // the zero vector
      {{0, 0, 2}, {0, 0, 1}},      //
      {{3, 4, 0}, {0.6, 0.8, 0}},  //
      {{-2, 0, 0}, {-1, 0, 0}},    //
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(QEXMathDirection(c.given), c.unit)) << Coordinates(c.given);
  struct Case2D {
    QEXMathVector2D given;
    QEXMathVector2D unit;
  };
  const Case2D cases2D[] = {{{0, 0}, {1, 0}}, {{0, 2}, {0, 1}}, {{3, -4}, {0.6, -0.8}}};
  for (const Case2D& c : cases2D)
    EXPECT_TRUE(Near(QEXMathDirection2D(c.given), c.unit)) << Coordinates(c.given);
  // A vector of squared length exactly 1 is taken as it is, bit for bit.
  const QEXMathVector unit{0.6, 0.8, 0.0};
  // The bit-for-bit comparison rests on this: the rounded squares of 0.6 and 0.8 must add up to
  // exactly 1.0, or the direction may be scaled and differ in its last bits.
  ASSERT_EQ(unit.SquareNorm(), 1.0);
  EXPECT_EQ(QEXMathDirection(unit), unit);
  EXPECT_EQ(-QEXMathDirection(unit), -unit);
}

TEST_F(math, AnglesAndParallelism) {
  struct Case {
    QEXMathVector first;
    QEXMathVector second;
    double angle;
    bool parallel;
  };
  const double pi = std::acos(-1.0);
  // The default tolerance of IsParallel has to lie between the last two small angles: 1e-6 counts
  // as a real angle, 1e-12 as parallel.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, pi / 2, false},    //
      {{1, 0, 0}, {1, 1, 0}, pi / 4, false},    //
      {{1, 0, 0}, {-2, 0, 0}, pi, true},        // opposite vectors are parallel
      {{0, 0, 0}, {0, 1, 0}, 0, true},          // so is the zero vector, to anything
      {{1, 0, 0}, {1, 1e-6, 0}, 1e-6, false},   // a micro-radian is no noise
      {{1, 0, 0}, {1, 1e-12, 0}, 1e-12, true},  //
      {{0, 0, 3}, {0, 4, 4}, pi / 4, false},    //
      {{1, 2, 3}, {-1, -2, -3}, pi, true},      //
  };
  for (const Case& c : cases) {
    // The limit is tight enough that the angle of 1e-12 must really be resolved. An arc cosine of
    // the dot product would fail here, since the cosine of so small an angle rounds to 1.
    EXPECT_NEAR(c.first.GetAngleTo(c.second), c.angle, 1e-15)
        << Coordinates(c.first) << Coordinates(c.second);
    EXPECT_EQ(c.first.IsParallel(c.second), c.parallel) << Coordinates(c.first) << Coordinates(c.second);
  }
  // Equal directions are exactly 0 apart, which callers test for.
  const QEXMathDirection oblique(1, 2, 3);
  EXPECT_EQ(oblique.GetAngleTo(QEXMathDirection(1, 2, 3)), 0.0);
  EXPECT_TRUE(QEXMathVector({1, 0, 0}).IsParallel({1, 0.05, 0}, 0.1)) << "a caller's own tolerance";
}

// The centre of the circle through three points, as the crossing of two perpendicular bisectors.
TEST_F(math, LinesIn2DCrossAtTheCircumcentre) {
  const QEXMathPoint2D q1{0, 0};
  const QEXMathPoint2D q2{4, 0};
  const QEXMathPoint2D q3{0, 3};
  // Each direction is the side turned by a quarter: the side (4, 0) gives (0, -4), and (-4, 3)
  // gives (-3, -4). The second bisector starts at (2, 1.5), which is already the centre.
  const QEXMathLine2D first(q1 + (q2 - q1) * 0.5, QEXMathVector2D{q2.Y - q1.Y, q1.X - q2.X});
  const QEXMathLine2D second(q2 + (q3 - q2) * 0.5, QEXMathVector2D{q2.Y - q3.Y, q3.X - q2.X});
  double parameter = 0;
  double otherParameter = 0;
  // The first parameter belongs to the line asked, the second to the line passed in, so each is
  // evaluated on its own line below.
  ASSERT_EQ(first.Intersect(second, parameter, otherParameter), QEXMathIntersection::Single);
  const QEXMathPoint2D centre = first.EvalPoint(parameter);
  EXPECT_TRUE(Near(centre, QEXMathPoint2D{2, 1.5})) << "a right triangle's hypotenuse is a diameter";
  EXPECT_TRUE(Near(second.EvalPoint(otherParameter), centre));
  EXPECT_DOUBLE_EQ(centre.DistanceTo(q1), 2.5);
  EXPECT_DOUBLE_EQ(QEXMathLine2D(q1, q2).DistanceTo(q3), 3.0);

  // Both lines run against the axis, so the answer must not depend on the sense of a direction.
  const QEXMathLine2D parallel(QEXMathPoint2D{0, 1}, QEXMathVector2D{-8, 0});
  const QEXMathLine2D same(QEXMathPoint2D{7, 0}, QEXMathVector2D{-1, 0});
  const QEXMathLine2D axis(q1, q2);
  EXPECT_EQ(axis.Intersect(parallel, parameter, otherParameter), QEXMathIntersection::Disjoint);
  EXPECT_EQ(axis.Intersect(same, parameter, otherParameter), QEXMathIntersection::Coincident);
}

TEST_F(math, BoxesHoldWhatIsAddedAndShareTheirCommonPart) {
  QEXMathBox box;
  EXPECT_TRUE(box.IsEmpty());
  // An empty box reports the origin as its corner, so only IsEmpty tells it from a box that really
  // lies there.
  EXPECT_EQ(box.GetLow(), QEXMathO);
  // The corners may come in any order, as each coordinate is sorted by itself: x from 3 and 1, y
  // from -1 and 4, z from 2 and 0.
  box = QEXMathBox({3, -1, 2}, {1, 4, 0});
  EXPECT_EQ(box.GetLow(), (QEXMathPoint{1, -1, 0}));
  EXPECT_EQ(box.GetHigh(), (QEXMathPoint{3, 4, 2}));
  box.Add(QEXMathPoint{5, 0, 1});
  box.Add(QEXMathBox());
  EXPECT_EQ(box.GetHigh(), (QEXMathPoint{5, 4, 2}));

  const QEXMathBox common = box.Intersection(QEXMathBox({4, 3, 1}, {9, 9, 9}));
  EXPECT_EQ(common.GetLow(), (QEXMathPoint{4, 3, 1}));
  EXPECT_EQ(common.GetHigh(), (QEXMathPoint{5, 4, 2}));
  // The y and z ranges overlap; x, 1 to 5 against 6 to 7, is enough to leave nothing in common.
  EXPECT_TRUE(box.Intersection(QEXMathBox({6, 0, 0}, {7, 1, 1})).IsEmpty());
  EXPECT_TRUE(box.Intersection(QEXMathBox()).IsEmpty());

  QEXMathBox2D flat;
  // The first box added to an empty one must count alone. If the origin were taken in as well, the
  // low corner would be (-1, 0).
  flat.Add(QEXMathBox2D({2, 5}, {-1, 1}));
  flat.Add(QEXMathPoint2D{0, 7});
  EXPECT_EQ(flat.GetLow(), (QEXMathPoint2D{-1, 1}));
  EXPECT_EQ(flat.GetHigh(), (QEXMathPoint2D{2, 7}));
  EXPECT_EQ(QEXMathBox2D().GetHigh(), (QEXMathPoint2D{0, 0}));
}
}  // namespace
