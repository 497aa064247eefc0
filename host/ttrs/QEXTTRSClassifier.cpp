#include "QEXTTRSClassifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "geometry/QEXCell.h"
#include "geometry/QEXCircle.h"
#include "geometry/QEXCone.h"
#include "geometry/QEXCylinder.h"
#include "geometry/QEXFace.h"
#include "geometry/QEXLine.h"
#include "geometry/QEXPlane.h"
#include "geometry/QEXPoint.h"
#include "geometry/QEXSphere.h"
#include "geometry/QEXSurface.h"
#include "geometry/QEXTorus.h"
#include "math/QEXMath3x3Matrix.h"
#include "runtime/QEX_var.h"

namespace {
// The class and surface type of an element alone, by its kind of geometry, in the order of
// QEXGeometryKind.
struct ElementCodes {
  QEXTTRSClass Class;
  QEXTTRSSurfaceType SurfaceType;
};
constexpr std::array<ElementCodes, 10> kElementCodes{{
    {QEXTTRSClass::Spherical, QEXTTRSSurfaceType::Point},       // Point
    {QEXTTRSClass::Cylindrical, QEXTTRSSurfaceType::Line},      // Line
    {QEXTTRSClass::Revolution, QEXTTRSSurfaceType::Circle},     // Circle
    {QEXTTRSClass::Complex, QEXTTRSSurfaceType::NonCanonical},  // OtherCurve
    {QEXTTRSClass::Planar, QEXTTRSSurfaceType::Plane},          // Plane
    {QEXTTRSClass::Cylindrical, QEXTTRSSurfaceType::Cylinder},  // Cylinder
    {QEXTTRSClass::Revolution, QEXTTRSSurfaceType::Cone},       // Cone
    {QEXTTRSClass::Spherical, QEXTTRSSurfaceType::Sphere},      // Sphere
    {QEXTTRSClass::Revolution, QEXTTRSSurfaceType::Torus},      // Torus
    {QEXTTRSClass::Complex, QEXTTRSSurfaceType::NonCanonical},  // OtherSurface
}};

// The codes of an element's kind; a kind outside the table is complex and non-canonical.
const ElementCodes& CodesOf(QEXGeometryKind iKind) {
  static constexpr ElementCodes kUnknown{QEXTTRSClass::Complex, QEXTTRSSurfaceType::NonCanonical};
  const auto index = static_cast<std::size_t>(iKind);
  return index < kElementCodes.size() ? kElementCodes[index] : kUnknown;
}

// The digit of each class in a configuration code, in the order of QEXTTRSClass (Unset has none).
constexpr std::array<QEXTTRSClassDigit, 6> kClassDigits{
    QEXTTRSClassDigit::Spherical, QEXTTRSClassDigit::Cylindrical, QEXTTRSClassDigit::Planar,
    QEXTTRSClassDigit::Prismatic, QEXTTRSClassDigit::Revolution,  QEXTTRSClassDigit::Complex,
};

QEXTTRSClassDigit DigitOf(QEXTTRSClass iClass) {
  return kClassDigits.at(static_cast<std::size_t>(iClass));
}

// The search type that finds each kind of geometry, in the order of QEXGeometryKind: points, lines,
// planes and other geometry are found by none.
constexpr std::array<std::optional<QEXRGESearchType>, 10> kSearchTypes{
    std::nullopt,
    std::nullopt,
    QEXRGESearchType::Circle,
    std::nullopt,
    std::nullopt,
    QEXRGESearchType::Cylinder,
    QEXRGESearchType::Cone,
    QEXRGESearchType::Sphere,
    QEXRGESearchType::Torus,
    std::nullopt,
};

// The geometric tests, to the modeler's tolerances.
class Geometry {
 public:
  explicit Geometry(const QEXTolerance& iTolerance) : _tolerance(iTolerance) {}

  bool Same(const QEXMathPoint& iFirst, const QEXMathPoint& iSecond) const {
    return iFirst.DistanceTo(iSecond) <= _tolerance.Distance;
  }
  double DistanceTolerance() const { return _tolerance.Distance; }
  double AngleTolerance() const { return _tolerance.Angle; }
  bool SameLength(double iFirst, double iSecond) const {
    return std::abs(iFirst - iSecond) < _tolerance.Length;
  }
  bool SameAngle(double iFirst, double iSecond) const {
    return std::abs(iFirst - iSecond) <= _tolerance.Angle;
  }
  bool Parallel(const QEXMathVector& iFirst, const QEXMathVector& iSecond) const {
    return iFirst.IsParallel(iSecond, _tolerance.Angle);
  }
  // Of unit vectors.
  bool Perpendicular(const QEXMathVector& iFirst, const QEXMathVector& iSecond) const {
    return std::abs(iFirst.Dot(iSecond)) <= _tolerance.Angle;
  }
  bool On(const QEXMathPoint& iPoint, const QEXMathLine& iLine) const {
    return iLine.DistanceTo(iPoint) <= _tolerance.Distance;
  }
  bool On(const QEXMathPoint& iPoint, const QEXMathPlane& iPlane) const {
    return iPlane.DistanceTo(iPoint) <= _tolerance.Distance;
  }
  bool Coaxial(const QEXMathLine& iFirst, const QEXMathLine& iSecond) const {
    return Parallel(iFirst.GetDirection(), iSecond.GetDirection()) && On(iSecond.GetOrigin(), iFirst);
  }
  bool Meet(const QEXMathLine& iFirst, const QEXMathLine& iSecond) const {
    double parameter = 0.0;
    double otherParameter = 0.0;
    QEXMathLineDiagnostic diagnostic = QEXMathLineDiagnostic::Parallel;
    return iFirst.DistanceTo(iSecond, parameter, otherParameter, diagnostic) <= _tolerance.Distance;
  }

