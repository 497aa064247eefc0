/*
 * Answers questions about the size and shape of one TTRS, which the caller must hand over with
 * SetTTRS before calling a getter. Nothing is read at that moment: each getter looks up the
 * classification of the held TTRS afresh, checks that its surface type is one it can answer for,
 * and copies the numbers out. Wall thickness takes a longer path, through the first elements of
 * the two members of a composite. A getter that cannot answer gives E_FAIL and leaves its outputs
 * as they were.
 */
#include "ttrs/QEXTTRSGeometryServices.h"

#include <cmath>
#include <optional>
#include <vector>

#include "QEXTTRSClassifier.h"
#include "QEXTTRSFeatures.h"
#include "features/QEXFeature.h"
#include "math/QEXMathConstants.h"

namespace {
// The classification of a live TTRS of this host; null for any other.
const QEXTTRSFeature::Kept* ClassificationOf(QEXITTRS* iTTRS) {
  QEXTTRSFeature* ttrs = QEXTTRSFeature::Of(iTTRS);
  // A TTRS whose feature no longer answers gets no classification, even if it still keeps one.
  if (!ttrs || !QEXFeature::From(iTTRS)) return nullptr;
  return ttrs->Last();
}

// The first element of a TTRS whose surfaces are of the types; null when they are not.
const QEXTTRSElement* SurfaceOf(QEXITTRS* iTTRS, std::initializer_list<QEXTTRSSurfaceType> iTypes) {
  const QEXTTRSFeature::Kept* classification = ClassificationOf(iTTRS);
  // The element returned is borrowed from the classification, so the getters copy its numbers out
  // before they return.
  if (!classification || !classification->First()) return nullptr;
  for (QEXTTRSSurfaceType type : iTypes)
    if (classification->SurfaceType == type) return classification->First();
  return nullptr;
}

// The first elements of the two members of a composite; none for another TTRS.
std::optional<std::pair<QEXTTRSElement, QEXTTRSElement>> PairOf(QEXITTRS* iTTRS) {
  // The classification is asked for first, so IsComposite is called only on a TTRS that has one.
  if (!ClassificationOf(iTTRS) || iTTRS->IsComposite() != QEXTTRSComposition::Composite) return std::nullopt;
  QEXListValQEXBaseUnknown_var components;
  // A thickness needs exactly two sides, so a composite of three members gives no pair.
  if (FAILED(iTTRS->GetComponents(components)) || components.Size() != 2) return std::nullopt;
  std::vector<QEXTTRSElement> firsts;
  for (const QEXBaseUnknown_var& component : components) {
    QEX_var<QEXITTRS> member(component.Get());
    const QEXTTRSFeature::Kept* classification = ClassificationOf(member.Get());
    if (!classification || !classification->First()) return std::nullopt;
    // The element is copied because the member's handle goes away at the end of each turn of the
    // loop.
    firsts.push_back(*classification->First());
  }
  return std::make_pair(firsts[0], firsts[1]);
}

// The thickness of the wall between two surfaces that are offsets of each other; none otherwise.
std::optional<double> Thickness(const QEXTTRSElement& iFirst, const QEXTTRSElement& iSecond) {
  if (iFirst.Kind != iSecond.Kind) return std::nullopt;
  const QEXTolerance& tolerance = QEXGetDefaultTolerance();
  const QEXMathDirection& direction = iFirst.Axis.GetThirdDirection();
  const QEXMathDirection& otherDirection = iSecond.Axis.GetThirdDirection();
  const QEXMathVector between = iSecond.Axis.GetOrigin() - iFirst.Axis.GetOrigin();
  const QEXMathLine axis(iFirst.Axis.GetOrigin(), direction);
  const bool parallel = direction.IsParallel(otherDirection, tolerance.Angle);
  // The distance is taken to the endless axis line, so two surfaces shifted along a common axis
  // still count as coaxial.
  const bool coaxial = parallel && axis.DistanceTo(iSecond.Axis.GetOrigin()) <= tolerance.Distance;
  const bool concentric = between.Norm() <= tolerance.Distance;
  switch (iFirst.Kind) {
    case QEXGeometryKind::Plane:
      if (!parallel) return std::nullopt;
      // Only the part of the offset along the normal counts: origins (0,0,0) and (3,4,10) with
      // normal (0,0,1) are 10 apart.
      return std::abs(between.Dot(direction));
    case QEXGeometryKind::Sphere:
      if (!concentric) return std::nullopt;
      return std::abs(iFirst.Radius - iSecond.Radius);
    case QEXGeometryKind::Cylinder:
      if (!coaxial) return std::nullopt;
      // The radii alone decide, wherever the origins lie along the axis: 20 and 25 give 5. Equal
      // radii give 0, which is a thickness and not a refusal.
      return std::abs(iFirst.Radius - iSecond.Radius);
    case QEXGeometryKind::Torus:
      // The tubes must run round the same centre circle, so the major radii, held in Radius, have
      // to agree before the minor ones are compared.
      if (!concentric || !parallel || std::abs(iFirst.Radius - iSecond.Radius) > tolerance.Length)
        return std::nullopt;
      return std::abs(iFirst.MinorRadius - iSecond.MinorRadius);
    case QEXGeometryKind::Cone:
      // Two cones of one half-angle opening the same way, their apexes on one axis, are a distance
      // apart that the shift of the apex along the axis times the sine of the half-angle gives.
      if (!coaxial || direction.Dot(otherDirection) < 0.0 ||
          std::abs(iFirst.HalfAngle - iSecond.HalfAngle) > tolerance.Angle)
        return std::nullopt;
      // With a half-angle of 30 degrees and apexes 10 apart, the wall is 10 * 0.5 = 5 thick.
      return std::abs(between.Dot(direction)) * std::sin(iFirst.HalfAngle);
    default:
      return std::nullopt;
  }
}
}  // namespace

