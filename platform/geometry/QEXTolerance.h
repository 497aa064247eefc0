#pragma once

// The default tolerance of the geometric modeler: under these thresholds two values of the model count
// as one. Lengths are millimetres, angles radians, the other values numbers without unit. The length
// values are the modeler's resolution, with which geometry containers are made.
struct QEXTolerance {
  // The smallest length the modeler tells apart: radii, thicknesses and lengths at most this are nil.
  double Resolution;
  // Two positions whose coordinates differ by at most this, one by one, are one point.
  double Coordinate;
  // A point at most this far from a line or a plane lies on it.
  double Distance;
  // The tolerance of the intersections of lines and planes.
  double Intersection;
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
};

inline constexpr QEXTolerance kQEXDefaultTolerance{
    .Resolution = 0.001,
    .Coordinate = 0.001,
    .Distance = 0.001,
    .Intersection = 0.001,
    .Length = 0.001,
    .SmallLength = 0.001,
    .Angle = 1.0e-6,
    .Comparison = 1.0e-6,
    .NearZero = 1.0e-9,
    .RealComparison = 1.0e-9,
};

inline const QEXTolerance& QEXGetDefaultTolerance() {
  return kQEXDefaultTolerance;
}
