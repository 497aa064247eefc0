#pragma once

#include <numbers>

// The one place where lengths and angles change unit. Knowledge parameters are created, valuated and
// written as text in metres and radians (their system units); geometry, drafting, settings and a
// parameter's stored value speak millimetres and degrees.
inline constexpr double kQEXMillimetresPerMetre = 1000.0;
inline constexpr double kQEXDegreesPerRadian = 180.0 / std::numbers::pi;

constexpr double Millimetres(double iMetres) {
  return iMetres * kQEXMillimetresPerMetre;
}
constexpr double ToMetres(double iMillimetres) {
  return iMillimetres / kQEXMillimetresPerMetre;
}
constexpr double Degrees(double iRadians) {
  return iRadians * kQEXDegreesPerRadian;
}
constexpr double ToRadians(double iDegrees) {
  return iDegrees / kQEXDegreesPerRadian;
}
