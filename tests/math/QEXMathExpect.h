/*
 * Gives tests a tolerant comparison of coordinates; Near decides, and formats both values through
 * Coordinates only when they differ.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

// Coordinates compared one by one within a tolerance, for points, vectors and their 2D kin.
template <class Value>
std::string Coordinates(const Value& iValue) {
  std::ostringstream text;
  text << "(" << iValue.X << ", " << iValue.Y;
  // Settled at compile time, so a type without Z still compiles.
  if constexpr (requires { iValue.Z; }) text << ", " << iValue.Z;
  text << ")";
  return text.str();
}

// Only the actual value is asked for a Z: when it has one, the expected value needs one too. A NaN
// coordinate fails, since it compares false.
template <class Actual, class Expected>
::testing::AssertionResult Near(const Actual& iActual, const Expected& iExpected, double iTolerance = 1e-12) {
  bool near =
      std::abs(iActual.X - iExpected.X) <= iTolerance && std::abs(iActual.Y - iExpected.Y) <= iTolerance;
  if constexpr (requires { iActual.Z; }) near = near && std::abs(iActual.Z - iExpected.Z) <= iTolerance;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Coordinates(iActual) << " is not " << Coordinates(iExpected) << " within " << iTolerance;
}
