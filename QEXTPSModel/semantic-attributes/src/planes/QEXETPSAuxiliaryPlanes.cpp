/*
 * Stores the intersection, collection and orientation planes of a tolerance and maintains the
 * angle of an angular orientation plane. Constant tables of kind identifiers and member pointers
 * describe the planes, so the same few helpers serve the three classes and work through the
 * tolerance's indicators. An angle needs the angularity kind and a datum first; setting it then
 * finds or constructs a plane, writes that plane's angle parameter and keeps or makes a basic
 * dimension. Clearing a kind clears its datum, and clearing the orientation datum removes the
 * dimension and the constructed plane.
 */
#include "planes/QEXETPSAuxiliaryPlanes.h"

#include <algorithm>
#include <iterator>

#include "QEXTPSGeometryAttributes.h"
#include "features/LifeCycleObject.h"
#include "knowledge/QEXCkeGlobalFunctions.h"
#include "knowledge/QEXICkeParm.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXKEBComponent53.h"
#include "tolerancing/QEXTPSComponent40.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSSetManagementServices.h"

namespace {
using Indicators = QEXITPSToleranceAuxFeatIndicator;

constexpr int kNoPlane = 0;
// Must equal the position, counted from 1, of IID_QEXITPSAngularity in kOrientationPlane. In the
// other two tables code 3 is symmetry, so this constant fits the orientation plane only.
constexpr int kAngularityPlane = 3;
// Has to match the length of QEXTPSAuxiliaryPlane::Kinds, since it bounds the index taken into
// that array.
constexpr int kStoredKinds = 3;

// The order of the identifiers is part of the stored data: position plus one is the code written,
// so swapping two entries would change what existing codes mean.
constexpr QEXTPSAuxiliaryPlane kOrientationPlane{
    {&IID_QEXITPSPerpendicularity, &IID_QEXITPSParallelism, &IID_QEXITPSAngularity},
    &Indicators::SetOrientationPlaneEnum,
    &Indicators::GetOrientationPlaneEnum,
    &Indicators::SetOrientationPlaneDF,
    &Indicators::GetOrientationPlaneDF};
constexpr QEXTPSAuxiliaryPlane kIntersectionPlane{
    {&IID_QEXITPSPerpendicularity, &IID_QEXITPSParallelism, &IID_QEXITPSSymmetry},
    &Indicators::SetIntersectionPlaneEnum,
    &Indicators::GetIntersectionPlaneEnum,
    &Indicators::SetIntersectionPlaneDF,
    &Indicators::GetIntersectionPlaneDF};
constexpr QEXTPSAuxiliaryPlane kCollectionPlane{
    {&IID_QEXITPSPerpendicularity, &IID_QEXITPSParallelism, &IID_QEXITPSSymmetry},
    &Indicators::SetCollectionPlaneEnum,
    &Indicators::GetCollectionPlaneEnum,
    &Indicators::SetCollectionPlaneDF,
    &Indicators::GetCollectionPlaneDF};

// The arguments with which the framework makes the basic dimension of an angle: an angular dimension.
constexpr int kAngularDimension = 2;
constexpr int kAngleDimensionMode = 0;
constexpr int kAngleDimensionOption = 4;
constexpr int kAngleDimensionReserved = 0;

// Writes a plane's kind; a plane of no kind has no datum either. iClearDatum clears it.
template <class ClearDatum>
HRESULT SetPlaneKind(const QEXTPSAuxiliaryPlane& iPlane, QEXITPSToleranceAuxFeatIndicator* iIndicators,
                     const QEXIID* iKind, ClearDatum&& iClearDatum) {
  if (!iIndicators) return E_FAIL;
  const int code = QEXAuxiliaryPlaneCode(iPlane, iKind);
  // An identifier the plane does not list is refused before anything is written.
  if (code < kNoPlane) return E_FAIL;
  const HRESULT written = (iIndicators->*iPlane.SetKind)(code);
  // The caller gets the result of the kind's write; the outcome of clearing the datum is not
  // reported.
  if (code == kNoPlane) iClearDatum();
  return written;
}

HRESULT SetPlaneDatum(const QEXTPSAuxiliaryPlane& iPlane, QEXITPSToleranceAuxFeatIndicator* iIndicators,
                      const QEXBaseUnknown_var& iDatum) {
  // The member pointer in the table selects the setter, which lets one helper serve the three
  // planes.
  return iIndicators ? (iIndicators->*iPlane.SetDatum)(iDatum) : E_FAIL;
}

HRESULT GetPlaneDatum(const QEXTPSAuxiliaryPlane& iPlane, QEXITPSToleranceAuxFeatIndicator* iIndicators,
                      QEXITPSDatumSimple_var& oDatum) {
  return iIndicators ? (iIndicators->*iPlane.GetDatum)(oDatum) : E_FAIL;
}

// Removes a feature the way its own life cycle does.
void Delete(QEXBaseUnknown* iFeature) {
  // A feature that does not offer the life-cycle interface is left as it is.
  if (const QEX_var<LifeCycleObject> life(iFeature); life) life->remove(0);
}
}  // namespace

