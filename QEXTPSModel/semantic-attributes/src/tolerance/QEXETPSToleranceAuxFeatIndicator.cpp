/*
 * Keeps the orientation, intersection and collection plane indicators of a tolerance in its
 * attributes. Each public method picks one attribute and passes it on: links to features go
 * through WriteLink and ReadLink, while integer choices are written directly and read through
 * ReadChoice. A link is stored as a plain QEXISpecObject and is turned into a datum, geometry or
 * basic dimension only when it is read. The methods do not depend on each other, so a plane's
 * feature and its choice can be set in either order.
 */
#include "tolerance/QEXETPSToleranceAuxFeatIndicator.h"

#include "support/QEXTPSAttributeNames.h"

namespace {
// Stores the feature behind the handle, or empties the link for what is no feature.
HRESULT WriteLink(QEXAttributes iAttributes, const Attribute<QEXISpecObject_var>& iLink,
                  const QEXBaseUnknown_var& iFeature) {
  // The conversion gives null for an empty handle as well as for an object that is no feature, so
  // passing an empty handle is the way to clear a link.
  const QEXISpecObject_var feature(iFeature.Get());
  if (!feature) return iAttributes.Unset(iLink);
  return iAttributes.Write(iLink, feature);
}

// The linked feature as the handle's interface; E_FAIL, the handle as it was, for an empty link.
template <class Interface>
HRESULT ReadLink(const QEXAttributes& iAttributes, const Attribute<QEXISpecObject_var>& iLink,
                 QEX_var<Interface>& oHandle) {
  QEXISpecObject_var held;
  // A failed read and an empty link give the same E_FAIL, so a caller cannot tell them apart.
  if (FAILED(iAttributes.Read(iLink, held)) || !held) return E_FAIL;
  // The interface is asked for only here, so the handle is null when the linked feature does not
  // offer it.
  oHandle = QEX_var<Interface>(held.Get());
  return S_OK;
}

// Refuses a null pointer before it is dereferenced; otherwise the result of the read goes back
// unchanged.
HRESULT ReadChoice(const QEXAttributes& iAttributes, const Attribute<int>& iChoice, int* oChoice) {
  if (!oChoice) return E_FAIL;
  return iAttributes.Read(iChoice, *oChoice);
}
}  // namespace

// Any feature is accepted here; whether it is a datum shows only when the getter asks for that
// interface.
HRESULT QEXETPSToleranceAuxFeatIndicator::SetOrientationPlaneDF(const QEXBaseUnknown_var& iFeature) {
  return WriteLink(Attributes(), attr::OrientationPlaneDF, iFeature);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::GetOrientationPlaneDF(QEXITPSDatumSimple_var& oDatum) {
  return ReadLink(Attributes(), attr::OrientationPlaneDF, oDatum);
}
// The number is stored without a range check, so its meaning rests with the caller.
HRESULT QEXETPSToleranceAuxFeatIndicator::SetOrientationPlaneEnum(const int& iChoice) {
  return Attributes().Write(attr::OrientationPlaneEnum, iChoice);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::GetOrientationPlaneEnum(int* oChoice) {
  return ReadChoice(Attributes(), attr::OrientationPlaneEnum, oChoice);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::SetOrientationPlaneAngleCG(const QEXBaseUnknown_var& iFeature) {
  return WriteLink(Attributes(), attr::OrientationPlaneAngleCG, iFeature);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::GetOrientationPlaneAngleCG(QEXITPSGeometry_var& oGeometry) {
  return ReadLink(Attributes(), attr::OrientationPlaneAngleCG, oGeometry);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::SetOrientationPlaneAngleTED(const QEXBaseUnknown_var& iFeature) {
  return WriteLink(Attributes(), attr::OrientationPlaneAngleTED, iFeature);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::GetOrientationPlaneAngleTED(QEXITPSBasicDim_var& oDimension) {
  return ReadLink(Attributes(), attr::OrientationPlaneAngleTED, oDimension);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::SetIntersectionPlaneDF(const QEXBaseUnknown_var& iFeature) {
  return WriteLink(Attributes(), attr::IntersectionPlaneDF, iFeature);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::GetIntersectionPlaneDF(QEXITPSDatumSimple_var& oDatum) {
  return ReadLink(Attributes(), attr::IntersectionPlaneDF, oDatum);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::SetIntersectionPlaneEnum(const int& iChoice) {
  return Attributes().Write(attr::IntersectionPlaneEnum, iChoice);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::GetIntersectionPlaneEnum(int* oChoice) {
  return ReadChoice(Attributes(), attr::IntersectionPlaneEnum, oChoice);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::SetCollectionPlaneDF(const QEXBaseUnknown_var& iFeature) {
  return WriteLink(Attributes(), attr::CollectionPlaneDF, iFeature);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::GetCollectionPlaneDF(QEXITPSDatumSimple_var& oDatum) {
  return ReadLink(Attributes(), attr::CollectionPlaneDF, oDatum);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::SetCollectionPlaneEnum(const int& iChoice) {
  return Attributes().Write(attr::CollectionPlaneEnum, iChoice);
}
HRESULT QEXETPSToleranceAuxFeatIndicator::GetCollectionPlaneEnum(int* oChoice) {
  return ReadChoice(Attributes(), attr::CollectionPlaneEnum, oChoice);
}
