/*
 * Keeps a plane as an origin with orthonormal directions, and intersects it with lines and other
 * planes. Building one starts from the first direction or from the normal and derives the rest, so
 * that first cross second gives the normal. Both intersections settle the parallel case first,
 * because the formulas after it divide by a quantity that vanishes there.
 */
#include "math/QEXMathPlane.h"

#include <cmath>

#include "math/QEXMathFrame.h"

QEXMathPlane::QEXMathPlane(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst,
                           const QEXMathVector& iSecond)
    : _origin(iOrigin) {
  SetDirections(iFirst, iSecond);
}

QEXMathPlane::QEXMathPlane(const QEXMathPoint& iOrigin, const QEXMathVector& iNormal)
    : _origin(iOrigin), _normal(iNormal) {
  _first = qex::math::PerpendicularOf(_normal);
  // The order of the product matters: normal Z and first X give Y, and X cross Y is Z again.
  _second = QEXMathDirection(_normal.Cross(_first));
}

HRESULT QEXMathPlane::Set(const QEXMathPoint& iOrigin, const QEXMathPoint& iFirst,
                          const QEXMathPoint& iSecond) {
  const QEXMathVector towardsFirst = iFirst - iOrigin;
  const QEXMathVector towardsSecond = iSecond - iOrigin;
  const double base = towardsFirst.Norm();
  // Rules out a zero divisor in the next test. Both tests come before any member changes, so a
  // failed call leaves the plane as it was.
  if (base <= QEXMathLengthTolerance) return E_FAIL;
  // The distance from iSecond to the line through the first two points.
  if (towardsFirst.Cross(towardsSecond).Norm() / base <= QEXMathLengthTolerance) return E_FAIL;
  _origin = iOrigin;
  SetDirections(towardsFirst, towardsSecond);
  return S_OK;
}

void QEXMathPlane::SetDirections(const QEXMathVector& iFirst, const QEXMathVector& iSecond) {
  _first = QEXMathDirection(iFirst);
  // Only the part of iSecond across iFirst counts: (1, 0, 0) and (3, 2, 0) give X and Y.
  _second = qex::math::PerpendicularPart(_first, iSecond);
  _normal = QEXMathDirection(_first.Cross(_second));
}

QEXMathIntersection QEXMathPlane::Intersect(const QEXMathLine& iLine, double& oParameter, double& oU,
                                            double& oV, double iTolerance) const {
  // The sine of the angle between the line and the plane.
  const double sine = iLine.GetDirection().Dot(_normal);
  const double height = SignedDistanceTo(iLine.GetOrigin());
  // A parallel line has no single meeting point, so oParameter, oU and oV stay unwritten here.
  if (std::abs(sine) <= QEXMathAngularTolerance) {
    return std::abs(height) <= iTolerance ? QEXMathIntersection::Coincident : QEXMathIntersection::Disjoint;
  }
  // Each unit along the line changes the height by the sine: from height 6 with sine -0.5, the
  // plane is reached at parameter 12.
  oParameter = -height / sine;
  GetParameters(iLine.EvalPoint(oParameter), oU, oV);
  return QEXMathIntersection::Single;
}

QEXMathIntersection QEXMathPlane::Intersect(const QEXMathPlane& iOther, QEXMathLine& oLine) const {
  if (_normal.IsParallel(iOther._normal)) {
    return DistanceTo(iOther._origin) <= QEXMathLengthTolerance ? QEXMathIntersection::Coincident
                                                                : QEXMathIntersection::Disjoint;
  }
  const QEXMathDirection direction(_normal.Cross(iOther._normal));
  // From this origin, within this plane and across the line, as far as the other plane.
  const QEXMathVector across = direction.Cross(_normal);
  // The step that brings the signed distance to the other plane to zero. For the planes z = 0 and
  // x = 4, with normals Z and X and this origin at zero, across is X and the step is 4, so the
  // line runs along Y through (4, 0, 0).
  const double step = -iOther.SignedDistanceTo(_origin) / across.Dot(iOther._normal);
  oLine = QEXMathLine(_origin + across * step, direction);
  return QEXMathIntersection::Single;
}
