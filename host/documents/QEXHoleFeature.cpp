#include "QEXHoleFeature.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "QEXPart.h"
#include "QEXShapeFeatures.h"
#include "features/QEXAttributes.h"
#include "geometry/QEXCylinder.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXVertex.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXUnits.h"
#include "runtime/QEXDictionary.h"

namespace {
namespace attr {
inline constexpr Attribute<QEXISpecObject_var> Thread{"Thread"};
}  // namespace attr

bool IsHole(QEXISpecObject* iFeature) {
  const QEXShapeType* type = iFeature ? QEXFindShapeType(iFeature->GetType()) : nullptr;
  return type && type->Kind == QEXShapeKind::Hole;
}

// The vertices of a face: those of the edges of its wires.
std::vector<QEXMathPoint> VerticesOf(QEXCell* iFace) {
  std::vector<QEXMathPoint> points;
  for (int wire = 1; wire <= iFace->GetDomainCount(); ++wire) {
    QEX_var<QEXDomain> domain;
    QEXListPtrQEXCell edges;
    if (FAILED(iFace->GetDomain(wire, domain.Out())) || domain.IsNull() || FAILED(domain->GetCells(edges)))
      continue;
    for (const QEXCell_var& edge : edges) {
      QEX_var<QEXDomain> ends;
      QEXListPtrQEXCell vertices;
      if (FAILED(edge->GetDomain(1, ends.Out())) || ends.IsNull() || FAILED(ends->GetCells(vertices)))
        continue;
      for (const QEXCell_var& vertex : vertices) {
        QEXMathPoint point;
        if (SUCCEEDED(vertex->GetPoint(point))) points.push_back(point);
      }
    }
  }
  return points;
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
  QEXHoleGeometry& geometry = oGeometry;
  QEX_TRY(QEXReadAxis(iHole, geometry.Placement));
  QEX_TRY(QEXReadSize(iHole, "Diameter", geometry.Diameter));
  std::vector<QEXFace_var> walls;
  if (part->Faces({iHole->GetName().ConvertToChar(), "Side"}, walls) != S_OK) return E_FAIL;
  const QEXMathPoint& entry = geometry.Placement.GetOrigin();
  geometry.Into = geometry.Placement.GetThirdDirection();
  double nearest = std::numeric_limits<double>::max();
  double farthest = std::numeric_limits<double>::lowest();
  for (const QEXFace_var& wall : walls)
    for (const QEXMathPoint& point : VerticesOf(QEXCell_var(wall).Get())) {
      const double along = (point - entry).Dot(geometry.Into);
      nearest = std::min(nearest, along);
      farthest = std::max(farthest, along);
    }
  if (farthest < nearest) return E_FAIL;
  geometry.Origin = entry + nearest * geometry.Into;
  geometry.Length = farthest - nearest;
  QEX_var<QEXGeometry> surface;
  QEXMathAxis cylinderAxis;
  if (FAILED(QEXCell_var(walls.front())->GetGeometry(surface.Out()))) return E_FAIL;
  const QEX_var<QEXCylinder> cylinder(surface);
  if (cylinder.IsNull() || FAILED(cylinder->GetAxis(cylinderAxis))) return E_FAIL;
  geometry.SurfaceAxis = cylinderAxis.GetThirdDirection();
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