 private:
  const QEXTolerance& _tolerance;
};

// The motions of an element's class, as the projectors onto the directions of translation and the axes
// of rotation that move it: those that its class does not keep. Rotation axes are taken as directions;
// where they pass does not count here.
struct Motions {
  QEXMath3x3Matrix MovingTranslations;
  QEXMath3x3Matrix MovingRotations;
};

constexpr QEXMath3x3Matrix kIdentity;
constexpr QEXMath3x3Matrix kNone{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

// The projector onto the direction.
QEXMath3x3Matrix ProjectorAlong(const QEXMathDirection& iDirection) {
  const QEXMathVector d = iDirection;
  return {d * d.X, d * d.Y, d * d.Z};
}

// The projector onto the plane normal to the direction.
QEXMath3x3Matrix ProjectorAcross(const QEXMathDirection& iDirection) {
  const QEXMath3x3Matrix along = ProjectorAlong(iDirection);
  return {kIdentity.GetColumn(1) - along.GetColumn(1), kIdentity.GetColumn(2) - along.GetColumn(2),
          kIdentity.GetColumn(3) - along.GetColumn(3)};
}

Motions MotionsOf(const QEXTTRSInvariance& iElement) {
  if (!iElement.Reference) return {kIdentity, kIdentity};
  const QEXMathDirection& direction = iElement.Reference->Line.GetDirection();
  const QEXMathDirection& normal = iElement.Reference->Plane.GetNormal();
  switch (iElement.Class) {
    case QEXTTRSClass::Spherical:
      return {kIdentity, kNone};
    case QEXTTRSClass::Cylindrical:
      return {ProjectorAcross(direction), ProjectorAcross(direction)};
    case QEXTTRSClass::Planar:
      return {ProjectorAlong(normal), ProjectorAcross(normal)};
    case QEXTTRSClass::Prismatic:
      return {ProjectorAcross(direction), kIdentity};
    case QEXTTRSClass::Revolution:
      return {kIdentity, ProjectorAcross(direction)};
    default:
      return {kIdentity, kIdentity};
  }
}

// The rank of a matrix whose coefficients are of the order of 1, to the threshold.
int RankOf(const QEXMath3x3Matrix& iMatrix, double iThreshold) {
  const std::array<QEXMathVector, 3> columns{iMatrix.GetColumn(1), iMatrix.GetColumn(2),
                                             iMatrix.GetColumn(3)};
  if (std::abs(iMatrix.Determinant()) > iThreshold) return 3;
  for (std::size_t i = 0; i < columns.size(); ++i)
    for (std::size_t j = i + 1; j < columns.size(); ++j)
      if (columns[i].Cross(columns[j]).Norm() > iThreshold) return 2;
  for (const QEXMathVector& column : columns)
    if (column.Norm() > iThreshold) return 1;
  return 0;
}
QEXTTRSReference PointReference(const QEXMathPoint& iPoint) {
  QEXTTRSReference reference;
  reference.Type = QEXMathRGEType::Point;
  reference.Point = iPoint;
  return reference;
}

QEXTTRSReference LineReference(const QEXMathLine& iLine) {
  QEXTTRSReference reference;
  reference.Type = QEXMathRGEType::Line;
  reference.Line = iLine;
  reference.Point = iLine.GetOrigin();
  return reference;
}

QEXTTRSReference PlaneReference(const QEXMathPlane& iPlane) {
  QEXTTRSReference reference;
  reference.Type = QEXMathRGEType::Plane;
  reference.Plane = iPlane;
  reference.Point = iPlane.GetOrigin();
  return reference;
}

// The axis of revolution with its centre, which lies on it.
QEXTTRSReference RevolutionReference(const QEXMathLine& iAxis, const QEXMathPoint& iCentre) {
  QEXTTRSReference reference;
  reference.Type = QEXMathRGEType::LineWithPoint;
  reference.Line = QEXMathLine(iAxis.Project(iCentre), iAxis.GetDirection());
  reference.Point = reference.Line.GetOrigin();
  return reference;
}

// The translations along the line, in the plane through it spanned by the line and iAcross.
QEXTTRSReference PrismaticReference(const QEXMathLine& iLine, const QEXMathVector& iAcross) {
  QEXTTRSReference reference;
  reference.Type = QEXMathRGEType::PlaneWithLine;
  reference.Line = iLine;
  reference.Point = iLine.GetOrigin();
  reference.Plane = QEXMathPlane(iLine.GetOrigin(), iAcross, iLine.GetDirection());
  return reference;
}

// A complete frame: the point, the line through it along iAlong and the plane that holds the line,
// its normal iNormal made square to the line. A normal along the line, or of no length, gives way to a
// deterministic one square to it.
QEXTTRSReference FrameReference(const QEXMathPoint& iPoint, const QEXMathDirection& iAlong,
                                const QEXMathVector& iNormal) {
  constexpr double kSquare = 1e-9;
  QEXMathVector normal = iNormal - iNormal.Dot(iAlong) * iAlong;
  if (normal.Norm() <= kSquare) normal = QEXMathPlane(iPoint, iAlong).GetFirstDirection();
  QEXTTRSReference reference;
  reference.Type = QEXMathRGEType::Complex;
  reference.Point = iPoint;
  reference.Line = QEXMathLine(iPoint, iAlong);
  reference.Plane = QEXMathPlane(iPoint, iAlong, QEXMathDirection(normal).Cross(iAlong));
  return reference;
}

// Whether a reference element holds a line, and a plane.
bool HasLine(QEXMathRGEType iType) {
  using enum QEXMathRGEType;
  return iType == Line || iType == LineWithPoint || iType == PlaneWithLine || iType == Complex;
}
bool HasPlane(QEXMathRGEType iType) {
  using enum QEXMathRGEType;
  return iType == Plane || iType == PlaneWithLine || iType == Complex;
}

// The frame of what two elements that no motion keeps in common make: at the first one's point, along
// the first line that either holds (else a plane's normal, else from its point to the other's), the
// plane that holds the line and the next of these directions that is not along it.
QEXTTRSReference FrameOf(const QEXTTRSReference& iFirst, const QEXTTRSReference& iSecond) {
  constexpr double kSquare = 1e-9;
  std::vector<QEXMathVector> directions;
  for (const QEXTTRSReference* reference : {&iFirst, &iSecond})
    if (HasLine(reference->Type)) directions.push_back(reference->Line.GetDirection());
  for (const QEXTTRSReference* reference : {&iFirst, &iSecond})
    if (HasPlane(reference->Type)) directions.push_back(reference->Plane.GetNormal());
  directions.push_back(iSecond.Point - iFirst.Point);
  directions.push_back({1, 0, 0});
  const auto along = std::find_if(directions.begin(), directions.end(), [&](const QEXMathVector& iDirection) {
    return iDirection.Norm() > kSquare;
  });
  const QEXMathDirection line(*along);
  const auto across = std::find_if(along + 1, directions.end(), [&](const QEXMathVector& iDirection) {
    return line.Cross(iDirection).Norm() > kSquare * iDirection.Norm();
  });
  const QEXMathVector normal = across == directions.end() ? QEXMathVector{0, 0, 0} : line.Cross(*across);
  return FrameReference(iFirst.Point, line, normal);
}

QEXMathLine AxisOf(const QEXTTRSElement& iElement) {
  return QEXMathLine(iElement.Axis.GetOrigin(), iElement.Axis.GetThirdDirection());
}

QEXTTRSInvariance Complex() {
  return {QEXTTRSClass::Complex, std::nullopt};
}

// Of a spherical (point) and any other member, the other given second.
QEXTTRSInvariance WithPoint(const Geometry& iGeometry, const QEXMathPoint& iPoint,
                            const QEXTTRSInvariance& iOther) {
  const QEXTTRSReference& other = *iOther.Reference;
  switch (iOther.Class) {
    case QEXTTRSClass::Spherical:
      if (iGeometry.Same(iPoint, other.Point)) return {QEXTTRSClass::Spherical, PointReference(iPoint)};
      return {QEXTTRSClass::Revolution, RevolutionReference(QEXMathLine(iPoint, other.Point), iPoint)};
    case QEXTTRSClass::Planar:
      return {QEXTTRSClass::Revolution,
              RevolutionReference(QEXMathLine(iPoint, other.Plane.GetNormal()), other.Plane.Project(iPoint))};
    case QEXTTRSClass::Cylindrical:
      if (!iGeometry.On(iPoint, other.Line)) return Complex();
      return {QEXTTRSClass::Revolution, RevolutionReference(other.Line, iPoint)};
    case QEXTTRSClass::Revolution:
      if (!iGeometry.On(iPoint, other.Line)) return Complex();
      return iOther;
    default:
      return Complex();
  }
}

// Of a planar and any member but a spherical one.
QEXTTRSInvariance WithPlane(const Geometry& iGeometry, const QEXMathPlane& iPlane,
                            const QEXTTRSInvariance& iOther) {
  const QEXTTRSReference& other = *iOther.Reference;
  const QEXMathDirection& normal = iPlane.GetNormal();
  const QEXMathDirection& direction = other.Line.GetDirection();
  switch (iOther.Class) {
    case QEXTTRSClass::Planar: {
      const QEXMathDirection& otherNormal = other.Plane.GetNormal();
      if (iGeometry.Parallel(normal, otherNormal)) {
        // The plane midway between them.
        const QEXMathPoint origin = iPlane.GetOrigin();
        const QEXMathVector half = (other.Plane.Project(origin) - origin) * 0.5;
        return {QEXTTRSClass::Planar, PlaneReference(QEXMathPlane(origin + half, normal))};
      }
      QEXMathLine common;
      iPlane.Intersect(other.Plane, common);
      return {QEXTTRSClass::Prismatic, PrismaticReference(common, normal + otherNormal)};
    }
    case QEXTTRSClass::Cylindrical:
      if (iGeometry.Perpendicular(normal, direction))
        return {QEXTTRSClass::Prismatic, PrismaticReference(other.Line, normal.Cross(direction))};
      if (!iGeometry.Parallel(normal, direction)) return Complex();
      return {QEXTTRSClass::Revolution,
              RevolutionReference(other.Line, iPlane.Project(other.Line.GetOrigin()))};
    case QEXTTRSClass::Revolution:
      if (!iGeometry.Parallel(normal, direction)) return Complex();
      return iOther;
    case QEXTTRSClass::Prismatic:
      if (!iGeometry.Perpendicular(normal, direction)) return Complex();
      return {QEXTTRSClass::Prismatic, PrismaticReference(other.Line, normal.Cross(direction))};
    default:
      return Complex();
  }
}

// Of two members that each keep a line: cylindrical, revolution or prismatic ones.
QEXTTRSInvariance WithLines(const Geometry& iGeometry, const QEXTTRSInvariance& iFirst,
                            const QEXTTRSInvariance& iSecond) {
  const QEXMathLine& first = iFirst.Reference->Line;
  const QEXMathLine& second = iSecond.Reference->Line;
  const bool prismatic = iFirst.Class == QEXTTRSClass::Prismatic || iSecond.Class == QEXTTRSClass::Prismatic;
  if (prismatic) {
    const bool revolution =
        iFirst.Class == QEXTTRSClass::Revolution || iSecond.Class == QEXTTRSClass::Revolution;
    if (revolution || !iGeometry.Parallel(first.GetDirection(), second.GetDirection())) return Complex();
    return iFirst.Class == QEXTTRSClass::Prismatic ? iFirst : iSecond;
  }
  if (iGeometry.Coaxial(first, second)) return iFirst.Class == QEXTTRSClass::Revolution ? iFirst : iSecond;
  const bool cylinders =
      iFirst.Class == QEXTTRSClass::Cylindrical && iSecond.Class == QEXTTRSClass::Cylindrical;
  if (!cylinders || !iGeometry.Parallel(first.GetDirection(), second.GetDirection())) return Complex();
  // Parallel axes keep the translations along them, in the plane through both.
  const QEXMathVector across = second.GetOrigin() - first.Project(second.GetOrigin());
  return {QEXTTRSClass::Prismatic, PrismaticReference(first, across)};
}

// The class and reference element of what two members keep in common: the motions that leave both
// unchanged.
QEXTTRSInvariance KeptByBoth(const Geometry& iGeometry, const QEXTTRSInvariance& iFirst,
                             const QEXTTRSInvariance& iSecond);

// As KeptByBoth, and when only the identity keeps both, a frame: that of the first complex one, which
// stays as further members come, else the frame of the two.
QEXTTRSInvariance Common(const Geometry& iGeometry, const QEXTTRSInvariance& iFirst,
                         const QEXTTRSInvariance& iSecond) {
  QEXTTRSInvariance common = KeptByBoth(iGeometry, iFirst, iSecond);
  if (common.Class != QEXTTRSClass::Complex) return common;
  for (const QEXTTRSInvariance* member : {&iFirst, &iSecond})
    if (member->Class == QEXTTRSClass::Complex && member->Reference) return *member;
  if (iFirst.Reference && iSecond.Reference)
    common.Reference = FrameOf(*iFirst.Reference, *iSecond.Reference);
  return common;
}

QEXTTRSInvariance KeptByBoth(const Geometry& iGeometry, const QEXTTRSInvariance& iFirst,
                             const QEXTTRSInvariance& iSecond) {
  if (iFirst.Class == QEXTTRSClass::Unset || iSecond.Class == QEXTTRSClass::Unset) return {};
  if (!iFirst.Reference || !iSecond.Reference) return Complex();
  if (iFirst.Class == QEXTTRSClass::Complex || iSecond.Class == QEXTTRSClass::Complex) return Complex();
  if (iFirst.Class == QEXTTRSClass::Spherical) return WithPoint(iGeometry, iFirst.Reference->Point, iSecond);
  if (iSecond.Class == QEXTTRSClass::Spherical) return WithPoint(iGeometry, iSecond.Reference->Point, iFirst);
  if (iFirst.Class == QEXTTRSClass::Planar) return WithPlane(iGeometry, iFirst.Reference->Plane, iSecond);
  if (iSecond.Class == QEXTTRSClass::Planar) return WithPlane(iGeometry, iSecond.Reference->Plane, iFirst);
  return WithLines(iGeometry, iFirst, iSecond);
}

bool HasAxis(QEXTTRSClass iClass) {
  return iClass == QEXTTRSClass::Cylindrical || iClass == QEXTTRSClass::Revolution;
}

// Whether the reference element of the class holds a line: an axis or a direction of translation.
bool HoldsLine(QEXTTRSClass iClass) {
  return HasAxis(iClass) || iClass == QEXTTRSClass::Prismatic;
}

// How a point stands to the element of a class.
QEXTTRSRelation PointRelation(const Geometry& iGeometry, const QEXMathPoint& iPoint, QEXTTRSClass iClass,
                              const QEXTTRSReference& iOther) {
  using enum QEXTTRSRelation;
  if (iClass == QEXTTRSClass::Spherical) return iGeometry.Same(iPoint, iOther.Point) ? Coincident : General;
  if (iClass == QEXTTRSClass::Planar) return iGeometry.On(iPoint, iOther.Plane) ? Coincident : General;
  if (HasAxis(iClass)) return iGeometry.On(iPoint, iOther.Line) ? Coincident : General;
  return General;
}

// How a plane stands to the element of a class other than spherical.
QEXTTRSRelation PlaneRelation(const Geometry& iGeometry, const QEXMathPlane& iPlane, QEXTTRSClass iClass,
                              const QEXTTRSReference& iOther) {
  using enum QEXTTRSRelation;
  const QEXMathDirection& normal = iPlane.GetNormal();
  if (iClass == QEXTTRSClass::Planar) {
    const QEXMathDirection& otherNormal = iOther.Plane.GetNormal();
    if (iGeometry.Parallel(normal, otherNormal))
      return iGeometry.On(iOther.Plane.GetOrigin(), iPlane) ? Coincident : Parallel;
    return iGeometry.Perpendicular(normal, otherNormal) ? Perpendicular : General;
  }
  if (!HoldsLine(iClass)) return General;
  const QEXMathDirection& direction = iOther.Line.GetDirection();
  if (iGeometry.Parallel(normal, direction)) return Perpendicular;
  if (!iGeometry.Perpendicular(normal, direction)) return General;
  const bool contained = HasAxis(iClass) && iGeometry.On(iOther.Line.GetOrigin(), iPlane);
  return contained ? Coincident : Parallel;
}

// How two elements that hold lines stand: axes, or directions of translation.
QEXTTRSRelation LinesRelation(const Geometry& iGeometry, QEXTTRSClass iFirstClass, const QEXMathLine& iFirst,
                              QEXTTRSClass iSecondClass, const QEXMathLine& iSecond) {
  using enum QEXTTRSRelation;
  const bool parallel = iGeometry.Parallel(iFirst.GetDirection(), iSecond.GetDirection());
  if (iFirstClass == QEXTTRSClass::Prismatic || iSecondClass == QEXTTRSClass::Prismatic)
    return parallel ? Parallel : General;
  if (parallel) return iGeometry.Coaxial(iFirst, iSecond) ? Coincident : Parallel;
  // Only two cylindrical axes tell how they pass each other.
  if (iFirstClass != QEXTTRSClass::Cylindrical || iSecondClass != QEXTTRSClass::Cylindrical) return General;
  const bool perpendicular = iGeometry.Perpendicular(iFirst.GetDirection(), iSecond.GetDirection());
  if (iGeometry.Meet(iFirst, iSecond)) return perpendicular ? MeetingPerpendicularly : MeetingObliquely;
  return perpendicular ? Perpendicular : General;
}

// How the elements of two classes stand, the first of the lower digit.
QEXTTRSRelation RelationOf(const Geometry& iGeometry, const QEXTTRSInvariance& iFirst,
                           const QEXTTRSInvariance& iSecond) {
  const QEXTTRSReference& first = *iFirst.Reference;
  const QEXTTRSReference& second = *iSecond.Reference;
  if (iFirst.Class == QEXTTRSClass::Spherical)
    return PointRelation(iGeometry, first.Point, iSecond.Class, second);
  if (iFirst.Class == QEXTTRSClass::Planar)
    return PlaneRelation(iGeometry, first.Plane, iSecond.Class, second);
  if (!HoldsLine(iFirst.Class) || !HoldsLine(iSecond.Class)) return QEXTTRSRelation::General;
  return LinesRelation(iGeometry, iFirst.Class, first.Line, iSecond.Class, second.Line);
}

// The pattern bit of a member, when members equal to it make a pattern; 0 for none.
unsigned PatternBitOf(const QEXTTRSClassification& iMember) {
  if (iMember.Composition == QEXTTRSComposition::Composite) {
    switch (iMember.SurfaceType) {
      case QEXTTRSSurfaceType::ParallelPlanes: {
        // The walls of a slot face each other; those of a tab face away.
        const QEXTTRSElement& wall = iMember.Elements.front();
        const QEXTTRSElement& other = iMember.Elements.back();
        const bool slot =
            (other.Axis.GetOrigin() - wall.Axis.GetOrigin()).Dot(wall.Axis.GetThirdDirection()) > 0.0;
        return QEXBits(slot ? QEXTTRSKindMask::SlotPattern : QEXTTRSKindMask::TabPattern);
      }
      case QEXTTRSSurfaceType::OblongHole:
        return QEXBits(QEXTTRSKindMask::OblongHolePattern);
      case QEXTTRSSurfaceType::RectangularHole:
      case QEXTTRSSurfaceType::RectangularHoleWithThirdMember:
        return QEXBits(QEXTTRSKindMask::RectangularHolePattern);
      case QEXTTRSSurfaceType::AngledPlanes:
        return QEXBits(QEXTTRSKindMask::AngledPairPattern);
      default:
        return 0;
    }
  }
  const QEXTTRSElement& element = iMember.Elements.front();
  switch (element.Kind) {
    case QEXGeometryKind::Sphere:
      return QEXBits(QEXTTRSKindMask::SpherePattern);
    case QEXGeometryKind::Cylinder:
      if (element.Threaded) return QEXBits(QEXTTRSKindMask::ThreadPattern);
      return QEXBits(element.Outward ? QEXTTRSKindMask::PinPattern : QEXTTRSKindMask::HolePattern);
    case QEXGeometryKind::Circle:
      return QEXBits(QEXTTRSKindMask::CirclePattern);
    case QEXGeometryKind::Cone:
      return QEXBits(QEXTTRSKindMask::ConePattern);
    default:
      return 0;
  }
}

bool AllElementary(const std::vector<QEXTTRSClassification>& iMembers) {
  return std::all_of(iMembers.begin(), iMembers.end(), [](const QEXTTRSClassification& iMember) {
    return iMember.Composition == QEXTTRSComposition::Elementary;
  });
}

// The distance across two parallel planes.
double Across(const QEXTTRSElement& iPlane, const QEXTTRSElement& iOther) {
  return std::abs((iOther.Axis.GetOrigin() - iPlane.Axis.GetOrigin()).Dot(iPlane.Axis.GetThirdDirection()));
}

// The directions along which an element's position is fixed: a plane's normal, the two directions
// across a line or a cylinder, every direction for a point or a surface with a centre.
std::vector<QEXMathVector> FixedDirectionsOf(const QEXTTRSElement& iElement) {
  const QEXMathAxis& axis = iElement.Axis;
  switch (iElement.Kind) {
    case QEXGeometryKind::Plane:
      return {axis.GetThirdDirection()};
    case QEXGeometryKind::Line:
    case QEXGeometryKind::Cylinder:
      return {axis.GetFirstDirection(), axis.GetSecondDirection()};
    default:
      return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  }
}

// Whether the elements are of one shape and size, on the same side, their directions parallel (a
// plane's facing the same way).
bool SameShape(const Geometry& iGeometry, const QEXTTRSElement& iFirst, const QEXTTRSElement& iSecond) {
  const QEXMathDirection& direction = iFirst.Axis.GetThirdDirection();
  const QEXMathDirection& otherDirection = iSecond.Axis.GetThirdDirection();
  if (iFirst.Kind != iSecond.Kind || iFirst.HasSide != iSecond.HasSide || iFirst.Outward != iSecond.Outward ||
      iFirst.Threaded != iSecond.Threaded)
    return false;
  if (!iGeometry.SameLength(iFirst.Radius, iSecond.Radius) ||
      !iGeometry.SameLength(iFirst.MinorRadius, iSecond.MinorRadius) ||
      !iGeometry.SameAngle(iFirst.HalfAngle, iSecond.HalfAngle))
    return false;
  if (iFirst.Kind == QEXGeometryKind::Sphere || iFirst.Kind == QEXGeometryKind::Point) return true;
  if (!iGeometry.Parallel(direction, otherDirection)) return false;
  return iFirst.Kind != QEXGeometryKind::Plane || direction.Dot(otherDirection) > 0.0;
}

// Whether one translation moves every element of the first composite onto the element of the second at
// the same position. Each direction along which an element is fixed asks the translation for the
// element's offset along it; the first independent directions set the translation, every other must
// agree with it.
bool Congruent(const Geometry& iGeometry, const QEXTTRSClassification& iFirst,
               const QEXTTRSClassification& iSecond) {
  if (iFirst.Elements.size() != iSecond.Elements.size()) return false;
  struct Demand {
    QEXMathVector Direction;
    double Offset;
  };
  std::vector<Demand> demands;
  for (std::size_t i = 0; i < iFirst.Elements.size(); ++i) {
    const QEXTTRSElement& element = iFirst.Elements[i];
    const QEXTTRSElement& other = iSecond.Elements[i];
    if (!SameShape(iGeometry, element, other)) return false;
    const QEXMathVector offset = other.Axis.GetOrigin() - element.Axis.GetOrigin();
    for (const QEXMathVector& direction : FixedDirectionsOf(element))
      demands.push_back({direction, direction.Dot(offset)});
  }
  QEXMathVector translation{0, 0, 0};
  std::vector<QEXMathVector> basis;
  for (const Demand& demand : demands) {
    QEXMathVector independent = demand.Direction;
    for (const QEXMathVector& known : basis) independent = independent - independent.Dot(known) * known;
    const double length = independent.Norm();
    if (length <= iGeometry.AngleTolerance()) continue;
    const QEXMathVector unit = independent * (1.0 / length);
    translation = translation + unit * ((demand.Offset - demand.Direction.Dot(translation)) / length);
    basis.push_back(unit);
  }
  return std::all_of(demands.begin(), demands.end(), [&](const Demand& iDemand) {
    return std::abs(iDemand.Direction.Dot(translation) - iDemand.Offset) <= iGeometry.DistanceTolerance();
  });
}

// Where an element stands, whatever its direction: a centre, an axis or a plane.
enum class Locus { Point, Line, Plane };

Locus LocusOf(const QEXTTRSElement& iElement) {
  switch (iElement.Kind) {
    case QEXGeometryKind::Line:
    case QEXGeometryKind::Cylinder:
      return Locus::Line;
    case QEXGeometryKind::Plane:
      return Locus::Plane;
    default:
      return Locus::Point;
  }
}

// How two elements stand to each other, as no rigid motion changes it: the cosine of their directions
// (0 when either has none of its own; its absolute value unless both directions have a sense, as a
// plane's outward normal and a cone's axis towards its opening do) and the distance between their loci
// (0 where planes or axes cross).
struct Standing {
  double Cosine = 0.0;
  double Distance = 0.0;
};

Standing StandingOf(const Geometry& iGeometry, const QEXTTRSElement& iFirst, const QEXTTRSElement& iSecond) {
  auto directed = [](const QEXTTRSElement& iElement) {
    return iElement.Kind != QEXGeometryKind::Sphere && iElement.Kind != QEXGeometryKind::Point;
  };
  auto sensed = [](const QEXTTRSElement& iElement) {
    return iElement.Kind == QEXGeometryKind::Plane || iElement.Kind == QEXGeometryKind::Cone;
  };
  const QEXMathDirection& direction = iFirst.Axis.GetThirdDirection();
  const QEXMathDirection& otherDirection = iSecond.Axis.GetThirdDirection();
  Standing standing;
  if (directed(iFirst) && directed(iSecond)) standing.Cosine = direction.Dot(otherDirection);
  if (!sensed(iFirst) || !sensed(iSecond)) standing.Cosine = std::abs(standing.Cosine);
  const bool parallel = iGeometry.Parallel(direction, otherDirection);
  const QEXMathPoint& origin = iFirst.Axis.GetOrigin();
  const QEXMathPoint& otherOrigin = iSecond.Axis.GetOrigin();
  const QEXMathLine line(origin, direction);
  const QEXMathPlane plane(origin, direction);
  const Locus first = LocusOf(iFirst);
  const Locus second = LocusOf(iSecond);
  if (first > second) return {standing.Cosine, StandingOf(iGeometry, iSecond, iFirst).Distance};
  if (first == Locus::Point && second == Locus::Point) standing.Distance = origin.DistanceTo(otherOrigin);
  if (first == Locus::Point && second == Locus::Line)
    standing.Distance = QEXMathLine(otherOrigin, otherDirection).DistanceTo(origin);
  if (first == Locus::Point && second == Locus::Plane)
    standing.Distance = QEXMathPlane(otherOrigin, otherDirection).DistanceTo(origin);
  if (first == Locus::Line && second == Locus::Line) {
    double parameter = 0.0;
    double otherParameter = 0.0;
    QEXMathLineDiagnostic diagnostic = QEXMathLineDiagnostic::Parallel;
    standing.Distance = parallel ? line.DistanceTo(otherOrigin)
                                 : line.DistanceTo(QEXMathLine(otherOrigin, otherDirection), parameter,
                                                   otherParameter, diagnostic);
  }
  if (first == Locus::Line && second == Locus::Plane && iGeometry.Perpendicular(direction, otherDirection))
    standing.Distance = QEXMathPlane(otherOrigin, otherDirection).DistanceTo(origin);
  if (first == Locus::Plane && second == Locus::Plane && parallel)
    standing.Distance = plane.DistanceTo(otherOrigin);
  return standing;
}

// Whether a rigid motion moves every element of the first composite onto the element of the second at
// the same position: the elements are of one shape, size and side, and each pair of them stands as the
// pair at the same positions does.
bool RigidlyEqual(const Geometry& iGeometry, const QEXTTRSClassification& iFirst,
                  const QEXTTRSClassification& iSecond) {
  const std::vector<QEXTTRSElement>& elements = iFirst.Elements;
  const std::vector<QEXTTRSElement>& others = iSecond.Elements;
  if (elements.size() != others.size()) return false;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const QEXTTRSElement& element = elements[i];
    const QEXTTRSElement& other = others[i];
    if (element.Kind != other.Kind || element.HasSide != other.HasSide || element.Outward != other.Outward ||
        element.Threaded != other.Threaded || !iGeometry.SameLength(element.Radius, other.Radius) ||
        !iGeometry.SameLength(element.MinorRadius, other.MinorRadius) ||
        !iGeometry.SameAngle(element.HalfAngle, other.HalfAngle))
      return false;
    for (std::size_t j = i + 1; j < elements.size(); ++j) {
      const Standing standing = StandingOf(iGeometry, element, elements[j]);
      const Standing otherStanding = StandingOf(iGeometry, other, others[j]);
      if (std::abs(standing.Cosine - otherStanding.Cosine) > iGeometry.AngleTolerance() ||
          std::abs(standing.Distance - otherStanding.Distance) > iGeometry.DistanceTolerance())
        return false;
    }
  }
  return true;
}

// The pattern bit of members that are all equal to the first, of the same size and side, and which lie
// on more than one surface; 0 when they make no pattern. Members with parallel axes or normals are
// equal when a translation moves one onto the other, members at angles when a rigid motion does: four
// radial holes make a pattern as four parallel ones do, of the class of what they keep in common.
unsigned PatternOf(const Geometry& iGeometry, const std::vector<QEXTTRSClassification>& iMembers) {
  const QEXTTRSClassification& first = iMembers.front();
  const unsigned pattern = PatternBitOf(first);
  const QEXTTRSElement& model = first.Elements.front();
  auto equal = [&](const QEXTTRSClassification& iMember) {
    if (iMember.Composition != first.Composition || iMember.SurfaceType != first.SurfaceType) return false;
    const QEXTTRSElement& element = iMember.Elements.front();
    if (iMember.Composition == QEXTTRSComposition::Composite) {
      if (PatternBitOf(iMember) != pattern) return false;
      const bool parallel =
          iGeometry.Parallel(element.Axis.GetThirdDirection(), model.Axis.GetThirdDirection());
      return parallel ? Congruent(iGeometry, first, iMember) : RigidlyEqual(iGeometry, first, iMember);
    }
    return element.Outward == model.Outward && iGeometry.SameLength(element.Radius, model.Radius) &&
           iGeometry.SameAngle(element.HalfAngle, model.HalfAngle);
  };
  if (pattern == 0 || !std::all_of(iMembers.begin(), iMembers.end(), equal)) return 0;
  return pattern;
}

// The surface type of a composite of two members that make no pattern and lie on no one surface.
QEXTTRSSurfaceType PairTypeOf(const Geometry& iGeometry, const QEXTTRSClassification& iFirst,
                              const QEXTTRSClassification& iSecond, QEXTTRSClass iClass) {
  using enum QEXTTRSSurfaceType;
  auto pair = [&](QEXTTRSSurfaceType iOne, QEXTTRSSurfaceType iOther) {
    return (iFirst.SurfaceType == iOne && iSecond.SurfaceType == iOther) ||
           (iFirst.SurfaceType == iOther && iSecond.SurfaceType == iOne);
  };
  const bool elementary = iFirst.Composition == QEXTTRSComposition::Elementary &&
                          iSecond.Composition == QEXTTRSComposition::Elementary;
  if (elementary && pair(Plane, Plane)) {
    if (iClass == QEXTTRSClass::Prismatic) return AngledPlanes;
    // The walls of a slot or a tab: parallel planes whose faces look opposite ways.
    const double facing = iFirst.Elements.front().Axis.GetThirdDirection().Dot(
        iSecond.Elements.front().Axis.GetThirdDirection());
    if (iClass == QEXTTRSClass::Planar && facing < 0.0) return ParallelPlanes;
    return MixedComposite;
  }
  const QEXMathDirection& normal = iFirst.Elements.front().Axis.GetThirdDirection();
  const QEXMathDirection& otherNormal = iSecond.Elements.front().Axis.GetThirdDirection();
  // Two pairs of walls across each other.
  if (pair(ParallelPlanes, ParallelPlanes) && iGeometry.Perpendicular(normal, otherNormal))
    return RectangularHole;
  if (!pair(ParallelPlanes, CutByPassingPlane)) return MixedComposite;
  // Walls along the plane that passes through the axes of the round ends.
  const bool wallsFirst = iFirst.SurfaceType == ParallelPlanes;
  const QEXTTRSClassification& ends = wallsFirst ? iSecond : iFirst;
  const QEXMathDirection& walls = wallsFirst ? normal : otherNormal;
  if (ends.Reference && iGeometry.Parallel(walls, ends.Reference->Plane.GetNormal())) return OblongHole;
  return MixedComposite;
}

// Calls iRead with the geometry's interface of its kind; E_FAIL when it does not answer that interface.
template <class Interface, class Reader>
HRESULT ReadAs(QEXGeometry* iGeometry, Reader&& iRead) {
  QEX_var<Interface> canonical(iGeometry);
  if (!canonical) return E_FAIL;
  return iRead(*canonical);
}

// The canonical data of a geometry into the element.
HRESULT ReadGeometry(QEXGeometry* iGeometry, QEXTTRSElement& oElement) {
  oElement.Kind = iGeometry->GetKind();
  QEXMathAxis& axis = oElement.Axis;
  switch (oElement.Kind) {
    case QEXGeometryKind::Point:
      return ReadAs<QEXPoint>(iGeometry, [&](QEXPoint& iPoint) {
        QEXMathPoint point;
        QEX_TRY(iPoint.GetPoint(point));
        axis.SetOrigin(point);
        return S_OK;
      });
    case QEXGeometryKind::Line:
      return ReadAs<QEXLine>(iGeometry, [&](QEXLine& iLine) {
        QEXMathLine line;
        QEX_TRY(iLine.GetLine(line));
        oElement = QEXTTRSClassifier::LineElement(line);
        return S_OK;
      });
    case QEXGeometryKind::Circle:
      return ReadAs<QEXCircle>(iGeometry, [&](QEXCircle& iCircle) {
        QEX_TRY(iCircle.GetAxis(axis));
        return iCircle.GetRadius(oElement.Radius);
      });
    case QEXGeometryKind::Plane:
      return ReadAs<QEXPlane>(iGeometry, [&](QEXPlane& iPlane) {
        QEXMathPlane plane;
        QEX_TRY(iPlane.GetPlane(plane));
        axis = QEXMathAxis(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection(),
                           plane.GetNormal());
        return S_OK;
      });
    case QEXGeometryKind::Cylinder:
      return ReadAs<QEXCylinder>(iGeometry, [&](QEXCylinder& iCylinder) {
        QEX_TRY(iCylinder.GetAxis(axis));
        return iCylinder.GetRadius(oElement.Radius);
      });
    case QEXGeometryKind::Cone:
      return ReadAs<QEXCone>(iGeometry, [&](QEXCone& iCone) {
        QEX_TRY(iCone.GetAxis(axis));
        return iCone.GetHalfAngle(oElement.HalfAngle);
      });
    case QEXGeometryKind::Sphere:
      return ReadAs<QEXSphere>(iGeometry, [&](QEXSphere& iSphere) {
        QEX_TRY(iSphere.GetAxis(axis));
        return iSphere.GetRadius(oElement.Radius);
      });
    case QEXGeometryKind::Torus:
      return ReadAs<QEXTorus>(iGeometry, [&](QEXTorus& iTorus) {
        QEX_TRY(iTorus.GetAxis(axis));
        QEX_TRY(iTorus.GetMajorRadius(oElement.Radius));
        return iTorus.GetMinorRadius(oElement.MinorRadius);
      });
    case QEXGeometryKind::OtherCurve:
    case QEXGeometryKind::OtherSurface:
      return S_OK;
  }
  return E_FAIL;
}

// The side of a face: its outward normal at its interior point, against its axis or centre. A plane's
// axis turns so that its third direction is the outward normal.
HRESULT ReadSide(QEXFace* iFace, QEXTTRSElement& ioElement) {
  QEXSurface_var surface;
  QEX_TRY(iFace->GetSurface(surface.Out()));
  QEXMathPoint2D parameters;
  QEXMathPoint point;
  QEX_TRY(iFace->GetInteriorPoint(parameters, point));
  QEXMathDirection normal;
  QEX_TRY(surface->EvalNormal(parameters, normal));
  const QEXMathAxis& axis = ioElement.Axis;
  ioElement.HasSide = true;
  if (ioElement.Kind == QEXGeometryKind::OtherSurface) {
    // A surface with no axis of its own stands at the face's interior point, its outward normal third.
    const QEXMathPlane tangent(point, normal);
    ioElement.Axis = QEXMathAxis(point, tangent.GetFirstDirection(), tangent.GetSecondDirection(), normal);
    ioElement.Outward = true;
    return S_OK;
  }
  if (ioElement.Kind == QEXGeometryKind::Plane) {
    ioElement.Outward = true;
    if (normal.Dot(axis.GetThirdDirection()) < 0.0)
      ioElement.Axis = QEXMathAxis(axis.GetOrigin(), axis.GetFirstDirection(), -axis.GetSecondDirection(),
                                   -axis.GetThirdDirection());
    return S_OK;
  }
  // The side is taken from what the surface turns around: a sphere's centre, a torus's core circle,
  // the axis of any other surface of revolution.
  QEXMathPoint centre = axis.GetOrigin();
  if (ioElement.Kind != QEXGeometryKind::Sphere)
    centre = QEXMathLine(axis.GetOrigin(), axis.GetThirdDirection()).Project(point);
  if (ioElement.Kind == QEXGeometryKind::Torus) {
    // The point of the core circle nearest to the face's point: in the torus's plane, at its major radius.
    const QEXMathDirection& normalOfPlane = axis.GetThirdDirection();
    const QEXMathVector fromCentre = point - axis.GetOrigin();
    const QEXMathVector inPlane = fromCentre - fromCentre.Dot(normalOfPlane) * normalOfPlane;
    if (inPlane.SquareNorm() > 0.0) centre = axis.GetOrigin() + ioElement.Radius * QEXMathDirection(inPlane);
  }
  ioElement.Outward = normal.Dot(point - centre) > 0.0;
  return S_OK;
}

}  // namespace

