/*
 * Runs one build of an annotation as a fixed sequence: guards that may end it early, update of the
 * view, the overridable step, redraw, then semantic statuses, links, twins and display. Placement
 * comes before the statuses, so these are computed on the annotation as placed. Results of the
 * steps are dropped and the build goes on past a failure. StoreSemanticStatus and
 * UpdateBasicDimensionsStatus share one way of computing and writing a status, and derived classes
 * call SketchPlane and RecomputeZ from their own steps.
 */
#include "behaviours/QEXEBuildAdapt.h"

#include <optional>

#include "documents/QEXISketch.h"
#include "features/QEXAttributes.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXError.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXIKEBCkeLinks.h"
#include "tolerancing/QEXIKEBComplementaryFeature.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBMCXFeatureFactory.h"
#include "tolerancing/QEXIKEBMCXInternalSynchro.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXIKEBMajorVersion.h"
#include "tolerancing/QEXIKEBPMIPresentationRep.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSBuildSkip.h"
#include "tolerancing/QEXITPSPrivateBuild.h"
#include "tolerancing/QEXITPSRedraw.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSComponent6.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// The presentation of an annotation whose presentation representation is built with it.
constexpr int kPresentationBuilt = 3;
// The link type of an assembly twin that follows its source from inside the source's build.
constexpr int kInternalLink = 2;

// The status bloc, as the factory adds it, and its item of the status.
constexpr const char* kStatusBloc = "StatusBloc";
constexpr const char* kStatusBlocType = "QEXTPSStatusData";
constexpr int kStatusItem = 1;

// Asks the object's display to follow: whether it can, then an update with redraw.
void RequestRedraw(QEXBaseUnknown* iObject) {
  if (const QEX_var<QEXITPSVisuUpdate> visu(iObject); visu) {
    visu->IsVisuUpdatable();
    visu->UpdateVisu(1);
  }
}

// Writes the status where the feature keeps it, giving it the status bloc when it has none.
void WriteStatus(QEXBaseUnknown* iFeature, int iStatus) {
  QEXAttributes attributes(iFeature);
  if (attributes.Declares(attr::Status)) {
    attributes.Write(attr::Status, iStatus);
    return;
  }
  // Reached only when the feature declares no status attribute; the value then goes into the bloc.
  const QEX_var<QEXIEarlySpec> blocs(iFeature);
  if (!blocs) return;
  blocs->AddBloc(kStatusBlocType, kStatusBloc, 1024, 2, 1);
  // SetInteger names an item but no bloc, so the bloc has to be selected first.
  blocs->SelectBloc(kStatusBloc);
  blocs->SetInteger(iStatus, kStatusItem);
}

// The unit direction of a sketch's axis: unchanged at length 1, (1, 0, 0) for none.
QEXMathVector Unit(QEXMathVector iDirection) {
  // Zero is tested first because it has no direction to normalise. For example (3, 4, 0) has
  // square norm 25 and becomes (0.6, 0.8, 0), while (0, 1, 0) is returned without any rounding.
  if (iDirection.SquareNorm() == 0.0) return {1.0, 0.0, 0.0};
  if (iDirection.SquareNorm() != 1.0) iDirection.Normalize();
  return iDirection;
}

// The semantic status of the feature, when it has one.
std::optional<int> ComputedStatus(QEXBaseUnknown* iFeature) {
  const QEXITPSSemanticValidity_var validity(iFeature);
  int status = 0;
  // No value means "leave the stored status alone", which a plain 0 could not express, since 0
  // would be written as a status.
  if (!validity || FAILED(validity->ComputeSemanticStatus(nullptr, &status, nullptr))) return std::nullopt;
  return status;
}
}  // namespace

