/*
 * Sorts a feature into one of seven measurable kinds by its GeomType code, then answers the
 * measure tool from that kind. KindOf does the sorting through the range table, and the name and
 * type code come from a second table keyed by the kind. The geometric operations first check the
 * kind, then query the matching point, line or plane interface and compute from its points. Line
 * operations all go through GetPoints, so its kind check and failures are theirs too. Nothing is
 * cached: the kind is worked out again on each call.
 */
#include "services/QEXTPSCGMeasurableInContext.h"

#include <algorithm>
#include <array>
#include <optional>

#include "documents/QEXIMeasurables.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSPoint.h"

namespace {
enum class Measured { Point, Line, Plane, Circle, Cylinder, Curve, Surface };

// What the measure tool is told of each kind: its interface's name and its code.
struct MeasuredKind {
  Measured Kind;
  const char* ClassName;
  int TypeCode;
};
// Described dereferences its search result without testing for the end, so each Measured value
// must keep a row here.
constexpr std::array kMeasuredKinds = {
    MeasuredKind{Measured::Point, QEXIMeasurablePoint::kInterfaceName, 11},
    MeasuredKind{Measured::Line, QEXIMeasurableLine::kInterfaceName, 10},
    MeasuredKind{Measured::Plane, QEXIMeasurablePlane::kInterfaceName, 7},
    MeasuredKind{Measured::Circle, QEXIMeasurableCircle::kInterfaceName, 9},
    MeasuredKind{Measured::Cylinder, QEXIMeasurableCylinder::kInterfaceName, 4},
    MeasuredKind{Measured::Curve, QEXIMeasurableCurve::kInterfaceName, 8},
    MeasuredKind{Measured::Surface, QEXIMeasurableSurface::kInterfaceName, 3},
};

// The kind each range of GeomType codes measures as; codes in no range (29, 32 on, the undefined 100)
// measure as nothing.
struct GeomTypeRange {
  unsigned First;
  unsigned Last;
  Measured Kind;
};
// Both ends of a range are included and the ranges do not overlap, so their order is free. Circle
// and Cylinder have two rows each because their codes are not contiguous: 20, 21 and 30 are
// circles, 22 to 26 and 31 are cylinders.
constexpr std::array kGeomTypeRanges = {
    GeomTypeRange{0, 5, Measured::Point},      GeomTypeRange{6, 11, Measured::Line},
    GeomTypeRange{12, 19, Measured::Plane},    GeomTypeRange{20, 21, Measured::Circle},
    GeomTypeRange{30, 30, Measured::Circle},   GeomTypeRange{22, 26, Measured::Cylinder},
    GeomTypeRange{31, 31, Measured::Cylinder}, GeomTypeRange{27, 27, Measured::Curve},
    GeomTypeRange{28, 28, Measured::Surface},
};

// What the geometry measures as: none without a geometry interface or outside the ranges.
std::optional<Measured> KindOf(QEXBaseUnknown& iFeature) {
  const QEXIKEBGeometry_var geometry(&iFeature);
  if (!geometry) return std::nullopt;
  // Preset to the undefined code, which lies in no range, so a read that leaves it alone makes the
  // feature measure as nothing.
  int geomType = static_cast<int>(QEXGeomType::Undefined);
  geometry->GetGeomType(&geomType);
  // A negative code falls in no range.
  const auto code = static_cast<unsigned>(geomType);
  // For example, code 13 lies between 12 and 19 and gives Plane, which GetType then reports as 7;
  // code 29 matches no row and gives no kind.
  const auto* range = std::ranges::find_if(kGeomTypeRanges, [code](const GeomTypeRange& iRange) {
    return code >= iRange.First && code <= iRange.Last;
  });
  if (range == kGeomTypeRanges.end()) return std::nullopt;
  return range->Kind;
}

const MeasuredKind& Described(Measured iKind) {
  return *std::ranges::find(kMeasuredKinds, iKind, &MeasuredKind::Kind);
}

bool Is(QEXBaseUnknown& iFeature, Measured iKind) {
  // An empty optional compares unequal to every kind, so a feature without a kind fails this test
  // without a separate check.
  return KindOf(iFeature) == iKind;
}

// The kind's interface on the feature, or the query's failure.
template <class Interface>
HRESULT Query(QEXBaseUnknown& iFeature, QEX_var<Interface>& oInterface) {
  return iFeature.QueryInterface(Interface::kIID, oInterface.OutVoid());
}

void Copy(const QEXMathPoint& iPoint, double oCoordinates[3]) {
  oCoordinates[0] = iPoint.X;
  oCoordinates[1] = iPoint.Y;
  oCoordinates[2] = iPoint.Z;
}

// A line's start, middle and end, each (0, 0, 0) where it cannot be read.
struct LinePoints {
  QEXMathPoint Start;
  QEXMathPoint Middle;
  QEXMathPoint End;
};
}  // namespace

