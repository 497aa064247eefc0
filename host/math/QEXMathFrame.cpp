#include "math/QEXMathFrame.h"

#include <cmath>

namespace qex::math {

QEXMathDirection PerpendicularOf(const QEXMathDirection& iNormal) {
  // The X axis serves unless the normal is within about 26 degrees of it: an angle that parts seldom
  // use, so that a normal at 45 degrees (a chamfer) cannot turn the directions by a half turn.
  constexpr double kNearX = 0.9;
  const bool nearX = std::abs(iNormal.X) > kNearX;
  const QEXMathVector axis = nearX ? QEXMathVector{0.0, 1.0, 0.0} : QEXMathVector{1.0, 0.0, 0.0};
  return QEXMathDirection(axis - iNormal * axis.Dot(iNormal));
}

QEXMathDirection PerpendicularPart(const QEXMathDirection& iFirst, const QEXMathVector& iSecond) {
  const QEXMathVector part = iSecond - iFirst * iSecond.Dot(iFirst);
  if (part.SquareNorm() <= QEXMathAngularTolerance * QEXMathAngularTolerance * iSecond.SquareNorm())
    return PerpendicularOf(iFirst);
  return QEXMathDirection(part);
}

}  // namespace qex::math
