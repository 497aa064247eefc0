/*
 * Keeps the limits of a dimension and the tolerance of the knowledge parameter behind it in step,
 * in both directions. SetGeneratingFeature stores the links and subscribes to changes;
 * GetGeneratingFeature reads them back, or derives the parameters from the feature when none are
 * listed. Both updates go through GetParameterTolerance, which picks the first parameter, finds
 * the ratio between dimension and parameter, and scales the bounds by it. The updates share one
 * busy flag, so a write made by one cannot start the other. The cached ratio lasts until a new
 * feature is set or ResetCachedValue is called.
 */
#include "attributes/QEXETPSGenerativeDimension.h"

#include <cmath>
#include <numbers>

#include "documents/QEXILinkableObject.h"
#include "documents/QEXIPrtThreadStandard.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimTolerance.h"
#include "drafting/QEXIDrwDimValue.h"
#include "drafting/QEXIDrwTextProperties.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXIParmTolerance.h"
#include "knowledge/QEXParmDictionary.h"
#include "knowledge/QEXUnits.h"
#include "math/QEXMathConstants.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTPSRedraw.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSSubscriber.h"
#include "tolerancing/QEXTPSMarkers.h"

namespace {
// Limits and bounds closer than this (millimetres or degrees) are taken as equal.
constexpr double kSameBound = 1.0e-6;
// Values (metres) closer than this are taken as equal when the ratio is found.
constexpr double kSameValue = 1.0e-6;
// The three ratios are powers of two, which a float holds exactly, so widening them to double for
// the scaling adds no rounding error.
constexpr float kHalf = 0.5F;
constexpr float kSame = 1.0F;
constexpr float kDouble = 2.0F;
constexpr const char* kNoToleranceText = "(no tolerance)";

// Clears the busy flag on every way out of an update.
class BusyScope {
 public:
  explicit BusyScope(bool& ioBusy) : _busy(ioBusy) { _busy = true; }
  // A copy would clear the flag when it died, while the update it guards was still running.
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  ~BusyScope() { _busy = false; }

 private:
  bool& _busy;
};

// The document an object lives in; null when it lives in none.
QEXBaseUnknown* DocumentOf(QEXBaseUnknown* iObject) {
  const QEXILinkableObject_var linkable(iObject);
  return linkable ? linkable->GetDocument() : nullptr;
}

// The parameter as a feature of the list, when it is one.
void AppendParameter(QEXListPtrQEXISpecObject& ioParameters, const QEXISpecObject_var& iParameter) {
  if (iParameter) ioParameters.Append(iParameter);
}
}  // namespace

bool QEXETPSGenerativeDimension::IsInSameDocument(QEXBaseUnknown* iObject) const {
  QEXBaseUnknown* own = DocumentOf(&Object());
  QEXBaseUnknown* other = DocumentOf(iObject);
  // Two objects that live in no document do not count as sharing one.
  return own && other && QEXComCmp(own, other);
}

HRESULT QEXETPSGenerativeDimension::SetGeneratingFeature(const QEXRawCollPV& iParameters,
                                                         QEXISpecObject* iFeature) {
  if (!iFeature) return E_FAIL;
  // The old ratio belonged to the former value parameter, so it is found again at the next read of
  // the tolerance.
  _ratio = kNoRatio;
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::MFeature)) return E_FAIL;
  // A feature of another document is not linked: the link would not follow it.
  if (IsInSameDocument(iFeature)) attributes.Write(attr::MFeature, QEXISpecObject_var(iFeature));
  if (!attributes.Declares(attr::MfParameters)) return E_FAIL;
  const QEXITPSSubscriber_var subscriber(&Object());
  if (!subscriber) return E_FAIL;
  subscriber->Unsubscribe();
  // The writes below add one entry per parameter. Without this the former parameters would stay in
  // front, and the first entry is the one whose tolerance is used.
  attributes.Unset(attr::MfParameters);
  for (void* member : iParameters) {
    // The collection holds untyped pointers, so callers must have stored them as QEXBaseUnknown
    // pointers; nothing here can check it.
    auto* parameter = static_cast<QEXBaseUnknown*>(member);
    const QEXISpecObject_var feature(parameter);
    if (feature && IsInSameDocument(parameter)) attributes.Write(attr::MfParameters, feature);
  }
  return subscriber->Subscribe();
}

