#include "zone/QEXETPSShiftedProfileTolerance.h"

#include <cmath>
#include <optional>
#include <vector>

#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXUnits.h"
#include "math/QEXMathPoint.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
// How far from the tolerance's point the points that show the shift stand, in the direction's units.
constexpr double kSideDistance = 5.0;

// A length held by a knowledge parameter, in metres; none when it cannot be read.
std::optional<double> LengthOf(const QEXAttributes& iAttributes,
                               const Attribute<QEXISpecObject_var>& iLength) {
  QEXISpecObject_var held;
  if (!iAttributes.Holds(iLength) || FAILED(iAttributes.Read(iLength, held))) return std::nullopt;
  const QEXICkeParm_var parameter(held);
  double metres = 0.0;
  if (!parameter || FAILED(parameter->GetRealValue(metres))) return std::nullopt;
  return metres;
}

// The points where the tolerance meets its geometry, with their directions where they have one.
struct AnnotationPoints {
  std::vector<QEXMathPoint> Points;
  std::vector<std::optional<QEXMathDirection>> Directions;
};
HRESULT PointsOf(QEXBaseUnknown& iTolerance, AnnotationPoints& oPoints) {
  QEX_var<QEXTPSComponent27> markups;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Markups, markups.Out())) || !markups) return E_FAIL;
  const QEX_var<QEXITPS> annotation(&iTolerance);
  if (!annotation) return E_FAIL;
  return markups->GetAnnotationPoints(annotation.Get(), oPoints.Points, oPoints.Directions);
}

// A new array of the point's three coordinates, for the caller to free with delete[].
double* NewCoordinates(const QEXMathPoint& iPoint) {
  return new double[3]{iPoint.X, iPoint.Y, iPoint.Z};
}

QEXMathPoint Along(const QEXMathPoint& iPoint, const QEXMathVector& iDirection) {
  return iPoint + iDirection * kSideDistance;
}
}  // namespace

std::optional<double> QEXETPSShiftedProfileTolerance::SignedShift() const {
  const QEXAttributes attributes = Attributes();
  const std::optional<double> profile = LengthOf(attributes, attr::ProfNumValue);
  const std::optional<double> tolerance = LengthOf(attributes, attr::TolNumValue);
  if (!profile || !tolerance) return std::nullopt;
  return *profile - *tolerance / 2.0;
}

HRESULT QEXETPSShiftedProfileTolerance::GetShiftValue(double* oValue, int /*iUnused*/) {
  if (!oValue || !IsBound()) return E_FAIL;
  const std::optional<double> shift = SignedShift();
  if (!shift) return E_FAIL;
  *oValue = Millimetres(std::abs(*shift));
  return S_OK;
}

HRESULT QEXETPSShiftedProfileTolerance::GetShiftSidePoint(double** oPoint) {
  if (!oPoint || !IsBound()) return E_FAIL;
  const std::optional<double> shift = SignedShift();
  AnnotationPoints annotation;
  if (!shift || FAILED(PointsOf(Object(), annotation))) return E_FAIL;
  for (std::size_t index = 0; index < annotation.Points.size(); ++index) {
    if (index >= annotation.Directions.size() || !annotation.Directions[index]) continue;
    const QEXMathDirection& direction = *annotation.Directions[index];
    // An inward shift, or none, shows on the other side of the profile.
    *oPoint = NewCoordinates(Along(annotation.Points[index], *shift > 0.0 ? direction : -direction));
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QEXETPSShiftedProfileTolerance::GetShiftPoints(double** oStart, double** oEnd) {
  if (!oStart || !oEnd || !IsBound()) return E_FAIL;
  AnnotationPoints annotation;
  if (FAILED(PointsOf(Object(), annotation))) return E_FAIL;
  if (annotation.Points.empty()) return S_OK;
  const QEXMathPoint& start = annotation.Points.front();
  *oStart = NewCoordinates(start);
  if (!annotation.Directions.empty() && annotation.Directions.front()) {
    *oEnd = NewCoordinates(Along(start, *annotation.Directions.front()));
  }
  return S_OK;
}

// Whether the tolerance is a shifted profile tolerance.
extern "C" QEX_LIBRARY_API int QEXTPSConditionShiftedProfileTol(QEXBaseUnknown* iObject, const QEXIID&) {
  const QEXAttributes attributes(iObject);
  bool shifted = false;
  return attributes.Holds(attr::ShiftedProf) && SUCCEEDED(attributes.Read(attr::ShiftedProf, shifted)) &&
                 shifted
             ? 1
             : 0;
}
