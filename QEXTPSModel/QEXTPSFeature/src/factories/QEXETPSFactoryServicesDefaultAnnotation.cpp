// Turning an annotation into a default annotation, and re-associating it with the elements of the
// geometry it stood on.
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftComplexText.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwMarkupable.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "factories/QEXETPSFactoryServices.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXEnvironment.h"
#include "runtime/QEXError.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDefaultAnnotation.h"
#include "tolerancing/QEXITPSDrawable.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXKEBComponent23.h"
#include "tolerancing/QEXTPSComponent26.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTPSTTRSMatcher.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "visu/QEXIModelEvents.h"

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

// Whether the other annotation stands on the TTRS: the TTRS matcher, given the faces the TTRS stands
// on, finds that very TTRS among the other's.
bool StandsOn(QEXBaseUnknown* iOther, QEXITTRS* iTTRS) {
  const QEX_var<QEXITPS> other(iOther);
  QEXITTRSList_var list;
  if (!other || FAILED(other->GetTTRS(list.Out())) || !list) return false;
  QEXListValQEXBaseUnknown_var candidates;
  for (int position = 0; position < list->GetCount(); ++position) {
    QEX_var<QEXITTRS> item;
    if (SUCCEEDED(list->GetItem(position, item.Out())) && item)
      candidates.Append(QEXBaseUnknown_var(item.Get()));
  }
  QEXKEBComponent23_var descriptions;
  QEXBaseUnknown_var description;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, descriptions.Out())) ||
      !descriptions || FAILED(descriptions->DescribeTTRS(iTTRS, description.Out())) || !description)
    return false;
  QEXTPSComponent26_var context;
  QEXTPSTTRSMatcher_var matcher;
  QEXBaseUnknown_var unusedSecond;
  QEXBaseUnknown_var unusedThird;
  int mode = 1;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSContext, context.Out())) || !context ||
      FAILED(context->CreateMatcher(0, description.Get(), matcher.Out(), unusedSecond.Out(),
                                    unusedThird.Out(), &mode)) ||
      !matcher || candidates.Size() == 0)
    return false;
  QEXBaseUnknown_var match;
  return SUCCEEDED(matcher->FindMatch(candidates, 0, match.Out())) && match && QEXComCmp(match.Get(), iTTRS);
}

// Brings the drafting element up to date after its placement changed: a complex text through its model
// event, any other element by its refresh.
HRESULT RefreshPlacement(QEXIDrwAnnotationComponent& iElement) {
  const QEX_var<QEXIDftComplexText> text(&iElement);
  const QEXIModelEvents_var events(&iElement);
  if (text && events) return events->Dispatch(QEXModify(text.Get(), QEXBaseUnknown::kIID, 1));
  return iElement.Refresh();
}

struct Corners {
  QEXMathPoint2D First;
  QEXMathPoint2D Second;
  QEXMathPoint2D Third;
  QEXMathPoint2D Fourth;
};

std::optional<Corners> CornersOf(QEXIDrwAnnotationComponent& iElement) {
  Corners corners;
  if (FAILED(iElement.GetCorners(corners.First, corners.Second, corners.Third, corners.Fourth)))
    return std::nullopt;
  return corners;
}

// The annotation takes the other's place in the view: its angle and placement mode, its box moved so
// that its third corner lies on the other's first, then a little further away along its own diagonal;
// the markups on the other move to it.
void CopyPlacement(QEXBaseUnknown* iAnnotation, QEXBaseUnknown* iOther) {
  const QEXIDrwAnnotationComponent_var target(iAnnotation);
  if (!check::Handle(target, QEX_HERE)) return;
  const QEXIDrwAnnotationComponent_var source(iOther);
  if (!check::Handle(source, QEX_HERE)) return;
  int mode = 0;
  source->GetPlacementMode(mode);
  const std::optional<Corners> place = CornersOf(*source);
  if (!place) return;
  // A dimension's box follows its text; the angle it is given is its own.
  double degrees = 0.0;
  if (QEXIDrwDimDimension_var(iOther)) {
    if (FAILED(source->GetAngle(degrees))) return;
  } else {
    degrees =
        std::atan2(place->Second.Y - place->First.Y, place->Second.X - place->First.X) * QEXRadianToDegree;
  }
  if (FAILED(target->SetAngle(degrees)) || FAILED(target->SetPlacementMode(mode)) ||
      FAILED(RefreshPlacement(*target)))
    return;
  const std::optional<Corners> before = CornersOf(*target);
  if (!before || FAILED(target->Move(place->First.X - before->Third.X, place->First.Y - before->Third.Y)))
    return;
  const std::optional<Corners> moved = CornersOf(*target);
  if (!moved) return;
  const QEXMathDirection2D away(moved->First.X - moved->Third.X, moved->First.Y - moved->Third.Y);
  if (FAILED(target->Move(2.0 * away.X, 2.0 * away.Y))) return;
  const QEX_var<QEXIDrwMarkupable> markups(iOther);
  QEXTPSComponent28_var leaders;
  if (!markups || FAILED(QEXInstantiate(QEXTPSComponentNumber::Leaders, leaders.Out())) || !leaders) return;
  int first = 1;
  int second = 0;
  leaders->CopyMarkups(iAnnotation, 1, 1, 0, markups.Get(), nullptr, &first, &second, true);
}

// Moves the drafting links of the annotation, its own and its leaders', from the TTRS it stood on to
// that TTRS's first element. When the other annotation stands on that TTRS, the annotation takes the
// other's placement instead of moving its position.
void MoveDraftingLinks(QEXBaseUnknown* iAnnotation, QEXITTRS* iOld, QEXBaseUnknown* iNew,
                       QEXBaseUnknown* iOther, bool iOtherStandsOn) {
  QEXITPSDrawable_var drawable(iAnnotation);
  QEX_var<QEXIDftAnnotation> annotation;
  if (drawable) drawable->GetAnnotation(annotation.Out());
  QEX_var<QEXIDrwAnnotation> drafting(annotation.Get());
  QEXTPSComponent28_var leaders;
  if (!drafting || FAILED(QEXInstantiate(QEXTPSComponentNumber::Leaders, leaders.Out())) || !leaders) return;
  const QEXBaseUnknown_var old(iOld);
  QEX_var<QEXIDrwAssociativePosition> position;
  drafting->GetAssociativePosition(position.Out());
  if (position && iOtherStandsOn)
    CopyPlacement(iAnnotation, iOther);
  else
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

void QEXETPSFactoryServices::Reassociate(QEXBaseUnknown* iFeature, QEXBaseUnknown* iOther) {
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
  const bool otherStandsOn = iOther && StandsOn(iOther, first.Get());
  MoveDraftingLinks(iFeature, first.Get(), elements[1].Get(), iOther, otherStandsOn);
  annotation->SetTTRS(replacing.Get());
  QEXITPSSet_var set;
  annotation->GetSet(set.Out());
  if (QEXISpecObject_var setFeature(set.Get()); setFeature)
    QEXGuarded("Reassociate", [&] { setFeature->RunUpdate(QEXBaseUnknown_var()); });
}