QEXTTRSClassifier::QEXTTRSClassifier(const QEXTolerance& iTolerance) : _tolerance(iTolerance) {}

HRESULT QEXTTRSClassifier::Read(QEXBaseUnknown* iElement, QEXTTRSElement& oElement) const {
  if (!iElement) return E_INVALIDARG;
  oElement = {};
  QEX_var<QEXCell> cell(iElement);
  if (!cell) {
    QEX_var<QEXGeometry> geometry(iElement);
    if (!geometry) return E_INVALIDARG;
    return ReadGeometry(geometry.Get(), oElement);
  }
  const int dimension = cell->GetDimension();
  if (dimension < 0 || dimension > 2) return E_INVALIDARG;
  QEXGeometry_var geometry;
  QEX_TRY(cell->GetGeometry(geometry.Out()));
  QEX_TRY(ReadGeometry(geometry.Get(), oElement));
  if (dimension < 2) return S_OK;
  QEX_var<QEXFace> face(cell);
  if (!face) return E_FAIL;
  return ReadSide(face.Get(), oElement);
}

HRESULT QEXTTRSClassifier::Classify(const QEXListValQEXBaseUnknown_var& iElements,
                                    QEXTTRSClassification& oTTRS) const {
  std::vector<QEXTTRSElement> elements;
  for (const QEXBaseUnknown_var& item : iElements) {
    QEXTTRSElement element;
    QEX_TRY(Read(item.Get(), element));
    elements.push_back(element);
  }
  return Classify(elements, oTTRS);
}

