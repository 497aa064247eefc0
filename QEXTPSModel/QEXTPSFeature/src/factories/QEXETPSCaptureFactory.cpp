/*
 * Builds captures in two layers. The lower one makes the feature beside its set, gives it its
 * blocs, lists it in the set, names it and then tells the observers. The upper one starts from a
 * view: it creates and configures a capture, finds it again through a path below the father,
 * copies the view's state to it and fills its four captured lists. Nothing is rolled back on the
 * way, so a step that fails leaves the feature and the values already written. The lower layer
 * reports mostly E_FAIL, while the upper one passes its conditions through the check functions and
 * returns E_UNEXPECTED.
 */
#include "factories/QEXETPSCaptureFactory.h"

#include "captures/QEXTPSCaptureBlocs.h"
#include "documents/QEXIBuildPath.h"
#include "documents/QEXPathElement.h"
#include "drafting/QEXDftStandardToolbox.h"
#include "drafting/QEXIDrwViewTextAccess.h"
#include "features/QEXCreateEarlySpec.h"
#include "features/QEXIAlias.h"
#include "features/QEXIContainer.h"
#include "features/QEXIProperty.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXEnvironment.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBView.h"
#include "tolerancing/QEXITPSCapture.h"
#include "tolerancing/QEXITPSEditorUIKEBSettingAtt.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSComponent34.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "tolerancing/captures/QEXICaptureCreationMark.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
constexpr const char* kCaptureName = "QEXTPSCapture";
constexpr const char* kCaptureType = "QEXTPSCapture";
constexpr const char* kAggregatedBloc = "AgregatedBloc";
// What the set's factory services are told of a capture: no geometry kind, and a capture.
constexpr int kNotAGeometry = 100;
constexpr int kCapturedCaptures = 3;
// The kind level of captures as this release writes them.
constexpr int kCaptureKindLevel = 9;
// Views whose captures show them clipped: section views and section cuts.
constexpr int kSectionView = 1;
constexpr int kSectionCut = 2;
constexpr const char* kFeatureListNotSet = "TPSFeatListNotSet";
// Set when the drafting side does not follow the capture's path.
constexpr const char* kNoCapturePath = "QEX_VCUI_LA";
// The drafting standard's style of texts, as the standard defines it.
constexpr const char* kTextStyle = "Text";
constexpr int kStyleAsDefined = 0;

// Restarts the path's walk at the leaf, so the first element handed out is the one to convert. The
// walk's position lives in the path, which is why the path is not const. An element that is no
// capture gives a null handle, which the caller has to test.
QEXIKEBCapture_var CaptureAtLeaf(QEXPathElement& iPath) {
  iPath.InitToLeafElement();
  return QEXIKEBCapture_var(iPath.NextFatherElement());
}

// The path of the capture below the father path, for the caller; null when it cannot be built.
QEX_var<QEXPathElement> PathBelow(const QEXIKEBCapture_var& iCapture, QEXPathElement* iFatherPath) {
  QEX_var<QEXPathElement> path;
  const QEX_var<QEXIBuildPath> builder(iCapture);
  if (!check::Handle(builder, QEX_HERE)) return path;
  builder->BuildPath(iFatherPath, path.Out());
  return path;
}
}  // namespace

