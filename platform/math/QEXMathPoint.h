#pragma once

#include <vector>

#include "math/QEXMathVector.h"

// A position, in millimetres: a plain block of three doubles.
struct QEXMathPoint {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  constexpr double SquareDistanceTo(const QEXMathPoint& iOther) const {
    const double dx = X - iOther.X;
    const double dy = Y - iOther.Y;
    const double dz = Z - iOther.Z;
    return dx * dx + dy * dy + dz * dz;
  }
  double DistanceTo(const QEXMathPoint& iOther) const { return std::sqrt(SquareDistanceTo(iOther)); }

  friend constexpr bool operator==(const QEXMathPoint&, const QEXMathPoint&) = default;
};
static_assert(sizeof(QEXMathPoint) == 3 * sizeof(double));

// The vector from iFrom to iTo.
constexpr QEXMathVector operator-(const QEXMathPoint& iTo, const QEXMathPoint& iFrom) {
  return {iTo.X - iFrom.X, iTo.Y - iFrom.Y, iTo.Z - iFrom.Z};
}
constexpr QEXMathPoint operator+(const QEXMathPoint& iPoint, const QEXMathVector& iVector) {
  return {iPoint.X + iVector.X, iPoint.Y + iVector.Y, iPoint.Z + iVector.Z};
}
constexpr QEXMathPoint operator-(const QEXMathPoint& iPoint, const QEXMathVector& iVector) {
  return {iPoint.X - iVector.X, iPoint.Y - iVector.Y, iPoint.Z - iVector.Z};
}

// The origin of the model.
inline constexpr QEXMathPoint QEXMathO{};

// The points that a computation hands back in order, from index 0.
using QEXMathSetOfPoints = std::vector<QEXMathPoint>;