HRESULT QEXTTRSClassifier::Classify(const std::vector<QEXTTRSElement>& iElements,
                                    QEXTTRSClassification& oTTRS) const {
  if (iElements.empty()) return E_INVALIDARG;
  std::vector<std::vector<QEXTTRSElement>> surfaces;
  for (const QEXTTRSElement& element : iElements) {
    auto on = [&](const std::vector<QEXTTRSElement>& iSurface) {
      return OnOneSurface(iSurface.front(), element);
    };
    const auto surface = std::find_if(surfaces.begin(), surfaces.end(), on);
    if (surface == surfaces.end())
      surfaces.push_back({element});
    else
      surface->push_back(element);
  }
  std::vector<QEXTTRSClassification> members;
  for (std::vector<QEXTTRSElement>& surface : surfaces) {
    const ElementCodes& codes = CodesOf(surface.front().Kind);
    QEXTTRSClassification member;
    member.Class = codes.Class;
    member.SurfaceType = surface.front().Threaded ? QEXTTRSSurfaceType::ThreadCylinder : codes.SurfaceType;
    member.Mask = QEXBits(QEXTTRSKindMask::SingleFeature);
    member.Reference = ReferenceOf(surface.front());
    member.Elements = std::move(surface);
    members.push_back(std::move(member));
  }
  if (members.size() == 1) {
    oTTRS = std::move(members.front());
    return S_OK;
  }
  return Compose(members, oTTRS);
}

