#include "QEXHoleFeature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "QEXPart.h"
#include "QEXShapeFeatures.h"
#include "features/QEXAttributes.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXCylinder.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXSurface.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXUnits.h"
#include "runtime/QEXDictionary.h"

namespace {
namespace attr {
inline constexpr Attribute<QEXISpecObject_var> Thread{"Thread"};
}  // namespace attr

// A point of the hole's axis lies on a face's surface within this, in millimetres.
constexpr double kCrossingTolerance = 1e-9;

bool IsHole(QEXISpecObject* iFeature) {
  const QEXShapeType* type = iFeature ? QEXFindShapeType(iFeature->GetType()) : nullptr;
  return type && type->Kind == QEXShapeKind::Hole;
}

// The edges of a face's wires.
std::vector<QEXCell_var> EdgesOf(QEXCell* iFace) {
  std::vector<QEXCell_var> edges;
  for (int wire = 1; wire <= iFace->GetDomainCount(); ++wire) {
    QEX_var<QEXDomain> domain;
    QEXListPtrQEXCell cells;
    if (FAILED(iFace->GetDomain(wire, domain.Out())) || domain.IsNull() || FAILED(domain->GetCells(cells)))
      continue;
    for (const QEXCell_var& edge : cells) edges.push_back(edge);
  }
  return edges;
}

// How far an edge reaches along a direction: the least and the greatest of (point - iFrom) . iAlong over
// its curve, found where the curve turns back along the direction, not only at its ends.
struct Reach {
  double Least = std::numeric_limits<double>::max();
  double Greatest = std::numeric_limits<double>::lowest();
};

HRESULT ReachOf(QEXCell* iEdge, const QEXMathPoint& iFrom, const QEXMathDirection& iAlong, Reach& oReach) {
  const QEX_var<QEXEdge> edge(iEdge);
  QEX_var<QEXCurve> curve;
  double start = 0.0;
  double end = 0.0;
  if (edge.IsNull() || FAILED(edge->GetCurve(curve.Out())) || curve.IsNull() ||
      FAILED(edge->GetLimits(start, end)))
    return E_FAIL;
  bool failed = false;
  const auto along = [&](double iAt) {
    QEXMathPoint point;
    failed = failed || FAILED(curve->EvalPoint(iAt, point));
    return (point - iFrom).Dot(iAlong);
  };
  const auto slope = [&](double iAt) {
    QEXMathVector tangent;
    failed = failed || FAILED(curve->EvalTangent(iAt, tangent));
    return tangent.Dot(iAlong);
  };
  const auto take = [&](double iValue) {
    oReach.Least = std::min(oReach.Least, iValue);
    oReach.Greatest = std::max(oReach.Greatest, iValue);
  };
  // The curves that bound a hole's wall (lines, circles, ellipses, the curves where two cylinders
  // meet) turn back along a direction at most a few times: sampled this finely, each turn lies alone
  // in its step, where the slope changes sign and is found by halving the step.
  constexpr int kSteps = 64;
  const double step = (end - start) / kSteps;
  double before = start;
  double slopeBefore = slope(start);
  take(along(start));
  for (int at = 1; at <= kSteps; ++at) {
    const double after = at == kSteps ? end : start + at * step;
    const double slopeAfter = slope(after);
    if ((slopeBefore < 0.0) != (slopeAfter < 0.0)) {
      double low = before;
      double high = after;
      for (int halving = 0; halving < 60 && high - low > 1e-15 * std::max(1.0, std::abs(high)); ++halving) {
        const double middle = (low + high) / 2.0;
        ((slope(middle) < 0.0) == (slopeBefore < 0.0) ? low : high) = middle;
      }
      take(along((low + high) / 2.0));
    }
    take(along(after));
    before = after;
    slopeBefore = slopeAfter;
  }
  return failed ? E_FAIL : S_OK;
}

// Where the line through iFrom along iAlong meets the face's surface, as a distance along the line,
// searched from iNear, which lies close to the crossing wanted: Newton's method on the signed
// distance to the surface, which the surface's own inversion of a point gives.
HRESULT CrossingOf(QEXCell* iFace, const QEXMathPoint& iFrom, const QEXMathDirection& iAlong, double iNear,
                   double& oAt) {
  QEX_var<QEXGeometry> geometry;
  if (FAILED(iFace->GetGeometry(geometry.Out()))) return E_FAIL;
  const QEX_var<QEXSurface> surface(geometry);
  if (surface.IsNull()) return E_FAIL;
  double at = iNear;
  for (int iteration = 0; iteration < 50; ++iteration) {
    const QEXMathPoint point = iFrom + at * iAlong;
    std::vector<QEXMathPoint2D> feet;
    QEXMathPoint foot;
    QEXMathDirection normal;
    if (surface->Project(point, feet) != S_OK || feet.empty() ||
        FAILED(surface->EvalPoint(feet.front(), foot)) || FAILED(surface->EvalNormal(feet.front(), normal)))
      return E_FAIL;
    const double distance = (point - foot).Dot(normal);
    const double slope = iAlong.Dot(normal);
    if (std::abs(distance) < kCrossingTolerance) {
      oAt = at;
      return S_OK;
    }
    // A line that runs along the surface where it meets it crosses nowhere definite.
    if (std::abs(slope) < 1e-9) return E_FAIL;
    at -= distance / slope;
  }
  return E_FAIL;
}

// The faces of the solid beyond the boundary of the wall: for each edge of a wall face that a face
// other than the wall's bounds, that face. The seam of a closed wall and the edges between pieces of it
// bound wall faces on both sides and are left out.
struct Beyond {
  QEXCell_var Edge;
  QEXCell_var Face;
};

HRESULT BeyondWall(QEXBody* iSolid, const std::vector<QEXFace_var>& iWalls, std::vector<Beyond>& oBeyond) {
  QEXListPtrQEXCell faces;
  if (!iSolid || FAILED(iSolid->GetCells(2, faces))) return E_FAIL;
  std::vector<QEXCell*> walls;
  for (const QEXFace_var& wall : iWalls) walls.push_back(QEXCell_var(wall).Get());
  std::vector<QEXCell_var> wallEdges;
  for (QEXCell* wall : walls)
    for (QEXCell_var& edge : EdgesOf(wall)) wallEdges.push_back(std::move(edge));
  for (const QEXCell_var& face : faces) {
    if (std::find(walls.begin(), walls.end(), face.Get()) != walls.end()) continue;
    for (const QEXCell_var& edge : EdgesOf(face.Get()))
      if (std::any_of(wallEdges.begin(), wallEdges.end(),
                      [&](const QEXCell_var& iWallEdge) { return iWallEdge.Get() == edge.Get(); }))
        oBeyond.push_back({edge, face});
  }
  return S_OK;
}

}  // namespace

