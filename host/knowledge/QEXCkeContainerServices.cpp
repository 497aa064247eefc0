#include "QEXCkeContainerServices.h"

#include "QEXCkeParmKinds.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "knowledge/QEXParmDictionary.h"
#include "runtime/QEXDictionary.h"

QEX_TIE(QEXCkeContainerServices, QEXICkeParmFactory, kQEXContainerLateType);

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
