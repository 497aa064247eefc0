#include "behaviours/QEXELifeCycleObject.h"

#include <memory>
#include <vector>

#include "documents/QEXIPrtContainer.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftText.h"
#include "drafting/QEXIDrwParmLinks.h"
#include "drafting/QEXIDrwStandard.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "features/QEXSpecIsClipSource.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXError.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBMCXCreationManager.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedDimVisu.h"
#include "tolerancing/QEXITPSAssociatedTextVisu.h"
#include "tolerancing/QEXITPSAssociativeVisu.h"
#include "tolerancing/QEXITPSEditorUIKEBInfraSettingAtt.h"
#include "tolerancing/QEXITPSGenerativeDimension.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSSubscriber.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXKEBComponent23.h"
#include "tolerancing/QEXKEBComponent61.h"
#include "tolerancing/QEXTPSComponent35.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "visu/QEXIRedrawEvent.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// The knowledge strings a set holds for its default ISO specifications, in the order they go.
constexpr const Attribute<QEXISpecObject_var>* kStandardStrings[] = {
    &attr::LinearSizeISO14405CKEstring, &attr::AngularSizeISO14405CKEstring, &attr::ISO1101FCCKEstring,
    &attr::ISO1101TFCKEstring,          &attr::ISO1101TFFCKEstring,          &attr::ISO1101TFOCKEstring,
    &attr::ISO1101TFLCKEstring};

// What the modeler's removal leaves of a set's own removal mode: removed for good, or closed with its
// document.
void ChangeState(QEXBaseUnknown& iFeature, QEXComponentState iTo) {
  iFeature.InvokeChangeComponentState(static_cast<int>(QEXComponentState::Live), static_cast<int>(iTo),
                                      nullptr);
}

// The feature leaves its viewer: standard display mode, no viewer context held.
void LeaveViewer(QEXBaseUnknown& iFeature) {
  QEXITPSVisuUpdate_var visualisation(&iFeature);
  if (!visualisation) return;
  visualisation->SetMode(0);
  visualisation->SetContext(nullptr);
}

// After the removal: the viewer drops the removed feature's representation and redraws.
void RedrawAllOf(QEXBaseUnknown* iFeature) {
  if (QEXITPSVisuUpdate_var visualisation(iFeature); visualisation) visualisation->RedrawAll();
}

void SendRedraw(QEXBaseUnknown& iFeature) {
  if (QEXIRedrawEvent_var redraw(&iFeature); redraw) redraw->SendRedraw();
}

// The tree shows a holder's sub-nodes (annotations under their set or view, views under their set)
// with the holder: its node is drawn again.
void RedrawSubNodesOf(QEXBaseUnknown* iHolder) {
  if (QEXIRedrawEvent_var redraw(iHolder); redraw) redraw->SendNodeRedraw();
}

// Whether the feature's container is the source of a clipboard copy being made.
bool InClipSource(QEXBaseUnknown& iFeature) {
  const QEXISpecObject_var feature(&iFeature);
  return feature && QEXSpecIsClipSource(QEX_var<QEXIContainer>::Adopt(feature->GetOwningContainer()).Get());
}

// Whether the feature is the source of a clipboard copy being made: a feature is copied with its
// container.
bool IsClipSource(QEXBaseUnknown& iFeature) {
  return InClipSource(iFeature);
}

// The texts and the dimensions that show the annotation, in order: its text, the text of its
// datum-target indicator, then each dimension it lists.
std::vector<QEXBaseUnknown_var> ShownBy(QEXBaseUnknown& iAnnotation) {
  std::vector<QEXBaseUnknown_var> shown;
  if (const QEXITPSAssociatedTextVisu_var texts(&iAnnotation); texts) {
    QEX_var<QEXITPSText> text;
    if (SUCCEEDED(texts->GetTextVisu(text.Out(), nullptr)) && text) shown.emplace_back(text.Get());
    QEX_var<QEXITPSText> indicator;
    if (SUCCEEDED(texts->GetDatumTargetIndicatorVisu(indicator.Out())) && indicator)
      shown.emplace_back(indicator.Get());
  }
  if (const QEXITPSAssociatedDimVisu_var dimensions(&iAnnotation); dimensions) {
    QEXITPSList_var listed;
    if (SUCCEEDED(dimensions->GetDimensionsVisu(listed.Out())) && listed)
      for (int index = 0; index < listed->GetCount(); ++index) {
        QEX_var<QEXITPSComponent> dimension;
        if (SUCCEEDED(listed->GetItem(index, dimension.Out())) && dimension)
          shown.emplace_back(dimension.Get());
      }
  }
  return shown;
}

