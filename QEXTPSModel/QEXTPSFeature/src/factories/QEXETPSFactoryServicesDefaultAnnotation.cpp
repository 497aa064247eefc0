// Turning an annotation into a default annotation, and re-associating it with the elements of the
// geometry it stood on.
#include <string_view>
#include <type_traits>

#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "factories/QEXETPSFactoryServices.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "runtime/QEXEnvironment.h"
#include "runtime/QEXError.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDefaultAnnotation.h"
#include "tolerancing/QEXITPSDrawable.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// The kinds that can be default annotations, tested in this order; basic dimensions only while the
// 2012 edition of ISO 1101 is followed.
constexpr std::string_view kDefaultAnnotationKinds[] = {"QEXTPSText",
                                                        "QEXTPSFlagNote",
                                                        "QEXTPSNonSemanticGDT",
                                                        "QEXTPSToleranceWithoutDRF",
                                                        "QEXTPSToleranceWithDRF",
                                                        "QEXTPSDimension",
                                                        "QEXTPSNoa",
                                                        "QEXTPSRoughness",
                                                        "QEXTPSDatum",
                                                        "QEXTPSNonSemanticDimension",
                                                        "QEXTPSReferenceFrame"};
constexpr std::string_view kBasicDimension = "QEXTPSBasicDim";

bool CanBeDefaultAnnotation(QEXBaseUnknown& iFeature) {
  for (std::string_view kind : kDefaultAnnotationKinds)
    if (iFeature.IsAKindOf(kind)) return true;
  return iFeature.IsAKindOf(kBasicDimension) && !QEXGetEnv("KEB_ISO1101_2012_NOT");
}

// Points a drafting link (an associative position or orientation) that points to the old element at the
// new one.
template <class Link>
void Repoint(const QEX_var<Link>& iLink, QEXBaseUnknown* iOld, QEXBaseUnknown* iNew,
             QEXTPSComponent28& iLeaders) {
  QEXBaseUnknown_var element;
  if (!iLink || FAILED(iLink->GetElement(element.Out())) || !QEXComCmp(element.Get(), iOld)) return;
  QEXBaseUnknown_var link(iLink.Get());
  if constexpr (std::is_same_v<Link, QEXIDrwAssociativePosition>)
    iLeaders.ChangeAssociativeElement(link.Get(), nullptr, iNew, 0);
  else
    iLeaders.ChangeAssociativeElement(nullptr, link.Get(), iNew, 0);
}

// Moves the drafting links of the annotation, its own and its leaders', from the TTRS it stood on to
// that TTRS's first element.
void MoveDraftingLinks(QEXBaseUnknown* iAnnotation, QEXITTRS* iOld, QEXBaseUnknown* iNew) {
  QEXITPSDrawable_var drawable(iAnnotation);
  QEX_var<QEXIDftAnnotation> annotation;
  if (drawable) drawable->GetAnnotation(annotation.Out());
  QEX_var<QEXIDrwAnnotation> drafting(annotation.Get());
  QEXTPSComponent28_var leaders;
  if (!drafting || FAILED(QEXInstantiate(QEXTPSComponentNumber::Leaders, leaders.Out())) || !leaders) return;
  const QEXBaseUnknown_var old(iOld);
  QEX_var<QEXIDrwAssociativePosition> position;
  drafting->GetAssociativePosition(position.Out());
  Repoint(position, old.Get(), iNew, *leaders);
  QEX_var<QEXIDrwAssociativeOrientation> orientation;
  drafting->GetAssociativeOrientation(orientation.Out());
  Repoint(orientation, old.Get(), iNew, *leaders);
  QEX_var<QEXIKEBDrwAnnEltWithLeader> withLeaders(iAnnotation);
  QEXListValQEXBaseUnknown_var all;
  if (!withLeaders || FAILED(withLeaders->GetLeaders(all))) return;
  for (const QEXBaseUnknown_var& item : all) {
    QEX_var<QEXIKEBDrwAnnLeader> leader(item.Get());
    if (!leader) continue;
    Repoint(leader->GetAssociativePosition(), old.Get(), iNew, *leaders);
    Repoint(leader->GetAssociativeOrientation(), old.Get(), iNew, *leaders);
  }
}
}  // namespace

