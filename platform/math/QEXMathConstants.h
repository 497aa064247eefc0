#pragma once

#include <limits>
#include <numbers>

// The constants of the mathematics classes. Angles are in radians, lengths in millimetres.
inline constexpr double QEXPI = std::numbers::pi;
inline constexpr double QEX2PI = 2.0 * std::numbers::pi;
inline constexpr double QEXDegreeToRadian = std::numbers::pi / 180.0;
inline constexpr double QEXRadianToDegree = 180.0 / std::numbers::pi;

// A length beyond any model: the open end of a range, the bound of an unbounded parameter. It is
// finite so that it survives unit conversions, text and arithmetic, where infinity minus infinity
// would be no number at all.
inline constexpr double QEXMathInfinite = 1.0e30;

// Two positions closer than this are one point.
inline constexpr double QEXMathLengthTolerance = 1.0e-6;
// Two directions closer than this are parallel: the length tolerance over a metre. It also bounds the
// error of dimensionless coefficients, those of a rotation or of a ratio of volumes.
inline constexpr double QEXMathAngularTolerance = 1.0e-9;

// The greatest double: what a measure answers when there is nothing to measure.
inline constexpr double QEXdoubleMax = std::numeric_limits<double>::max();