// Each of them is drawn anew through the framework's services, so that none keeps showing the
// annotation that goes. An error of the modeler while one is drawn does not stop the removal.
void UpdateVisualisations(const std::vector<QEXBaseUnknown_var>& iShown) {
  if (iShown.empty()) return;
  QEX_var<QEXKEBComponent23> services;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out())) || !services) return;
  for (const QEXBaseUnknown_var& visualisation : iShown) {
    if (!visualisation) continue;
    try {
      services->UpdateVisu(visualisation.Get());
    } catch (const QEXError&) {
    }
  }
}

// The set's creation manager hears that the annotation goes.
void TellCreationManager(QEXIKEBSet& iSet, QEXBaseUnknown& iAnnotation) {
  QEXIKEBMCXCreationManager_var manager;
  if (SUCCEEDED(iSet.GetMCXCreationManager(manager.OutVoid())) && manager)
    manager->RemoveCreatedFeature(&iAnnotation);
}

// The assembly-level twin is resolved, which repairs a broken link before the annotation goes.
void ResolveTwin(QEXBaseUnknown& iAnnotation) {
  QEXIKEBMCXProxy_var proxy(&iAnnotation);
  if (!proxy) return;
  bool resolved = false;
  QEXBaseUnknown_var context;
  proxy->ResolveMCX(&resolved, context.Out(), 0);
}

// The annotation stops following the links of its drafting representation, then its geometry.
void Unsubscribe(QEXBaseUnknown& iAnnotation) {
  if (QEX_var<QEXITPSAssociativeVisu> associative(&iAnnotation); associative)
    associative->UnsubscribeLinks(0);
  if (QEX_var<QEXITPSSubscriber> subscriber(&iAnnotation); subscriber) subscriber->Unsubscribe();
}

// A drafting feature that annotations are drawn by goes unless two or more annotations still point to
// it: the one being removed and another. Its father removes it when it has one.
void RemoveUnlessShared(QEXBaseUnknown* iDrafting) {
  if (!iDrafting) return;
  if (const QEX_var<QEXISpecAttrAccess> access(iDrafting); access) {
    const auto annotations = access->ListPointingObjects(QEXITPS::kIID);
    if (annotations && annotations->Size() >= 2) return;
  }
  const QEXISpecObject_var feature(iDrafting);
  if (!feature) return;
  if (const auto father = QEXISpecObject_var::Adopt(feature->GetFather()); father) {
    father->RemoveComponent(feature.Get(), 0);
    return;
  }
  if (const QEX_var<LifeCycleObject> lifeCycle(iDrafting); lifeCycle) lifeCycle->remove(0);
}

// The drawing of an annotation in a view: the view, found through the annotation's drafting
// representation. Nothing when the annotation is not drawn in exactly one view.
QEXITPSView_var ViewOf(QEXIKEBDrawable& iDrawable) {
  QEXITPSView_var view;
  if (FAILED(iDrawable.GetView(view.Out()))) return nullptr;
  return view;
}

void RemoveDraftingAnnotation(QEXIKEBDrawable& iDrawable) {
  QEXIDftAnnotation_var drafting;
  if (SUCCEEDED(iDrawable.GetAnnotation(drafting.Out()))) RemoveUnlessShared(drafting.Get());
}

QEXIKEBSet_var SetOf(QEXBaseUnknown& iAnnotation) {
  QEXITPSSet_var set;
  if (const QEXITPS_var annotation(&iAnnotation); annotation) annotation->GetSet(set.Out());
  return QEXIKEBSet_var(set.Get());
}

template <class Interface, class Number>
QEX_var<Interface> Component(Number iNumber) {
  QEX_var<Interface> component;
  QEXInstantiate(iNumber, component.Out());
  return component;
}

// Where the tree shows annotations: under their set (by default), under their view.
struct TreeSettings {
  bool UnderSet = true;
  bool UnderView = false;
};

TreeSettings ReadTreeSettings() {
  TreeSettings settings;
  QEX_var<QEXITPSEditorUIKEBInfraSettingAtt> controller;
  if (FAILED(QEXInstantiateComponent("QEXTPSEditorUIKEBInfraSettingCtrl",
                                     IID_QEXITPSEditorUIKEBInfraSettingAtt, controller.OutVoid())))
    return settings;
  controller->GetAnnotationsUnderSetSetting(settings.UnderSet);
  controller->GetAnnotationsUnderViewSetting(settings.UnderView);
  return settings;
}