HRESULT QEXEBuildAdapt::Build() {
  // Stands ahead of the two early returns, so the mode is set even for a major version or a
  // skipped build.
  if (const QEX_var<QEXIKEBPMIPresentationRep> presentation(&Object());
      presentation && presentation->HasPresentationRep())
    presentation->SetPresentationRepMode(kPresentationBuilt);
  // A major version is data of another release: it is not built here.
  if (const QEX_var<QEXIKEBMajorVersion> version(&Target()); version) {
    // When the question fails the feature counts as an ordinary one and is built.
    bool major = false;
    if (SUCCEEDED(version->IsMajorVersion(&major, nullptr)) && major) return S_OK;
  }
  // Something outside asked that this one build do nothing.
  if (const QEX_var<QEXITPSBuildSkip> skip(&Object()); skip) {
    bool skipped = false;
    if (SUCCEEDED(skip->GetSkip(skipped)) && skipped) {
      // The request is used up here: the next build runs unless the flag is raised again.
      skip->SetSkip(false);
      return S_OK;
    }
  }

  // The view goes first because the placement in the kind's step reads the plane of its sketch.
  UpdateView();
  // Cleared before the kind's step, so that a derived step which redraws the counterpart itself
  // can set it and spare the redraw below.
  _textRefreshed = false;
  BuildSpecifics();
  if (const QEX_var<QEXITPSPrivateBuild> own(&Object()); own) own->Build();
  if (const QEX_var<QEXITPSRedraw> redraw(&Object()); !_textRefreshed && redraw) {
    _textRefreshed = true;
    redraw->Redraw();
  }

  UpdateComplementaryStatus();
  // No redraw is asked for here, since the build ends with one for this same annotation.
  StoreSemanticStatus(QEXBaseUnknown_var(&Object()), false);
  // The kind's step has already made one pass over these dimensions; this one comes after the
  // private build and the redraw, so it stores the statuses as they are by then.
  UpdateBasicDimensionsStatus();
  UpdatePrincipalStatus();

  if (const QEX_var<QEXIKEBCkeLinks> links(&Object()); links) links->UpdateLinks();
  UpdateAssemblyTwins();
  RequestRedraw(&Object());
  return S_OK;
}

std::optional<QEXMathPlane> QEXEBuildAdapt::SketchPlane(QEXBaseUnknown* iDraftingView) {
  // Without a sketch the caller decides: the dimension build falls back to a default plane, the Z
  // of an anchor fails.
  const QEX_var<QEXISketch> sketch(iDraftingView);
  if (!sketch) return std::nullopt;
  QEXMathPoint origin;
  QEXMathVector first{1.0, 0.0, 0.0};
  QEXMathVector second{0.0, 1.0, 0.0};
  sketch->GetAbsolutePosition(origin, first, second);
  return QEXMathPlane(origin, Unit(first), Unit(second));
}

HRESULT QEXEBuildAdapt::BuildSpecifics() {
  UpdateBasicDimensionsStatus();
  return S_OK;
}

void QEXEBuildAdapt::UpdateView() {
  const QEX_var<QEXIKEBDrawable> drawable(&Object());
  QEX_var<QEXITPSView> view;
  if (!drawable || FAILED(drawable->GetView(view.Out())) || !view) return;
  const QEXISpecObject_var feature(view.Get());
  if (!feature) return;
  // The update of a view that is up to date builds nothing, and the modeler knows that without walking
  // the view's annotations again. The view's failure is its own: this annotation's build goes on.
  QEXGuarded("annotation build: view update", [&] { feature->RunUpdate(QEXBaseUnknown_var()); });
}

void QEXEBuildAdapt::StoreSemanticStatus(const QEXBaseUnknown_var& iFeature, bool iRefreshVisu) {
  if (!iFeature) return;
  const std::optional<int> status = ComputedStatus(iFeature.Get());
  // Leaving here also skips the redraw: the display is refreshed only for a status that was
  // written.
  if (!status) return;
  WriteStatus(iFeature.Get(), *status);
  if (iRefreshVisu) RequestRedraw(iFeature.Get());
}

HRESULT QEXEBuildAdapt::UpdateBasicDimensionsStatus() {
  const QEX_var<QEXITPSAssociatedBasicDim> associated(&Object());
  QEXITPSList_var dimensions;
  if (!associated || FAILED(associated->GetBasicDimensions(dimensions.Out())) || !dimensions) return E_FAIL;
  // This list counts from 0, unlike the value lists of complementary features and pointing objects
  // below, which count from 1.
  for (int index = 0; index < dimensions->GetCount(); ++index) {
    QEXITPSComponent_var dimension;
    dimensions->GetItem(index, dimension.Out());
    if (!dimension) continue;
    if (const std::optional<int> status = ComputedStatus(dimension.Get()))
      WriteStatus(dimension.Get(), *status);
    // Outside the test above, so a dimension whose status cannot be computed is still redrawn.
    RequestRedraw(dimension.Get());
  }
  return S_OK;
}

