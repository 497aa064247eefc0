#pragma once

#include "math/QEXMathConstants.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathIntersection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"

// How two lines lie, as QEXMathLine::DistanceTo reports it.
enum class QEXMathLineDiagnostic : int {
  Parallel = 0,     // parallel or opposite directions, the lines apart
  NotParallel = 1,  // the lines cross or pass each other
  Coincident = 2,   // one line: parallel, and within the length tolerance of each other
};

// An unbounded line: an origin and a unit direction. A parameter t names the point origin + t
// direction, so that parameters measure millimetres along the line.
class QEX_HOST_API QEXMathLine {
 public:
  // Through the model origin along (1, 0, 0).
  QEXMathLine() = default;
  // A zero direction becomes (1, 0, 0).
  QEXMathLine(const QEXMathPoint& iOrigin, const QEXMathVector& iDirection)
      : _origin(iOrigin), _direction(iDirection) {}
  // From iStart towards iEnd, with iStart as origin; along (1, 0, 0) when the points are equal.
  QEXMathLine(const QEXMathPoint& iStart, const QEXMathPoint& iEnd) : QEXMathLine(iStart, iEnd - iStart) {}

  const QEXMathPoint& GetOrigin() const { return _origin; }
  const QEXMathDirection& GetDirection() const { return _direction; }
  void SetOrigin(const QEXMathPoint& iOrigin) { _origin = iOrigin; }
  void SetDirection(const QEXMathVector& iDirection) { _direction = QEXMathDirection(iDirection); }

  QEXMathPoint EvalPoint(double iParameter) const { return _origin + _direction * iParameter; }
  // The parameter of the foot of the point on the line.
  double GetParameter(const QEXMathPoint& iPoint) const { return (iPoint - _origin).Dot(_direction); }
  // The foot of the point on the line: its orthogonal projection.
  QEXMathPoint Project(const QEXMathPoint& iPoint) const { return EvalPoint(GetParameter(iPoint)); }
  double DistanceTo(const QEXMathPoint& iPoint) const { return iPoint.DistanceTo(Project(iPoint)); }

  // The distance between the lines, with the parameters of their nearest points on this line and on
  // the other. Parallel lines report this line's origin (parameter 0) and its foot on the other.
  double DistanceTo(const QEXMathLine& iOther, double& oParameter, double& oOtherParameter,
                    QEXMathLineDiagnostic& oDiagnostic) const;

  // Whether the lines meet within iTolerance (millimetres) at parameters between iLowest and
  // iHighest on both: Single, with the parameters of the meeting points on this line and on the
  // other; Coincident for one line; otherwise Disjoint. The parameters are written for Single only.
  QEXMathIntersection Intersect(const QEXMathLine& iOther, double iTolerance, double& oParameter,
                                double& oOtherParameter, double iLowest = -QEXMathInfinite,
                                double iHighest = QEXMathInfinite) const;

 private:
  QEXMathPoint _origin;
  QEXMathDirection _direction;
};
static_assert(sizeof(QEXMathLine) == 6 * sizeof(double));
