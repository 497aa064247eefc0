#pragma once

#include "math/QEXMathVector.h"

// A vector of length 1, a block of three doubles like any vector. Its constructors normalise by the
// rule of QEXMathVector::Normalize (the zero vector gives (1, 0, 0)), and none of its own operations
// changes its length: give it new coordinates through a constructor, not one by one.
struct QEXMathDirection : QEXMathVector {
  constexpr QEXMathDirection() : QEXMathVector{1.0, 0.0, 0.0} {}
  explicit QEXMathDirection(const QEXMathVector& iVector) : QEXMathVector(iVector) { Normalize(); }
  QEXMathDirection(double iX, double iY, double iZ) : QEXMathDirection(QEXMathVector{iX, iY, iZ}) {}

  // The opposite direction, exactly.
  constexpr QEXMathDirection operator-() const { return QEXMathDirection(Unit{}, -X, -Y, -Z); }

 private:
  struct Unit {};
  constexpr QEXMathDirection(Unit, double iX, double iY, double iZ) : QEXMathVector{iX, iY, iZ} {}
};
static_assert(sizeof(QEXMathDirection) == sizeof(QEXMathVector));
