/*
 * Checks affine transformations against images worked out by hand: turns, shifts, mirrors and
 * changes of axis system, applied to points, vectors, lines, planes and axis systems. Each test
 * builds its own transformations, and products that must cancel out go through IsIdentity. Where
 * rounding can enter, results are compared within a tolerance; exact equality is used on small
 * whole numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "QEXTestFixture.h"
#include "math/QEXMathExpect.h"
#include "math/QEXMathTransformation.h"

namespace {
using math = QEXTestFixture;

::testing::AssertionResult IsIdentity(const QEXMathTransformation& iTransformation) {
  // The matrix comes first, row by row, then the vector, so the ones sit at indices 0, 4 and 8.
  const std::array<double, 12> identity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  const std::array<double, 12> coefficients = iTransformation.GetCoef();
  for (std::size_t i = 0; i < coefficients.size(); ++i)
    if (std::abs(coefficients[i] - identity[i]) > 1e-12)
      return ::testing::AssertionFailure() << "coefficient " << i + 1 << " is " << coefficients[i];
  return ::testing::AssertionSuccess();
}

TEST_F(math, RotationsAreRightHanded) {
  struct Case {
    double degrees;
    QEXMathLine axis;
    QEXMathPoint point, image;
  };
  const QEXMathLine zAxis({0, 0, 0}, QEXMathVector{0, 0, 1});
  // Seen from the axis through (1, 1, 0), the point (2, 1, 0) lies at (1, 0, 0); a quarter turn
  // makes that (0, 1, 0), hence the image (1, 2, 0). The turn of 120 degrees about (1, 1, 1)
  // carries x to y, and its axis is given with a length other than 1.
  const Case cases[] = {
      {90, zAxis, {1, 0, 0}, {0, 1, 0}},
      {90, QEXMathLine({0, 0, 0}, QEXMathVector{1, 0, 0}), {0, 1, 0}, {0, 0, 1}},
      {90, QEXMathLine({0, 0, 0}, QEXMathVector{0, 1, 0}), {0, 0, 1}, {1, 0, 0}},
      {-90, zAxis, {1, 0, 0}, {0, -1, 0}},
      {90, QEXMathLine({0, 0, 0}, QEXMathVector{0, 0, -1}), {1, 0, 0}, {0, -1, 0}},  // the line turned round
      {90,
       QEXMathLine({1, 1, 0}, QEXMathVector{0, 0, 1}),
       {2, 1, 0},
       {1, 2, 0}},  // about a line off the origin
      {180, QEXMathLine({1, 1, 0}, QEXMathVector{0, 0, 1}), {2, 1, 7}, {0, 1, 7}},
      {120, QEXMathLine({0, 0, 0}, QEXMathVector{1, 1, 1}), {1, 0, 0}, {0, 1, 0}},
      {30, zAxis, {0, 0, 5}, {0, 0, 5}},  // points of the line stay
  };
  for (const Case& c : cases) {
    const QEXMathTransformation rotation(c.degrees * QEXDegreeToRadian, c.axis);
    EXPECT_TRUE(Near(rotation * c.point, c.image, 1e-14))
        << c.degrees << " about " << Coordinates(c.axis.GetDirection());
    // One point's image cannot tell a turn from a mirror or a stretch elsewhere; a determinant of
    // 1 rules out a mirror, which has -1, and a change of volume.
    EXPECT_NEAR(rotation.GetMatrix().Determinant(), 1.0, 1e-14);
  }
  // Vectors turn without the translation that a line off the origin brings.
  const QEXMathTransformation offAxis(QEXPI / 2, QEXMathLine({1, 1, 0}, QEXMathVector{0, 0, 1}));
  // Taken as a point, (1, 0, 0) would land on (2, 1, 0): the turned vector (0, 1, 0) plus the
  // translation (2, 0, 0).
  EXPECT_TRUE(Near(offAxis * QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0}, 1e-15));
}

TEST_F(math, InverseComposedWithTheTransformationIsIdentity) {
  // The right factor stretches and shears, so transposing the matrix, which is enough for a pure
  // rotation, would not invert this product.
  const QEXMathTransformation general =
      QEXMathTransformation(0.7, QEXMathLine({1, 2, 3}, QEXMathVector{1, -2, 0.5})) *
      QEXMathTransformation(std::array<double, 12>{2, 0.3, 0, 0, 1, 0, 0.1, 0, 0.5, 4, -5, 6});
  QEXMathTransformation inverse;
  ASSERT_EQ(general.GetInverse(inverse), S_OK);
  EXPECT_TRUE(IsIdentity(inverse * general));
  EXPECT_TRUE(IsIdentity(general * inverse));
  const QEXMathPoint point{-3, 8, 1.5};
  EXPECT_TRUE(Near(inverse * (general * point), point, 1e-12));

  // A matrix that flattens space onto a plane has no inverse; the output is left alone.
  const QEXMathTransformation flattening(QEXMath3x3Matrix({1, 0, 0}, {0, 1, 0}, {1, 1, 0}), {1, 2, 3});
  // The third column above is the sum of the first two, so the determinant is 0. The output starts
  // as a translation, not as the identity, so that a reset to the identity would show as a change.
  const QEXMathTransformation translation(QEXMathVector{1, 2, 3});
  QEXMathTransformation untouched = translation;
  EXPECT_EQ(flattening.GetInverse(untouched), E_FAIL);
  EXPECT_EQ(untouched.GetCoef(), translation.GetCoef());
}

TEST_F(math, CoefficientsAreTheMatrixRowByRowThenTheVector) {
  const std::array<double, 12> coefficients{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13};
  // A matrix built from vectors takes them as its columns.
  const QEXMath3x3Matrix matrix({1, 4, 7}, {2, 5, 8}, {3, 6, 10});
  EXPECT_TRUE(Near(matrix * QEXMathVector{1, 0, 0}, QEXMathVector{1, 4, 7}));
  // Indices count from 1, row before column: (1, 3) is the top of the third column, while (3, 1)
  // would be 7.
  EXPECT_EQ(matrix(1, 3), 3);
  const QEXMathTransformation transformation(matrix, {11, 12, 13});
  EXPECT_EQ(transformation.GetCoef(), coefficients);
  const QEXMathTransformation read(coefficients);
  EXPECT_EQ(read.GetMatrix(), matrix);
  EXPECT_EQ(read.GetVector(), (QEXMathVector{11, 12, 13}));
  // The first column (1, 4, 7) plus the vector (11, 12, 13) gives (12, 16, 20).
  EXPECT_EQ(read * QEXMathPoint({1, 0, 0}), (QEXMathPoint{12, 16, 20}));
}

TEST_F(math, CompositionAppliesTheRightOperandFirst) {
  const QEXMathTransformation quarterTurn(QEXPI / 2, QEXMathLine({0, 0, 0}, QEXMathVector{0, 0, 1}));
  const QEXMathTransformation shift(QEXMathVector{10, 0, 0});
  // The shift goes first, (1, 0, 0) to (11, 0, 0), and the turn makes it (0, 11, 0); the other
  // order gives (0, 1, 0), then (10, 1, 0).
  EXPECT_TRUE(Near((quarterTurn * shift) * QEXMathPoint{1, 0, 0}, QEXMathPoint{0, 11, 0}, 1e-14));
  EXPECT_TRUE(Near((shift * quarterTurn) * QEXMathPoint{1, 0, 0}, QEXMathPoint{10, 1, 0}, 1e-14));
}

TEST_F(math, ReflectionTestFindsTheMirrorPlane) {
  struct Case {
    const char* what;
    QEXMathTransformation transformation;
    bool reflection;
    QEXMathPoint origin;
    QEXMathVector normal;
  };
  const double half = 1 / std::sqrt(2.0);
  const QEXMath3x3Matrix mirrorX({-1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  // The expected origin is half the translation: x goes to 10 - x, so x = 5 stays put. The glide
  // also moves 3 along its mirror and leaves no point fixed. The point symmetry has determinant -1
  // like a mirror, yet it is none, so the sign of the determinant alone cannot decide.
  const Case cases[] = {
      {"through x = 5", {mirrorX, {10, 0, 0}}, true, {5, 0, 0}, {1, 0, 0}},
      {"through the diagonal x = y",
       {QEXMath3x3Matrix({0, -1, 0}, {-1, 0, 0}, {0, 0, 1}), {}},
       true,
       {0, 0, 0},
       {half, half, 0}},
      {"a glide along the mirror", {mirrorX, {10, 3, 0}}, false, {}, {}},
      {"the identity", {}, false, {}, {}},
      {"a half turn",
       QEXMathTransformation(QEXPI, QEXMathLine({0, 0, 0}, QEXMathVector{0, 0, 1})),
       false,
       {},
       {}},
      {"the point symmetry", {QEXMath3x3Matrix({-1, 0, 0}, {0, -1, 0}, {0, 0, -1}), {}}, false, {}, {}},
  };
  for (const Case& c : cases) {
    // This origin matches none of the expected ones, so a plane written despite a false answer is
    // noticed.
    const QEXMathPlane before({9, 9, 9}, QEXMathVector{0, 1, 0});
    QEXMathPlane plane = before;
    ASSERT_EQ(c.transformation.IsReflection(plane), c.reflection) << c.what;
    if (!c.reflection) {
      EXPECT_EQ(plane.GetOrigin(), before.GetOrigin()) << c.what;
      continue;
    }
    EXPECT_TRUE(Near(plane.GetOrigin(), c.origin)) << c.what;
    // Either sense of the normal is accepted, as a mirror plane has no preferred side.
    EXPECT_TRUE(plane.GetNormal().IsParallel(c.normal)) << c.what;
    // A point and its image lie symmetrically about the plane.
    const QEXMathPoint point{3, -4, 2};
    // For the mirror at x = 5 the image is (7, -4, 2): both points project onto (5, -4, 2) and lie
    // 2 away from it.
    const QEXMathPoint image = c.transformation * point;
    EXPECT_TRUE(Near(plane.Project(point), plane.Project(image), 1e-14)) << c.what;
    EXPECT_NEAR(plane.DistanceTo(point), plane.DistanceTo(image), 1e-14) << c.what;
  }
}

TEST_F(math, TransformationBetweenAxisSystems) {
  const QEXMathAxis target({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
  // The source system comes first, then the target. Coordinates (2, 1, 0) become (1, 2, 3) + 2 *
  // (0, 1, 0) + 1 * (-1, 0, 0) = (0, 4, 3).
  const QEXMathTransformation placing(QEXMathAxis(), target);
  EXPECT_TRUE(Near(placing * QEXMathO, target.GetOrigin()));
  EXPECT_TRUE(Near(placing * QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0}));
  // Coordinates in the target axis system, read in the model.
  EXPECT_TRUE(Near(placing * QEXMathPoint{2, 1, 0}, QEXMathPoint{0, 4, 3}));

  const QEXMathAxis placed = placing * QEXMathAxis();
  EXPECT_TRUE(Near(placed.GetSecondDirection(), target.GetSecondDirection()));
  EXPECT_TRUE(Near(placed.GetThirdDirection(), target.GetThirdDirection()));
  EXPECT_TRUE(IsIdentity(QEXMathTransformation(target, QEXMathAxis()) * placing));

  // An axis system keeps the handedness it is given and is made orthonormal.
  const QEXMathAxis leftHanded({0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 0, -3});
  // The second direction (1, 1, 0) loses its part along x. The third keeps its given side, (0, 0,
  // -1), where the cross product of the first two would give (0, 0, 1).
  EXPECT_TRUE(Near(leftHanded.GetSecondDirection(), QEXMathVector{0, 1, 0}));
  EXPECT_TRUE(Near(leftHanded.GetThirdDirection(), QEXMathVector{0, 0, -1}));
}

TEST_F(math, TransformedPlanesAndLinesStayRightHanded) {
  const QEXMathPlane plane({2, 0, 0}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0});

  const QEXMathPlane lifted = QEXMathTransformation(QEXMathVector{0, 0, 10}) * plane;
  EXPECT_EQ(lifted.GetOrigin(), (QEXMathPoint{2, 0, 10}));
  EXPECT_EQ(lifted.GetFirstDirection(), plane.GetFirstDirection());
  EXPECT_EQ(lifted.GetSecondDirection(), plane.GetSecondDirection());

  const QEXMathTransformation mirror(QEXMath3x3Matrix({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}), {});
  const QEXMathPlane mirrored = mirror * plane;
  EXPECT_TRUE(Near(mirrored.GetOrigin(), QEXMathPoint{-2, 0, 0}));
  EXPECT_TRUE(Near(mirrored.GetFirstDirection(), QEXMathVector{-1, 0, 0}));
  // The directions become (-1, 0, 0) and (0, 1, 0), whose cross product is (0, 0, -1); the mirror
  // on its own would leave the normal (0, 0, 1) as it was.
  EXPECT_TRUE(Near(mirrored.GetNormal(), QEXMathVector{0, 0, -1}))
      << "first cross second, not the mirrored normal";

  const QEXMathTransformation tilt(QEXPI / 2, QEXMathLine({0, 0, 0}, QEXMathVector{1, 0, 0}));
  EXPECT_TRUE(Near((tilt * plane).GetNormal(), QEXMathVector{0, -1, 0}, 1e-15));
  const QEXMathLine line = tilt * QEXMathLine({0, 1, 0}, QEXMathVector{0, 3, 0});
  EXPECT_TRUE(Near(line.GetOrigin(), QEXMathPoint{0, 0, 1}, 1e-15));
  EXPECT_TRUE(Near(line.GetDirection(), QEXMathVector{0, 0, 1}, 1e-15));
}
}  // namespace