int QEXAuxiliaryPlaneCode(const QEXTPSAuxiliaryPlane& iPlane, const QEXIID* iKind) {
  if (!iKind) return kNoPlane;
  // Identifiers are compared by value, so the caller's pointer need not be the one in the table.
  // For the orientation plane, angularity sits at index 2 and gives 3, while symmetry is not
  // listed and gives -1.
  const auto* found =
      std::ranges::find_if(iPlane.Kinds, [&](const QEXIID* iListed) { return *iListed == *iKind; });
  return found == std::end(iPlane.Kinds) ? -1 : static_cast<int>(found - std::begin(iPlane.Kinds)) + 1;
}

HRESULT QEXAuxiliaryPlaneKind(const QEXTPSAuxiliaryPlane& iPlane,
                              QEXITPSToleranceAuxFeatIndicator* iIndicators, const QEXIID** oKind) {
  if (!iIndicators) return E_FAIL;
  if (!oKind) return E_INVALIDARG;
  *oKind = nullptr;
  int code = kNoPlane;
  if (const HRESULT read = (iIndicators->*iPlane.GetKind)(&code); FAILED(read)) return read;
  // S_FALSE is a success code, so SUCCEEDED alone does not tell a tolerance without this plane
  // from one that has it.
  if (code == kNoPlane) return S_FALSE;
  // Code 3 takes index 2. A code outside 0 to 3 leaves *oKind null with S_OK, so callers should
  // test the pointer too. It refers to a shared identifier constant that the caller does not own.
  if (code >= 1 && code <= kStoredKinds) *oKind = iPlane.Kinds[code - 1];
  return S_OK;
}

// ---- Intersection and collection planes

HRESULT QEXETPSIntersectionPlane::SetIntersectionPlane(const QEXIID* iKind) {
  // The lambda runs only when iKind is null, and clears the datum by passing a null one to the
  // class's own setter.
  return SetPlaneKind(kIntersectionPlane, GetAuxFeatIndicator().Get(), iKind,
                      [this] { SetIntersectionPlaneDatum(QEXBaseUnknown_var()); });
}
HRESULT QEXETPSIntersectionPlane::GetIntersectionPlane(const QEXIID** oKind) {
  return QEXAuxiliaryPlaneKind(kIntersectionPlane, GetAuxFeatIndicator().Get(), oKind);
}
HRESULT QEXETPSIntersectionPlane::SetIntersectionPlaneDatum(const QEXBaseUnknown_var& iDatum) {
  return SetPlaneDatum(kIntersectionPlane, GetAuxFeatIndicator().Get(), iDatum);
}
HRESULT QEXETPSIntersectionPlane::GetIntersectionPlaneDatum(QEXITPSDatumSimple_var& oDatum) {
  return GetPlaneDatum(kIntersectionPlane, GetAuxFeatIndicator().Get(), oDatum);
}

HRESULT QEXETPSCollectionPlane::SetCollectionPlane(const QEXIID* iKind) {
  return SetPlaneKind(kCollectionPlane, GetAuxFeatIndicator().Get(), iKind,
                      [this] { SetCollectionPlaneDatum(QEXBaseUnknown_var()); });
}
HRESULT QEXETPSCollectionPlane::GetCollectionPlane(const QEXIID** oKind) {
  return QEXAuxiliaryPlaneKind(kCollectionPlane, GetAuxFeatIndicator().Get(), oKind);
}
HRESULT QEXETPSCollectionPlane::SetCollectionPlaneDatum(const QEXBaseUnknown_var& iDatum) {
  return SetPlaneDatum(kCollectionPlane, GetAuxFeatIndicator().Get(), iDatum);
}
HRESULT QEXETPSCollectionPlane::GetCollectionPlaneDatum(QEXITPSDatumSimple_var& oDatum) {
  return GetPlaneDatum(kCollectionPlane, GetAuxFeatIndicator().Get(), oDatum);
}