// Early returns lie only before the capture is listed in the set. From there on the code runs
// through to the end, so a listed capture gets its remaining blocs and its level even when the
// result is E_FAIL and the caller receives null.
HRESULT QEXETPSCaptureFactory::CreateCapture(QEXIKEBCapture** oCapture) {
  if (!oCapture) return E_FAIL;
  *oCapture = nullptr;
  QEXISpecObject_var set(&Object());
  if (!set) return E_FAIL;
  const auto container = QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer());
  if (!container) return E_FAIL;
  const QEXISpecObject_var capture = QEXCreateEarlySpec(kCaptureName, kCaptureType, container.Get());
  if (!capture) return E_FAIL;
  QEX_var<QEXIEarlySpec> blocs(capture);
  if (!blocs) return E_FAIL;
  QEXAddBloc(*blocs, captureblocs::Capture);
  // The setters name no bloc: they write to the one last added or selected. This flag therefore
  // belongs to the Capture bloc and must stay ahead of the next QEXAddBloc.
  blocs->SetBoolean(false, 1);
  QEXAddBloc(*blocs, captureblocs::CapturedCaptures);
  QEXAddBloc(*blocs, captureblocs::View);
  // Items count from 1. The loop clears items 1, 2 and 3 of the View bloc, the last one added
  // above.
  for (int item = 1; item <= 3; ++item) blocs->SetBoolean(false, item);

  // A set that cannot list it leaves the capture where it was made, unregistered.
  QEX_var<QEXIEarlySpec> setBlocs(set);
  if (!setBlocs) return E_FAIL;
  // Both branches leave the captures bloc current, which the count and the write below rely on.
  if (setBlocs->HasBloc(captureblocs::SetCaptures.Name))
    setBlocs->SelectBloc(captureblocs::SetCaptures.Name);
  else
    QEXAddBloc(*setBlocs, captureblocs::SetCaptures);
  // Appends: with no captures listed the item goes to position 1, with four listed to position 5.
  setBlocs->SetSpecItem(capture.Get(), setBlocs->GetItemCount() + 1, 0, 0);

  // Stays E_FAIL when the set offers no factory services or the naming fails; only the
  // QueryInterface below can turn it into a success.
  HRESULT result = E_FAIL;
  if (QEXITPSFactoryServices_var services(set); services) {
    // A capture that cannot be named is none for the caller: it stays listed, unannounced.
    if (SUCCEEDED(services->SetDefaultName(capture.Get(), kNotAGeometry))) {
      // The outcome is not looked at: a capture that does not join the current captures is still
      // returned to the caller.
      services->AddToCurrentCaptures(capture.Get(), kCapturedCaptures);
      // QueryInterface gives the caller a reference of its own, so the capture outlives the local
      // handles.
      result = capture->QueryInterface(IID_QEXIKEBCapture, reinterpret_cast<void**>(oCapture));
    }
    // Outside the naming test on purpose: a capture left without a name is stamped as well.
    services->StampRelease(capture.Get());
  }
  // This bloc is used only when the set already has it and is never added here. Selecting it moves
  // the set's current bloc, so the captures list has to be written before this point.
  if (setBlocs->HasBloc(kAggregatedBloc) && SUCCEEDED(setBlocs->SelectBloc(kAggregatedBloc)))
    setBlocs->SetAggregatedItem(capture.Get(), setBlocs->GetAggregatedItemCount() + 1, 0, 0);
  QEXAddBloc(*blocs, captureblocs::CameraCache);
  QEXAddBloc(*blocs, captureblocs::Captured2DLViews);
  // A level that cannot be written does not change the result; the capture is still handed out and
  // announced.
  SetCaptureDataLevel(capture.Get());

  // Comes last so that observers find the capture listed, named and with its blocs in place. A set
  // without the observable is no error.
  if (SUCCEEDED(result))
    if (QEX_var<QEXIKEBCapturesObservable> observable(set); observable)
      observable->FireCaptureCreated(QEXBaseUnknown_var(capture.Get()));
  return result;
}

// Reads both levels and writes the first one back with the new kind level: a capture at data level
// 3 and kind level 8 ends at 3 and 9.
HRESULT QEXETPSCaptureFactory::SetCaptureDataLevel(QEXISpecObject* iCapture) {
  if (!iCapture) return E_INVALIDARG;
  QEX_var<QEXITTRSVersionningServices> versioning;
  if (FAILED(CreateQEXITTRSVersionningServices(versioning.Out())) || !versioning) return E_FAIL;
  int level = 0;
  int kindLevel = 0;
  // Must succeed before the write below, or the initial 0 would replace the capture's own data
  // level.
  if (FAILED(versioning->GetDataLevel(iCapture, &level, &kindLevel))) return E_FAIL;
  return versioning->SetDataLevel(iCapture, level, &kCaptureKindLevel);
}

// Delegates to the other overload and asks the result for the second interface. If the capture
// lacks that interface the call fails, but the capture has already been listed in the set and
// announced.
HRESULT QEXETPSCaptureFactory::CreateCapture(QEXITPSCapture** oCapture) {
  if (!oCapture) return E_FAIL;
  *oCapture = nullptr;
  QEXIKEBCapture_var capture;
  if (FAILED(CreateCapture(capture.Out())) || !capture) return E_FAIL;
  return capture->QueryInterface(IID_QEXITPSCapture, reinterpret_cast<void**>(oCapture));
}

