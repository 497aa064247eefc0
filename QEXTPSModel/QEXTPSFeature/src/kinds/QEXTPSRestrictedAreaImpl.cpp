/*
 * Gives access to a restricted area's two TTRS, to its pattern and to the annotations that share
 * its surface. The TTRS getters and the setter go through CompleteTTRS, which yields the list only
 * for a bound, valid area with exactly two entries. The pattern is kept in feature attributes
 * whose blocs are added when one is first set. The search for annotations reads the TTRS list
 * directly, so it does not depend on validity, and climbs the pointing links from reference
 * elements through TTRS to annotations.
 */
#include "kinds/QEXTPSRestrictedAreaImpl.h"

#include "features/QEXSpecLifeCycleObjectExt.h"
#include "support/QEXBlocWriter.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXKEBBaseComponent1.h"
#include "tolerancing/QEXTTRSElementLevel.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
constexpr QEXBlocDecl kPatternBloc{"PatternBloc", "QEXTPSPattern", {1024, 1, 1}};
constexpr QEXBlocDecl kAggregatedBloc{"AgregatedBloc", "QEXTPSFeaturesData", {2048, 1, 1}};
// The surface, then the area.
constexpr int kCompleteCount = 2;
constexpr int kValid = 1;

// Appends the objects that point to the object and answer the interface, each once.
void AppendPointing(QEXBaseUnknown* iObject, const QEXIID& iIID, QEXListValQEXBaseUnknown_var& ioFound) {
  const QEX_var<QEXISpecAttrAccess> access(iObject);
  const auto pointing = access ? access->ListPointingObjects(iIID) : nullptr;
  if (!pointing) return;
  // Locate counts from 1 and gives 0 for an absent object, so an object stays single even across
  // several calls on one list.
  for (const auto& object : *pointing)
    if (object && ioFound.Locate(QEXBaseUnknown_var(object.Get())) == 0)
      ioFound.Append(QEXBaseUnknown_var(object.Get()));
}
}  // namespace

QEX_var<QEXITTRSList> QEXTPSRestrictedAreaImpl::CompleteTTRS() const {
  const QEX_var<QEXITPSSemanticValidity> validity(&Object());
  int status = 0;
  if (!IsBound() || !validity || FAILED(validity->GetSemanticStatus(&status)) || status != kValid) return {};
  const QEX_var<QEXITPS> annotation(&Object());
  QEX_var<QEXITTRSList> list;
  // The exact count lets ReadTTRS and SetFirstTTRS use positions 0 and 1 without checking the size
  // again.
  if (!annotation || FAILED(annotation->GetTTRS(list.Out())) || !list || list->GetCount() != kCompleteCount)
    return {};
  return list;
}

HRESULT QEXTPSRestrictedAreaImpl::ReadTTRS(int iPosition, QEXITTRS** oTTRS) const {
  if (!oTTRS) return E_FAIL;
  *oTTRS = nullptr;
  // The output is already null here, so an invalid area answers E_FAIL without leaving a stale
  // pointer.
  const QEX_var<QEXITTRSList> list = CompleteTTRS();
  if (!list) return E_FAIL;
  return list->GetItem(iPosition, oTTRS);
}

HRESULT QEXTPSRestrictedAreaImpl::GetFirstTTRS(QEXITTRS** oTTRS) {
  return ReadTTRS(0, oTTRS);
}

HRESULT QEXTPSRestrictedAreaImpl::GetSecondTTRS(QEXITTRS** oTTRS) {
  return ReadTTRS(1, oTTRS);
}

HRESULT QEXTPSRestrictedAreaImpl::SetFirstTTRS(QEXBaseUnknown* iTTRS) {
  if (!iTTRS) return E_INVALIDARG;
  const QEX_var<QEXITTRSList> list = CompleteTTRS();
  QEX_var<QEXITTRS> current;
  if (!list || FAILED(list->GetItem(0, current.Out()))) return E_FAIL;
  if (QEXComCmp(current.Get(), iTTRS)) return S_FALSE;
  // The interface is asked for before the removal, so an object that is no TTRS leaves the list
  // complete.
  const QEX_var<QEXITTRS> replacing(iTTRS);
  if (!replacing) return E_FAIL;
  // The list goes from {surface, area} to {area}, then to {new surface, area}: inserting at 0
  // keeps the area at position 1.
  list->RemoveItem(current.Get());
  list->InsertItem(0, replacing.Get());
  return QEX_var<QEXITPS>(&Object())->SetTTRS(list.Get());
}