// The part of the set's part container hears that the set goes.
void AnnounceRemovedSet(QEXBaseUnknown& iSet) {
  const QEXISpecObject_var set(&iSet);
  const QEX_var<QEXIPrtContainer> container(
      set ? QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer()).Get() : nullptr);
  QEXISpecObject_var part;
  if (!container || FAILED(container->GetPart(part)) || !part) return;
  if (QEX_var<QEXIKEBSetsObservable> observable(part); observable)
    observable->FireSetRemoved(QEXBaseUnknown_var(QEXIKEBSet_var(&iSet).Get()));
}

// Each knowledge string of the set goes: the set lets it go, the drafting texts that show it keep what
// they show as plain text, then the parameter is removed.
void RemoveStandardStrings(QEXBaseUnknown& iSet) {
  QEXAttributes attributes(&iSet);
  for (const Attribute<QEXISpecObject_var>* name : kStandardStrings) {
    QEXISpecObject_var parameter;
    if (FAILED(attributes.Read(*name, parameter)) || !parameter) continue;
    attributes.Unset(*name);
    if (const QEX_var<QEXISpecAttrAccess> access(parameter); access)
      if (const auto texts = access->ListPointingObjects(QEXIDrwParmLinks::kIID); texts)
        for (int position = texts->Size(); position >= 1; --position)
          if (QEXIDftText_var text((*texts)[position].Get()); text) text->SetParameterLink(nullptr);
    if (const QEX_var<LifeCycleObject> lifeCycle(parameter); lifeCycle) lifeCycle->remove(0);
  }
}

// The drafting standards of the set's drafting container go, the first one aside, last first.
void RemoveDrawingStandards(QEXIContainer& iDrafting) {
  QEXListValQEXBaseUnknown_var standards;
  if (FAILED(iDrafting.ListMembersOfType(QEXIDrwStandard::kInterfaceName, standards))) return;
  for (int position = standards.Size(); position >= 2; --position)
    if (const QEX_var<LifeCycleObject> lifeCycle(standards[position]); lifeCycle) lifeCycle->remove(0);
}

// A set, view or result set of a document being closed: the modeler's removal, and the feature is
// closed rather than removed.
bool ClosedWithItsDocument(QEXSpecLifeCycleObjectExt& iRemoval, int iClosing) {
  if (!iClosing) return false;
  iRemoval.QEXSpecLifeCycleObjectExt::remove(iClosing);
  ChangeState(iRemoval.Object(), QEXComponentState::Closed);
  return true;
}
}  // namespace

// ---- annotations

bool QEXELifeCycleObject::RemovesOnlyTheFeature(int iClosing) {
  if (iClosing) {
    QEXSpecLifeCycleObjectExt::remove(iClosing);
    return true;
  }
  if (!IsClipSource(Object())) return false;
  QEXSpecLifeCycleObjectExt::remove(0);
  return true;
}

void QEXELifeCycleObject::RemoveAndRedraw(QEXBaseUnknown* iViewVisualisation) {
  LeaveViewer(Object());
  QEXSpecLifeCycleObjectExt::remove(0);
  RedrawAllOf(&Object());
  RedrawGeneratingFeature();
  if (QEXITPSVisuUpdate_var view(iViewVisualisation); view) view->IsVisuUpdatable();
}

HRESULT QEXELifeCycleObject::RedrawGeneratingFeature() {
  const QEXITPSGenerativeDimension_var generated(&Object());
  if (!generated) return E_FAIL;
  QEXListPtrQEXISpecObject* parameters = nullptr;
  QEXISpecObject_var feature;
  generated->GetGeneratingFeature(&parameters, feature.Out());
  // The list is the caller's: it goes with the references it holds.
  const std::unique_ptr<QEXListPtrQEXISpecObject> owned(parameters);
  if (QEXIRedrawEvent_var redraw(feature.Get()); redraw) redraw->Redraw();
  return S_OK;
}

