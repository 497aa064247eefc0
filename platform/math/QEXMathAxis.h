#pragma once

#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"

// An axis system: an origin and three orthonormal directions. It is right-handed unless built
// left-handed: the constructor keeps the handedness of the three directions it is given.
class QEX_HOST_API QEXMathAxis {
 public:
  // The model's axis system: origin (0, 0, 0), directions (1, 0, 0), (0, 1, 0) and (0, 0, 1).
  QEXMathAxis() = default;
  // The directions are made orthonormal: the first normalised (zero gives (1, 0, 0)); the second
  // reduced to its part perpendicular to the first, as a plane does; the third is first cross second,
  // reversed when iThird points the other way (left-handed).
  QEXMathAxis(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst, const QEXMathVector& iSecond,
              const QEXMathVector& iThird);

  const QEXMathPoint& GetOrigin() const { return _origin; }
  const QEXMathDirection& GetFirstDirection() const { return _first; }
  const QEXMathDirection& GetSecondDirection() const { return _second; }
  const QEXMathDirection& GetThirdDirection() const { return _third; }
  void SetOrigin(const QEXMathPoint& iOrigin) { _origin = iOrigin; }

 private:
  QEXMathPoint _origin;
  QEXMathDirection _first{1.0, 0.0, 0.0};
  QEXMathDirection _second{0.0, 1.0, 0.0};
  QEXMathDirection _third{0.0, 0.0, 1.0};
};