// Can be called again on the same capture without doubling its blocs, since each is added only
// when absent. The annotation text has no such test: each call that finds the drafting component
// asks it for a text.
HRESULT QEXETPSCaptureFactory::Init3DView(QEXIKEBCapture* iCapture) {
  if (!iCapture) return E_FAIL;
  if (QEX_var<QEXIEarlySpec> blocs(iCapture); blocs) {
    if (!blocs->HasBloc(captureblocs::View3D.Name)) QEXAddBloc(*blocs, captureblocs::View3D);
    if (!blocs->HasBloc(captureblocs::Annotation.Name)) QEXAddBloc(*blocs, captureblocs::Annotation);
  }
  QEX_var<QEXTPSComponent34> drafting;
  // Without the drafting component the capture simply has no text, which counts as success; the
  // blocs added above stay.
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Captures, drafting.Out())) || !drafting) return S_OK;
  QEXBaseUnknown_var text;
  const HRESULT made = drafting->Create3DViewText(iCapture, text.Out());
  if (FAILED(made)) return made;
  // The text takes the drawing's text style; a style that cannot be applied leaves it as made.
  QEXBaseUnknown_var capture;
  // The style call needs the base interface. Neither a failed query nor the style's outcome
  // reaches the caller, who gets the result of making the text.
  if (SUCCEEDED(iCapture->QueryInterface(IID_QEXBaseUnknown, capture.OutVoid())))
    QEXDftStandardToolbox::ApplyStyle(capture.Get(), kTextStyle, "", kStyleAsDefined, kStyleAsDefined, "");
  return made;
}

// The order is fixed: the capture must exist before its path can be built, and the path is how the
// next step finds it. After a later failure oCapture may still hold the new capture, so a non-null
// handle alone does not prove success.
HRESULT QEXETPSCaptureFactory::CreateCaptureFromSelection(QEXPathElement* iFatherPath,
                                                          const QEXITPSView_var& iView, bool iNameFromView,
                                                          bool iClippingFromView,
                                                          QEXIKEBCapture_var& oCapture) {
  if (!check::Pointer(iFatherPath, QEX_HERE) || !check::Handle(iView, QEX_HERE)) return E_UNEXPECTED;
  if (!check::Condition(SUCCEEDED(CreateConfiguredCapture(iFatherPath, oCapture)), QEX_HERE) ||
      !check::Handle(oCapture, QEX_HERE))
    return E_UNEXPECTED;
  // The path is built here in any case, because CreateConfiguredCapture builds its own only when
  // the environment variable is not set, and does not hand it back.
  const QEX_var<QEXIBuildPath> builder(oCapture);
  if (!check::Handle(builder, QEX_HERE)) return E_UNEXPECTED;
  QEX_var<QEXPathElement> path;
  if (!check::Condition(SUCCEEDED(builder->BuildPath(iFatherPath, path.Out())) && path, QEX_HERE))
    return E_UNEXPECTED;
  if (!check::Condition(SUCCEEDED(InitCaptureFromView(path.Get(), iView, iNameFromView, iClippingFromView)),
                        QEX_HERE))
    return E_UNEXPECTED;
  return CaptureViewContent(oCapture, iView);
}