void QEXEBuildAdapt::UpdateComplementaryStatus() {
  const QEXIKEBPrincipalFeature_var principal(&Object());
  // Having the interface is not enough: the object must also say that it can list its
  // complementary features.
  if (!principal || !principal->CanListComplementaryFeatures()) return;
  QEXListValQEXBaseUnknown_var members;
  principal->GetComplementaryFeatures(members);
  // Each of these is another feature with its own display, which the redraw at the end of the
  // build does not cover, hence the true.
  for (int position = 1; position <= members.Size(); ++position) StoreSemanticStatus(members[position], true);
}

void QEXEBuildAdapt::UpdatePrincipalStatus() {
  const QEXIKEBComplementaryFeature_var complementary(&Object());
  // The mirror of UpdateComplementaryStatus: seen from a complementary feature, the one to refresh
  // is its principal.
  if (!complementary || !complementary->IsComplementary()) return;
  QEXIKEBPrincipalFeature_var principal;
  if (SUCCEEDED(complementary->GetPrincipalFeature(principal)))
    StoreSemanticStatus(QEXBaseUnknown_var(principal.Get()), true);
}

void QEXEBuildAdapt::UpdateAssemblyTwins() {
  // Twins are handled both ways: first this annotation, if it is itself an updatable proxy,
  // follows its source; then the proxies that point at it are made to follow.
  if (const QEXIKEBMCXProxy_var proxy(&Object()); proxy && proxy->IsProxy() && proxy->IsUpdatable()) {
    if (const QEXIKEBMCXFeatureFactory_var twins(&Object()); twins) twins->UpdateMCXFeature();
  }
  const QEX_var<QEXISpecAttrAccess> access(&Target());
  if (!access) return;
  const auto pointing = access->ListPointingObjects(IID_QEXIKEBMCXProxy);
  if (!pointing) return;
  for (int position = 1; position <= pointing->Size(); ++position) {
    const QEXIKEBMCXProxy_var twin((*pointing)[position].Get());
    int linkType = 0;
    // Proxies with another link type are left alone, as is one whose link type cannot be read.
    if (!twin || FAILED(twin->GetResultWithLinkType(&linkType)) || linkType != kInternalLink) continue;
    if (const QEX_var<QEXIKEBMCXInternalSynchro> synchro(twin.Get()); synchro) synchro->SynchronizeInternal();
  }
}

// Lets the checker judge the present Z and writes its proposal only on refusal. With a Z of 5
// accepted, nothing is written and oChanged stays false; with 5 refused and 12 proposed, the Z
// becomes 12 and oChanged is true.
HRESULT QEXEBuildAdapt::RecomputeZ(bool& oChanged) {
  oChanged = false;
  QEXTPSComponent6_var checker;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::ZChecker, checker.Out())) || !checker) return E_FAIL;
  const QEX_var<QEXITPS> annotation(&Object());
  const QEX_var<QEXIKEBDrawable> drawable(&Object());
  if (!annotation || !drawable) return E_FAIL;
  double z = 0.0;
  // An annotation without a readable Z is checked as if it lay at 0.
  if (FAILED(drawable->GetZ(&z))) z = 0.0;
  checker->SetAnnotation(annotation.Get());
  checker->SetZ(z);
  if (FAILED(checker->Compute())) return E_FAIL;
  bool accepted = false;
  // A failed question counts as a refusal, so the proposal is then asked for.
  if (SUCCEEDED(checker->IsZAccepted(&accepted)) && accepted) return S_OK;
  double proposed = 0.0;
  if (FAILED(checker->GetProposedZ(&proposed))) return E_FAIL;
  const HRESULT result = drawable->SetZ(proposed);
  // Set whatever SetZ returned, so oChanged is to be read only after a success, as the placement
  // of the drafting annotations does.
  oChanged = true;
  return result;
}