HRESULT QEXTPSCGMeasurableInContext::GetClassName(const char** ioClassName) {
  if (!ioClassName) return E_FAIL;
  // The name is written only when a kind is found. Otherwise the caller's own value stays and
  // decides the result, so the caller must initialise it: null gives E_FAIL, a preset name gives
  // S_OK.
  if (const std::optional<Measured> kind = KindOf(Target())) *ioClassName = Described(*kind).ClassName;
  return *ioClassName ? S_OK : E_FAIL;
}

HRESULT QEXTPSCGMeasurableInContext::GetType(int* oType) {
  const std::optional<Measured> kind = KindOf(Target());
  if (!oType || !kind) return E_FAIL;
  *oType = Described(*kind).TypeCode;
  return S_OK;
}

// This answer is a constant that does not depend on the kind, so it succeeds even for a geometry
// that measures as nothing.
HRESULT QEXTPSCGMeasurableInContext::GetFirstIndicator(int* oValue) {
  if (!oValue) return E_FAIL;
  *oValue = 1;
  return S_OK;
}

HRESULT QEXTPSCGMeasurableInContext::GetSecondIndicator(int* oValue) {
  if (!oValue) return E_FAIL;
  *oValue = 0;
  return S_OK;
}

// The product of the two edges that meet at the left-up corner, which is the area of a rectangular
// outline. With left-up (0, 10, 0), left-down (0, 0, 0) and right-up (20, 10, 0) it is 10 * 20 =
// 200.
HRESULT QEXTPSCGMeasurableInContext::GetArea(double* oArea) {
  if (!oArea) return E_FAIL;
  if (!Is(Target(), Measured::Plane)) return E_NOTIMPL;
  QEX_var<QEXITPSPlane> plane;
  if (const HRESULT queried = Query(Target(), plane); FAILED(queried)) return queried;
  QEXMathPoint leftUp;
  QEXMathPoint leftDown;
  QEXMathPoint rightUp;
  // The address of X is passed as an array of three doubles, so X, Y and Z must stay consecutive
  // in QEXMathPoint.
  plane->GetLeftUpPoint(&leftUp.X);
  plane->GetLeftDownPoint(&leftDown.X);
  plane->GetRightUpPoint(&rightUp.X);
  *oArea = leftUp.DistanceTo(leftDown) * leftUp.DistanceTo(rightUp);
  return S_OK;
}

// Gives the end point of a line or the position of a plane. Point geometries answer E_NOTIMPL here
// and are read through GetPosition.
HRESULT QEXTPSCGMeasurableInContext::GetPoint(double oPoint[3]) {
  if (!oPoint) return E_FAIL;
  const std::optional<Measured> kind = KindOf(Target());
  if (kind == Measured::Line) {
    LinePoints points;
    const HRESULT read = GetPoints(&points.Start.X, &points.Middle.X, &points.End.X);
    // The caller's array is written only after a successful read, so a failure leaves it
    // unchanged.
    if (SUCCEEDED(read)) Copy(points.End, oPoint);
    return read;
  }
  if (kind != Measured::Plane) return E_NOTIMPL;
  QEX_var<QEXITPSPlane> plane;
  if (const HRESULT queried = Query(Target(), plane); FAILED(queried)) return queried;
  return plane->GetPosition(oPoint);
}

