/*
 * Builds, inverts, recognises and applies maps that send a point p to M p + v, with p measured
 * from QEXMathO. The rotation and axis-to-axis constructors settle the matrix first, because the
 * vector is derived from it. Lines, planes and axis systems are moved by mapping their origin and
 * directions, then rebuilt through their own constructors.
 */
#include "math/QEXMathTransformation.h"

#include <cmath>

namespace {
// The directions become the columns, so the matrix turns coordinates in the axis system into model
// coordinates. As they are orthonormal, its transpose is its inverse.
QEXMath3x3Matrix FrameMatrix(const QEXMathAxis& iAxis) {
  return {iAxis.GetFirstDirection(), iAxis.GetSecondDirection(), iAxis.GetThirdDirection()};
}

// The largest coefficient of the matrix, in absolute value.
double LargestCoefficient(const QEXMath3x3Matrix& iMatrix) {
  double largest = 0.0;
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) largest = std::max(largest, std::abs(iMatrix(row, column)));
  return largest;
}

QEXMath3x3Matrix Difference(const QEXMath3x3Matrix& iLeft, const QEXMath3x3Matrix& iRight) {
  return {iLeft.GetColumn(1) - iRight.GetColumn(1), iLeft.GetColumn(2) - iRight.GetColumn(2),
          iLeft.GetColumn(3) - iRight.GetColumn(3)};
}
}  // namespace

// The first nine coefficients come row by row while the matrix is built from columns, hence the
// transposition: iCoefficients[1] ends at row 1, column 2. GetCoef returns the same order, and the
// two must change together.
QEXMathTransformation::QEXMathTransformation(const std::array<double, 12>& iCoefficients)
    : _matrix(QEXMath3x3Matrix({iCoefficients[0], iCoefficients[1], iCoefficients[2]},
                               {iCoefficients[3], iCoefficients[4], iCoefficients[5]},
                               {iCoefficients[6], iCoefficients[7], iCoefficients[8]})
                  .Transposed()),
      _vector{iCoefficients[9], iCoefficients[10], iCoefficients[11]} {}

QEXMathTransformation::QEXMathTransformation(double iAngle, const QEXMathLine& iAxis) {
  // Each column is the image of a coordinate axis by Rodrigues' rotation formula.
  const QEXMathDirection& axis = iAxis.GetDirection();
  const double cosine = std::cos(iAngle);
  const double sine = std::sin(iAngle);
  const auto rotate = [&](const QEXMathVector& iVector) {
    // For a quarter turn about Z, the image of X keeps only the cross product term, Z cross X,
    // which is Y.
    return iVector * cosine + axis.Cross(iVector) * sine + axis * (axis.Dot(iVector) * (1.0 - cosine));
  };
  _matrix = {rotate({1.0, 0.0, 0.0}), rotate({0.0, 1.0, 0.0}), rotate({0.0, 0.0, 1.0})};
  // The points of the line stay where they are.
  const QEXMathVector origin = iAxis.GetOrigin() - QEXMathO;
  // For a quarter turn about the vertical line through (1, 0, 0), the matrix sends that point to
  // (0, 1, 0), so the vector is (1, -1, 0) and brings it back.
  _vector = origin - _matrix * origin;
}

// Read from the right: the transposed frame gives a direction's coordinates in iFrom, and the
// other frame lays out the same coordinates in iTo. The vector then makes the origin of iFrom land
// on that of iTo.
QEXMathTransformation::QEXMathTransformation(const QEXMathAxis& iFrom, const QEXMathAxis& iTo)
    : _matrix(FrameMatrix(iTo) * FrameMatrix(iFrom).Transposed()) {
  _vector = (iTo.GetOrigin() - QEXMathO) - _matrix * (iFrom.GetOrigin() - QEXMathO);
}

std::array<double, 12> QEXMathTransformation::GetCoef() const {
  return {_matrix(1, 1), _matrix(1, 2), _matrix(1, 3), _matrix(2, 1), _matrix(2, 2), _matrix(2, 3),
          _matrix(3, 1), _matrix(3, 2), _matrix(3, 3), _vector.X,     _vector.Y,     _vector.Z};
}

HRESULT QEXMathTransformation::GetInverse(QEXMathTransformation& oInverse) const {
  QEXMath3x3Matrix inverse;
  QEX_TRY(_matrix.GetInverse(inverse));
  // Solving q = M p + v for p gives the inverse applied to q, less the inverse applied to v. The
  // result is complete before it is assigned, so oInverse may be this very object.
  oInverse = QEXMathTransformation(inverse, -(inverse * _vector));
  return S_OK;
}

bool QEXMathTransformation::IsReflection(QEXMathPlane& oPlane) const {
  // A mirror's matrix is I - 2 n n^T: symmetric, orthogonal, of eigenvalues 1, 1 and -1. Its vector
  // lies along n, so that the mirror undoes itself.
  const QEXMath3x3Matrix identity;
  const double trace = _matrix(1, 1) + _matrix(2, 2) + _matrix(3, 3);
  if (LargestCoefficient(Difference(_matrix, _matrix.Transposed())) > QEXMathAngularTolerance) return false;
  if (LargestCoefficient(Difference(_matrix * _matrix, identity)) > QEXMathAngularTolerance) return false;
  // After the two tests above the eigenvalues can only be 1 or -1, and the trace tells how many of
  // each: 3 for the identity, 1 for a mirror, -1 for a half turn, -3 for a point reflection.
  if (std::abs(trace - 1.0) > QEXMathAngularTolerance) return false;
  // Applied twice, the map shifts points by M v + v. Requiring zero rejects a mirror combined with
  // a slide along its own plane.
  if ((_matrix * _vector + _vector).Norm() > QEXMathLengthTolerance) return false;
  // I - M is 2 n n^T: its largest column lies along n.
  const QEXMath3x3Matrix twiceProjector = Difference(identity, _matrix);
  // Column i is 2 n_i n, which vanishes when n has no component along that axis: for n = Y only
  // column 2 is non-zero. The longest column therefore gives a usable normal.
  QEXMathVector normal = twiceProjector.GetColumn(1);
  for (int column = 2; column <= 3; ++column)
    if (twiceProjector.GetColumn(column).SquareNorm() > normal.SquareNorm())
      normal = twiceProjector.GetColumn(column);
  // QEXMathO goes to v, so the point halfway lies on the mirror: for the plane z = 3, v is (0, 0,
  // 6) and the point (0, 0, 3).
  oPlane = QEXMathPlane(QEXMathO + _vector * 0.5, normal);
  return true;
}

QEXMathLine operator*(const QEXMathTransformation& iTransformation, const QEXMathLine& iLine) {
  return {iTransformation * iLine.GetOrigin(), iTransformation * iLine.GetDirection()};
}

// The normal is derived again from the two mapped directions, so it stays perpendicular to them
// even when the matrix is no rotation. Under a mirror it comes out opposite to the image of the
// old normal.
QEXMathPlane operator*(const QEXMathTransformation& iTransformation, const QEXMathPlane& iPlane) {
  return {iTransformation * iPlane.GetOrigin(), iTransformation * iPlane.GetFirstDirection(),
          iTransformation * iPlane.GetSecondDirection()};
}

// The third direction is passed along so that a mirrored system keeps the handedness of its image.
QEXMathAxis operator*(const QEXMathTransformation& iTransformation, const QEXMathAxis& iAxis) {
  return {iTransformation * iAxis.GetOrigin(), iTransformation * iAxis.GetFirstDirection(),
          iTransformation * iAxis.GetSecondDirection(), iTransformation * iAxis.GetThirdDirection()};
}