HRESULT QEXReadSize(QEXISpecObject* iFeature, const char* iSize, double& oMillimetres) {
  if (!iFeature || !iSize) return E_INVALIDARG;
  QEXISpecObject_var parameter;
  double metres = 0.0;
  const QEXAttributes attributes(iFeature);
  if (FAILED(attributes.Read(Attribute<QEXISpecObject_var>(iSize), parameter)) || parameter.IsNull() ||
      FAILED(QEXICkeParm_var(parameter)->GetRealValue(metres)))
    return E_FAIL;
  oMillimetres = Millimetres(metres);
  return S_OK;
}

QEXISpecObject_var QEXThreadOfHole(QEXISpecObject* iHole) {
  if (!IsHole(iHole)) return {};
  QEXISpecObject_var thread;
  QEXAttributes(iHole).Read(attr::Thread, thread);
  return thread.IsNull() ? QEXISpecObject_var() : thread;
}

HRESULT QEXMeasureHole(QEXISpecObject* iHole, QEXHoleGeometry& oGeometry) {
  if (!IsHole(iHole)) return E_INVALIDARG;
  const QEXPart* part = QEXPart::Owning(iHole);
  if (!part) return E_FAIL;
  QEXHoleGeometry geometry;
  QEX_TRY(QEXReadAxis(iHole, geometry.Placement));
  QEX_TRY(QEXReadSize(iHole, "Diameter", geometry.Diameter));
  std::vector<QEXFace_var> walls;
  if (part->Faces({iHole->GetName().ConvertToChar(), "Side"}, walls) != S_OK) return E_FAIL;
  const QEXMathPoint& given = geometry.Placement.GetOrigin();
  geometry.Into = geometry.Placement.GetThirdDirection();
  // The wall's boundary seen along the axis: the hole enters the face beyond the edge that reaches
  // least far along it and ends at the face beyond the edge that reaches farthest.
  std::vector<Beyond> beyond;
  QEX_TRY(BeyondWall(part->Solid(), walls, beyond));
  const Beyond* entry = nullptr;
  const Beyond* end = nullptr;
  Reach wall;
  for (const Beyond& edge : beyond) {
    Reach reach;
    QEX_TRY(ReachOf(edge.Edge.Get(), given, geometry.Into, reach));
    if (reach.Least < wall.Least) entry = &edge;
    if (reach.Greatest > wall.Greatest) end = &edge;
    wall.Least = std::min(wall.Least, reach.Least);
    wall.Greatest = std::max(wall.Greatest, reach.Greatest);
  }
  if (!entry || !end) return E_FAIL;
  double enters = 0.0;
  double leaves = 0.0;
  QEX_TRY(CrossingOf(entry->Face.Get(), given, geometry.Into, wall.Least, enters));
  QEX_TRY(CrossingOf(end->Face.Get(), given, geometry.Into, wall.Greatest, leaves));
  if (leaves <= enters) return E_FAIL;
  geometry.Origin = given + enters * geometry.Into;
  geometry.Length = leaves - enters;
  geometry.EntryFace = QEXFace_var(entry->Face);
  geometry.EndFace = QEXFace_var(end->Face);
  QEX_var<QEXGeometry> surface;
  QEXMathAxis cylinderAxis;
  if (FAILED(QEXCell_var(walls.front())->GetGeometry(surface.Out()))) return E_FAIL;
  const QEX_var<QEXCylinder> cylinder(surface);
  if (cylinder.IsNull() || FAILED(cylinder->GetAxis(cylinderAxis))) return E_FAIL;
  geometry.SurfaceAxis = cylinderAxis.GetThirdDirection();
  oGeometry = std::move(geometry);
  return S_OK;
}