std::optional<QEXTTRSReference> QEXTTRSClassifier::ReferenceOf(const QEXTTRSElement& iElement) {
  switch (iElement.Kind) {
    case QEXGeometryKind::Point:
    case QEXGeometryKind::Sphere:
      return PointReference(iElement.Axis.GetOrigin());
    case QEXGeometryKind::Line:
    case QEXGeometryKind::Cylinder:
      return LineReference(AxisOf(iElement));
    case QEXGeometryKind::Circle:
    case QEXGeometryKind::Cone:
    case QEXGeometryKind::Torus:
      return RevolutionReference(AxisOf(iElement), iElement.Axis.GetOrigin());
    case QEXGeometryKind::Plane:
      return PlaneReference(QEXMathPlane(iElement.Axis.GetOrigin(), iElement.Axis.GetThirdDirection()));
    case QEXGeometryKind::OtherSurface:
      // The frame of the face at its interior point: the tangent plane, its first direction the line.
      if (!iElement.HasSide) return std::nullopt;
      return FrameReference(iElement.Axis.GetOrigin(), iElement.Axis.GetFirstDirection(),
                            iElement.Axis.GetThirdDirection());
    case QEXGeometryKind::OtherCurve:
      return std::nullopt;
  }
  return std::nullopt;
}