// Sets the four lists one after the other, passing an empty annotation or layout list too when the
// view has nothing to offer. A failure part of the way leaves the lists set before it.
HRESULT QEXETPSCaptureFactory::CaptureViewContent(const QEXIKEBCapture_var& iCapture,
                                                  const QEXITPSView_var& iView) {
  const QEXIDrwViewTextAccess_var texts(iView);
  if (!check::Handle(texts, QEX_HERE)) return E_UNEXPECTED;
  const auto annotations = QEX_var<QEXITPSList>::Adopt(QEXCreateQEXITPSList());
  if (!check::Pointer(annotations.Get(), QEX_HERE)) return E_UNEXPECTED;
  // Only a result of exactly 0 counts as a text; any other leaves the list empty. A text that is
  // no annotation component, however, fails the whole call.
  if (QEXBaseUnknown_var text; texts->GetViewText(text) == 0) {
    const QEX_var<QEXITPSComponent> annotation(text);
    if (!check::Handle(annotation, QEX_HERE)) return E_UNEXPECTED;
    annotations->InsertItem(0, annotation.Get());
  }
  if (!check::Condition(SUCCEEDED(iCapture->SetCapturedTPSs(annotations.Get())), QEX_HERE))
    return E_UNEXPECTED;

  // An extraction view is captured after the views it is extracted from.
  QEX_var<QEXITPSViewList> views;
  if (QEX_var<QEXITPSExtractionView> extraction(iView); extraction)
    extraction->GetViews(views.Out());
  else
    views = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
  // Also stands in for the result of GetViews, which is not tested: an extraction view that yields
  // no list stops here.
  if (!check::Pointer(views.Get(), QEX_HERE)) return E_UNEXPECTED;
  // List positions count from 0, unlike bloc items, so inserting at the count appends. With two
  // source views at 0 and 1 the view itself goes to 2; an ordinary view is alone at 0.
  views->InsertItem(views->GetCount(), iView.Get());
  if (!check::Condition(SUCCEEDED(iCapture->SetCapturedViews(views.Get())), QEX_HERE)) return E_UNEXPECTED;

  const auto captures = QEX_var<QEXITPSCaptureList>::Adopt(QEXCreateQEXITPSCaptureList());
  if (!check::Pointer(captures.Get(), QEX_HERE)) return E_UNEXPECTED;
  // The capture's list of captured captures holds one entry, the capture itself.
  captures->InsertItem(0, QEXITPSCapture_var(iCapture).Get());
  if (!check::Condition(SUCCEEDED(iCapture->SetCapturedCaptures(captures.Get())), QEX_HERE))
    return E_UNEXPECTED;

  const auto layoutViews = QEX_var<QEXIUnknownList>::Adopt(QEXCreateQEXIUnknownList());
  if (!check::Pointer(layoutViews.Get(), QEX_HERE)) return E_UNEXPECTED;
  // A view without the interface, or without a sketch, is accepted and leaves the list empty.
  if (QEX_var<QEXIKEBView> view(iView); view)
    if (QEXBaseUnknown_var sketch; SUCCEEDED(view->GetAnnotationSketch(sketch)) && sketch)
      layoutViews->InsertItem(0, sketch.Get());
  if (!check::Condition(SUCCEEDED(iCapture->SetCaptured2DLViews(layoutViews.Get())), QEX_HERE))
    return E_UNEXPECTED;
  return S_OK;
}

HRESULT QEXETPSCaptureFactory::CreateConfiguredCapture(QEXPathElement* iFatherPath,
                                                       QEXIKEBCapture_var& oCapture) {
  if (!check::Pointer(iFatherPath, QEX_HERE)) return E_UNEXPECTED;
  // Cleared first because the result of CreateCapture is judged by the handle alone; an old
  // capture left in it would pass for the new one.
  oCapture = nullptr;
  CreateCapture(oCapture.Out());
  if (!check::Handle(oCapture, QEX_HERE)) return E_UNEXPECTED;
  if (!check::Condition(SUCCEEDED(oCapture->Set3DView(false)), QEX_HERE)) return E_UNEXPECTED;
  if (!check::Condition(SUCCEEDED(oCapture->SetManageViewMode(false)), QEX_HERE)) return E_UNEXPECTED;
  const QEX_var<QEXIProperty> properties(oCapture);
  if (!check::Handle(properties, QEX_HERE)) return E_UNEXPECTED;
  properties->SetProperty(kFeatureListNotSet, 0);

  // Without the editor's settings the capture leaves the bodies' display alone.
  if (QEXITPSEditorUIKEBSettingAtt_var settings;
      SUCCEEDED(QEXInstantiateComponent("QEXTPSEditorUIKEBSettingCtrl", IID_QEXITPSEditorUIKEBSettingAtt,
                                        reinterpret_cast<void**>(settings.Out()))) &&
      settings) {
    // The value used when the setting is not delivered, as the getter's result is not tested.
    bool manage = false;
    settings->GetManageHideShowBody(&manage);
    oCapture->SetManageHideShowBody(manage);
  }
  if (QEXICaptureCreationMark_var mark(oCapture); mark) mark->SetMark(true);

  if (!QEXGetEnv(kNoCapturePath)) {
    const QEX_var<QEXPathElement> path = PathBelow(oCapture, iFatherPath);
    if (!check::Pointer(path.Get(), QEX_HERE)) return E_UNEXPECTED;
    QEX_var<QEXTPSComponent34> drafting;
    QEXInstantiate(QEXTPSComponentNumber::Captures, drafting.Out());
    // Here a missing drafting component is an error, whereas Init3DView goes on without it.
    if (!check::Pointer(drafting.Get(), QEX_HERE)) return E_UNEXPECTED;
    drafting->SetCapturePath(path.Get());
  }
  const QEX_var<QEXITPSVisuUpdate> visu(oCapture);
  if (!check::Condition(!visu.IsNull(), QEX_HERE)) return E_UNEXPECTED;
  // Done once the modes, the body setting and the mark are in place, so that the display is built
  // from them.
  visu->RebuildVisu();
  return S_OK;
}

