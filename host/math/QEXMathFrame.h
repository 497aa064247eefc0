#pragma once

#include "math/QEXMathDirection.h"

// The rules by which planes and axis systems make their directions orthonormal (QEXMathPlane.h).
namespace qex::math {

// The first direction of a plane of normal iNormal: the model's X axis made perpendicular to it, or
// its Y axis when the normal is closest to X.
QEXMathDirection PerpendicularOf(const QEXMathDirection& iNormal);

// The part of iSecond perpendicular to iFirst, normalised; PerpendicularOf(iFirst) when iSecond is
// parallel to iFirst or zero.
QEXMathDirection PerpendicularPart(const QEXMathDirection& iFirst, const QEXMathVector& iSecond);

}  // namespace qex::math