QEXListPtrQEXISpecObject QEXETPSGenerativeDimension::ParametersOfFeature(QEXISpecObject& iFeature) {
  QEXListPtrQEXISpecObject parameters;
  if (QEXICkeParm_var(&iFeature)) {
    parameters.Append(QEXISpecObject_var(&iFeature));
    return parameters;
  }
  const QEXIKEBGeometry_var geometry(&iFeature);
  QEXBaseUnknown_var thread;
  if (!geometry || FAILED(geometry->GetPartThread(thread.Out())) || !thread) return parameters;
  const QEXIPrtThreadStandard_var standard(thread);
  if (!standard) return parameters;
  // The order of the two slots matters: the first one filled becomes the value parameter in
  // GetParameterTolerance. That is the designation for a standard thread, and the diameter, not
  // the pitch, for the others.
  QEXISpecObject_var first;
  QEXISpecObject_var second;
  standard->GetDesignationParameter(first);
  QEXUnicodeString designation;
  const QEXICkeParm_var text(first);
  // A thread of no standard has no designation: its diameter and pitch describe it.
  if (first && text && SUCCEEDED(text->GetValueText(designation)) && designation.IsEmpty()) {
    standard->GetDiameterParameter(first);
    standard->GetPitchParameter(second);
  }
  AppendParameter(parameters, first);
  AppendParameter(parameters, second);
  return parameters;
}

// On success the caller owns both outputs: it must delete the list and release the feature. On
// failure both are null, provided the two pointers themselves were given. A list handed out has at
// least one entry.
HRESULT QEXETPSGenerativeDimension::GetGeneratingFeature(QEXListPtrQEXISpecObject** oParameters,
                                                         QEXISpecObject** oFeature) {
  if (!oParameters || !oFeature) return E_FAIL;
  *oParameters = nullptr;
  *oFeature = nullptr;
  const QEXAttributes attributes = Attributes();
  QEXISpecObject_var feature;
  if (!attributes.IsBound() || FAILED(attributes.Read(attr::MFeature, feature)) || !feature) return E_FAIL;
  auto parameters = std::make_unique<QEXListPtrQEXISpecObject>();
  const int size = attributes.Size(attr::MfParameters);
  for (int position = 1; position <= size; ++position) {
    QEXISpecObject_var parameter;
    attributes.Read(attr::MfParameters, parameter, position);
    AppendParameter(*parameters, parameter);
  }
  // Reached when no parameter was linked, or when none of the linked ones could be read; the
  // result is not stored, so it is worked out again on the next call.
  if (parameters->IsEmpty()) *parameters = ParametersOfFeature(*feature);
  if (parameters->IsEmpty()) return E_FAIL;
  *oParameters = parameters.release();
  *oFeature = feature.Detach();
  return S_OK;
}

HRESULT QEXETPSGenerativeDimension::RemoveGeneratingFeature() {
  if (const QEXITPSSubscriber_var subscriber(&Object()); subscriber) subscriber->Unsubscribe();
  QEXAttributes attributes = Attributes();
  if (!attributes.IsBound()) return S_OK;
  attributes.Unset(attr::MFeature);
  attributes.Unset(attr::MfParameters);
  return S_OK;
}

