#include "math/QEXMathFrame.h"

#include <cmath>

namespace qex::math {

QEXMathDirection PerpendicularOf(const QEXMathDirection& iNormal) {
  const double x = std::abs(iNormal.X);
  const bool closestToX = x >= std::abs(iNormal.Y) && x >= std::abs(iNormal.Z);
  const QEXMathVector axis = closestToX ? QEXMathVector{0.0, 1.0, 0.0} : QEXMathVector{1.0, 0.0, 0.0};
  return QEXMathDirection(axis - iNormal * axis.Dot(iNormal));
}

QEXMathDirection PerpendicularPart(const QEXMathDirection& iFirst, const QEXMathVector& iSecond) {
  const QEXMathVector part = iSecond - iFirst * iSecond.Dot(iFirst);
  if (part.SquareNorm() <= QEXMathAngularTolerance * QEXMathAngularTolerance * iSecond.SquareNorm())
    return PerpendicularOf(iFirst);
  return QEXMathDirection(part);
}

}  // namespace qex::math
