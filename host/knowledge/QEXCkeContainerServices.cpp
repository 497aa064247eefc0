/*
 * Creates parameter features inside the container this extension sits on. The typed creators and
 * Copy go through Create, which finds the kind's entry, has the container make a feature of that
 * late type, and then runs the caller's function to give it a value. A null answer stands for any
 * failure, so callers get no error code. Copy passes a longer function that also carries over
 * range, step, tolerance and access flag.
 */
#include "QEXCkeContainerServices.h"

#include "QEXCkeParmKinds.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "knowledge/QEXICkeParmRange.h"
#include "knowledge/QEXIParmTolerance.h"
#include "knowledge/QEXParmDictionary.h"
#include "runtime/QEXDictionary.h"

QEX_TIE(QEXCkeContainerServices, QEXICkeParmFactory, kQEXContainerLateType);

namespace {
// Gives the copy the source's range and step, when the kind has them.
HRESULT CopyRange(QEXICkeParm& iSource, QEXICkeParm& ioCopy) {
  // A kind that is not numeric, such as a string, yields no range interface; that counts as
  // nothing to copy, not as a failure.
  const QEXICkeParmRange_var source = iSource.GetRangeAndStep();
  const QEXICkeParmRange_var copy = ioCopy.GetRangeAndStep();
  if (!source || !copy) return S_OK;
  double lower = 0;
  double upper = 0;
  double step = 0;
  QEXCkeBound lowerKind = QEXCkeBound::None;
  QEXCkeBound upperKind = QEXCkeBound::None;
  QEX_TRY(source->GetRange(lower, lowerKind, upper, upperKind));
  QEX_TRY(copy->SetRange(lower, lowerKind, upper, upperKind));
  QEX_TRY(source->GetStep(step));
  return copy->SetStep(step);
}

// Gives the copy the source's tolerance, when it has one.
HRESULT CopyTolerance(QEXICkeParm& iSource, QEXICkeParm& ioCopy) {
  const QEXIParmTolerance_var source(&iSource);
  // An untoleranced source leaves the copy untouched, because setting even a zero deviation would
  // mark the copy as toleranced.
  if (!source || !source->HasTolerance()) return S_OK;
  const QEXIParmTolerance_var copy(&ioCopy);
  double first = 0;
  double second = 0;
  if (!copy) return E_FAIL;
  QEX_TRY(source->GetTolerance(first, second));
  QEX_TRY(copy->SetFirstBound(first));
  return copy->SetSecondBound(second);
}
}  // namespace

// The feature has to exist before iValuate can write to it, so a refused value can only be undone
// by removing the feature. For example, CreateReal with an infinite value makes the feature, gets
// E_INVALIDARG from SetRealValue, removes the feature and answers null.
template <class Valuate>
QEXICkeParm_var QEXCkeContainerServices::Create(QEXCkeParmKind iKind, const QEXUnicodeString& iName,
                                                Valuate&& iValuate) {
  const QEXCkeParmKindEntry* kind = QEXFindParmKind(iKind);
  QEX_var<QEXIContainer> container(&Target());
  if (!kind || !container) return {};
  QEXISpecObject_var feature;
  if (FAILED(container->CreateFeature(kind->LateType, iName, feature.Out()))) return {};
  QEXICkeParm_var parameter(feature);
  if (parameter && SUCCEEDED(iValuate(*parameter))) return parameter;
  if (QEX_var<LifeCycleObject> lifeCycle(feature); lifeCycle) lifeCycle->remove(0);
  return {};
}

QEXICkeParm_var QEXCkeContainerServices::CreateLength(const QEXUnicodeString& iName, double iMetres) {
  return Create(QEXCkeParmKind::Length, iName,
                [&](QEXICkeParm& iParameter) { return iParameter.SetRealValue(iMetres); });
}

QEXICkeParm_var QEXCkeContainerServices::CreateAngle(const QEXUnicodeString& iName, double iRadians) {
  return Create(QEXCkeParmKind::Angle, iName,
                [&](QEXICkeParm& iParameter) { return iParameter.SetRealValue(iRadians); });
}

// The magnitude is matched by address against the dictionary's own length and angle types. Another
// magnitude, or null, creates nothing.
QEXICkeParm_var QEXCkeContainerServices::CreateDimension(const QEXUnicodeString& iName,
                                                         const QEXCkeMagnitude* iMagnitude, double iValue) {
  if (iMagnitude && iMagnitude == QEXParmDictionary::LengthType()) return CreateLength(iName, iValue);
  if (iMagnitude && iMagnitude == QEXParmDictionary::AngleType()) return CreateAngle(iName, iValue);
  return {};
}

QEXICkeParm_var QEXCkeContainerServices::CreateReal(const QEXUnicodeString& iName, double iValue) {
  return Create(QEXCkeParmKind::Real, iName,
                [&](QEXICkeParm& iParameter) { return iParameter.SetRealValue(iValue); });
}

QEXICkeParm_var QEXCkeContainerServices::CreateInteger(const QEXUnicodeString& iName, int iValue) {
  return Create(QEXCkeParmKind::Integer, iName,
                [&](QEXICkeParm& iParameter) { return iParameter.SetIntegerValue(iValue); });
}

QEXICkeParm_var QEXCkeContainerServices::CreateBoolean(const QEXUnicodeString& iName, bool iValue) {
  return Create(QEXCkeParmKind::Boolean, iName,
                [&](QEXICkeParm& iParameter) { return iParameter.SetBooleanValue(iValue); });
}

QEXICkeParm_var QEXCkeContainerServices::CreateString(const QEXUnicodeString& iName,
                                                      const QEXUnicodeString& iValue) {
  return Create(QEXCkeParmKind::String, iName,
                [&](QEXICkeParm& iParameter) { return iParameter.SetValueText(iValue); });
}

// The unnamed flag has no effect: parameters here have no driving relation to carry over. The
// value travels as text, so one path serves each kind.
QEXICkeParm_var QEXCkeContainerServices::Copy(const QEXICkeParm_var& iSource, bool) {
  if (!iSource || iSource->GetKind() == QEXCkeParmKind::None) return {};
  QEXUnicodeString value;
  if (FAILED(iSource->GetValueText(value))) return {};
  return Create(iSource->GetKind(), iSource->GetName(), [&](QEXICkeParm& iCopy) {
    // The value goes in before the range because SetRange refuses a range that does not admit the
    // current value. With a source of 5 limited to 2 through 10, a copy still holding 0 would
    // reject the range, and Create would then remove it.
    QEX_TRY(iCopy.SetValueText(value));
    QEX_TRY(CopyRange(*iSource, iCopy));
    QEX_TRY(CopyTolerance(*iSource, iCopy));
    return iCopy.SetReadOnly(iSource->IsReadOnly());
  });
}
