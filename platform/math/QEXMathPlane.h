#pragma once

#include "math/QEXMathDirection.h"
#include "math/QEXMathIntersection.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

// A plane: an origin and a right-handed orthonormal frame of a first direction, a second direction and
// the normal (first cross second), held as a block of twelve doubles in that order. Parameters (u, v)
// name the point origin + u first + v second, in millimetres.
//
// The directions are always made orthonormal: the first is normalised (zero gives (1, 0, 0)); the
// second keeps only its part perpendicular to the first, normalised.
//
// Directions of a plane given by its normal N alone (and the fallback for a second direction that is
// parallel to the first or zero, with the first as N): the first direction is the model's X axis
// made perpendicular to N, or its Y axis when N is within about 26 degrees of X (|Nx| above 0.9); the
// second is N cross the first. The choice changes only there, never near a coordinate axis nor at
// 45 degrees between two, so that noise on such a normal cannot turn the directions.
// A normal (0, 0, 1) gives (1, 0, 0) and (0, 1, 0); (1, 0, 0) gives (0, 1, 0) and (0, 0, 1); (0, 1, 0)
// gives (1, 0, 0) and (0, 0, -1).
class QEX_HOST_API QEXMathPlane {
 public:
  // Through the model origin, directions (1, 0, 0) and (0, 1, 0), normal (0, 0, 1).
  QEXMathPlane() = default;
  // Through iOrigin, spanned by the two vectors, in that order.
  QEXMathPlane(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst, const QEXMathVector& iSecond);
  // Through iOrigin with that normal (zero gives (1, 0, 0)); directions as written above.
  QEXMathPlane(const QEXMathPoint& iOrigin, const QEXMathVector& iNormal);

  // The plane through three points: origin iOrigin, first direction towards iFirst, second
  // direction on iSecond's side, so that the normal is (iFirst - iOrigin) cross (iSecond - iOrigin).
  // E_FAIL, with the plane unchanged, when the points lie within the length tolerance of one line.
  HRESULT Set(const QEXMathPoint& iOrigin, const QEXMathPoint& iFirst, const QEXMathPoint& iSecond);

  const QEXMathPoint& GetOrigin() const { return _origin; }
  const QEXMathDirection& GetFirstDirection() const { return _first; }
  const QEXMathDirection& GetSecondDirection() const { return _second; }
  const QEXMathDirection& GetNormal() const { return _normal; }
  void GetDirections(QEXMathDirection& oFirst, QEXMathDirection& oSecond) const {
    oFirst = _first;
    oSecond = _second;
  }
  void SetOrigin(const QEXMathPoint& iOrigin) { _origin = iOrigin; }
  // Made orthonormal as written above; the normal follows.
  void SetDirections(const QEXMathVector& iFirst, const QEXMathVector& iSecond);

  QEXMathPoint EvalPoint(double iU, double iV) const { return _origin + _first * iU + _second * iV; }
  // The parameters of the point's projection.
  void GetParameters(const QEXMathPoint& iPoint, double& oU, double& oV) const {
    const QEXMathVector offset = iPoint - _origin;
    oU = offset.Dot(_first);
    oV = offset.Dot(_second);
  }
  // The orthogonal projection of the point on the plane.
  QEXMathPoint Project(const QEXMathPoint& iPoint) const {
    return iPoint - _normal * SignedDistanceTo(iPoint);
  }
  double DistanceTo(const QEXMathPoint& iPoint) const { return std::abs(SignedDistanceTo(iPoint)); }

  // The line against the plane: Single, with the line parameter and the plane parameters of the
  // common point; Disjoint when the line is parallel to the plane (within the angular tolerance) and
  // farther than iTolerance (millimetres); Coincident when it lies in the plane. The outputs are
  // written for Single only.
  QEXMathIntersection Intersect(const QEXMathLine& iLine, double& oParameter, double& oU, double& oV,
                                double iTolerance) const;
  // The other plane against this one: Single, with their common line in oLine, directed along this
  // normal cross the other and through the point of the line nearest this origin; Disjoint for
  // distinct parallel planes; Coincident for one plane (parallel, and the other origin within the
  // length tolerance of this plane), which is parallel too but has no plane between. oLine is written
  // for Single only.
  QEXMathIntersection Intersect(const QEXMathPlane& iOther, QEXMathLine& oLine) const;

 private:
  double SignedDistanceTo(const QEXMathPoint& iPoint) const { return (iPoint - _origin).Dot(_normal); }

  QEXMathPoint _origin;
  QEXMathDirection _first{1.0, 0.0, 0.0};
  QEXMathDirection _second{0.0, 1.0, 0.0};
  QEXMathDirection _normal{0.0, 0.0, 1.0};
};
static_assert(sizeof(QEXMathPlane) == 12 * sizeof(double));
