// The constructions of the kinds that read a surface's canonical geometry or combine the elements of
// a composite TTRS.
#include <array>
#include <cmath>
#include <cstdlib>

#include "geometry/QEXTolerance.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathConstants.h"
#include "properties/QEXETPSTTRSProperties.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBCylinder.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "ttrs/QEXMathComputeRGE.h"
#include "ttrs/QEXRGEGeometryServices.h"

namespace {
using TTRSClass = QEXTTRSClass;
using Type = QEXTTRSSurfaceType;
using Search = QEXRGESearchType;

// Fixed tolerances of the constructions, in millimetres and radians.
constexpr double kOnElement = 0.001;
// This one value serves several tests: the distance of a point from a line, the squared offset of
// two parallel lines, the smallest usable radius and the allowed difference between radii.
// Changing it moves all of them.
constexpr double kNonCollinear = 1.0e-6;
// The angle is about 0.006 degrees and is applied to normals that point the same way and to
// opposite ones.
constexpr double kParallelNormals = 1.0e-4;
// Lines meet within this distance, at parameters within these bounds.
constexpr double kLinesMeet = 0.01;
constexpr double kLineBound = 1.0e12;
// From this kind level on, the median plane of two meeting planes is placed before it is measured.
constexpr int kNewMedianPlaneLevel = 14;

// The configuration codes of two elements whose angle plane is built on their two lines; 335 only
// when both are cylindrical or of revolution.
constexpr int kAngleConfigurations[] = {330, 333, 334, 350, 550};
constexpr int kAngleConfigurationOfAxes = 335;

double IntersectionTolerance() {
  return QEXGetDefaultTolerance().Intersection;
}

double DistanceTolerance() {
  const QEXTolerance& tolerance = QEXGetDefaultTolerance();
  if (tolerance.MustBeValidated()) QEXToleranceError(tolerance);
  return tolerance.Distance;
}

QEXMathPoint Middle(const QEXMathPoint& iFirst, const QEXMathPoint& iSecond) {
  return iFirst + (iSecond - iFirst) * 0.5;
}

bool IsAxisClass(TTRSClass iClass) {
  return iClass == TTRSClass::Cylindrical || iClass == TTRSClass::Revolution;
}

// "TPS Abend" and failure.
HRESULT Abend(check::Place iPlace) {
  // Marks the cases where inputs that passed the earlier checks still give no usable intersection.
  // Ordinary refusals return E_FAIL without this report.
  check::Failure("TPS Abend", iPlace);
  return E_FAIL;
}

// The RGE a list position stands for, as the geometry services search it.
struct Found {
  // The services object holds the result of its last search, so the getters for radius, axis or
  // apex must be called on the same object after SearchOf has succeeded.
  QEXRGEGeometryServices Services;
  int Type = 0;
};
// True means that the search ran, not that the wanted type was found. Callers compare Type with
// what they asked for when the difference matters. A null item or one that is no RGE gives false.
bool SearchOf(const QEXBaseUnknown_var& iRGE, int iSearched, Found& oFound) {
  const QEX_var<QEXIRGE> rge(iRGE.Get());
  return rge && SUCCEEDED(oFound.Services.SearchGeometry(rge.Get(), iSearched, oFound.Type));
}

// A cone that a search of the RGE finds: its first angle (between the plane across the axis and a
// generatrix), apex and axis towards its opening.
struct Cone {
  double FirstAngle = 0.0;
  QEXMathPoint Apex;
  QEXMathDirection Axis;
};
std::optional<Cone> ConeOf(const QEXBaseUnknown_var& iRGE) {
  Found found;
  if (!SearchOf(iRGE, static_cast<int>(Search::Cone), found) || found.Type != static_cast<int>(Search::Cone))
    return std::nullopt;
  Cone cone;
  // The half angle has to be read along with the others but is not kept; the constructions derive
  // it from FirstAngle.
  double halfAngle = 0.0;
  QEXMathAxis axis;
  if (FAILED(found.Services.GetConeAngleAndApex(cone.FirstAngle, cone.Apex, halfAngle)) ||
      FAILED(found.Services.GetSurfaceAxis(axis)))
    return std::nullopt;
  cone.Axis = QEXMathDirection(axis.GetThirdDirection());
  return cone;
}

// The generatrix of a cone in the plane of its axis and of the second direction across it: the line
// through the apex along -axis, turned by the cone's half angle (signed) about the first direction.
QEXMathLine Generatrix(const QEXMathPoint& iApex, const QEXMathDirection& iAxis,
                       const QEXMathDirection& iAcross, double iTurn) {
  // The turn is about a line through the apex, so the result still passes through the apex. With
  // the apex at the origin, axis +Z, iAcross +X and a right-handed turn of 30 degrees, the
  // direction becomes (0, 0.5, -0.866). At parameter -2 the line passes (0, -1, 1.73), a point of
  // the cone where its radius is 1. The opening side thus lies at negative parameters.
  const QEXMathTransformation turn(iTurn, QEXMathLine(iApex, iAcross));
  return turn * QEXMathLine(iApex, -iAxis);
}

// Where two lines meet, within the bounds of the constructions.
std::optional<QEXMathPoint> Meeting(const QEXMathLine& iFirst, const QEXMathLine& iSecond) {
  // Lines that miss each other by up to kLinesMeet still count as meeting. The point is taken on
  // the first line, so swapping the arguments can shift it by that much. Parallel and coincident
  // lines give nothing.
  double parameter = 0.0;
  double otherParameter = 0.0;
  if (iFirst.Intersect(iSecond, kLinesMeet, parameter, otherParameter, -kLineBound, kLineBound) !=
      QEXMathIntersection::Single)
    return std::nullopt;
  return iFirst.EvalPoint(parameter);
}
}  // namespace

// Reads the class and kind codes of a composite with exactly two non-null components, and gives
// nothing for any other TTRS. The codes keep the order of the components, so callers for whom the
// order does not matter must test both ways round.
std::optional<QEXETPSTTRSProperties::PairCodes> QEXETPSTTRSProperties::CompositeOfTwo(QEXITTRS* iTTRS) {
  if (!iTTRS || iTTRS->IsComposite() != QEXTTRSComposition::Composite) return std::nullopt;
  QEXListValQEXBaseUnknown_var components;
  if (FAILED(iTTRS->GetComponents(components)) || components.Size() != 2 || !components[1] || !components[2])
    return std::nullopt;
  PairCodes codes;
  iTTRS->GetClass(codes.Class);
  const auto read = [](const QEXBaseUnknown_var& iComponent, TTRSClass& oClass, Type& oType) {
    if (const QEX_var<QEXITTRS> ttrs(iComponent.Get()); ttrs) ttrs->GetClass(oClass);
    // A kind code that cannot be read becomes Preset, so that no half-written value is compared
    // later.
    if (const QEX_var<QEXITTRSAdvanced> advanced(iComponent.Get()); advanced)
      if (FAILED(advanced->GetKindCode(oType))) oType = Type::Preset;
  };
  read(components[1], codes.First, codes.FirstType);
  read(components[2], codes.Second, codes.SecondType);
  return codes;
}