HRESULT QEXETPSGenerativeDimension::GetParameterTolerance(double* oFirst, double* oSecond, bool* oIsAngle,
                                                          QEXISpecObject** oParameter) {
  if (!oFirst || !oSecond || !oIsAngle) return E_FAIL;
  QEXListPtrQEXISpecObject* listed = nullptr;
  QEXISpecObject_var feature;
  if (FAILED(GetGeneratingFeature(&listed, feature.Out())) || !listed) return E_FAIL;
  const std::unique_ptr<QEXListPtrQEXISpecObject> parameters(listed);
  // The list counts from 1, and GetGeneratingFeature fails rather than return an empty one, so
  // this entry exists.
  const QEXISpecObject_var& value = (*parameters)[1];
  double real = 0.0;
  if (const QEXICkeParm_var parameter(value); parameter && parameter->GetType()) {
    *oIsAngle = parameter->GetType() == QEXParmDictionary::AngleType();
    if (!parameter->GetType()->IsNumeric() || FAILED(parameter->GetRealValue(real))) real = 0.0;
  }
  const QEXIParmTolerance_var tolerance(value);
  if (!tolerance) return E_FAIL;
  // Handed out before the checks that may still fail: UpdateParameter needs the parameter even
  // when it has no tolerance yet. A caller that passes this pointer must therefore release the
  // parameter on E_FAIL too.
  if (oParameter) *oParameter = QEXISpecObject_var(value).Detach();
  const QEXITPSDimensionLimits_var limits(&Object());
  if (!limits) return E_FAIL;
  // The ratio is found before the tolerance is asked for: limits written back to a parameter that has
  // no tolerance yet are scaled like any others.
  CacheRatio(*limits, real);
  double first = 0.0;
  double second = 0.0;
  if (!tolerance->HasTolerance() || FAILED(tolerance->GetTolerance(first, second))) return E_FAIL;
  const double ratio = _ratio < 0.0F ? 1.0 : _ratio;
  *oFirst = first * ratio;
  *oSecond = second * ratio;
  return S_OK;
}

void QEXETPSGenerativeDimension::CacheRatio(QEXITPSDimensionLimits& iLimits, double iParameterValue) {
  if (_ratio >= 0.0F) return;
  double nominal = 0.0;
  if (FAILED(iLimits.GetNominalValue(&nominal))) return;
  // With a parameter of 0.010 m, a nominal value of 5 mm gives 0.005 and the ratio 0.5, as for a
  // radius driven by a diameter; 20 mm gives 0.020 and the ratio 2. Anything else, 10 mm included,
  // counts as 1.
  const double metres = ToMetres(nominal);
  if (std::abs(metres - iParameterValue / 2.0) < kSameValue)
    _ratio = kHalf;
  else if (std::abs(metres - 2.0 * iParameterValue) < kSameValue)
    _ratio = kDouble;
  else
    _ratio = kSame;
}

HRESULT QEXETPSGenerativeDimension::Exclusively(HRESULT (QEXETPSGenerativeDimension::*iUpdate)()) {
  // Writing the limits or the bounds may notify this object again. The nested call ends here with
  // S_OK, so the outer update finishes undisturbed and the two do not chase each other.
  if (_busy) return S_OK;
  const BusyScope busy(_busy);
  return (this->*iUpdate)();
}

HRESULT QEXETPSGenerativeDimension::UpdateLimitsFromParameter() {
  return Exclusively(&QEXETPSGenerativeDimension::UpdateLimits);
}

HRESULT QEXETPSGenerativeDimension::UpdateLimits() {
  // Once unlinked the dimension keeps its own limits.
  QEXListPtrQEXISpecObject* listed = nullptr;
  QEXISpecObject_var feature;
  if (FAILED(GetGeneratingFeature(&listed, feature.Out()))) return S_OK;
  // The call served to learn whether a link exists; the list it handed over still has to be freed.
  delete listed;

  HRESULT result = S_OK;
  const QEXITPSDimensionLimits_var limits(&Object());
  bool toleranceRead = false;
  bool written = false;
  if (limits) {
    double first = 0.0;
    double second = 0.0;
    bool angle = false;
    toleranceRead = SUCCEEDED(GetParameterTolerance(&first, &second, &angle, nullptr));
    if (!toleranceRead) {
      // Without a tolerance to read, the limits are brought to zero, and the missing tolerance is
      // shown as text further down.
      first = 0.0;
      second = 0.0;
    }
    // Starting from infinity, limits that the call leaves unset differ from any finite bound and
    // so get written.
    double lower = QEXMathInfinite;
    double upper = QEXMathInfinite;
    limits->GetLimits(&lower, &upper);
    const bool same = std::abs(lower - first) <= kSameBound && std::abs(upper - second) <= kSameBound;
    if (same && toleranceRead) return S_OK;
    if (!same) {
      if (angle) {
        // An angle parameter gives its bounds in degrees and SetLimits takes radians: 0.5 degrees
        // becomes about 0.00873. UpdateParameter turns them back the other way.
        first = first * std::numbers::pi / 180.0;
        second = second * std::numbers::pi / 180.0;
      }
      if (SUCCEEDED(limits->SetLimits(first, second))) {
        written = true;
        RedrawAnnotation(Object());
      } else {
        result = E_FAIL;
      }
    }
  }
  if (!limits || !toleranceRead) {
    // A dimension that shows "(no tolerance)" has been brought up to date, its limits written or not;
    // any other whose limits were not written stands as it did, so it needs no refresh, and a write
    // it refused changed nothing.
    if (ShowNoTolerance())
      result = S_OK;
    else if (!written)
      return S_OK;
  }
  if (const QEXIDrwTextProperties_var text(&Object()); text) text->Refresh();
  return result;
}

