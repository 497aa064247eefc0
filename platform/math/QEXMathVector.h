#pragma once

#include <cmath>
#include <vector>

#include "math/QEXMathConstants.h"

// A displacement, in millimetres, or a direction of any length: a plain block of three doubles.
struct QEXMathVector {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  constexpr double Dot(const QEXMathVector& iOther) const {
    return X * iOther.X + Y * iOther.Y + Z * iOther.Z;
  }
  // The right-handed cross product: X cross Y is Z.
  constexpr QEXMathVector Cross(const QEXMathVector& iOther) const {
    return {Y * iOther.Z - Z * iOther.Y, Z * iOther.X - X * iOther.Z, X * iOther.Y - Y * iOther.X};
  }
  constexpr double SquareNorm() const { return Dot(*this); }
  double Norm() const { return std::sqrt(SquareNorm()); }

  // Makes the vector unit: a vector of squared length exactly 1 stays as it is, the zero vector
  // becomes (1, 0, 0), any other is divided by its length.
  void Normalize() {
    const double square = SquareNorm();
    if (square == 1.0) return;
    if (square == 0.0) {
      *this = {1.0, 0.0, 0.0};
      return;
    }
    const double norm = std::sqrt(square);
    *this = {X / norm, Y / norm, Z / norm};
  }

  // The angle between the two vectors, from 0 to pi radians: exactly 0 for equal vectors, and 0 when
  // either is zero.
  double GetAngleTo(const QEXMathVector& iOther) const {
    return std::atan2(Cross(iOther).Norm(), Dot(iOther));
  }

  // Whether the vectors are parallel or opposite, within an angle in radians. The zero vector is
  // parallel to every vector.
  bool IsParallel(const QEXMathVector& iOther, double iAngularTolerance = QEXMathAngularTolerance) const {
    return Cross(iOther).SquareNorm() <=
           iAngularTolerance * iAngularTolerance * SquareNorm() * iOther.SquareNorm();
  }

  friend constexpr bool operator==(const QEXMathVector&, const QEXMathVector&) = default;
};
static_assert(sizeof(QEXMathVector) == 3 * sizeof(double));

constexpr QEXMathVector operator+(const QEXMathVector& iLeft, const QEXMathVector& iRight) {
  return {iLeft.X + iRight.X, iLeft.Y + iRight.Y, iLeft.Z + iRight.Z};
}
constexpr QEXMathVector operator-(const QEXMathVector& iLeft, const QEXMathVector& iRight) {
  return {iLeft.X - iRight.X, iLeft.Y - iRight.Y, iLeft.Z - iRight.Z};
}
constexpr QEXMathVector operator-(const QEXMathVector& iVector) {
  return {-iVector.X, -iVector.Y, -iVector.Z};
}
constexpr QEXMathVector operator*(const QEXMathVector& iVector, double iFactor) {
  return {iVector.X * iFactor, iVector.Y * iFactor, iVector.Z * iFactor};
}
constexpr QEXMathVector operator*(double iFactor, const QEXMathVector& iVector) {
  return iVector * iFactor;
}
constexpr QEXMathVector operator/(const QEXMathVector& iVector, double iDivisor) {
  return {iVector.X / iDivisor, iVector.Y / iDivisor, iVector.Z / iDivisor};
}

// The vectors that a computation hands back in order, from index 0.
using QEXMathSetOfVectors = std::vector<QEXMathVector>;