HRESULT QEXETPSFactoryServices::AddDefaultAnnotationBlocs(IUnknown* iFeature, QEXBaseUnknown_var iAnnotation,
                                                          bool iReassociate) {
  if (!iFeature) return E_FAIL;
  const QEXBaseUnknown_var feature(iFeature);
  QEX_var<QEXISpecAttrAccess> access(iFeature);
  if (QEX_var<QEXITPSDefaultAnnotation>(iFeature)) {
    // A default annotation already: only its radius may be missing.
    const QEXISpecAttrKey* radius = access ? access->GetAttrKey(attr::Radius.Name()) : nullptr;
    if (!radius) return E_FAIL;
    if (QEXISpecObject_var::Adopt(access->GetSpecObject(radius))) return S_OK;
    const QEX_var<QEXICkeParmFactory> parameters = ParameterFactory();
    const QEXICkeParm_var parameter = parameters ? parameters->CreateLength(attr::Radius.Name(), 0) : nullptr;
    if (!parameter || FAILED(access->SetListItem(radius, parameter.Get(), 0))) return E_FAIL;
    if (const QEXISpecAttrKey* filtered = access->GetAttrKey(attr::FiltByRad.Name()); filtered)
      access->SetBoolean(filtered, false);
    return S_OK;
  }
  HRESULT result = E_FAIL;
  QEX_var<QEXIEarlySpec> blocs(iFeature);
  const QEX_var<QEXICkeParmFactory> parameters = ParameterFactory();
  if (blocs && CanBeDefaultAnnotation(*feature) && feature->IsAKindOf("QEXEarlySpecAttr") && parameters) {
    blocs->AddBloc("QEXTPSDefaultAnnot", "DefAnnotBloc", 1024, 1, 1);
    blocs->SelectBloc("DefAnnotBloc");
    blocs->SetBoolean(true, 1);
    blocs->SetBoolean(false, 2);
    blocs->SetAggregatedItem(parameters->CreateLength(attr::Radius.Name(), 0).Get(), 1, 0, 0);
    blocs->AddBloc("QEXTPSIsADefaultAnnot", "IsADefAnnotBloc", 1024, 1, 1);
    blocs->SelectBloc("IsADefAnnotBloc");
    blocs->SetBoolean(true, 1);
    result = S_OK;
  }
  if (iReassociate) Reassociate(feature.Get(), iAnnotation.Get());
  return result;
}

// Whether the other annotation stands on that TTRS, and so lends its placement, is a question for the TTRS
// matcher, which the platform does not offer yet: the placement stays the annotation's own.
void QEXETPSFactoryServices::Reassociate(QEXBaseUnknown* iFeature, QEXBaseUnknown* /*iOther*/) {
  QEX_var<QEXITPS> annotation(iFeature);
  QEXITTRSList_var ttrs;
  QEX_var<QEXITTRS> first;
  if (!annotation || FAILED(annotation->GetTTRS(ttrs.Out())) || !ttrs ||
      FAILED(ttrs->GetItem(0, first.Out())) || !first)
    return;
  QEXListValQEXBaseUnknown_var elements;
  if (FAILED(first->GetComponents(elements)) || elements.Size() == 0 || !elements[1]) return;
  const QEXITTRSList_var replacing = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  if (!replacing) return;
  for (const QEXBaseUnknown_var& element : elements)
    if (QEX_var<QEXITTRS> member(element.Get()); member)
      replacing->InsertItem(replacing->GetCount(), member.Get());
  // A TTRS of one surface is made of elements that are no TTRS: the annotation keeps its geometry.
  if (replacing->GetCount() == 0) return;
  MoveDraftingLinks(iFeature, first.Get(), elements[1].Get());
  annotation->SetTTRS(replacing.Get());
  QEXITPSSet_var set;
  annotation->GetSet(set.Out());
  if (QEXISpecObject_var setFeature(set.Get()); setFeature)
    QEXGuarded("Reassociate", [&] { setFeature->RunUpdate(QEXBaseUnknown_var()); });
}