// ---- Orientation plane

HRESULT QEXETPSOrientationPlane::SetOrientationPlane(const QEXIID* iKind) {
  // Clearing has to go through SetOrientationPlaneDatum rather than straight to the indicators,
  // because that method also removes the angle's plane and basic dimension.
  return SetPlaneKind(kOrientationPlane, GetAuxFeatIndicator().Get(), iKind,
                      [this] { SetOrientationPlaneDatum(QEXBaseUnknown_var()); });
}

HRESULT QEXETPSOrientationPlane::GetOrientationPlane(const QEXIID** oKind) {
  return QEXAuxiliaryPlaneKind(kOrientationPlane, GetAuxFeatIndicator().Get(), oKind);
}

HRESULT QEXETPSOrientationPlane::SetOrientationPlaneDatum(const QEXBaseUnknown_var& iDatum) {
  const QEXITPSToleranceAuxFeatIndicator_var indicators = GetAuxFeatIndicator();
  // This result is what the caller gets; the removal of the angle that may follow reports nothing.
  const HRESULT written = SetPlaneDatum(kOrientationPlane, indicators.Get(), iDatum);
  // Without its datum the angle has nothing to stand on: its plane and basic dimension go.
  if (indicators && !iDatum) DeleteAngle(*indicators);
  return written;
}

HRESULT QEXETPSOrientationPlane::GetOrientationPlaneDatum(QEXITPSDatumSimple_var& oDatum) {
  return GetPlaneDatum(kOrientationPlane, GetAuxFeatIndicator().Get(), oDatum);
}

bool QEXETPSOrientationPlane::IsAngular(QEXITPSToleranceAuxFeatIndicator& iIndicators) const {
  int code = kNoPlane;
  // A code that cannot be read counts as not angular, so the angle operations then answer E_FAIL.
  return SUCCEEDED(iIndicators.GetOrientationPlaneEnum(&code)) && code == kAngularityPlane;
}

void QEXETPSOrientationPlane::DeleteAngleBasicDimension(QEXITPSToleranceAuxFeatIndicator& iIndicators) {
  QEXITPSBasicDim_var dimension;
  if (FAILED(iIndicators.GetOrientationPlaneAngleTED(dimension)) || !dimension) return;
  // Both links, the one in the indicators and the one in the tolerance's list, are taken away
  // before the feature is deleted, so that neither is left pointing to a deleted dimension. The
  // local handle keeps it reachable meanwhile.
  iIndicators.SetOrientationPlaneAngleTED(QEXBaseUnknown_var());
  RemoveAngleBasicDimension(dimension.Get());
  Delete(dimension.Get());
}

void QEXETPSOrientationPlane::DeleteAngle(QEXITPSToleranceAuxFeatIndicator& iIndicators) {
  QEXITPSGeometry_var geometry;
  if (FAILED(iIndicators.GetOrientationPlaneAngleCG(geometry)) || !geometry) return;
  // The dimension goes before the plane because it is built on the plane's TTRS.
  DeleteAngleBasicDimension(iIndicators);
  iIndicators.SetOrientationPlaneAngleCG(QEXBaseUnknown_var());
  Delete(geometry.Get());
}

HRESULT QEXETPSOrientationPlane::SetOrientationPlaneAngle(const QEXICkeParm_var& iAngle) {
  // Checked before the tolerance is touched, so a parameter of another type gives E_INVALIDARG and
  // changes nothing.
  if (!iAngle || iAngle->GetType() != QEXParmDictionary::AngleType()) return E_INVALIDARG;
  const QEXITPSToleranceAuxFeatIndicator_var indicators = GetAuxFeatIndicator();
  QEXITPSDatumSimple_var datum;
  // The kind and the datum must be set before the angle: the plane that holds the angle is
  // constructed from the datum.
  if (!indicators || !IsAngular(*indicators) || FAILED(indicators->GetOrientationPlaneDF(datum)) || !datum)
    return E_FAIL;
  QEXITPSGeometry_var geometry;
  // A plane constructed earlier is reused. A missing one is made and linked at once, so that later
  // calls find it instead of constructing another.
  if (FAILED(indicators->GetOrientationPlaneAngleCG(geometry)) || !geometry) {
    if (FAILED(CreateAngleGeometry(datum.Get(), geometry)) || !geometry) return E_FAIL;
    if (const HRESULT linked = indicators->SetOrientationPlaneAngleCG(QEXBaseUnknown_var(geometry.Get()));
        FAILED(linked))
      return linked;
  }
  const QEXICkeParm_var angle = GetAngleParameter(geometry.Get());
  double wanted = 0.0;
  double held = 0.0;
  if (!angle || FAILED(iAngle->GetRealValue(wanted)) || FAILED(angle->GetRealValue(held))) return E_FAIL;
  // The comparison is exact, with no tolerance. An equal value answers S_FALSE, which still counts
  // as success, and the parameter is not rewritten.
  if (wanted == held) return S_FALSE;
  if (FAILED(angle->SetRealValue(wanted))) return E_FAIL;
  // The value is already written at this point, so a failure here is reported with the new angle
  // in place.
  return UpdateAngleBasicDimension(indicators.Get(), geometry.Get(), datum.Get());
}