HRESULT QEXTTRSClassifier::Compose(const std::vector<QEXTTRSClassification>& iMembers,
                                   QEXTTRSClassification& oTTRS) const {
  if (iMembers.size() < 2) return E_INVALIDARG;
  for (const QEXTTRSClassification& member : iMembers)
    if (member.Elements.empty()) return E_INVALIDARG;
  QEXTTRSClassification composite;
  composite.Composition = QEXTTRSComposition::Composite;
  QEXTTRSInvariance common = iMembers.front().Invariance();
  for (const QEXTTRSClassification& member : iMembers) {
    if (&member != &iMembers.front()) common = Common(common, member.Invariance());
    composite.Elements.insert(composite.Elements.end(), member.Elements.begin(), member.Elements.end());
  }
  composite.Class = common.Class;
  composite.Reference = common.Reference;
  if (iMembers.size() == 2) composite.Configuration = Relate(iMembers.front(), iMembers.back());
  Describe(iMembers, composite);
  oTTRS = std::move(composite);
  return S_OK;
}

void QEXTTRSClassifier::Describe(const std::vector<QEXTTRSClassification>& iMembers,
                                 QEXTTRSClassification& ioComposite) const {
  const Geometry geometry(_tolerance);
  const QEXTTRSClassification& first = iMembers.front();
  const QEXTTRSClassification& last = iMembers.back();
  ioComposite.Mask = QEXBits(QEXTTRSKindMask::Composite);
  ioComposite.SurfaceType = QEXTTRSSurfaceType::MixedComposite;
  auto onFirstSurface = [&](const QEXTTRSElement& iElement) {
    return OnOneSurface(first.Elements.front(), iElement);
  };
  const std::vector<QEXTTRSElement>& elements = ioComposite.Elements;
  if (AllElementary(iMembers) && std::all_of(elements.begin(), elements.end(), onFirstSurface)) {
    ioComposite.SurfaceType = first.SurfaceType;
    return;
  }
  if (const unsigned pattern = PatternOf(geometry, iMembers); pattern != 0) {
    ioComposite.Mask = pattern;
    // Two equal parallel cylinders, which the plane through their axes cuts.
    if (iMembers.size() == 2 && first.SurfaceType == QEXTTRSSurfaceType::Cylinder &&
        ioComposite.Class == QEXTTRSClass::Prismatic)
      ioComposite.SurfaceType = QEXTTRSSurfaceType::CutByPassingPlane;
    return;
  }
  if (iMembers.size() != 2) {
    if (AllElementary(iMembers)) ioComposite.SurfaceType = WallsTypeOf(iMembers);
    return;
  }
  ioComposite.SurfaceType = PairTypeOf(geometry, first, last, ioComposite.Class);
  if (ioComposite.SurfaceType == QEXTTRSSurfaceType::ParallelPlanes)
    ioComposite.Width = Across(first.Elements.front(), last.Elements.front());
}

