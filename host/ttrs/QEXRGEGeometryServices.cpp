/*
 * Searches an RGE's geometry for the kinds of shape named by a bit mask, and keeps the find in
 * _found for the getters. SearchGeometry must therefore succeed before any getter can, and each
 * new search replaces the last find. The getters read the geometry afresh through the classifier
 * and fail when its kind is not theirs.
 */
#include "ttrs/QEXRGEGeometryServices.h"

#include "QEXTTRSClassifier.h"
#include "QEXTTRSFeatures.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXDomain.h"
#include "math/QEXMathConstants.h"

namespace {
constexpr int kCircle = static_cast<int>(QEXRGESearchType::Circle);

// The first circular edge that bounds the face; null when none does.
QEXBaseUnknown_var CircularEdgeOf(QEXCell* iFace) {
  const QEXTTRSClassifier classifier;
  // Domain positions run from 1 up to and including the count; a domain that can't be read is
  // passed over, not treated as a failure.
  for (int position = 1; position <= iFace->GetDomainCount(); ++position) {
    QEXDomain_var wire;
    if (FAILED(iFace->GetDomain(position, wire.Out()))) continue;
    QEXListPtrQEXCell edges;
    if (FAILED(wire->GetCells(edges))) continue;
    for (const QEXCell_var& edge : edges) {
      QEXTTRSElement element;
      if (SUCCEEDED(classifier.Read(edge.Get(), element)) && element.Kind == QEXGeometryKind::Circle)
        return QEXBaseUnknown_var(edge.Get());
    }
  }
  return QEXBaseUnknown_var();
}

// The canonical geometry of what the last search found, when it is of the kind.
std::optional<QEXTTRSElement> Found(const QEXBaseUnknown_var& iFound, QEXGeometryKind iKind) {
  QEXTTRSElement element;
  if (iFound.IsNull() || FAILED(QEXTTRSClassifier().Read(iFound.Get(), element)) || element.Kind != iKind)
    return std::nullopt;
  return element;
}
}  // namespace

HRESULT QEXRGEGeometryServices::SearchGeometry(QEXIRGE* iRGE, int iSearched, int& oFound) {
  if (!iRGE) return E_INVALIDARG;
  // Cleared before the steps that can fail, so that after a failed search the getters fail too
  // instead of answering for the earlier find.
  _found = QEXBaseUnknown_var();
  QEXBaseUnknown_var geometry;
  if (iRGE->GetGeometry(geometry) != S_OK) return E_FAIL;
  QEXRGEFeature* rge = QEXRGEFeature::Of(iRGE);
  if (!rge || !rge->Element()) return E_FAIL;
  // The RGE's own kind wins over its edges: a cylindrical face searched for cylinder and circle
  // together answers cylinder, and only a search without the cylinder bit goes on to its circular
  // edges.
  if (const auto found = QEXTTRSClassifier::Find(*rge->Element(), iSearched)) {
    _found = geometry;
    oFound = static_cast<int>(*found);
    return S_OK;
  }
  QEX_var<QEXCell> face(geometry.Get());
  if ((iSearched & kCircle) == 0 || !face) return E_FAIL;
  _found = CircularEdgeOf(face.Get());
  // Here _found is an edge of the face rather than the RGE's geometry, so the axis, radius and
  // origin read later are the edge's.
  if (_found.IsNull()) return E_FAIL;
  oFound = kCircle;
  return S_OK;
}

HRESULT QEXRGEGeometryServices::GetSurfaceAxis(QEXMathAxis& oAxis) const {
  QEXTTRSElement element;
  if (_found.IsNull() || FAILED(QEXTTRSClassifier().Read(_found.Get(), element))) return E_FAIL;
  // A plane has an axis too, but no search type, so it is refused along with points and lines.
  if (!QEXTTRSClassifier::SearchTypeOf(element.Kind)) return E_FAIL;
  oAxis = element.Axis;
  return S_OK;
}

HRESULT QEXRGEGeometryServices::GetCylinderRadius(double& oRadius) const {
  const auto cylinder = Found(_found, QEXGeometryKind::Cylinder);
  if (!cylinder) return E_FAIL;
  oRadius = cylinder->Radius;
  return S_OK;
}

HRESULT QEXRGEGeometryServices::GetConeAngleAndApex(double& oFirstAngle, QEXMathPoint& oApex,
                                                    double& oHalfAngle) const {
  const auto cone = Found(_found, QEXGeometryKind::Cone);
  if (!cone) return E_FAIL;
  // The complement of the half angle, in radians: a half angle of pi/6 gives pi/2 - pi/6 = pi/3.
  oFirstAngle = QEXPI / 2.0 - cone->HalfAngle;
  oApex = cone->Axis.GetOrigin();
  oHalfAngle = cone->HalfAngle;
  return S_OK;
}

HRESULT QEXRGEGeometryServices::GetCircleRadiusAndOrigin(double& oRadius, QEXMathPoint& oOrigin) const {
  // A found cylinder fails here although it has a radius, because the kind must match exactly.
  const auto circle = Found(_found, QEXGeometryKind::Circle);
  if (!circle) return E_FAIL;
  oRadius = circle->Radius;
  oOrigin = circle->Axis.GetOrigin();
  return S_OK;
}