HRESULT QEXETPSOrientationPlane::GetOrientationPlaneAngle(QEXICkeParm_var& oAngle) {
  const QEXITPSToleranceAuxFeatIndicator_var indicators = GetAuxFeatIndicator();
  QEXITPSGeometry_var geometry;
  if (!indicators || !IsAngular(*indicators) || FAILED(indicators->GetOrientationPlaneAngleCG(geometry)) ||
      !geometry)
    return E_FAIL;
  const QEXICkeParm_var angle = GetAngleParameter(geometry.Get());
  QEXICkeParmFactory* volatiles = QEXCkeGlobalFunctions::GetVolatileFactory();
  if (!angle || !volatiles) return E_FAIL;
  // The caller gets a copy made by the volatile factory, not the plane's own parameter; a new
  // angle has to be passed to SetOrientationPlaneAngle to take effect.
  oAngle = volatiles->Copy(angle, false);
  return oAngle ? S_OK : E_FAIL;
}

QEXICkeParm_var QEXETPSOrientationPlane::GetAngleParameter(QEXITPSGeometry* iGeometry) {
  QEXISpecObject_var held;
  // The attribute holds an object, not a number; the parameter interface is then asked of that
  // object.
  if (!iGeometry || FAILED(QEXAttributes(iGeometry).Read(attr::Angle, held))) return QEXICkeParm_var();
  return QEXICkeParm_var(held);
}

HRESULT QEXETPSOrientationPlane::GetFirstTTRS(QEXBaseUnknown* iObject, QEX_var<QEXITTRS>& oTTRS) {
  if (!iObject) return E_INVALIDARG;
  QEX_var<QEXITTRSList> list;
  // Stays E_FAIL for an object that is neither an annotation nor a constructed geometry, which the
  // common test below then rejects.
  HRESULT read = E_FAIL;
  if (const QEX_var<QEXITPS> annotation(iObject); annotation)
    read = annotation->GetTTRS(list.Out());
  else if (const QEXITPSGeometry_var geometry(iObject); geometry)
    read = geometry->GetTTRS(list.Out());
  if (FAILED(read) || !list || list->GetCount() <= 0 || FAILED(list->GetItem(0, oTTRS.Out())) || !oTTRS)
    return E_FAIL;
  return S_OK;
}

namespace {
// One TTRS of the two, made by the TTRS set of the datum's part.
QEX_var<QEXITTRS> Combined(QEXBaseUnknown* iDatum, const QEX_var<QEXITTRS>& iFirst,
                           const QEX_var<QEXITTRS>& iSecond) {
  QEXITTRSSetManagementServices_var management;
  QEXITTRSSet_var set;
  QEX_var<QEXIContainer> container;
  QEX_var<QEXITTRS> combined;
  // Every failure in this function ends in a null handle instead of an error code, so callers test
  // the returned TTRS.
  if (FAILED(CreateQEXITTRSSetManagementServices(management.Out())) || !management ||
      FAILED(management->GetTTRSSet(iDatum, QEXITTRSSetManagementServices::GetOrCreate, set.Out(),
                                    container.Out())))
    return combined;
  // The factory that makes the combined TTRS is an interface of the container returned with the
  // set, so the set must be obtained first.
  const QEX_var<QEXITTRSFactory> factory(container);
  QEXListValQEXBaseUnknown_var members;
  members.Append(QEXBaseUnknown_var(iFirst.Get()));
  members.Append(QEXBaseUnknown_var(iSecond.Get()));
  int found = 0;
  if (factory) factory->CreateTTRS(members, combined.Out(), &found);
  return combined;
}
}  // namespace