QEXTTRSSurfaceType QEXTTRSClassifier::WallsTypeOf(const std::vector<QEXTTRSClassification>& iMembers) const {
  using enum QEXTTRSSurfaceType;
  const Geometry geometry(_tolerance);
  std::vector<QEXTTRSClassification> walls;
  std::vector<QEXTTRSClassification> rounds;
  for (const QEXTTRSClassification& member : iMembers)
    (member.SurfaceType == Plane ? walls : rounds).push_back(member);
  auto typeOfPairs = [&](const QEXTTRSClassification& iFirst, const QEXTTRSClassification& iSecond,
                         const QEXTTRSClassification& iThird, const QEXTTRSClassification& iFourth) {
    QEXTTRSClassification pair;
    QEXTTRSClassification otherPair;
    QEXTTRSClassification both;
    if (FAILED(Compose({iFirst, iSecond}, pair)) || FAILED(Compose({iThird, iFourth}, otherPair)) ||
        FAILED(Compose({pair, otherPair}, both)))
      return MixedComposite;
    return both.SurfaceType;
  };
  if (walls.size() == 2 && rounds.size() == 2)
    return typeOfPairs(walls[0], walls[1], rounds[0], rounds[1]) == OblongHole ? OblongHole : MixedComposite;
  if (walls.size() != 4) return MixedComposite;
  // The walls pair off into two pairs across each other, whichever order they come in.
  constexpr std::array<std::array<std::size_t, 4>, 3> kPairings{{{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}}};
  const auto rectangular = std::find_if(kPairings.begin(), kPairings.end(), [&](const auto& iPairing) {
    return typeOfPairs(walls[iPairing[0]], walls[iPairing[1]], walls[iPairing[2]], walls[iPairing[3]]) ==
           RectangularHole;
  });
  if (rectangular == kPairings.end()) return MixedComposite;
  if (rounds.empty()) return RectangularHole;
  // Its corners rounded: equal cylinders along the walls.
  const QEXMathVector along = walls[(*rectangular)[0]].Elements.front().Axis.GetThirdDirection().Cross(
      walls[(*rectangular)[2]].Elements.front().Axis.GetThirdDirection());
  const QEXTTRSElement& corner = rounds.front().Elements.front();
  const bool corners = std::all_of(rounds.begin(), rounds.end(), [&](const QEXTTRSClassification& iRound) {
    const QEXTTRSElement& element = iRound.Elements.front();
    return element.Kind == QEXGeometryKind::Cylinder && element.Outward == corner.Outward &&
           geometry.SameLength(element.Radius, corner.Radius) &&
           geometry.Parallel(element.Axis.GetThirdDirection(), along);
  });
  return corners ? RectangularHoleWithThirdMember : MixedComposite;
}