// Works with two views: the active view may be a source of iView, but the name and the clipping
// come from iView itself.
HRESULT QEXETPSCaptureFactory::InitCaptureFromView(QEXPathElement* iCapturePath, const QEXITPSView_var& iView,
                                                   bool iNameFromView, bool iClippingFromView) {
  if (!check::Pointer(iCapturePath, QEX_HERE) || !check::Handle(iView, QEX_HERE)) return E_UNEXPECTED;
  // An extraction view is shown through the first view it is extracted from.
  QEXITPSView_var active = iView;
  const QEX_var<QEXITPSExtractionView> extraction(iView);
  if (extraction) {
    QEX_var<QEXITPSViewList> sources;
    if (!check::Condition(SUCCEEDED(extraction->GetViews(sources.Out())), QEX_HERE) ||
        !check::Pointer(sources.Get(), QEX_HERE) || !check::Condition(sources->GetCount() > 0, QEX_HERE))
      return E_UNEXPECTED;
    // Emptied so that a GetItem that delivers nothing is caught by the check below, instead of
    // leaving the extraction view active.
    active = nullptr;
    sources->GetItem(0, active.Out());
  }
  if (!check::Handle(active, QEX_HERE)) return E_UNEXPECTED;
  const QEXIKEBCapture_var capture = CaptureAtLeaf(*iCapturePath);
  if (!check::Handle(capture, QEX_HERE)) return E_UNEXPECTED;
  if (!check::Condition(SUCCEEDED(capture->SetActiveViewSaved(true)), QEX_HERE) ||
      !check::Condition(SUCCEEDED(capture->SetActiveView(active.Get())), QEX_HERE) ||
      !check::Condition(SUCCEEDED(capture->SetCamera(nullptr)), QEX_HERE))
    return E_UNEXPECTED;

  // An empty alias is refused by RenameCapture, so asking for the name of an unnamed view fails
  // the call after the view and camera have been set.
  if (iNameFromView) {
    const QEXIAlias_var alias(iView);
    if (!check::Handle(alias, QEX_HERE)) return E_UNEXPECTED;
    if (!check::Condition(SUCCEEDED(RenameCapture(capture, alias->GetAlias())), QEX_HERE))
      return E_UNEXPECTED;
  }
  if (iClippingFromView) {
    // Stays true for an extraction view, whose type is not asked. Otherwise types 1 and 2 give
    // true and, say, 0 or 3 give false, which is written too and so switches clipping off
    // explicitly.
    bool clipped = true;
    if (!extraction) {
      int type = 0;
      if (!check::Condition(SUCCEEDED(iView->GetViewType(&type)), QEX_HERE)) return E_UNEXPECTED;
      clipped = type == kSectionView || type == kSectionCut;
    }
    if (!check::Condition(SUCCEEDED(capture->SetClippingPlaneActive(clipped)), QEX_HERE)) return E_UNEXPECTED;
  }
  return S_OK;
}

// The name is tested before anything changes, and set before the refresh so that the display picks
// it up. If the display interface is missing, the call fails with the new name already in place.
HRESULT QEXETPSCaptureFactory::RenameCapture(const QEXIKEBCapture_var& iCapture,
                                             const QEXUnicodeString& iName) {
  if (!check::Condition(!iName.IsEmpty(), QEX_HERE)) return E_UNEXPECTED;
  const QEXIAlias_var alias(iCapture);
  if (!check::Handle(alias, QEX_HERE)) return E_UNEXPECTED;
  alias->SetAlias(iName);
  const QEX_var<QEXITPSVisuUpdate> visu(iCapture);
  if (!check::Pointer(visu.Get(), QEX_HERE)) return E_UNEXPECTED;
  visu->RefreshVisu(false);
  visu->Refresh();
  return S_OK;
}
