/*
 * Builds an orthonormal axis system in which iThird only picks a sign, so a left-handed input
 * stays left-handed.
 */
#include "math/QEXMathAxis.h"

#include "math/QEXMathFrame.h"

QEXMathAxis::QEXMathAxis(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst,
                         const QEXMathVector& iSecond, const QEXMathVector& iThird)
    : _origin(iOrigin), _first(iFirst), _second(qex::math::PerpendicularPart(_first, iSecond)) {
  const QEXMathDirection rightHanded(_first.Cross(_second));
  // With first X and second Y, an iThird of (0, 0, -5) gives -Z; one lying in their plane gives
  // +Z.
  _third = iThird.Dot(rightHanded) < 0.0 ? -rightHanded : rightHanded;
}