bool QEXETPSGenerativeDimension::ShowNoTolerance() {
  const QEXIDrwDimDimension_var drafting(&Object());
  if (!QEX_var<QEXITPSNonSemanticDimension>(&Object()) || !drafting) return false;
  QEX_var<QEXIDrwDimValue> value;
  QEXIDrwDimTolerance_var tolerance;
  if (FAILED(drafting->GetValue(value.Out())) || !value || FAILED(value->GetTolerance(tolerance.Out())) ||
      !tolerance)
    return false;
  // The type is switched before the text is set. Once the type is set the answer is true, even if
  // the tolerance offers no interface for the text.
  tolerance->SetToleranceType(static_cast<int>(QEXDrwDimToleranceType::AlphaNumerical));
  if (const QEXIDrwDimToleranceAlphaNum_var text(tolerance); text)
    text->SetDesignation(QEXUnicodeString(kNoToleranceText));
  return true;
}

HRESULT QEXETPSGenerativeDimension::UpdateParameterFromLimits() {
  return Exclusively(&QEXETPSGenerativeDimension::UpdateParameter);
}

HRESULT QEXETPSGenerativeDimension::UpdateParameter() {
  double first = 0.0;
  double second = 0.0;
  bool angle = false;
  QEXISpecObject_var parameter;
  // The result is ignored on purpose: it also fails for a parameter without a tolerance, which is
  // just the case where one has to be written. The bounds then stay 0, and the parameter handed
  // out tells whether to go on.
  GetParameterTolerance(&first, &second, &angle, parameter.Out());
  if (!parameter) return E_FAIL;
  const QEXIParmTolerance_var tolerance(parameter);
  const QEXITPSDimensionLimits_var limits(&Object());
  if (!tolerance || !limits) return E_FAIL;
  double lower = 0.0;
  double upper = 0.0;
  if (FAILED(limits->GetLimits(&lower, &upper))) {
    // A dimension without readable limits has no tolerance to pass on, so the parameter loses its
    // own.
    if (tolerance->HasTolerance()) tolerance->RemoveTolerance();
    return S_OK;
  }
  if (angle) {
    lower = lower * 180.0 / std::numbers::pi;
    upper = upper * 180.0 / std::numbers::pi;
  }
  // The division undoes the scaling of GetParameterTolerance. With a ratio of 2, a bound of 0.1
  // was read as 0.2; a limit of 0.2 divides back to 0.1, matches, and is not written. Skipping
  // equal bounds avoids needless changes to the parameter. An unknown ratio counts as 1.
  const double ratio = _ratio < 0.0F ? 1.0 : _ratio;
  lower /= ratio;
  upper /= ratio;
  // The bounds read were scaled by the ratio: compare the limits with them unscaled.
  if (std::abs(first / ratio - lower) > kSameBound) tolerance->SetFirstBound(lower);
  if (std::abs(second / ratio - upper) > kSameBound) tolerance->SetSecondBound(upper);
  return S_OK;
}

HRESULT QEXETPSGenerativeDimension::ResetCachedValue() {
  _ratio = kNoRatio;
  return S_OK;
}

// Whether the dimension is generated: it links a feature and its parameters.
extern "C" QEX_LIBRARY_API int QEXTPSConditionGenerativeDimension(QEXBaseUnknown* iObject, const QEXIID&) {
  const QEXAttributes attributes(iObject);
  // Stricter than GetGeneratingFeature, which can do without listed parameters: a dimension that
  // links just a feature does not count as generated here.
  return attributes.Holds(attr::MFeature) && attributes.Holds(attr::MfParameters) ? 1 : 0;
}