void QEXELifeCycleObject::remove(int iClosing) {
  if (RemovesOnlyTheFeature(iClosing)) return;
  const QEXBaseUnknown_var annotation(&Object());  // the removal must not end its life
  if (QEX_var<QEXITPSAssociativeVisu> associative(annotation); associative) associative->UnsubscribeLinks(0);
  UpdateVisualisations(ShownBy(Object()));
  const QEXIKEBSet_var set = SetOf(Object());
  if (set) TellCreationManager(*set, Object());
  ResolveTwin(Object());
  if (QEX_var<QEXITPSSubscriber> subscriber(annotation); subscriber) subscriber->Unsubscribe();

  QEXITPSView_var view;
  if (QEXIKEBDrawable_var drawable(annotation); drawable) {
    view = ViewOf(*drawable);
    if (view) RemoveDraftingAnnotation(*drawable);
  }
  RemoveAndRedraw(view.Get());

  if (!set) return;
  const TreeSettings tree = ReadTreeSettings();
  if (tree.UnderSet) RedrawSubNodesOf(set.Get());
  if (tree.UnderView) RedrawSubNodesOf(view.Get());
}

void QEXELifeCycleObjectNOA::remove(int iClosing) {
  if (RemovesOnlyTheFeature(iClosing)) return;
  const QEXBaseUnknown_var note(&Object());
  if (const QEXISpecObject_var feature(note); feature)
    if (const QEXIKEBSet_var set(QEXISpecObject_var::Adopt(feature->GetFather()).Get()); set)
      TellCreationManager(*set, Object());
  ResolveTwin(Object());
  Unsubscribe(Object());

  QEXITPSView_var view;
  if (QEXIKEBDrawable_var drawable(note); drawable) {
    view = ViewOf(*drawable);
    if (view) {
      // The ditto of a note whose container is being copied stays for the copy.
      QEXISpecObject_var ditto;
      if (!InClipSource(Object()) &&
          SUCCEEDED(QEXAttributes(note.Get()).Read(attr::RepresentationDitto, ditto)))
        RemoveUnlessShared(ditto.Get());
      RemoveDraftingAnnotation(*drawable);
    }
  }
  RemoveAndRedraw(view.Get());
}

// ---- sets, views and result sets

void QEXELifeCycleObjectSet::remove(int iClosing) {
  if (ClosedWithItsDocument(*this, iClosing)) return;
  const QEXBaseUnknown_var set(&Object());
  AnnounceRemovedSet(Object());
  RemoveStandardStrings(Object());
  QEX_var<QEXIContainer> drafting;
  if (QEXIKEBSet_var kebSet(set); kebSet) kebSet->GetDrwContainer(drafting.Out());
  LeaveViewer(Object());
  QEXSpecLifeCycleObjectExt::remove(0);
  if (drafting) RemoveDrawingStandards(*drafting);
  ChangeState(Object(), QEXComponentState::Removed);
  SendRedraw(Object());
}

void QEXELifeCycleObjectView::remove(int iClosing) {
  if (ClosedWithItsDocument(*this, iClosing)) return;
  const QEXBaseUnknown_var removed(&Object());
  const QEXITPSView_var view(removed);
  if (!check::Handle(view, QEX_HERE)) return;
  bool wasActive = false;
  view->IsActiveView(&wasActive);
  QEXITPSSet_var owner;
  view->GetSet(owner.Out());
  const QEXIKEBSet_var set(owner.Get());
  if (QEX_var<QEXIKEBViewsObservable> observable(set); observable)
    observable->FireViewRemoved(QEXBaseUnknown_var(view.Get()));
  LeaveViewer(Object());
  QEXSpecLifeCycleObjectExt::remove(0);
  ChangeState(Object(), QEXComponentState::Removed);
  RedrawAllOf(&Object());

  if (!set) return;
  RedrawSubNodesOf(set.Get());
  if (!wasActive) return;
  QEXITPSView_var next;
  if (SUCCEEDED(set->GetActiveView(next.Out())) && next)
    if (QEXITPSVisuUpdate_var visualisation(next); visualisation) {
      visualisation->IsVisuUpdatable();
      visualisation->UpdateVisu(0);
    }
  if (const auto refresh = Component<QEXTPSComponent35>(QEXTPSComponentNumber::ViewRefresh); refresh)
    refresh->RefreshViews(1, 0, 0);
}

void QEXELifeCycleObjectResultSet::remove(int iClosing) {
  const QEXBaseUnknown_var resultSet(&Object());
  if (const auto removal = Component<QEXKEBComponent61>(QEXKEBComponentNumber::ResultSetRemoval); removal)
    removal->SetResultSet(resultSet.Get());
  if (ClosedWithItsDocument(*this, iClosing)) return;
  LeaveViewer(Object());
  QEXSpecLifeCycleObjectExt::remove(0);
  ChangeState(Object(), QEXComponentState::Removed);
  SendRedraw(Object());
}
