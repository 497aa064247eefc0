#pragma once

#include <algorithm>
#include <cmath>

#include "math/QEXMathConstants.h"
#include "math/QEXMathIntersection.h"

// The two-dimensional kin of the 3D classes: vectors, points, directions, lines and boxes, such as
// view coordinates in millimetres.

struct QEXMathVector2D {
  double X = 0.0;
  double Y = 0.0;

  constexpr double Dot(const QEXMathVector2D& iOther) const { return X * iOther.X + Y * iOther.Y; }
  // The z coordinate of the cross product: positive when iOther turns counter-clockwise from this.
  constexpr double Cross(const QEXMathVector2D& iOther) const { return X * iOther.Y - Y * iOther.X; }
  constexpr double SquareNorm() const { return Dot(*this); }
  double Norm() const { return std::sqrt(SquareNorm()); }

  friend constexpr bool operator==(const QEXMathVector2D&, const QEXMathVector2D&) = default;
};

constexpr QEXMathVector2D operator+(const QEXMathVector2D& iLeft, const QEXMathVector2D& iRight) {
  return {iLeft.X + iRight.X, iLeft.Y + iRight.Y};
}
constexpr QEXMathVector2D operator-(const QEXMathVector2D& iLeft, const QEXMathVector2D& iRight) {
  return {iLeft.X - iRight.X, iLeft.Y - iRight.Y};
}
constexpr QEXMathVector2D operator*(const QEXMathVector2D& iVector, double iFactor) {
  return {iVector.X * iFactor, iVector.Y * iFactor};
}
constexpr QEXMathVector2D operator*(double iFactor, const QEXMathVector2D& iVector) {
  return iVector * iFactor;
}

struct QEXMathPoint2D {
  double X = 0.0;
  double Y = 0.0;

  double DistanceTo(const QEXMathPoint2D& iOther) const { return std::hypot(X - iOther.X, Y - iOther.Y); }

  friend constexpr bool operator==(const QEXMathPoint2D&, const QEXMathPoint2D&) = default;
};

// The vector from iFrom to iTo.
constexpr QEXMathVector2D operator-(const QEXMathPoint2D& iTo, const QEXMathPoint2D& iFrom) {
  return {iTo.X - iFrom.X, iTo.Y - iFrom.Y};
}
constexpr QEXMathPoint2D operator+(const QEXMathPoint2D& iPoint, const QEXMathVector2D& iVector) {
  return {iPoint.X + iVector.X, iPoint.Y + iVector.Y};
}

// A vector of length 1, normalised as in 3D: squared length exactly 1 stays, zero gives (1, 0), any
// other is divided by its length. Give it new coordinates through a constructor, not one by one.
struct QEXMathDirection2D : QEXMathVector2D {
  constexpr QEXMathDirection2D() : QEXMathVector2D{1.0, 0.0} {}
  explicit QEXMathDirection2D(const QEXMathVector2D& iVector) : QEXMathVector2D(Unit(iVector)) {}
  QEXMathDirection2D(double iX, double iY) : QEXMathDirection2D(QEXMathVector2D{iX, iY}) {}

 private:
  static QEXMathVector2D Unit(const QEXMathVector2D& iVector) {
    const double square = iVector.SquareNorm();
    if (square == 1.0) return iVector;
    if (square == 0.0) return {1.0, 0.0};
    const double norm = std::sqrt(square);
    return {iVector.X / norm, iVector.Y / norm};
  }
};

// An unbounded line: an origin and a unit direction; the parameter t names origin + t direction.
class QEXMathLine2D {
 public:
  QEXMathLine2D() = default;
  // A zero direction becomes (1, 0).
  QEXMathLine2D(const QEXMathPoint2D& iOrigin, const QEXMathVector2D& iDirection)
      : _origin(iOrigin), _direction(iDirection) {}
  // From iStart towards iEnd, with iStart as origin.
  QEXMathLine2D(const QEXMathPoint2D& iStart, const QEXMathPoint2D& iEnd)
      : QEXMathLine2D(iStart, iEnd - iStart) {}

  const QEXMathPoint2D& GetOrigin() const { return _origin; }
  const QEXMathDirection2D& GetDirection() const { return _direction; }
  QEXMathPoint2D EvalPoint(double iParameter) const { return _origin + _direction * iParameter; }
  double DistanceTo(const QEXMathPoint2D& iPoint) const {
    return std::abs(_direction.Cross(iPoint - _origin));
  }

  // Single, with the parameters of the common point on this line and on the other; Disjoint for
  // parallel lines (within the angular tolerance); Coincident for one line (parallel, and the other
  // origin within the length tolerance). The parameters are written for Single only.
  QEXMathIntersection Intersect(const QEXMathLine2D& iOther, double& oParameter,
                                double& oOtherParameter) const {
    const double sine = _direction.Cross(iOther._direction);
    if (std::abs(sine) <= QEXMathAngularTolerance) {
      return DistanceTo(iOther._origin) <= QEXMathLengthTolerance ? QEXMathIntersection::Coincident
                                                                  : QEXMathIntersection::Disjoint;
    }
    const QEXMathVector2D offset = iOther._origin - _origin;
    oParameter = offset.Cross(iOther._direction) / sine;
    oOtherParameter = offset.Cross(_direction) / sine;
    return QEXMathIntersection::Single;
  }

 private:
  QEXMathPoint2D _origin;
  QEXMathDirection2D _direction;
};

// A box along the axes, possibly empty. An empty box reports the origin for both corners.
class QEXMathBox2D {
 public:
  // Empty.
  QEXMathBox2D() = default;
  // The smallest box that holds both points, whatever their order.
  QEXMathBox2D(const QEXMathPoint2D& iCorner, const QEXMathPoint2D& iOppositeCorner) {
    Add(iCorner);
    Add(iOppositeCorner);
  }

  bool IsEmpty() const { return _empty; }
  // The corners of least and of greatest coordinates.
  const QEXMathPoint2D& GetLow() const { return _low; }
  const QEXMathPoint2D& GetHigh() const { return _high; }

  // Enlarges the box to hold the point, or the other box.
  void Add(const QEXMathPoint2D& iPoint) {
    if (_empty) {
      _low = _high = iPoint;
      _empty = false;
      return;
    }
    _low = {std::min(_low.X, iPoint.X), std::min(_low.Y, iPoint.Y)};
    _high = {std::max(_high.X, iPoint.X), std::max(_high.Y, iPoint.Y)};
  }
  void Add(const QEXMathBox2D& iOther) {
    if (iOther._empty) return;
    Add(iOther._low);
    Add(iOther._high);
  }

 private:
  QEXMathPoint2D _low;
  QEXMathPoint2D _high;
  bool _empty = true;
};
