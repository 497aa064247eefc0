/*
 * Finds where two lines come nearest and judges whether they meet. Intersect takes both parameters
 * and the diagnostic from DistanceTo, then applies the tolerance and the parameter range.
 */
#include "math/QEXMathLine.h"

double QEXMathLine::DistanceTo(const QEXMathLine& iOther, double& oParameter, double& oOtherParameter,
                               QEXMathLineDiagnostic& oDiagnostic) const {
  // The formulas further down divide by the squared sine, which vanishes for parallel lines. No
  // pair of nearest points is unique there, so this line's origin is paired with its own parameter
  // on the other line.
  if (_direction.IsParallel(iOther._direction)) {
    oParameter = 0.0;
    oOtherParameter = iOther.GetParameter(_origin);
    const double distance = iOther.DistanceTo(_origin);
    oDiagnostic = distance <= QEXMathLengthTolerance ? QEXMathLineDiagnostic::Coincident
                                                     : QEXMathLineDiagnostic::Parallel;
    return distance;
  }
  // The nearest points make the offset between them perpendicular to both directions.
  const QEXMathVector offset = _origin - iOther._origin;
  const double cosine = _direction.Dot(iOther._direction);
  const double along = offset.Dot(_direction);
  const double alongOther = offset.Dot(iOther._direction);
  // Taken from the cross product because 1 - cosine * cosine loses its digits at small angles.
  const double sineSquare = _direction.Cross(iOther._direction).SquareNorm();
  // For the X axis and a line along Y through (2, 3, 5), along is -2 and alongOther is -3, which
  // gives parameters 2 and -3 and a distance of 5.
  oParameter = (cosine * alongOther - along) / sineSquare;
  oOtherParameter = (alongOther - cosine * along) / sineSquare;
  oDiagnostic = QEXMathLineDiagnostic::NotParallel;
  return EvalPoint(oParameter).DistanceTo(iOther.EvalPoint(oOtherParameter));
}

QEXMathIntersection QEXMathLine::Intersect(const QEXMathLine& iOther, double iTolerance, double& oParameter,
                                           double& oOtherParameter, double iLowest, double iHighest) const {
  double parameter = 0.0;
  double otherParameter = 0.0;
  QEXMathLineDiagnostic diagnostic = QEXMathLineDiagnostic::Parallel;
  const double distance = DistanceTo(iOther, parameter, otherParameter, diagnostic);
  // The caller's parameters are written only for Single; the other results leave them as they
  // were.
  if (diagnostic == QEXMathLineDiagnostic::Coincident) return QEXMathIntersection::Coincident;
  if (diagnostic == QEXMathLineDiagnostic::Parallel || distance > iTolerance)
    return QEXMathIntersection::Disjoint;
  const auto within = [&](double iParameter) { return iParameter >= iLowest && iParameter <= iHighest; };
  // One range, ends included, bounds both lines.
  if (!within(parameter) || !within(otherParameter)) return QEXMathIntersection::Disjoint;
  oParameter = parameter;
  oOtherParameter = otherParameter;
  return QEXMathIntersection::Single;
}
