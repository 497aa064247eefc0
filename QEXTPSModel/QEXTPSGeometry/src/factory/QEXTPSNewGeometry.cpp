/*
 * Writes a new feature's first values through one attribute accessor and makes its length and
 * angle parameters with the container's factory. A parameter is created, stored in the feature's
 * attribute by Owned, and only then handed back. The caller can pass that result straight to
 * AddComponent, AddAggregated or AddExtent, which do nothing for null.
 */
#include "factory/QEXTPSNewGeometry.h"

#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
constexpr int kPointCoordinates = 3;
}  // namespace

// Members initialise in declaration order, so _feature must stay declared before _attributes:
// iFeature has been moved from by the time the accessor is built.
QEXTPSNewGeometry::QEXTPSNewGeometry(QEXISpecObject_var iFeature, QEXICkeParmFactory_var iParameters)
    : _feature(std::move(iFeature)), _attributes(_feature.Get()), _parameters(std::move(iParameters)) {}

void QEXTPSNewGeometry::InitPointAttribute(const Attribute<double>& iPoint) {
  if (!_attributes.Declares(iPoint)) return;
  // Earlier values are cleared before the coordinates go in at positions 1 to 3.
  _attributes.Unset(iPoint);
  for (int coordinate = 1; coordinate <= kPointCoordinates; ++coordinate)
    _attributes.Write(iPoint, 0.0, coordinate);
}

QEXICkeParm_var QEXTPSNewGeometry::Owned(const Attribute<QEXISpecObject_var>& iParameter,
                                         QEXICkeParm_var iCreated) {
  // Null stands for a failed creation and for a failed store alike, so a parameter that is
  // returned is one the feature's attribute refers to.
  if (!iCreated) return {};
  if (FAILED(_attributes.Write(iParameter, QEXISpecObject_var(iCreated.Get())))) return {};
  return iCreated;
}

QEXICkeParm_var QEXTPSNewGeometry::Length(const Attribute<QEXISpecObject_var>& iParameter, double iMetres) {
  if (!_parameters || !_attributes.Declares(iParameter)) return {};
  return Owned(iParameter, _parameters->CreateLength(iParameter.Name(), iMetres));
}

QEXICkeParm_var QEXTPSNewGeometry::Angle(const Attribute<QEXISpecObject_var>& iParameter) {
  if (!_parameters || !_attributes.Declares(iParameter)) return {};
  return Owned(iParameter, _parameters->CreateAngle(iParameter.Name(), 0.0));
}

void QEXTPSNewGeometry::AddComponent(const QEXBaseUnknown_var& iObject) {
  const QEXISpecObject_var feature(iObject.Get());
  if (feature) _attributes.Write(attr::Component, feature);
}

void QEXTPSNewGeometry::AddAggregated(const QEXICkeParm_var& iParameter) {
  if (!iParameter) return;
  // The parameters a geometry aggregates carry the parameter layer's boolean property set, which here
  // is read-only to editors; the builds write their stored values all the same.
  iParameter->SetReadOnly(true);
  _attributes.Write(attr::GeometryFeatures, QEXISpecObject_var(iParameter.Get()));
}

void QEXTPSNewGeometry::AddExtent(const QEXICkeParm_var& iParameter, bool iOfThread) {
  if (iOfThread)
    AddAggregated(iParameter);
  else
    AddComponent(iParameter);
}

void QEXTPSNewGeometry::Link(const Attribute<QEXISpecObject_var>& iLink, QEXBaseUnknown* iObject) {
  const QEXISpecObject_var feature(iObject);
  if (feature) _attributes.Write(iLink, feature);
}

void QEXTPSNewGeometry::PartThread(QEXBaseUnknown* iThread) {
  const QEXBaseUnknown_var thread(iThread);
  // The thread is handed over only if the feature also answers for the geometry interface;
  // otherwise the call does nothing.
  const QEXIKEBGeometry_var geometry(_feature.Get());
  if (thread && geometry) geometry->SetPartThread(thread.Get());
}

void QEXTPSNewGeometry::StampGeometryRelease(bool iUnconditionally) {
  if (!iUnconditionally && !_attributes.Declares(attr::KIRVORelease)) return;
  QEXITTRSVersionningServices_var versioning;
  int level = 0;
  // Without a readable current level no stamp is written, and the feature keeps what it had.
  if (FAILED(CreateQEXITTRSVersionningServices(versioning.Out())) || !versioning ||
      FAILED(versioning->GetCurrentDataLevel(&level)))
    return;
  versioning->SetDataLevel(_feature.Get(), level, nullptr);
}