HRESULT QEXTPSRestrictedAreaImpl::SetPattern(const QEXBaseUnknown_var& iPattern) {
  const QEX_var<QEXIEarlySpec> blocs(&Target());
  QEXAttributes attributes = Attributes();
  if (!IsBound() || !blocs) return E_FAIL;
  // Declares is asked again below because the bloc may not have been added; the result then stays
  // E_FAIL.
  if (!attributes.Declares(attr::RestrictedAreaPattern)) QEXBlocWriter(*blocs, nullptr).Add(kPatternBloc);
  HRESULT result = E_FAIL;
  if (attributes.Declares(attr::RestrictedAreaPattern)) {
    QEXISpecObject_var current;
    attributes.Read(attr::RestrictedAreaPattern, current);
    // The pattern the area holds already stays as it is.
    if (current && QEXComCmp(current.Get(), iPattern.Get())) return S_OK;
    // The pattern being replaced is removed as a feature as well as unlinked, so passing null
    // removes the current one and empties the attribute.
    if (current) QEXRemoveFeature(current.Get(), 0);
    result = iPattern ? attributes.Write(attr::RestrictedAreaPattern, QEXISpecObject_var(iPattern.Get()))
                      : attributes.Unset(attr::RestrictedAreaPattern);
  }
  // The features aggregated under the area list the pattern, whether or not the area could link it.
  if (!attributes.Declares(attr::AggregatedFeatures)) QEXBlocWriter(*blocs, nullptr).Add(kAggregatedBloc);
  // The result of this write is not passed on: the returned status tells only whether the link
  // itself was set.
  if (iPattern && attributes.Declares(attr::AggregatedFeatures))
    attributes.Write(attr::AggregatedFeatures, QEXISpecObject_var(iPattern.Get()));
  return result;
}

HRESULT QEXTPSRestrictedAreaImpl::GetPattern(QEXBaseUnknown_var& oPattern) {
  const QEXAttributes attributes = Attributes();
  if (!attributes.Holds(attr::RestrictedAreaPattern)) return E_FAIL;
  QEXISpecObject_var pattern;
  attributes.Read(attr::RestrictedAreaPattern, pattern);
  oPattern = QEXBaseUnknown_var(pattern.Get());
  return S_OK;
}

HRESULT QEXTPSRestrictedAreaImpl::GetRestrictedAnnotations(QEXListValQEXBaseUnknown_var& ioAnnotations) {
  const QEX_var<QEXITPS> area(&Object());
  QEX_var<QEXITTRSList> list;
  QEX_var<QEXITTRS> surface;
  if (area && SUCCEEDED(area->GetTTRS(list.Out())) && list && list->GetCount() > 0)
    list->GetItem(0, surface.Out());
  // The TTRS on the surface's reference elements, at any depth of a composite surface, then those that
  // hold them.
  QEXListValQEXBaseUnknown_var ttrs;
  QEXKEBBaseComponent1_var references;
  QEXIUnknownList_var elements;
  if (surface && SUCCEEDED(QEXInstantiate(QEXKEBBaseComponentNumber::TTRSServices, references.Out())) &&
      references)
    references->GetElementaryTTRS(surface.Get(), static_cast<int>(QEXTTRSElementLevel::ReferenceElements),
                                  elements.Out(), nullptr);
  for (unsigned position = 0; elements && position < elements->GetCount(); ++position) {
    QEXBaseUnknown_var element;
    if (SUCCEEDED(elements->GetItem(position, element.Out())) && QEX_var<QEXIRGE>(element.Get()))
      AppendPointing(element.Get(), IID_QEXITTRS, ttrs);
  }
  // The list grows while it is walked, and Size is read afresh on each pass. If T2 holds T1 and T3
  // holds T2, {T1} becomes {T1, T2, T3}. The loop ends even when holders are shared, because
  // AppendPointing adds an object once.
  for (int index = 1; index <= ttrs.Size(); ++index) AppendPointing(ttrs[index].Get(), IID_QEXITTRS, ttrs);
  QEXListValQEXBaseUnknown_var users;
  for (const QEXBaseUnknown_var& member : ttrs) AppendPointing(member.Get(), IID_QEXITPS, users);
  for (const QEXBaseUnknown_var& annotation : users)
    if (!QEX_var<QEXITPSRestrictedArea>(annotation.Get()) && ioAnnotations.Locate(annotation) == 0)
      ioAnnotations.Append(annotation);
  ioAnnotations.RemoveDuplicates();
  // Entries the caller passed in count too, so S_OK says that the list is not empty, not that this
  // call added to it.
  return ioAnnotations.Size() > 0 ? S_OK : E_FAIL;
}

void QEXTPSRestrictedAreaImpl::GetTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSRestrictedArea;
}

void QEXTPSRestrictedAreaImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSRestrictedArea;
}
