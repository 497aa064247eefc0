/*
 * Gives a dimension's limits from the tolerance of its drafting dimension's value, and writes them
 * back there. ReadTolerance serves both GetLimits and GetTabulatedValue and yields either two
 * numbers or the designation of a class. GetLimits hands numbers on as they stand, and turns a
 * class into limits with the measured size and the set's standard. SetLimits writes numbers, so it
 * replaces a class.
 */
#include "kinds/QEXTPSNonSemanticDimensionImpl.h"

#include "drafting/QEXIDrwDimDimension.h"
#include "kinds/QEXTPSDimensionValues.h"

namespace {
// The format a numerical tolerance written here is shown in.
constexpr const char* kNumericalFormat = "TOL_NUM2";

bool IsAlphaNumerical(int iType) {
  return iType == static_cast<int>(QEXDrwDimToleranceType::AlphaNumerical) ||
         iType == static_cast<int>(QEXDrwDimToleranceType::AlphaNumericalPair);
}

// The value of the drafting dimension that the annotation answers for; null without one.
QEXIDrwDimValue_var ValueOf(QEXBaseUnknown& iAnnotation) {
  // The status of GetValue is not passed on; callers test the handle, which is null when there is
  // no dimension or no value.
  const QEXIDrwDimDimension_var dimension(&iAnnotation);
  QEXIDrwDimValue_var value;
  if (dimension) dimension->GetValue(value.Out());
  return value;
}
}  // namespace

HRESULT QEXTPSNonSemanticDimensionImpl::ReadTolerance(DraftingTolerance& oTolerance) const {
  if (!IsBound()) return E_FAIL;
  const QEXIDrwDimValue_var value = ValueOf(Object());
  QEXIDrwDimTolerance_var tolerance;
  if (!value || FAILED(value->GetTolerance(tolerance.Out())) || !tolerance) return E_FAIL;
  // The type is read first because it decides what else is filled: Upper and Lower for a numerical
  // tolerance, Text for an alphanumerical one. Any other type fails.
  tolerance->GetToleranceType(oTolerance.Type);
  if (oTolerance.Type == static_cast<int>(QEXDrwDimToleranceType::Numerical)) {
    tolerance->GetUpperValue(oTolerance.Upper);
    tolerance->GetLowerValue(oTolerance.Lower);
    return S_OK;
  }
  const QEXIDrwDimToleranceAlphaNum_var alphaNumerical(tolerance.Get());
  if (!IsAlphaNumerical(oTolerance.Type) || !alphaNumerical) return E_FAIL;
  return alphaNumerical->GetDesignation(oTolerance.Text);
}

HRESULT QEXTPSNonSemanticDimensionImpl::SetLimits(double iLower, double iUpper) {
  // A removed dimension no longer speaks for the drafting dimension, which may be another's now.
  if (!IsBound()) return E_FAIL;
  const QEXIDrwDimValue_var value = ValueOf(Object());
  QEXIDrwDimTolerance_var tolerance;
  QEXIDrwDimValueComponent_var main;
  // The tolerance and the main value are both obtained before the first write, so a missing one
  // leaves the drafting dimension unchanged.
  if (!value || FAILED(value->GetTolerance(tolerance.Out())) || !tolerance ||
      FAILED(value->GetMainValue(main.Out())) || !main)
    return E_FAIL;
  // Deviations, not limits.
  main->SetLimitsShown(0);
  int type = 0;
  tolerance->GetToleranceType(type);
  // A tolerance that is already numerical keeps its own format; only one of another type is
  // converted and given the format above.
  if (type != static_cast<int>(QEXDrwDimToleranceType::Numerical)) {
    tolerance->SetToleranceType(static_cast<int>(QEXDrwDimToleranceType::Numerical));
    tolerance->SetFormatName(kNumericalFormat);
  }
  tolerance->SetUpperValue(iUpper);
  tolerance->SetLowerValue(iLower);
  return S_OK;
}

HRESULT QEXTPSNonSemanticDimensionImpl::GetLimits(double* oLower, double* oUpper) {
  if (!oLower || !oUpper || !IsBound()) return E_FAIL;
  DraftingTolerance tolerance;
  QEX_TRY(ReadTolerance(tolerance));
  if (tolerance.Type == static_cast<int>(QEXDrwDimToleranceType::Numerical)) {
    *oLower = tolerance.Lower;
    *oUpper = tolerance.Upper;
    return S_OK;
  }
  double nominal = 0.0;
  // A class has limits only for a given size, so the measured value is needed before the table can
  // be consulted.
  QEX_TRY(dimension::MeasuredValue(Object(), nominal));
  QEXUnicodeString standard;
  dimension::StandardName(Object(), standard);  // empty when the set says none
  // The upper limit comes before the lower one here, the reverse of this method's own parameters.
  return dimension::TabulatedLimits(nominal, tolerance.Text, standard, *oUpper, *oLower);
}

HRESULT QEXTPSNonSemanticDimensionImpl::GetSingleLimitType(int* oType) {
  if (!oType) return E_FAIL;
  *oType = static_cast<int>(QEXTPSSingleLimitType::None);
  return S_OK;
}

HRESULT QEXTPSNonSemanticDimensionImpl::GetTabulatedValue(wchar_t** oText) {
  DraftingTolerance tolerance;
  // ReadTolerance also refuses an unbound extension. It succeeds for numerical tolerances too, so
  // the type is checked again.
  if (!oText || FAILED(ReadTolerance(tolerance)) || !IsAlphaNumerical(tolerance.Type)) return E_FAIL;
  *oText = tolerance.Text.NewWideCopy();
  return S_OK;
}

HRESULT QEXTPSNonSemanticDimensionImpl::GetNominalValue(double* oValue) {
  if (!oValue || !IsBound()) return E_FAIL;
  return dimension::MeasuredValue(Object(), *oValue);
}