HRESULT QEXTTRSGeometryServices::SetTTRS(QEXITTRS* iTTRS) {
  // A refused null leaves the TTRS set earlier in place.
  if (!iTTRS) return E_INVALIDARG;
  _ttrs = QEX_var<QEXITTRS>(iTTRS);
  return S_OK;
}

HRESULT QEXTTRSGeometryServices::GetSphereRadius(double& oRadius) const {
  const QEXTTRSElement* sphere = SurfaceOf(_ttrs.Get(), {QEXTTRSSurfaceType::Sphere});
  if (!sphere) return E_FAIL;
  oRadius = sphere->Radius;
  return S_OK;
}

HRESULT QEXTTRSGeometryServices::GetCylinderRadius(double& oRadius) const {
  // A threaded cylinder answers with its radius just as a plain one does.
  const QEXTTRSElement* cylinder =
      SurfaceOf(_ttrs.Get(), {QEXTTRSSurfaceType::Cylinder, QEXTTRSSurfaceType::ThreadCylinder});
  if (!cylinder) return E_FAIL;
  oRadius = cylinder->Radius;
  return S_OK;
}

HRESULT QEXTTRSGeometryServices::GetConeAngleAndApex(double& oFirstAngle, QEXMathPoint& oApex,
                                                     double& oHalfAngle) const {
  const QEXTTRSElement* cone = SurfaceOf(_ttrs.Get(), {QEXTTRSSurfaceType::Cone});
  if (!cone) return E_FAIL;
  // This is the complement of the half-angle, in radians: a half-angle of pi/6 gives pi/3.
  oFirstAngle = QEXPI / 2.0 - cone->HalfAngle;
  oApex = cone->Axis.GetOrigin();
  oHalfAngle = cone->HalfAngle;
  return S_OK;
}

HRESULT QEXTTRSGeometryServices::GetTorusRadiiAndAxis(double& oMinorRadius, double& oMajorRadius,
                                                      QEXMathAxis& oAxis, double& oSweep) const {
  const QEXTTRSElement* torus = SurfaceOf(_ttrs.Get(), {QEXTTRSSurfaceType::Torus});
  if (!torus) return E_FAIL;
  oMinorRadius = torus->MinorRadius;
  oMajorRadius = torus->Radius;
  oAxis = torus->Axis;
  // The sweep is not read from the element: a full turn is reported for every torus.
  oSweep = QEX2PI;
  return S_OK;
}

HRESULT QEXTTRSGeometryServices::GetCircleRadiusAndOrigin(double& oRadius, QEXMathPoint& oOrigin) const {
  const QEXTTRSElement* circle = SurfaceOf(_ttrs.Get(), {QEXTTRSSurfaceType::Circle});
  if (!circle) return E_FAIL;
  oRadius = circle->Radius;
  oOrigin = circle->Axis.GetOrigin();
  return S_OK;
}

HRESULT QEXTTRSGeometryServices::GetConstantTicknessFromTTRS(double& oThickness) const {
  const auto pair = PairOf(_ttrs.Get());
  // A missing pair and a pair that is not an offset both end as no thickness, and so as E_FAIL.
  const std::optional<double> thickness = pair ? Thickness(pair->first, pair->second) : std::nullopt;
  if (!thickness) return E_FAIL;
  oThickness = *thickness;
  return S_OK;
}

HRESULT QEXTTRSGeometryServices::GetTabSlotDistance(double& oDistance) const {
  const QEXTTRSFeature::Kept* classification = ClassificationOf(_ttrs.Get());
  if (!classification || classification->SurfaceType != QEXTTRSSurfaceType::ParallelPlanes) return E_FAIL;
  // The width belongs to the classification as a whole, so no first element is needed here.
  oDistance = classification->Width;
  return S_OK;
}