HRESULT QEXTPSCGMeasurableInContext::GetPlane(QEXMathPlane& oPlane) {
  if (!Is(Target(), Measured::Plane)) return E_NOTIMPL;
  QEX_var<QEXITPSPlane> plane;
  if (const HRESULT queried = Query(Target(), plane); FAILED(queried)) return queried;
  QEXMathPoint position;
  QEXMathPoint leftUp;
  QEXMathPoint rightDown;
  QEXMathPoint leftDown;
  plane->GetPosition(&position.X);
  plane->GetLeftUpPoint(&leftUp.X);
  plane->GetRightDownPoint(&rightDown.X);
  if (SUCCEEDED(oPlane.Set(position, leftUp, rightDown))) return S_OK;
  // A plane whose position lies on the diagonal between those corners (its middle, most often)
  // takes the directions of its edges from its left-down corner instead.
  plane->GetLeftDownPoint(&leftDown.X);
  // With left-up (0, 10, 0), right-down (10, 0, 0), left-down (0, 0, 0) and position (5, 5, 0),
  // the first three points are collinear. The edges (0, 10, 0) and (10, 0, 0) put the other two
  // points at (5, 15, 0) and (15, 5, 0), which span the plane.
  return oPlane.Set(position, position + (leftUp - leftDown), position + (rightDown - leftDown));
}

HRESULT QEXTPSCGMeasurableInContext::GetDirection(double oDirection[3]) {
  if (!oDirection) return E_FAIL;
  LinePoints points;
  const HRESULT read = GetPoints(&points.Start.X, &points.Middle.X, &points.End.X);
  if (FAILED(read)) return read;
  // Half the line is enough for a direction. From (0, 0, 0) to (6, 8, 0) the middle is (3, 4, 0),
  // the square norm 25 and the result (0.6, 0.8, 0). A line of zero length has no direction and
  // gets (1, 0, 0), which also avoids dividing by zero.
  QEXMathVector direction = points.Middle - points.Start;
  const double square = direction.SquareNorm();
  if (square == 0.0)
    direction = QEXMathVector{1.0, 0.0, 0.0};
  else if (square != 1.0)
    direction = direction / std::sqrt(square);
  oDirection[0] = direction.X;
  oDirection[1] = direction.Y;
  oDirection[2] = direction.Z;
  return S_OK;
}

// The whole length, from the start point to the end point.
HRESULT QEXTPSCGMeasurableInContext::GetLength(double* oLength) {
  LinePoints points;
  const HRESULT read = GetPoints(&points.Start.X, &points.Middle.X, &points.End.X);
  if (FAILED(read)) return read;
  if (!oLength) return E_FAIL;
  *oLength = points.Start.DistanceTo(points.End);
  return read;
}

// All three arrays are required, even from a caller that needs only one of the points. The middle
// is not read from the line but computed as the mean of its two ends.
HRESULT QEXTPSCGMeasurableInContext::GetPoints(double oStart[3], double oMiddle[3], double oEnd[3]) {
  if (!oStart || !oMiddle || !oEnd) return E_FAIL;
  if (!Is(Target(), Measured::Line)) return E_NOTIMPL;
  QEX_var<QEXITPSLine> line;
  if (const HRESULT queried = Query(Target(), line); FAILED(queried)) return queried;
  line->GetStartPoint(oStart);
  line->GetEndPoint(oEnd);
  for (int axis = 0; axis < 3; ++axis) oMiddle[axis] = (oStart[axis] + oEnd[axis]) * 0.5;
  return S_OK;
}

HRESULT QEXTPSCGMeasurableInContext::GetPosition(double oPoint[3]) {
  if (!oPoint) return E_FAIL;
  if (!Is(Target(), Measured::Point)) return E_NOTIMPL;
  QEX_var<QEXITPSPoint> point;
  if (const HRESULT queried = Query(Target(), point); FAILED(queried)) return queried;
  return point->GetPosition(oPoint);
}