QEXISpecObject_var QEXHoleFeature::Hole() const {
  return QEXISpecObject_var(static_cast<QEXIHole*>(const_cast<QEXHoleFeature*>(this)));
}

HRESULT QEXHoleFeature::Measure(QEXHoleGeometry& oGeometry) const {
  const QEXISpecObject_var hole = Hole();
  return hole.IsNull() ? E_FAIL : QEXMeasureHole(hole.Get(), oGeometry);
}

HRESULT QEXHoleFeature::GetDiameter(double& oDiameter) {
  const QEXISpecObject_var hole = Hole();
  return hole.IsNull() ? E_FAIL : QEXReadSize(hole.Get(), "Diameter", oDiameter);
}

HRESULT QEXHoleFeature::GetDepth(double& oDepth) {
  const QEXISpecObject_var hole = Hole();
  return hole.IsNull() ? E_FAIL : QEXReadSize(hole.Get(), "Depth", oDepth);
}

HRESULT QEXHoleFeature::IsThrough(bool& oThrough) {
  double depth = 0.0;
  QEX_TRY(GetDepth(depth));
  oThrough = depth == 0.0;
  return S_OK;
}

HRESULT QEXHoleFeature::IsThreaded(bool& oThreaded) {
  const QEXISpecObject_var hole = Hole();
  if (hole.IsNull()) return E_FAIL;
  oThreaded = !QEXThreadOfHole(hole.Get()).IsNull();
  return S_OK;
}