QEXTTRSInvariance QEXTTRSClassifier::Common(const QEXTTRSInvariance& iFirst,
                                            const QEXTTRSInvariance& iSecond) const {
  return ::Common(Geometry(_tolerance), iFirst, iSecond);
}

QEXTTRSConfiguration QEXTTRSClassifier::Relate(const QEXTTRSInvariance& iFirst,
                                               const QEXTTRSInvariance& iSecond) const {
  if (iFirst.Class == QEXTTRSClass::Unset || iSecond.Class == QEXTTRSClass::Unset) return {};
  const bool inOrder = DigitOf(iFirst.Class) <= DigitOf(iSecond.Class);
  const QEXTTRSInvariance& low = inOrder ? iFirst : iSecond;
  const QEXTTRSInvariance& high = inOrder ? iSecond : iFirst;
  QEXTTRSConfiguration configuration;
  configuration.Known = true;
  configuration.First = DigitOf(low.Class);
  configuration.Second = DigitOf(high.Class);
  if (low.Reference && high.Reference) configuration.Relation = RelationOf(Geometry(_tolerance), low, high);
  return configuration;
}

QEXTTRSConfiguration QEXTTRSClassifier::Relate(const QEXTTRSClassification& iFirst,
                                               const QEXTTRSClassification& iSecond) const {
  return Relate(iFirst.Invariance(), iSecond.Invariance());
}

QEXTTRSDegrees QEXTTRSClassifier::Fixes(const QEXTTRSInvariance& iToleranced,
                                        const QEXTTRSInvariance& iReference) const {
  const Motions toleranced = MotionsOf(iToleranced);
  const Motions reference = MotionsOf(iReference);
  return {RankOf(toleranced.MovingTranslations * reference.MovingTranslations, _tolerance.Angle),
          RankOf(toleranced.MovingRotations * reference.MovingRotations, _tolerance.Angle)};
}

QEXTTRSDegrees QEXTTRSClassifier::FreedomOf(const QEXTTRSInvariance& iElement) {
  const Motions motions = MotionsOf(iElement);
  constexpr double kExact = 1e-9;
  return {3 - RankOf(motions.MovingTranslations, kExact), 3 - RankOf(motions.MovingRotations, kExact)};
}

bool QEXTTRSClassifier::OnOneSurface(const QEXTTRSElement& iFirst, const QEXTTRSElement& iSecond) const {
  if (iFirst.Kind != iSecond.Kind) return false;
  if (iFirst.HasSide != iSecond.HasSide || iFirst.Outward != iSecond.Outward) return false;
  if (iFirst.Threaded != iSecond.Threaded) return false;
  const Geometry geometry(_tolerance);
  const QEXMathPoint& origin = iFirst.Axis.GetOrigin();
  const QEXMathPoint& otherOrigin = iSecond.Axis.GetOrigin();
  const QEXMathDirection& direction = iFirst.Axis.GetThirdDirection();
  const QEXMathDirection& otherDirection = iSecond.Axis.GetThirdDirection();
  const bool sameSize = geometry.SameLength(iFirst.Radius, iSecond.Radius) &&
                        geometry.SameLength(iFirst.MinorRadius, iSecond.MinorRadius) &&
                        geometry.SameAngle(iFirst.HalfAngle, iSecond.HalfAngle);
  const bool parallel = geometry.Parallel(direction, otherDirection);
  switch (iFirst.Kind) {
    case QEXGeometryKind::Point:
      return geometry.Same(origin, otherOrigin);
    case QEXGeometryKind::Sphere:
      return sameSize && geometry.Same(origin, otherOrigin);
    case QEXGeometryKind::Line:
    case QEXGeometryKind::Cylinder:
      return sameSize && geometry.Coaxial(AxisOf(iFirst), AxisOf(iSecond));
    case QEXGeometryKind::Plane:
      // Faces of one plane face the same way.
      return parallel && (!iFirst.HasSide || direction.Dot(otherDirection) > 0.0) &&
             geometry.On(otherOrigin, QEXMathPlane(origin, direction));
    case QEXGeometryKind::Circle:
    case QEXGeometryKind::Torus:
      return sameSize && parallel && geometry.Same(origin, otherOrigin);
    case QEXGeometryKind::Cone:
      return sameSize && direction.Dot(otherDirection) > 0.0 && parallel &&
             geometry.Same(origin, otherOrigin);
    case QEXGeometryKind::OtherCurve:
    case QEXGeometryKind::OtherSurface:
      return false;
  }
  return false;
}

std::optional<QEXRGESearchType> QEXTTRSClassifier::SearchTypeOf(QEXGeometryKind iKind) {
  const auto index = static_cast<std::size_t>(iKind);
  return index < kSearchTypes.size() ? kSearchTypes[index] : std::nullopt;
}

std::optional<QEXRGESearchType> QEXTTRSClassifier::Find(const QEXTTRSElement& iElement, int iSearched) {
  const std::optional<QEXRGESearchType> type = SearchTypeOf(iElement.Kind);
  if (!type || (static_cast<int>(*type) & iSearched) == 0) return std::nullopt;
  return type;
}

QEXTTRSElement QEXTTRSClassifier::LineElement(const QEXMathLine& iLine) {
  QEXTTRSElement element;
  element.Kind = QEXGeometryKind::Line;
  const QEXMathPlane across(iLine.GetOrigin(), iLine.GetDirection());
  element.Axis = QEXMathAxis(iLine.GetOrigin(), across.GetFirstDirection(), across.GetSecondDirection(),
                             iLine.GetDirection());
  return element;
}