HRESULT QEXETPSTTRSProperties::ComputeCentrePoint(const QEXListValQEXBaseUnknown_var& iList, int iSearchType,
                                                  QEXMathPoint& oPoint) {
  // The elements are tried in order until one yields a point; an element of another type or with
  // unreadable data is passed over. oPoint is written only on success.
  for (const QEXBaseUnknown_var& item : iList) {
    Found found;
    // The search may find a type other than the one asked for, and the switch below would then
    // call getters that do not fit it.
    if (!SearchOf(item, iSearchType, found) || found.Type != iSearchType) continue;
    HRESULT read = E_FAIL;
    QEXMathPoint point;
    switch (static_cast<Search>(iSearchType)) {
      // For both surfaces the origin of the axis is the centre.
      case Search::Torus:
      case Search::Sphere: {
        QEXMathAxis axis;
        read = found.Services.GetSurfaceAxis(axis);
        point = axis.GetOrigin();
        break;
      }
      // A cone has no centre, so its apex is used.
      case Search::Cone: {
        double firstAngle = 0.0;
        double halfAngle = 0.0;
        read = found.Services.GetConeAngleAndApex(firstAngle, point, halfAngle);
        break;
      }
      case Search::Circle: {
        double radius = 0.0;
        read = found.Services.GetCircleRadiusAndOrigin(radius, point);
        break;
      }
      // Any other search type leaves the read as failed, so the method ends with E_FAIL.
      default:
        break;
    }
    if (SUCCEEDED(read)) {
      oPoint = point;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT QEXETPSTTRSProperties::ComputeAxisLine(const Preparation& iPreparation, int iSearchType,
                                               QEXMathLine& oLine, double& oMin, double& oMax) {
  constexpr int kAxisTypes[] = {static_cast<int>(Search::Cylinder), static_cast<int>(Search::Cone),
                                static_cast<int>(Search::Torus), static_cast<int>(Search::Circle)};
  bool found = false;
  for (const QEXBaseUnknown_var& item : iPreparation.Elements) {
    Found search;
    // The type found may differ from iSearchType as long as it is one of the four that have an
    // axis. The element only proves that there is an axis; the line itself comes from the whole
    // TTRS's mathematical RGE.
    if (!SearchOf(item, iSearchType, search) ||
        std::ranges::find(kAxisTypes, search.Type) == std::end(kAxisTypes))
      continue;
    std::unique_ptr<QEXMathRGE> math;
    if (FAILED(iPreparation.TTRS->GetMathRGE(math)) || !math || FAILED(math->GetLine(oLine))) continue;
    found = true;
    break;
  }
  if (!found) return E_FAIL;
  Extent extent;
  QEX_TRY(MeasureExtent(extent));
  // The limits are measured on the object as a whole, not on the element that matched above.
  oMin = extent.D1;
  oMax = extent.D2;
  return S_OK;
}

bool QEXETPSTTRSProperties::IsLineInPlane(const QEXMathPlane& iPlane, const QEXMathLine& iLine) {
  // Two points fix a line, so its origin and the point one direction vector further are enough.
  // The tolerance applies at these two points.
  return iPlane.DistanceTo(iLine.GetOrigin()) <= kOnElement &&
         iPlane.DistanceTo(iLine.GetOrigin() + iLine.GetDirection()) <= kOnElement;
}

// Planes count as coplanar when their normals are parallel or opposite and the middle of their
// origins lies on both. The common plane passes through that middle with the first plane's normal.
// oPlane is left as it was when the answer is false, which ComputeAxisOrMedianPlane relies on.
bool QEXETPSTTRSProperties::ArePlanesCoplanar(const QEXMathPlane& iFirst, const QEXMathPlane& iSecond,
                                              QEXMathPlane* oPlane) {
  const double angle = iFirst.GetNormal().GetAngleTo(iSecond.GetNormal());
  if (angle >= kParallelNormals && std::abs(angle - QEXPI) >= kParallelNormals) return false;
  const QEXMathPoint middle = Middle(iFirst.GetOrigin(), iSecond.GetOrigin());
  // For parallel planes the middle is half the gap away from each, so the gap may reach twice
  // kOnElement: planes 0.0015 mm apart pass with 0.00075 on each side, while planes 0.003 mm apart
  // fail with 0.0015.
  if (iFirst.DistanceTo(middle) > kOnElement || iSecond.DistanceTo(middle) > kOnElement) return false;
  if (oPlane) *oPlane = QEXMathPlane(middle, iFirst.GetNormal());
  return true;
}

// Compares each pair of lines and stops at the first that is not parallel. An empty list or a
// single readable line counts as parallel. The answer is preset to true, so it means something
// only when the method succeeds.
HRESULT QEXETPSTTRSProperties::AreLinesParallel(const RGEs& iLines, bool& oParallel) {
  oParallel = true;
  for (int first = 1; first <= static_cast<int>(iLines.size()); ++first) {
    QEXMathLine line;
    QEX_TRY(GetLineOfRGE(iLines, first, line));
    for (int other = first + 1; other <= static_cast<int>(iLines.size()); ++other) {
      QEXMathLine candidate;
      QEX_TRY(GetLineOfRGE(iLines, other, candidate));
      double parameter = 0.0;
      double otherParameter = 0.0;
      QEXMathLineDiagnostic diagnostic = QEXMathLineDiagnostic::Parallel;
      line.DistanceTo(candidate, parameter, otherParameter, diagnostic);
      if (diagnostic == QEXMathLineDiagnostic::NotParallel) {
        oParallel = false;
        return S_OK;
      }
    }
  }
  return S_OK;
}

HRESULT QEXETPSTTRSProperties::IsOldDataLevel(QEXITTRS* iTTRS, bool& oOld) {
  if (!iTTRS) return E_INVALIDARG;
  // Set before anything can fail, because ComputeAxisOrMedianPlane ignores the result code and
  // then has to treat the data as old.
  oOld = true;
  QEXITTRSVersionningServices_var versions;
  QEX_TRY(CreateQEXITTRSVersionningServices(versions.Out()));
  int level = -1;
  int kindLevel = -1;
  versions->GetDataLevel(iTTRS, &level, &kindLevel);
  // A level that was not filled in stays at -1 and counts as old. Level 13 is old, level 14 is
  // new.
  if (kindLevel >= kNewMedianPlaneLevel) oOld = false;
  return S_OK;
}

// Each output is optional, and a part that is not asked for is not computed. Two planes that meet
// can give an axis and a median plane, while parallel ones give just the plane. The geometry is
// built from the first two sorted planes.
HRESULT QEXETPSTTRSProperties::ComputeAxisOrMedianPlane(const Preparation& iPreparation,
                                                        bool* oAxisComputable, QEXMathLine* oAxis,
                                                        bool* oPlaneComputable, QEXMathPlane* oPlane,
                                                        double* oUMin, double* oUMax, double* oVMin,
                                                        double* oVMax) {
  QEXITTRS* ttrs = iPreparation.TTRS.Get();
  if (!ttrs) return E_FAIL;
  if (oAxisComputable) *oAxisComputable = false;
  if (oPlaneComputable) *oPlaneComputable = false;
  const auto pair = CompositeOfTwo(ttrs);
  // This decides the two flags at the end and nothing else: axis and plane are still written for a
  // pair that is not eligible, so callers must go by the flags.
  const bool eligible = pair && (pair->Class == TTRSClass::Planar || pair->Class == TTRSClass::Prismatic) &&
                        pair->First == TTRSClass::Planar && pair->Second == TTRSClass::Planar &&
                        pair->FirstType == Type::Plane && pair->SecondType == Type::Plane;
  const RGEs& planes = iPreparation.Sorted.Planes;
  if (planes.size() < 2) return S_OK;
  QEXMathPlane first;
  QEXMathPlane second;
  // Positions given to GetPlaneOfRGE count from 1, whereas planes[0] below is the same element as
  // position 1.
  if (FAILED(GetPlaneOfRGE(planes, 1, first)) || FAILED(GetPlaneOfRGE(planes, 2, second))) return S_OK;
  const QEXMathPoint middle = Middle(first.GetOrigin(), second.GetOrigin());
  QEXMathLine meeting;
  const bool meet = first.Intersect(second, meeting) == QEXMathIntersection::Single;
  bool axisPossible = false;
  bool planePossible = false;
  PlaneRange range;
  if (meet) {
    axisPossible = true;
    if (oAxis) {
      *oAxis = meeting;
      double least = 0.0;
      double greatest = 0.0;
      // These limits lie along the meeting line. If the plane is asked for in the same call, its
      // own range replaces them at the end, because both share oUMin and oUMax.
      ComputeExtentOnLine(planes, meeting, least, greatest);
      if (oUMin) *oUMin = least;
      if (oUMax) *oUMax = greatest;
    }
    if (oPlane) {
      // The plane through the meeting line between the faces' outward normals; normals that cannot
      // be read leave no median plane.
      double firstNormal[3] = {};
      double secondNormal[3] = {};
      if (SUCCEEDED(GetFaceNormal(planes[0].Get(), firstNormal)) &&
          SUCCEEDED(GetFaceNormal(planes[1].Get(), secondNormal))) {
        // For unit normals, half their sum points midway between them. With outward normals +X and
        // +Y and a meeting line along Z, it is (0.5, 0.5, 0), and the plane through it and Z is x
        // = y, which halves the corner.
        const QEXMathVector between = (QEXMathVector{firstNormal[0], firstNormal[1], firstNormal[2]} +
                                       QEXMathVector{secondNormal[0], secondNormal[1], secondNormal[2]}) *
                                      0.5;
        QEXMathPlane median(meeting.GetOrigin(), between, meeting.GetDirection());
        // Preset to the old behaviour, which also applies when the level cannot be read.
        bool old = true;
        IsOldDataLevel(ttrs, old);
        if (!old) {
          // For new data the origin moves first, so the range is measured from the final origin.
          median.SetOrigin(median.Project(middle));
          ComputeExtentOnPlane(nullptr, nullptr, &planes, median, range);
        } else {
          // For old data the range is measured from the origin on the meeting line, and the origin
          // is moved along that line afterwards. Swapping the two steps would change the ranges
          // obtained for data below the new level.
          ComputeExtentOnPlane(nullptr, nullptr, &planes, median, range);
          median.SetOrigin(meeting.Project(middle));
        }
        *oPlane = median;
        planePossible = true;
      }
    } else {
      // Without oPlane the normals are not read, so the flag then says no more than that the two
      // planes meet.
      planePossible = true;
    }
  } else {
    // Parallel planes: the plane midway; coplanar ones give their common plane.
    planePossible = true;
    if (oPlane) {
      // For planes z = 0 and z = 10 the middle of the origins lies at 5, giving z = 5.
      QEXMathPlane median(middle, first.GetNormal());
      // The result is not needed: if the planes are not coplanar, the call leaves the midway plane
      // untouched.
      ArePlanesCoplanar(first, second, &median);
      ComputeExtentOnPlane(nullptr, nullptr, &planes, median, range);
      *oPlane = median;
    }
  }
  if (oPlane) {
    if (oUMin) *oUMin = range.UMin;
    if (oUMax) *oUMax = range.UMax;
    if (oVMin) *oVMin = range.VMin;
    if (oVMax) *oVMax = range.VMax;
  }
  // A pair that is not eligible keeps the false that was set at the start.
  if (eligible && oAxisComputable) *oAxisComputable = axisPossible;
  if (eligible && oPlaneComputable) *oPlaneComputable = planePossible;
  return S_OK;
}

// Finds one plane that holds all the elements, in two phases. A candidate is built from the fewest
// elements that fix a plane, taking planes before lines and lines before points, and the remaining
// elements are then checked against it. Having no such plane is a normal outcome: S_OK with
// oComputable false.
HRESULT QEXETPSTTRSProperties::ComputePassingPlane(const SortedRGEs& iSorted, bool& oComputable,
                                                   QEXMathPlane& oPlane, PlaneRange& oRange) {
  oComputable = false;
  const int planeCount = static_cast<int>(iSorted.Planes.size());
  const int lineCount = static_cast<int>(iSorted.Lines.size());
  const int pointCount = static_cast<int>(iSorted.Points.size());
  std::optional<QEXMathPlane> candidate;
  // The first elements that the candidate has not taken yet.
  int nextPlane = 1;
  int nextLine = 1;
  int nextPoint = 1;
  // Two planes must already be coplanar. If they are not, no candidate arises and the method ends
  // before the checks, so the raised start position does no harm.
  if (planeCount >= 2) {
    QEXMathPlane first;
    QEXMathPlane second;
    QEXMathPlane common;
    if (SUCCEEDED(GetPlaneOfRGE(iSorted.Planes, 1, first)) &&
        SUCCEEDED(GetPlaneOfRGE(iSorted.Planes, 2, second)) && ArePlanesCoplanar(first, second, &common))
      candidate = common;
    nextPlane = 3;
  } else if (planeCount == 1 && lineCount == 0) {
    // A single plane with nothing else is not enough; at least one point must lie on it.
    QEXMathPlane plane;
    QEXMathPoint point;
    if (pointCount >= 1 && SUCCEEDED(GetPlaneOfRGE(iSorted.Planes, 1, plane)) &&
        SUCCEEDED(GetPointOfRGE(iSorted.Points, 1, point)) && plane.DistanceTo(point) <= kOnElement)
      candidate = plane;
    nextPlane = 2;
    nextPoint = 2;
  } else if (planeCount == 1) {
    // The first line must lie in the plane. Points and further lines are left to the checks below.
    QEXMathPlane plane;
    QEXMathLine line;
    if (SUCCEEDED(GetPlaneOfRGE(iSorted.Planes, 1, plane)) &&
        SUCCEEDED(GetLineOfRGE(iSorted.Lines, 1, line)) && IsLineInPlane(plane, line))
      candidate = plane;
    nextPlane = 2;
    nextLine = 2;
  } else if (lineCount == 0) {
    if (pointCount < 3) return S_OK;
    QEXMathPoint first;
    QEXMathPoint second;
    if (FAILED(GetPointOfRGE(iSorted.Points, 1, first)) || FAILED(GetPointOfRGE(iSorted.Points, 2, second)))
      return S_OK;
    const QEXMathLine through(first, second);
    // Looks for the first point off the line through points 1 and 2. If point 3 is on that line
    // and point 4 is not, the plane is built from points 1, 2 and 4.
    for (int position = 3; position <= pointCount && !candidate; ++position) {
      QEXMathPoint other;
      QEX_TRY(GetPointOfRGE(iSorted.Points, position, other));
      if (through.DistanceTo(other) > kNonCollinear) {
        QEXMathPlane plane;
        if (SUCCEEDED(plane.Set(first, second, other))) candidate = plane;
      }
    }
    // The checks start again at point 3, since the loop may have skipped points that lie on the
    // line. Checking the chosen point once more costs little.
    nextPoint = 3;
  } else if (lineCount == 1) {
    QEXMathLine line;
    QEXMathPoint point;
    // A point on the line would leave the plane free to turn about it, so the point must be off
    // the line to give the second direction.
    if (pointCount >= 1 && SUCCEEDED(GetLineOfRGE(iSorted.Lines, 1, line)) &&
        SUCCEEDED(GetPointOfRGE(iSorted.Points, 1, point)) && line.DistanceTo(point) > kNonCollinear)
      candidate = QEXMathPlane(line.GetOrigin(), line.GetDirection(), point - line.GetOrigin());
    nextLine = 2;
    nextPoint = 2;
  } else {
    QEXMathLine first;
    QEXMathLine second;
    QEX_TRY(GetLineOfRGE(iSorted.Lines, 1, first));
    QEX_TRY(GetLineOfRGE(iSorted.Lines, 2, second));
    const QEXMathVector& direction = first.GetDirection();
    if (direction.IsParallel(second.GetDirection())) {
      // Parallel directions span no plane, so the vector between the two origins serves as the
      // second direction.
      const QEXMathVector offset = second.GetOrigin() - first.GetOrigin();
      // This is a squared length: for a unit direction the lines must be more than 0.001 mm apart,
      // since 0.001 squared is 1.0e-6. Lines closer than that are one line and fix no plane.
      if (direction.Cross(offset).SquareNorm() > kNonCollinear)
        candidate = QEXMathPlane(first.GetOrigin(), direction, offset);
    } else if (Meeting(first, second)) {
      candidate = QEXMathPlane(first.GetOrigin(), direction, second.GetDirection());
    }
    nextLine = 3;
  }
  // No later element is tried in place of those that failed to give a candidate.
  if (!candidate) return S_OK;

  // Every other element must lie on the candidate; one that cannot be read is passed over.
  for (int position = nextPlane; position <= planeCount; ++position) {
    QEXMathPlane plane;
    if (SUCCEEDED(GetPlaneOfRGE(iSorted.Planes, position, plane)) &&
        !ArePlanesCoplanar(*candidate, plane, nullptr))
      return S_OK;
  }
  for (int position = nextLine; position <= lineCount; ++position) {
    QEXMathLine line;
    if (SUCCEEDED(GetLineOfRGE(iSorted.Lines, position, line)) && !IsLineInPlane(*candidate, line))
      return S_OK;
  }
  for (int position = nextPoint; position <= pointCount; ++position) {
    QEXMathPoint point;
    if (SUCCEEDED(GetPointOfRGE(iSorted.Points, position, point)) &&
        candidate->DistanceTo(point) > kOnElement)
      return S_OK;
  }
  // The plane is written before its range because the measurement works on it. A failure of that
  // measurement is returned with oComputable already true, so the result code has to be read as
  // well.
  oPlane = *candidate;
  oComputable = true;
  return ComputeExtentOnPlane(&iSorted.Points, &iSorted.Lines, &iSorted.Planes, oPlane, oRange);
}

// Reports whether the pair of elements allows an angle plane and, if both an angle and oPlane are
// given, builds that plane on the first two lines. The two parts are independent: the plane is
// also built for a pair that is not eligible, and the flag can be asked for alone.
HRESULT QEXETPSTTRSProperties::ComputeAnglePlaneFromTwoLines(const Preparation& iPreparation,
                                                             bool& oComputable, const double* iAngleDegrees,
                                                             QEXMathPlane* oPlane, PlaneRange& oRange) {
  QEXITTRS* ttrs = iPreparation.TTRS.Get();
  if (!ttrs) return E_FAIL;
  oComputable = false;
  const auto pair = CompositeOfTwo(ttrs);
  int configuration = 0;
  // The code stays 0 when the TTRS cannot give one, which matches none of the accepted
  // configurations.
  if (const QEX_var<QEXITTRSAdvanced> advanced(ttrs); advanced) advanced->GetConfigurationCode(configuration);
  const bool eligible =
      pair &&
      (std::ranges::find(kAngleConfigurations, configuration) != std::end(kAngleConfigurations) ||
       (configuration == kAngleConfigurationOfAxes && IsAxisClass(pair->First) && IsAxisClass(pair->Second)));
  QEXMathLine first;
  QEXMathLine second;
  const RGEs& lines = iPreparation.Sorted.Lines;
  if (iAngleDegrees && oPlane && SUCCEEDED(GetLineOfRGE(lines, 1, first)) &&
      SUCCEEDED(GetLineOfRGE(lines, 2, second))) {
    // The plane that holds the first line and turns from the second line's direction by the angle,
    // measured in the frame of that direction and the common normal.
    const QEXMathDirection& along = first.GetDirection();
    const QEXMathDirection normal(along.Cross(second.GetDirection()));
    // The frame's first direction is that of the second line and its second is the common normal,
    // so an angle of 0 points along the second line.
    const QEXMathPlane frame(first.GetOrigin(), second.GetDirection(), normal);
    const double angle = *iAngleDegrees * QEXDegreeToRadian;
    // With the first line along X, the second along Y and 30 degrees, the point lies at (0, 0.866,
    // 0.5) from the origin. The plane's normal is then X crossed with it, (0, -0.5, 0.866). At 0
    // degrees the normal is Z, so the plane is parallel to both lines.
    const QEXMathPoint turned = frame.EvalPoint(std::cos(angle), std::sin(angle));
    const QEXMathDirection towards(turned - first.GetOrigin());
    *oPlane = QEXMathPlane(first.GetOrigin(), along.Cross(towards));
    ComputeExtentOnPlane(nullptr, &lines, nullptr, *oPlane, oRange);
  }
  oComputable = eligible;
  return S_OK;
}

// Takes the first plane and the first line, and how they meet decides the result: a line that
// crosses the plane gives a point, any other gives a plane through the line. At most one of the
// two flags becomes true.
HRESULT QEXETPSTTRSProperties::ComputePointOrAnglePlane(const Preparation& iPreparation,
                                                        bool* oPlaneComputable, const double* iAngleDegrees,
                                                        QEXMathPlane* oPlane, bool* oPointComputable,
                                                        QEXMathPoint* oPoint, PlaneRange& oRange) {
  QEXITTRS* ttrs = iPreparation.TTRS.Get();
  if (!ttrs) return E_FAIL;
  if (oPlaneComputable) *oPlaneComputable = false;
  if (oPointComputable) *oPointComputable = false;
  const RGEs& lines = iPreparation.Sorted.Lines;
  const RGEs& planes = iPreparation.Sorted.Planes;
  if (planes.empty() || lines.empty()) return S_OK;
  QEXMathPlane plane;
  QEXMathLine axis;
  if (FAILED(GetPlaneOfRGE(planes, 1, plane)) || FAILED(GetLineOfRGE(lines, 1, axis))) return S_OK;
  double parameter = 0.0;
  double u = 0.0;
  double v = 0.0;
  const QEXMathIntersection meeting = plane.Intersect(axis, parameter, u, v, IntersectionTolerance());
  const auto pair = CompositeOfTwo(ttrs);
  // Tests the two components in both orders, because either of them can be the planar one. Without
  // a readable pair the answer is false.
  const auto oneOfEach = [&](auto&& iFirstIs, auto&& iSecondIs) {
    return pair && ((iFirstIs(pair->First, pair->FirstType) && iSecondIs(pair->Second, pair->SecondType)) ||
                    (iFirstIs(pair->Second, pair->SecondType) && iSecondIs(pair->First, pair->FirstType)));
  };
  const auto axisLike = [](TTRSClass iClass, Type) { return IsAxisClass(iClass); };
  if (meeting != QEXMathIntersection::Single) {
    // The axis is parallel to the plane or lies in it: the plane through the axis at the angle.
    const bool eligible =
        oneOfEach([](TTRSClass iClass, Type) { return iClass == TTRSClass::Planar; }, axisLike);
    if (iAngleDegrees && oPlane) {
      // The middle of the axis's extent; where it cannot be measured, the axis's own origin, so that
      // the plane still holds the axis.
      Extent extent;
      // The extent's First mark has to be cleared as well as the call succeeding; while it is set,
      // no point has been taken in and P2 and P4 mean nothing.
      const bool measured =
          SUCCEEDED(AccumulateRGEExtent(lines[0].Get(), &axis, nullptr, extent)) && !extent.First;
      // Moving the origin onto the axis makes the plane contain the axis, since the two are
      // parallel. For plane z = 0 and an axis along X at height 5, this gives z = 5, and an angle
      // of 30 tilts that plane about the axis.
      plane.SetOrigin(measured ? Middle(extent.P2, extent.P4) : axis.GetOrigin());
      const QEXMathTransformation turn(*iAngleDegrees * QEXDegreeToRadian, axis);
      *oPlane = turn * plane;
      ComputeExtentOnPlane(nullptr, &lines, &planes, *oPlane, oRange);
    }
    if (oPlaneComputable) *oPlaneComputable = eligible;
    return S_OK;
  }
  const bool eligible = oneOfEach(
      [](TTRSClass iClass, Type iType) { return iClass == TTRSClass::Planar && iType == Type::Plane; },
      axisLike);
  // The point is written whether or not the pair is eligible. Here the planar component must also
  // be of kind Plane, a stricter test than in the parallel case.
  if (oPoint) *oPoint = axis.EvalPoint(parameter);
  if (oPointComputable) *oPointComputable = eligible;
  return S_OK;
}

namespace {
// The 2D points where the lines cross the plane, in its parameters.
std::optional<QEXMathPoint2D> Crossing(const QEXMathPlane& iPlane, const QEXMathLine& iLine) {
  // The result is in the plane's own parameters, so crossings can be compared in 2D only when they
  // come from the same plane. A line parallel to the plane or inside it gives nothing.
  double parameter = 0.0;
  QEXMathPoint2D crossing;
  if (iPlane.Intersect(iLine, parameter, crossing.X, crossing.Y, IntersectionTolerance()) !=
      QEXMathIntersection::Single)
    return std::nullopt;
  return crossing;
}
}  // namespace

// Finds the circle through the axes of at least three parallel cylinders or lines by cutting them
// with a plane across them. The first three crossings fix the circle, and the others only have to
// confirm it.
HRESULT QEXETPSTTRSProperties::ComputeCirclingCylinder(const Preparation& iPreparation, bool& oComputable,
                                                       QEXMathPoint& oCentre, double& oRadius) {
  oComputable = false;
  const RGEs& lines = iPreparation.Sorted.Lines;
  if (lines.size() < 3 || iPreparation.Class != TTRSClass::Prismatic) return S_OK;
  bool parallel = false;
  QEX_TRY(AreLinesParallel(lines, parallel));
  if (!parallel) return S_OK;
  std::array<QEXMathLine, 3> axes;
  for (int position = 1; position <= 3; ++position)
    QEX_TRY(GetLineOfRGE(lines, position, axes[static_cast<std::size_t>(position - 1)]));
  // The plane across the axes through the middle of the first one's extent.
  Extent extent;
  // The measured limits are parameters on the first axis. They place the cutting plane, and with
  // it the centre, halfway along that axis.
  QEX_TRY(AccumulateRGEExtent(lines[0].Get(), &axes[0], nullptr, extent));
  const QEXMathPlane across(Middle(axes[0].EvalPoint(extent.D1), axes[0].EvalPoint(extent.D2)),
                            axes[0].GetDirection());
  std::array<QEXMathPoint2D, 3> crossings;
  for (std::size_t index = 0; index < 3; ++index) {
    const auto crossing = Crossing(across, axes[index]);
    if (!crossing) return S_OK;
    crossings[index] = *crossing;
  }
  // Three crossings on one line have no circle through them, and their bisectors would be
  // parallel.
  if (QEXMathLine2D(crossings[0], crossings[1]).DistanceTo(crossings[2]) <= DistanceTolerance()) return S_OK;
  // The centre: where the perpendicular bisectors of the first two chords meet.
  const QEXMathLine2D firstBisector(
      crossings[0] + (crossings[1] - crossings[0]) * 0.5,
      QEXMathVector2D{crossings[1].Y - crossings[0].Y, crossings[0].X - crossings[1].X});
  // Each direction is the chord turned by a right angle. For crossings (0, 0), (2, 0) and (2, 2),
  // the first bisector starts at (1, 0) along (0, -2) and the second at (2, 1) along (-2, 0). They
  // meet at (1, 1), and the radius is 1.414.
  const QEXMathLine2D secondBisector(
      crossings[1] + (crossings[2] - crossings[1]) * 0.5,
      QEXMathVector2D{crossings[1].Y - crossings[2].Y, crossings[2].X - crossings[1].X});
  double parameter = 0.0;
  double otherParameter = 0.0;
  if (firstBisector.Intersect(secondBisector, parameter, otherParameter) != QEXMathIntersection::Single)
    return S_OK;
  const QEXMathPoint2D centre = firstBisector.EvalPoint(parameter);
  // Provisional: a later axis off the circle sets it back to false, while centre and radius keep
  // the values written here.
  oComputable = true;
  oCentre = across.EvalPoint(centre.X, centre.Y);
  oRadius = centre.DistanceTo(crossings[0]);
  // Every further axis must lie on the same circle.
  for (int position = 4; position <= static_cast<int>(lines.size()); ++position) {
    QEXMathLine further;
    QEX_TRY(GetLineOfRGE(lines, position, further));
    const auto crossing = Crossing(across, further);
    // The difference in radius may be at most 1.0e-6, far tighter than the other distance tests
    // here: with a radius of 10, an axis at 10.00001 is refused.
    if (crossing && std::abs(centre.DistanceTo(*crossing) - oRadius) > kNonCollinear) {
      oComputable = false;
      return S_OK;
    }
  }
  return S_OK;
}

// Differs from ComputeCirclingCylinder in that the reference's first axis prescribes the centre.
// One line is therefore enough to give the radius, and further lines must lie at the same
// distance.
HRESULT QEXETPSTTRSProperties::ComputeRefCirclingCylinder(const Preparation& iPreparation,
                                                          QEXITTRS* iReference, bool& oComputable,
                                                          QEXMathPoint& oCentre, double& oRadius) {
  if (!iReference) return E_FAIL;
  oComputable = false;
  QEXListValQEXBaseUnknown_var referenceElements;
  SortedRGEs reference;
  const RGEs& lines = iPreparation.Sorted.Lines;
  if (FAILED(CollectElementaryRGEs(iReference, referenceElements, nullptr)) ||
      FAILED(SortRGEsByType(referenceElements, reference)) || reference.Lines.empty() || lines.empty() ||
      iPreparation.Class != TTRSClass::Prismatic)
    return S_OK;
  // The reference's lines are checked together with the own ones, so a second reference line that
  // is not parallel also rules the cylinder out, although only the first gives the centre.
  RGEs together = lines;
  together.insert(together.end(), reference.Lines.begin(), reference.Lines.end());
  bool parallel = false;
  QEX_TRY(AreLinesParallel(together, parallel));
  if (!parallel) return S_OK;
  QEXMathLine referenceAxis;
  QEXMathLine first;
  QEX_TRY(GetLineOfRGE(reference.Lines, 1, referenceAxis));
  QEX_TRY(GetLineOfRGE(lines, 1, first));
  Extent extent;
  // The own first line is measured along the reference axis, so the centre lies level with the
  // middle of that line and not with the middle of the reference.
  QEX_TRY(AccumulateRGEExtent(lines[0].Get(), &referenceAxis, nullptr, extent));
  const QEXMathPlane across(Middle(referenceAxis.EvalPoint(extent.D1), referenceAxis.EvalPoint(extent.D2)),
                            referenceAxis.GetDirection());
  const auto centre = Crossing(across, referenceAxis);
  const auto crossing = Crossing(across, first);
  if (!centre || !crossing) return S_OK;
  oComputable = true;
  oCentre = across.EvalPoint(centre->X, centre->Y);
  // For a reference axis through (0, 0) and a first line crossing at (3, 4), the radius is 5.
  oRadius = centre->DistanceTo(*crossing);
  for (int position = 2; position <= static_cast<int>(lines.size()); ++position) {
    QEXMathLine further;
    QEX_TRY(GetLineOfRGE(lines, position, further));
    const auto other = Crossing(across, further);
    if (other && std::abs(centre->DistanceTo(*other) - oRadius) > kNonCollinear) {
      oComputable = false;
      return S_OK;
    }
  }
  return S_OK;
}

// Extends this object's cylinder to a planar reference: the radius comes from its single element,
// the origin from where its axis meets the plane, and the direction from the reference's face.
// oComputable is written only on success, so set it before the call.
HRESULT QEXETPSTTRSProperties::ComputeExtendedCylinder(QEXITTRS* iReference, bool& oComputable,
                                                       QEXMathPoint& oOrigin, double& oRadius,
                                                       QEXMathDirection& oDirection) {
  if (!iReference) return E_INVALIDARG;
  const QEX_var<QEXITTRS> ttrs(&Object());
  if (!ttrs) return E_FAIL;
  TTRSClass own = TTRSClass::Unset;
  TTRSClass other = TTRSClass::Unset;
  ttrs->GetClass(own);
  iReference->GetClass(other);
  QEXListValQEXBaseUnknown_var elements;
  // Exactly one element is required because radius and axis are both taken to belong to it.
  if (own != TTRSClass::Cylindrical || other != TTRSClass::Planar || FAILED(GetElementaryRGEs(&elements)) ||
      elements.Size() != 1)
    return E_FAIL;
  // The radius of the cylinder the element stands on: of a constructed cylinder for a threaded one.
  Type type = Type::Preset;
  if (const QEX_var<QEXITTRSAdvanced> advanced(ttrs.Get()); advanced) advanced->GetKindCode(type);
  // A threaded element has its radius read from the constructed cylinder related to it, not from a
  // search of its geometry. That cylinder gives a diameter, hence the halving.
  if (type == Type::ThreadCylinder) {
    const QEX_var<QEXIRGE> rge(elements[1].Get());
    QEXBaseUnknown_var related;
    double diameter = 0.0;
    if (!rge || rge->GetRelatedObject(related) != S_OK) return E_FAIL;
    const QEXIKEBCylinder_var cylinder(related.Get());
    if (!cylinder || FAILED(cylinder->GetDiameter(&diameter))) return E_FAIL;
    oRadius = diameter / 2.0;
  } else {
    Found found;
    if (!SearchOf(elements[1], static_cast<int>(Search::Cylinder), found) ||
        found.Type != static_cast<int>(Search::Cylinder) || FAILED(found.Services.GetCylinderRadius(oRadius)))
      return E_FAIL;
  }
  if (std::abs(oRadius) <= kNonCollinear) return E_FAIL;
  // Where the axis meets the reference plane.
  std::unique_ptr<QEXMathRGE> ownElement;
  std::unique_ptr<QEXMathRGE> referenceElement;
  QEX_TRY(ttrs->GetMathRGE(ownElement));
  QEX_TRY(iReference->GetMathRGE(referenceElement));
  int relation = 0;
  int fixedTranslations = 0;
  int fixedRotations = 0;
  int freeTranslations = 0;
  int freeRotations = 0;
  std::unique_ptr<QEXMathRGE> composed;
  // Only the relation code of this composition is used; the other outputs are required by the
  // call. The own element comes first, and the code tested below is for that order.
  QEX_TRY(QEXMathComputeRGE::ComputeRGE(ownElement.get(), referenceElement.get(), relation, fixedTranslations,
                                        fixedRotations, freeTranslations, freeRotations, composed));
  constexpr int kAxisNormalToPlane = 233;
  QEXMathLine axis;
  QEXMathPlane plane;
  // Any other relation, such as a tilted axis, is refused, so the intersection below is made with
  // an axis normal to the plane.
  if (relation != kAxisNormalToPlane || FAILED(ownElement->GetLine(axis)) ||
      FAILED(referenceElement->GetPlane(plane)))
    return E_FAIL;
  double parameter = 0.0;
  double u = 0.0;
  double v = 0.0;
  if (plane.Intersect(axis, parameter, u, v, IntersectionTolerance()) != QEXMathIntersection::Single)
    return E_FAIL;
  oOrigin = axis.EvalPoint(parameter);
  // The direction of the first face normal of the reference there.
  QEXListPtrQEXMathPoint points;
  QEXListPtrQEXMathDirection normals;
  const double origin[3] = {oOrigin.X, oOrigin.Y, oOrigin.Z};
  // The lists receive allocated points and normals that this method has to free. The origin is
  // handed over so that the normals belong to that place on the reference.
  GetFacePointsAndNormals(iReference, origin, &points, &normals);
  // Remembered here because the entries are freed before the result is tested. The normal is
  // likewise copied into oDirection first.
  const bool foundNormal = !normals.IsEmpty() && normals[1];
  if (foundNormal) oDirection = QEXMathDirection(*normals[1]);
  // The freeing comes before the failure return below, so that both ways out release the entries.
  for (QEXMathPoint* point : points) std::free(point);
  for (QEXMathDirection* normal : normals) std::free(normal);
  if (!foundNormal) return E_FAIL;
  oComputable = true;
  return S_OK;
}

// Computes the circle where a cone meets a plane across its axis, a cylinder about the same axis
// or a second coaxial cone. Each case yields a centre on the cone's axis and a diameter. oCircle
// is written only at the very end, so a failure leaves it unchanged.
HRESULT QEXETPSTTRSProperties::ComputeIntersectingCircle(const Preparation& iPreparation, Geometry& oCircle) {
  QEXITTRS* ttrs = iPreparation.TTRS.Get();
  if (!ttrs) return E_FAIL;
  const auto pair = CompositeOfTwo(ttrs);
  const QEXListValQEXBaseUnknown_var& elements = iPreparation.Elements;
  if (!pair || elements.IsEmpty()) return E_FAIL;
  // Accepts the two components in either order. A pair of two revolutions matches neither the
  // plane case nor the cylinder case, so the three cases exclude each other.
  const auto is = [&](TTRSClass iFirst, TTRSClass iSecond) {
    return (pair->First == iFirst && pair->Second == iSecond) ||
           (pair->First == iSecond && pair->Second == iFirst);
  };
  const bool planeCase = is(TTRSClass::Planar, TTRSClass::Revolution);
  const bool cylinderCase = is(TTRSClass::Cylindrical, TTRSClass::Revolution);
  const bool twoConeCase = is(TTRSClass::Revolution, TTRSClass::Revolution);
  if (!planeCase && !cylinderCase && !twoConeCase) return E_FAIL;
  // The cone is the first element when it is the first component, else the last.
  const bool coneFirst = twoConeCase ? pair->FirstType == Type::Cone : pair->First == TTRSClass::Revolution;
  // The list counts from 1, so the last element is at Size(). ConeOf below confirms that the
  // chosen element really is a cone.
  const QEXBaseUnknown_var& coneElement = coneFirst ? elements[1] : elements[elements.Size()];
  const QEXBaseUnknown_var& otherElement = coneFirst ? elements[elements.Size()] : elements[1];

  const auto cone = ConeOf(coneElement);
  if (!cone) return E_FAIL;
  const QEXMathLine coneAxis(cone->Apex, cone->Axis);
  const RGEs& lines = iPreparation.Sorted.Lines;
  // Shared by the plane and cylinder cases. The diagnostic is preset to parallel, so a line is
  // rejected only when the distance computation says it is not.
  const auto reportedNotParallel = [&](const QEXMathLine& iLine) {
    double parameter = 0.0;
    double otherParameter = 0.0;
    QEXMathLineDiagnostic diagnostic = QEXMathLineDiagnostic::Parallel;
    iLine.DistanceTo(coneAxis, parameter, otherParameter, diagnostic);
    return diagnostic == QEXMathLineDiagnostic::NotParallel;
  };
  QEXMathPoint centre;
  double diameter = 0.0;
  // The directions across the cone's axis, from the plane through its apex normal to -axis.
  const QEXMathPlane acrossCone(cone->Apex, -cone->Axis);
  const QEXMathDirection& first = acrossCone.GetFirstDirection();
  const QEXMathDirection& second = acrossCone.GetSecondDirection();
  // FirstAngle is measured from the plane across the axis and the half angle from the axis itself:
  // a first angle of 60 degrees is a half angle of 30.
  const double halfAngle = QEXPI / 2.0 - cone->FirstAngle;
  // The turn is about the first direction, so this line lies in the plane of the axis and the
  // second direction. The lines it is intersected with below must lie in that same plane.
  const QEXMathLine firstGeneratrix = Generatrix(cone->Apex, cone->Axis, first, halfAngle);
  if (planeCase) {
    const QEX_var<QEXIRGE> rge(otherElement.Get());
    std::unique_ptr<QEXMathRGE> math;
    QEXMathPlane plane;
    if (!rge || FAILED(rge->GetMathRGE(math)) || !math || FAILED(math->GetPlane(plane))) return E_FAIL;
    // The plane's normal must run along the cone's axis; a tilted plane would cut the cone in a
    // curve that is not a circle.
    if (reportedNotParallel(QEXMathLine(plane.GetOrigin(), plane.GetNormal()))) return E_FAIL;
    double parameter = 0.0;
    double u = 0.0;
    double v = 0.0;
    if (plane.Intersect(coneAxis, parameter, u, v, IntersectionTolerance()) != QEXMathIntersection::Single)
      return Abend(QEX_HERE);
    const QEXMathPoint cut = coneAxis.EvalPoint(parameter);
    // A cut at the apex leaves a circle of no size and gives no direction for the test below.
    if (cut.DistanceTo(cone->Apex) <= kOnElement) return Abend(QEX_HERE);
    // The plane must cut the side the cone opens to.
    const QEXMathDirection towardsApex(cone->Apex - cut);
    // With the apex at 0 and axis +Z, a cut at z = 5 gives a direction of -Z, a product of -1 and
    // a sum of 0. A cut at z = -5 gives a sum of 2 and is refused.
    if (std::abs(towardsApex.Dot(cone->Axis) + 1.0) > kOnElement) return E_FAIL;
    const double height = cone->Apex.DistanceTo(cut);
    // The radius is the height times the tangent of the half angle: height 5 and 30 degrees give a
    // diameter of about 5.77.
    diameter = 2.0 * height * std::sin(halfAngle) / std::cos(halfAngle);
    centre = cut;
  } else if (cylinderCase) {
    Found found;
    double radius = 0.0;
    if (!SearchOf(otherElement, static_cast<int>(Search::Cylinder), found) ||
        FAILED(found.Services.GetCylinderRadius(radius)))
      return E_FAIL;
    // With a single sorted line there is no second axis to compare. Otherwise the cylinder's line
    // is the last when the cone comes first, and the first when it does not.
    if (lines.size() != 1) {
      QEXMathLine cylinderAxis;
      const int position = coneFirst ? static_cast<int>(lines.size()) : 1;
      if (FAILED(GetLineOfRGE(lines, position, cylinderAxis)) || reportedNotParallel(cylinderAxis))
        return E_FAIL;
    }
    // A generatrix of the cylinder, drawn about the cone's axis in the plane of the cone's own.
    // For radius 1 and a half angle of 30 degrees the two meet about 1.73 along the axis, and the
    // diameter is 2.
    const QEXMathLine side(cone->Apex + second * radius, -cone->Axis);
    const auto meeting = Meeting(firstGeneratrix, side);
    if (!meeting) return Abend(QEX_HERE);
    // The meeting point is on the circle, so its projection on the axis is the centre and its
    // distance from there the radius.
    centre = coneAxis.Project(*meeting);
    diameter = 2.0 * meeting->DistanceTo(centre);
  } else {
    const auto otherCone = ConeOf(otherElement);
    if (!otherCone) return E_FAIL;
    if (lines.size() != 1) {
      bool parallel = false;
      if (FAILED(AreLinesParallel(lines, parallel)) || !parallel) return E_FAIL;
    }
    // The second apex must lie on the first cone's axis, but not at the first apex, where no
    // direction between the two could be formed.
    if (coneAxis.DistanceTo(otherCone->Apex) > kOnElement ||
        otherCone->Apex.DistanceTo(cone->Apex) <= kOnElement)
      return E_FAIL;
    const QEXMathDirection towardsOther(otherCone->Apex - cone->Apex);
    // The sum is near 0 when the other cone opens back towards this apex. If it opens away, this
    // cone must be the narrower one, which means the larger first angle, or the wider cone ahead
    // of it would not reach it.
    if (std::abs(towardsOther.Dot(otherCone->Axis) + 1.0) > kOnElement &&
        cone->FirstAngle <= otherCone->FirstAngle)
      return E_FAIL;
    // Cones that open the same way meet where their generatrices on the same side of the axis do;
    // cones that open towards each other, where opposite ones do.
    const double otherHalfAngle = QEXPI / 2.0 - otherCone->FirstAngle;
    // Reversing an axis also reverses the side to which a turn leads, hence the changed sign for
    // cones that face each other. For half angles of 30 and 45 degrees with apexes 5 apart and
    // both opening the same way, the generatrices meet about 11.83 from the first apex at radius
    // 6.83.
    const bool sameWay = cone->Axis.Dot(otherCone->Axis) > 0.0;
    const QEXMathLine otherGeneratrix =
        Generatrix(otherCone->Apex, otherCone->Axis, first, sameWay ? otherHalfAngle : -otherHalfAngle);
    const auto meeting = Meeting(firstGeneratrix, otherGeneratrix);
    if (!meeting) return Abend(QEX_HERE);
    // A meeting point behind either apex lies on a nappe that no face holds.
    if ((*meeting - cone->Apex).Dot(cone->Axis) <= 0.0 ||
        (*meeting - otherCone->Apex).Dot(otherCone->Axis) <= 0.0)
      return E_FAIL;
    centre = coneAxis.Project(*meeting);
    diameter = 2.0 * meeting->DistanceTo(centre);
  }
  // The line is the cone's axis from its apex, whereas the point is the circle's centre.
  oCircle.Point = centre;
  oCircle.Line = coneAxis;
  // The order of the values matters to whoever reads them by position: diameter, apex, then the
  // three case flags, of which exactly one is true.
  oCircle.Values = {diameter, cone->Apex, planeCase, cylinderCase, twoConeCase};
  return S_OK;
}