HRESULT QEXHoleFeature::GetHoleValues(int oIntegers[4], double oReals[7]) {
  if (!oIntegers || !oReals) return E_INVALIDARG;
  const QEXISpecObject_var hole = Hole();
  QEXHoleGeometry geometry;
  QEX_TRY(Measure(geometry));
  bool through = false;
  QEX_TRY(IsThrough(through));
  const QEXISpecObject_var thread = QEXThreadOfHole(hole.Get());
  std::fill(oIntegers, oIntegers + 4, 0);
  std::fill(oReals, oReals + 7, 0.0);
  const auto integer = [&](QEXHoleInteger iAt) -> int& { return oIntegers[static_cast<int>(iAt)]; };
  const auto real = [&](QEXHoleReal iAt) -> double& { return oReals[static_cast<int>(iAt)]; };
  // The origin is where the wall begins, on the face the hole enters.
  integer(QEXHoleInteger::Anchor) = static_cast<int>(QEXHoleAnchor::EntryFace);
  integer(QEXHoleInteger::Bottom) = static_cast<int>(through ? QEXHoleBottom::Through : QEXHoleBottom::Flat);
  integer(QEXHoleInteger::Threaded) = thread.IsNull() ? 0 : 1;
  real(QEXHoleReal::Diameter) = geometry.Diameter;
  QEX_TRY(GetDepth(real(QEXHoleReal::Depth)));
  if (!thread.IsNull()) {
    QEX_TRY(QEXReadSize(hole.Get(), "Pitch", real(QEXHoleReal::Pitch)));
    real(QEXHoleReal::ThreadDepth) = geometry.Length;
  }
  real(QEXHoleReal::Length) = geometry.Length;
  return S_OK;
}

HRESULT QEXHoleFeature::GetOriginAndDirection(QEXMathPoint& oOrigin, QEXMathDirection& oDirection) {
  QEXHoleGeometry geometry;
  QEX_TRY(Measure(geometry));
  oOrigin = geometry.Origin;
  oDirection = geometry.Into;
  return S_OK;
}

HRESULT QEXHoleFeature::GetLength(double& oLength) {
  QEXHoleGeometry geometry;
  QEX_TRY(Measure(geometry));
  oLength = geometry.Length;
  return S_OK;
}

HRESULT QEXHoleFeature::GetThread(QEXISpecObject_var& oThread) {
  oThread = QEXThreadOfHole(Hole().Get());
  return oThread.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXHoleFeature::GetFeature(QEXISpecObject_var& oFeature) {
  oFeature = Hole();
  return oFeature.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXHoleFeature::GetFaces(QEXListPtrQEXFace& oFaces) {
  oFaces.RemoveAll();
  const QEXISpecObject_var hole = Hole();
  const QEXPart* part = hole.IsNull() ? nullptr : QEXPart::Owning(hole.Get());
  if (!part || !part->Solid()) return E_FAIL;
  const std::string name = hole->GetName().ConvertToChar();
  QEXListPtrQEXCell faces;
  if (FAILED(part->Solid()->GetCells(2, faces))) return E_FAIL;
  for (const QEXCell_var& face : faces) {
    const std::vector<QEXFaceName> names = part->NamesOf(face.Get());
    if (std::any_of(names.begin(), names.end(),
                    [&](const QEXFaceName& iName) { return iName.Feature == name; }))
      oFaces.Append(QEXFace_var(face));
  }
  return oFaces.IsEmpty() ? S_FALSE : S_OK;
}

namespace {
// A hole carries a thread only once it owns one.
int CarriesThread(QEXBaseUnknown* iHole, const QEXIID&) {
  return QEXThreadOfHole(QEXISpecObject_var(iHole).Get()).IsNull() ? 0 : 1;
}
const std::string_view& kHoleType = QEXShapeTypeOf(QEXShapeKind::Hole).LateType;
}  // namespace

QEX_TIE(QEXHoleFeature, QEXIHole, kHoleType);
QEX_TIE(QEXHoleFeature, QEXIPrtHole, kHoleType);
QEX_TIE_IF(QEXHoleFeature, QEXIPrtThreadable, kHoleType, CarriesThread);
QEX_TIE(QEXHoleFeature, QEXITerTechRes, kHoleType);
QEX_TIE(QEXHoleFeature, QEXITerTechResBase, kHoleType);
QEX_TIE(QEXHoleFeature, QEXIPrtTechResHole, kHoleType);
