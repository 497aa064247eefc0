#pragma once

#include "math/QEXMathConstants.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

// The default tolerance of the geometric modeler: under these thresholds two values of the model count
// as one. Lengths are millimetres, angles radians, the other values numbers without unit. The length
// values are the modeler's resolution, with which geometry containers are made.
//
// Callers that name a value by its position count the values from 1 in the order declared here: the
// tenth is Infinite, the eleventh Intersection.
struct QEXTolerance {
  // The smallest length the modeler tells apart: radii, thicknesses and lengths at most this are nil.
  double Resolution;
  // Two positions whose coordinates differ by at most this, one by one, are one point.
  double Coordinate;
  // A point at most this far from a line or a plane lies on it.
  double Distance;
  // Two lengths that differ by less than this are equal.
  double Length;
  // A length below this is too small to build on.
  double SmallLength;
  // Two angles that differ by at most this are equal.
  double Angle;
  // Two tolerance values (millimetres) closer than this are equal.
  double Comparison;
  // A sine or a cosine at most this is zero.
  double NearZero;
  // Two real values that differ by at most this are equal.
  double RealComparison;
  // A length beyond any model: the bound of an unbounded parameter (QEXMathInfinite).
  double Infinite;
  // The tolerance of the intersections of lines and planes.
  double Intersection;

  // Whether a value is unsound (not a positive finite number, or an infinite length that another value
  // reaches), so that the tolerance must be validated with QEXToleranceError before it is used.
  QEX_HOST_API bool MustBeValidated() const;
};

inline constexpr QEXTolerance kQEXDefaultTolerance{
    .Resolution = 0.001,
    .Coordinate = 0.001,
    .Distance = 0.001,
    .Length = 0.001,
    .SmallLength = 0.001,
    .Angle = 1.0e-6,
    .Comparison = 1.0e-6,
    .NearZero = 1.0e-9,
    .RealComparison = 1.0e-9,
    .Infinite = QEXMathInfinite,
    .Intersection = 0.001,
};

inline const QEXTolerance& QEXGetDefaultTolerance() {
  return kQEXDefaultTolerance;
}

// Validates a tolerance: S_OK for a sound one; E_INVALIDARG for one that MustBeValidated, logged as an
// error naming its first unsound value.
QEX_HOST_API HRESULT QEXToleranceError(const QEXTolerance& iTolerance);

// The fixed accuracy of the 3D representations, in single precision: the greatest distance between a
// displayed curve or face and its geometry (millimetres). It is 0.05 in this host, whose representations
// are not tessellated more finely.
QEX_HOST_API float QEXGet3DFixedAccuracy();