HRESULT QEXETPSOrientationPlane::CreateAngleGeometry(QEXITPSDatumSimple* iDatum,
                                                     QEXITPSGeometry_var& oGeometry) const {
  if (!iDatum) return E_INVALIDARG;
  QEX_var<QEXITTRS> toleranced;
  QEX_var<QEXITTRS> datum;
  // The TTRS of the tolerance and of the datum are merged into one, because CreateGeometry is
  // given a single TTRS to build the plane on.
  if (FAILED(GetFirstTTRS(&Object(), toleranced)) || FAILED(GetFirstTTRS(iDatum, datum))) return E_FAIL;
  const QEX_var<QEXITTRS> combined = Combined(iDatum, toleranced, datum);
  QEXTPSComponent40_var creation;
  if (!combined || FAILED(QEXInstantiate(QEXTPSComponentNumber::GeometryCreation, creation.Out())) ||
      !creation)
    return E_FAIL;
  return creation->CreateGeometry(combined.Get(), static_cast<int>(QEXGeomType::AnglePlane), iDatum,
                                  oGeometry.Out());
}

HRESULT QEXETPSOrientationPlane::UpdateAngleBasicDimension(QEXITPSToleranceAuxFeatIndicator* iIndicators,
                                                           QEXITPSGeometry* iGeometry,
                                                           QEXITPSDatumSimple* iDatum) {
  if (!iIndicators) return E_INVALIDARG;
  if (!IsAngular(*iIndicators)) return E_FAIL;
  QEXITPSBasicDim_var linked;
  // An existing dimension is kept only if its status reads as valid. A status that cannot be read
  // is treated like an invalid one, and the dimension is replaced.
  if (SUCCEEDED(iIndicators->GetOrientationPlaneAngleTED(linked)) && linked) {
    const QEXITPSSemanticValidity_var validity(linked);
    if (!validity) return E_FAIL;
    int status = 0;
    if (SUCCEEDED(validity->GetSemanticStatus(&status)) &&
        status == static_cast<int>(QEXTPSSemanticStatus::Valid))
      return S_OK;
    // The old dimension is unlinked and deleted before a new one is made, so the tolerance does
    // not keep two for the same angle.
    DeleteAngleBasicDimension(*iIndicators);
  }
  QEX_var<QEXITTRS> plane;
  QEX_var<QEXITTRS> datum;
  if (!iGeometry || !iDatum || FAILED(GetFirstTTRS(iGeometry, plane)) || FAILED(GetFirstTTRS(iDatum, datum)))
    return E_FAIL;
  // The pair here is the constructed plane and the datum, unlike in CreateAngleGeometry, where it
  // is the tolerance and the datum.
  const QEX_var<QEXITTRS> combined = Combined(iDatum, plane, datum);
  QEXKEBComponent53_var dimensions;
  if (!combined || FAILED(QEXInstantiate(QEXKEBComponentNumber::BasicDimensions, dimensions.Out())) ||
      !dimensions)
    return E_FAIL;
  QEXRawCollint options;
  options.Append(kAngleDimensionOption);
  QEXITPSBasicDim_var dimension;
  if (FAILED(dimensions->CreateBasicDimension(combined.Get(), &Object(), kAngularDimension,
                                              kAngleDimensionMode, options, kAngleDimensionReserved,
                                              dimension.Out())) ||
      !dimension)
    return E_FAIL;
  // Linking the new dimension to the indicators lets the next update find it and lets
  // DeleteAngleBasicDimension remove it.
  return iIndicators->SetOrientationPlaneAngleTED(QEXBaseUnknown_var(dimension.Get()));
}

HRESULT QEXETPSOrientationPlane::RemoveAngleBasicDimension(QEXBaseUnknown* iDimension) {
  if (!iDimension) return S_FALSE;
  const QEXITPSAssociatedBasicDim_var associated(&Object());
  QEXITPSList_var listed;
  if (!associated || FAILED(associated->GetBasicDimensions(listed.Out())) || !listed) return E_FAIL;
  // The list is rebuilt without the dimension and then set as a whole, rather than edited in
  // place.
  const auto kept = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  for (int index = 0; index < listed->GetCount(); ++index) {
    QEXITPSComponent_var dimension;
    // Inserting at the current count appends, so the order is preserved: from A, B, C with B to
    // remove, the new list is A, C. An entry that cannot be read is not carried over.
    if (SUCCEEDED(listed->GetItem(index, dimension.Out())) && dimension &&
        !QEXComCmp(dimension.Get(), iDimension))
      kept->InsertItem(kept->GetCount(), dimension.Get());
  }
  return associated->SetBasicDimensions(kept.Get());
}
