/*
 * Implements an annotation view over its feature's blocs and attributes and the drafting view that
 * one of those blocs holds. GetDftView is the hub: annotations, plane and type all start from the
 * drafting view it finds, and it may first ask the owning set to load the drafting data. The TTRS
 * live in a bloc of their own, filled by InitViewBlocks and switched by SetDefinedByTTRS; its
 * items count from 1, while the list interfaces count from 0. The static methods take the object
 * as a parameter, so that extraction views can share them.
 */
#include "views/QEXTPSViewImpl.h"

#include "documents/QEXISketch.h"
#include "documents/QEXPathElement.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXI2DLayoutView.h"
#include "drafting/QEXIDft3DViewContext.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "features/QEXIContainer.h"
#include "features/QEXSpecIsClipSource.h"
#include "support/QEXBlocs.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTakenBlock.h"
#include "tolerancing/QEXIKEBView.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateSet.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSViewBoundInfo.h"
#include "tolerancing/QEXTPSComponent17.h"
#include "tolerancing/QEXTPSComponent41.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "views/QEXTPSViewBlocs.h"
#include "visu/QEX3DRep.h"
#include "visu/QEX3DViewpoint.h"
#include "visu/QEXI2DGeoVisu.h"
#include "visu/QEXI3DSideCompVisu.h"
#include "visu/QEXITPSVisuUpdate.h"
#include "visu/QEXVisManager.h"

namespace {
// What QEXITPSView::GetViewType answers for each drafting view type that it knows.
struct ViewTypeOfDrafting {
  QEXDrwViewType Drafting;
  int View;
};
constexpr ViewTypeOfDrafting kViewTypes[] = {
    {QEXDrwViewType::Projection, 0},
    {QEXDrwViewType::SectionView, 1},
    {QEXDrwViewType::SectionCut, 2},
    {QEXDrwViewType::Axonometric, 3},
};

// Reads the drafting view held by object item 1 of "ViewBloc"; null when the item is empty.
QEXISpecObject_var DraftingViewItem(const QEXBlocs& iBlocs) {
  if (!iBlocs.Select(viewblocs::View.Name)) return QEXISpecObject_var();
  return iBlocs.ObjectItem(1);
}

// Empties an attribute through the feature's attribute access.
void Unset(QEXBaseUnknown& iFeature, const char* iName) {
  QEX_var<QEXISpecAttrAccess> access(&iFeature);
  if (!access) return;
  if (const QEXISpecAttrKey* key = access->GetAttrKey(iName); key) access->UnsetAttribute(key);
}
}  // namespace

HRESULT QEXTPSViewImpl::GetSet(QEXITPSSet** oSet) {
  if (!oSet || !IsBound()) return E_FAIL;
  return FindSet(Object(), oSet);
}

HRESULT QEXTPSViewImpl::FindSet(QEXBaseUnknown& iView, QEXITPSSet** oSet) {
  if (!oSet) return E_FAIL;
  *oSet = nullptr;
  QEXISpecObject_var feature(&iView);
  if (!feature) return E_FAIL;
  // The set that aggregates the view is its father; only a view without one is looked up by its links.
  if (QEXISpecObject_var father = QEXISpecObject_var::Adopt(feature->GetFather()); father)
    return father->QueryInterface(IID_QEXITPSSet, reinterpret_cast<void**>(oSet));
  // Reached only without a father: a father that is not a set has already ended the call with its
  // failed query.
  QEX_var<QEXISpecAttrAccess> access(&iView);
  if (!access) return E_FAIL;
  const auto pointing = access->ListPointingObjects(IID_QEXITPSSet, 0, 0);
  // The list counts from 1, and its first entry is taken when several sets point at the view.
  if (!pointing || pointing->Size() == 0 || !(*pointing)[1]) return E_FAIL;
  return (*pointing)[1]->QueryInterface(IID_QEXITPSSet, reinterpret_cast<void**>(oSet));
}

HRESULT QEXTPSViewImpl::GetTPSs(QEXITPSList** ioList) {
  if (!ioList || !IsBound()) return E_FAIL;
  if (!*ioList) *ioList = QEXCreateQEXITPSList();
  if (!*ioList) return E_FAIL;
  QEXIDftView_var current;
  // A view without a drafting view has no annotations to give, so the list stays as it was and the
  // call succeeds.
  if (FAILED(GetDftView(current.Out()))) return S_OK;
  // The old drafting views first: removing an empty one shifts those after it, so they are read first.
  std::vector<QEXISpecObject_var> old;
  const QEXAttributes attributes = Attributes();
  for (int position = 1; position <= attributes.Size(attr::OldDraftingViews); ++position) {
    QEXISpecObject_var view;
    attributes.Read(attr::OldDraftingViews, view, position);
    if (view) old.push_back(view);
  }
  // Each call appends at the end, so annotations of the old drafting views stand before those of
  // the current one.
  for (const QEXISpecObject_var& view : old) CollectAnnotations(view.Get(), current.Get(), **ioList);
  CollectAnnotations(current.Get(), current.Get(), **ioList);
  return S_OK;
}

void QEXTPSViewImpl::CollectAnnotations(QEXBaseUnknown* iDraftingView, QEXIDftView* iCurrent,
                                        QEXITPSList& ioList) {
  QEXIDftView_var view(iDraftingView);
  if (!view) return;
  QEXListValQEXBaseUnknown_var elements;
  view->GetComponents(elements);
  QEXListValQEXBaseUnknown_var annotations;
  for (const QEXBaseUnknown_var& element : elements)
    if (QEXIDftAnnotation_var annotation(element.Get()); annotation) annotations.Append(element);
  // An old drafting view with no annotation left is removed from the attribute, so this reading
  // call can change the feature. The current view is spared by the comparison, even when it is
  // empty.
  if (annotations.Size() == 0 && !QEXComCmp(view.Get(), iCurrent)) {
    QEX_var<QEXISpecAttrAccess> access(&Object());
    if (const QEXISpecAttrKey* key = access ? access->GetAttrKey(attr::OldDraftingViews.Name()) : nullptr;
        key)
      access->RemoveListValue(key, view.Get());
    return;
  }
  for (const QEXBaseUnknown_var& annotation : annotations) {
    QEX_var<QEXISpecAttrAccess> element(annotation.Get());
    if (!element) continue;
    // The way from a drafting annotation to the tolerancing side runs through the objects that
    // point at it; two components pointing at the same annotation give two entries.
    const auto pointing = element->ListPointingObjects(IID_QEXITPS);
    if (!pointing) continue;
    for (const QEXBaseUnknown_var& object : *pointing) {
      QEXISpecObject_var feature(object.Get());
      if (!feature) continue;
      // A feature whose owning container is a clip source is not counted among the view's
      // annotations.
      if (QEXSpecIsClipSource(QEX_var<QEXIContainer>::Adopt(feature->GetOwningContainer()).Get())) continue;
      if (QEXITPSComponent_var component(object.Get()); component)
        ioList.InsertItem(ioList.GetCount(), component.Get());
    }
  }
}

HRESULT QEXTPSViewImpl::GetDftView(QEXIDftView** oView) {
  if (!oView || !IsBound()) return E_FAIL;
  *oView = nullptr;
  const QEXBlocs blocs(&Object());
  if (!blocs) return E_FAIL;
  QEXISpecObject_var drafting = DraftingViewItem(blocs);
  if (!drafting) {
    // The drafting container may not be loaded yet: the set loads it, and the item resolves.
    QEX_var<QEXITPSSet> set;
    if (SUCCEEDED(GetSet(set.Out())))
      if (QEX_var<QEXITPSPrivateSet> privateSet(set); privateSet) privateSet->LoadDrwAnnotations();
    // The item is read again whether or not the load succeeded; a second empty read ends in
    // E_FAIL. DraftingViewItem selects its bloc on each read, so it does not matter which bloc is
    // selected after the load.
    drafting = DraftingViewItem(blocs);
  }
  if (!drafting) return E_FAIL;
  return drafting->QueryInterface(IID_QEXIDftView, reinterpret_cast<void**>(oView));
}

HRESULT QEXTPSViewImpl::IsActiveView(bool* oActive) {
  if (!oActive || !IsBound()) return E_FAIL;
  *oActive = false;
  QEX_var<QEXITPSSet> set;
  if (FAILED(GetSet(set.Out()))) return E_FAIL;
  QEX_var<QEXITPSView> active;
  // Having no active view is no error: the answer is then false with S_OK. Only a view whose set
  // cannot be found fails.
  if (SUCCEEDED(set->GetActiveView(active.Out())) && QEXComCmp(active.Get(), &Object())) *oActive = true;
  return S_OK;
}

HRESULT QEXTPSViewImpl::InitViewBlocks(QEXITTRSList* iTTRS) {
  QEX_var<QEXIEarlySpec> blocs(&Object());
  if (!iTTRS || !blocs) return E_FAIL;
  if (!QEXEnsureBloc(*blocs, viewblocs::TTRS)) return E_FAIL;
  // Positions are kept: the old ones are emptied, and an unusable item leaves its position empty.
  for (int index = blocs->GetItemCount(); index >= 1; --index) blocs->SetSpecItem(nullptr, index, 0, 0);
  for (int index = 0; index < iTTRS->GetCount(); ++index) {
    QEX_var<QEXITTRS> ttrs;
    if (FAILED(iTTRS->GetItem(index, ttrs.Out()))) continue;
    // List index 0 goes to item 1. With three entries of which the second cannot be read, items 1
    // and 3 are filled and item 2 stays empty.
    if (QEXISpecObject_var feature(ttrs.Get()); feature) blocs->SetSpecItem(feature.Get(), index + 1, 0, 0);
  }
  // This selects the transformation bloc, so any further write to TTRS items would have to come
  // before it or select their bloc again.
  QEXEnsureBloc(*blocs, viewblocs::TransformationOfView);
  return S_OK;
}

HRESULT QEXTPSViewImpl::GetTTRSs(QEXITTRSList** oList) {
  if (!oList) return E_FAIL;
  *oList = nullptr;
  const QEXBlocs blocs(&Object());
  if (!IsBound() || !blocs || !blocs.Select(viewblocs::TTRS.Name)) return E_FAIL;
  *oList = QEXCreateQEXITTRSList();
  if (!*oList) return E_FAIL;
  const int count = blocs->GetItemCount();
  // Empty items are skipped, so a list index need not match its item: with items 1 and 3 filled,
  // the list has entries 0 and 1.
  for (int index = 1; index <= count; ++index)
    if (QEX_var<QEXITTRS> ttrs(blocs.ObjectItem(index).Get()); ttrs)
      (*oList)->InsertItem((*oList)->GetCount(), ttrs.Get());
  return S_OK;
}

HRESULT QEXTPSViewImpl::IsDefinedByTTRS(bool* oDefined) {
  // A view that lacks the TTRS bloc is simply not defined by TTRS, which is false with S_OK. The
  // boolean is read only once the bloc is selected.
  const QEXBlocs blocs(&Object());
  if (!oDefined || !IsBound() || !blocs) return E_FAIL;
  *oDefined = blocs.Select(viewblocs::TTRS.Name) && blocs->GetBoolean(1);
  return S_OK;
}

HRESULT QEXTPSViewImpl::SetDefinedByTTRS(bool iDefined) {
  QEX_var<QEXIEarlySpec> blocs(&Object());
  if (!IsBound() || !blocs) return E_FAIL;
  HRESULT result = E_FAIL;
  // Clearing the flag must not create a bloc just to hold false, so a view without one succeeds at
  // once; setting the flag creates it.
  if (!blocs->HasBloc(viewblocs::TTRS.Name)) {
    if (iDefined)
      QEXEnsureBloc(*blocs, viewblocs::TTRS);
    else
      result = S_OK;
  }
  // Selecting shows whether the bloc is there now: if adding it failed, nothing is written and the
  // result stays E_FAIL.
  if (SUCCEEDED(blocs->SelectBloc(viewblocs::TTRS.Name))) {
    blocs->SetBoolean(iDefined, 1);
    result = S_OK;
  }
  // The status and the display are refreshed after the flag is written, so that they can see the
  // new value, and this happens whatever the result. A view without one of these interfaces skips
  // that step.
  if (QEXIKEBView_var view(&Object()); view) view->UpdateSemanticStatus();
  if (QEX_var<QEXITPSVisuUpdate> visu(&Object()); visu) visu->RefreshVisu(false);
  QEX_var<QEXITTRSList> ttrs;
  // The list is taken before the attribute is emptied, so that the first TTRS is still at hand for
  // the release. Neither a failed read nor a failed release changes the result.
  if (!iDefined && SUCCEEDED(GetTTRSs(ttrs.Out()))) {
    Unset(Object(), attr::TTRS.Name());
    // Only the first TTRS is let go: it leaves its container once nothing else uses it.
    QEX_var<QEXITTRS> first;
    QEXTPSComponent17_var services;
    if (ttrs->GetCount() > 0 && SUCCEEDED(ttrs->GetItem(0, first.Out())) &&
        SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::TTRSServices, services.Out())))
      services->ReleaseTTRS(first.Get());
  }
  return result;
}

HRESULT QEXTPSViewImpl::GetMathPlane(QEXMathPlane** oPlane) {
  if (!oPlane || !IsBound()) return E_FAIL;
  QEXIDftView_var drafting;
  if (FAILED(GetDftView(drafting.Out()))) return E_FAIL;
  // The plane is that of the drafting view seen as a sketch, so a drafting view that is no sketch
  // has none to give.
  QEX_var<QEXISketch> sketch(drafting);
  if (!sketch) return E_FAIL;
  QEXMathPoint origin{0.0, 0.0, 0.0};
  QEXMathVector first{1.0, 0.0, 0.0};
  QEXMathVector second{0.0, 1.0, 0.0};
  // The three values start as the XY plane at the origin and are passed to be overwritten. The
  // plane built from them is allocated with new and belongs to the caller, who must delete it.
  sketch->GetAbsolutePosition(origin, first, second);
  *oPlane = new QEXMathPlane(origin, QEXMathDirection(first), QEXMathDirection(second));
  return S_OK;
}

HRESULT QEXTPSViewImpl::GetViewType(int* oType) {
  if (!oType) return E_FAIL;
  QEXIDftView_var drafting;
  // A missing drafting view gives S_OK with oType untouched, so a caller has to preset the value
  // to recognise this case.
  if (!IsBound() || FAILED(GetDftView(drafting.Out()))) return S_OK;
  int code = 0;
  drafting->GetViewType(code);
  // SectionCut gives 2; a code outside the table leaves oType as the caller set it, again with
  // S_OK.
  for (const ViewTypeOfDrafting& type : kViewTypes)
    if (static_cast<int>(type.Drafting) == code) *oType = type.View;
  return S_OK;
}

HRESULT QEXTPSViewImpl::ComputeWithViewService(const QEXMathPlane* iPlane) {
  return ApplyViewService(Object(), iPlane);
}

HRESULT QEXTPSViewImpl::ApplyViewService(QEXBaseUnknown& iView, const QEXMathPlane* iPlane) {
  QEXTPSComponent41_var services;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::ViewServices, services.Out()))) return E_FAIL;
  QEX_var<QEXITPSView> view(&iView);
  if (!view) return E_FAIL;
  // The plane is passed on as it came; a null one is not stopped here.
  return services->ApplyViewPlane(view.Get(), iPlane);
}

HRESULT QEXTPSViewImpl::Set3DContextValue(double iValue) {
  return SetContextValue(Object(), iValue);
}

HRESULT QEXTPSViewImpl::SetContextValue(QEXBaseUnknown& iView, double iValue) {
  QEXIDft3DViewContext_var context(&iView);
  if (!context) return E_FAIL;
  return context->SetValue(iValue);
}

HRESULT QEXTPSViewImpl::Get3DContextValue(double* oValue) {
  return GetContextValue(Object(), oValue);
}

HRESULT QEXTPSViewImpl::GetContextValue(QEXBaseUnknown& iView, double* oValue) {
  QEXIDft3DViewContext_var context(&iView);
  if (!oValue || !context) return E_FAIL;
  *oValue = context->GetValue();
  return S_OK;
}

HRESULT QEXTPSViewImpl::GetBoundInfo(double oFirst[2], double oSecond[2]) {
  QEX_var<QEXITPSView> view(&Object());
  QEXITPSViewBoundInfo_var bounds(view);
  if (!oFirst || !oSecond || !bounds) return E_FAIL;
  double* allocated = nullptr;
  bounds->GetBounds(&allocated);
  // The block from GetBounds gets an owner before it is tested; its four numbers are the first
  // corner followed by the second.
  const QEXTakenBlock<double> box(allocated);
  if (!box) return E_FAIL;
  oFirst[0] = box.get()[0];
  oFirst[1] = box.get()[1];
  oSecond[0] = box.get()[2];
  oSecond[1] = box.get()[3];
  return S_OK;
}

HRESULT QEXTPSViewImpl::BuildVisu(QEXBaseUnknown** oSketch, QEX3DRep** oRep) {
  QEXIKEBView_var view(&Object());
  QEXBaseUnknown_var sketch;
  if (!view || FAILED(view->GetAnnotationSketch(sketch)) || !sketch) return E_FAIL;
  HRESULT sketchResult = E_FAIL;
  HRESULT repResult = E_FAIL;
  if (oSketch) sketchResult = sketch->QueryInterface(IID_QEXBaseUnknown, reinterpret_cast<void**>(oSketch));
  if (oRep) repResult = ShowSketch(*sketch, oRep);
  // One delivered output is enough: when both are asked for and only the sketch is obtained, the
  // call returns S_OK, so a caller must check oRep by itself. With both pointers null the call
  // fails.
  if (oSketch && SUCCEEDED(sketchResult)) return S_OK;
  if (oRep && SUCCEEDED(repResult)) return S_OK;
  return E_FAIL;
}

HRESULT QEXTPSViewImpl::ShowSketch(QEXBaseUnknown& iSketch, QEX3DRep** oRep) {
  QEXVisManager* manager = QEXVisManager::GetVisManager();
  auto path = QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement());
  if (!manager || !path || FAILED(path->AddChildElement(iSketch.GetImpl()))) return E_FAIL;
  QEX3DViewpoint viewpoint;
  const std::vector<QEXIID> shownBy{IID_QEXI3DSideCompVisu, IID_QEXI2DGeoVisu};
  // The sketch is attached to a temporary viewpoint while its rep is read. From here on no return
  // may come before DetachFrom, because the viewpoint is a local object that the manager would
  // otherwise still have attached when it is destroyed.
  if (FAILED(manager->AttachTo(path.Get(), &viewpoint, shownBy, nullptr, 0, 0, 0, 0, 1))) return E_FAIL;
  HRESULT result = E_FAIL;
  QEXI3DSideCompVisu_var side(&iSketch);
  auto rep = side ? QEX_var<QEX3DRep>::Adopt(side->GetRep()) : QEX_var<QEX3DRep>();
  // A missing rep leaves the bag null too, so the one test below covers both failures, and the
  // code still runs on to the detach.
  auto bag = rep ? QEX_var<QEX3DBagRep>::Adopt(QEX3DBagRep::CreateRep()) : QEX_var<QEX3DBagRep>();
  if (bag) {
    // The rep goes to the caller inside a bag, and Detach gives up the bag's reference, which the
    // caller must release.
    bag->AddChildRep(rep.Get());
    bag->SetFlag(1);
    *oRep = bag.Detach();
    result = S_OK;
  }
  manager->DetachFrom(&viewpoint, 0);
  return result;
}

HRESULT QEXTPSViewImpl::Set2DLayoutView(QEXBaseUnknown* iLayoutView) {
  // Null is let through and reaches SetViewSketch; only an object that is no layout view is
  // refused.
  if (iLayoutView && !QEXI2DLayoutView_var(iLayoutView)) return E_INVALIDARG;
  QEXIKEBView_var view(&Object());
  // S_FALSE passes a SUCCEEDED test, so a caller that must know whether the layout view was taken
  // has to compare with S_OK.
  if (!view) return S_FALSE;
  return view->SetViewSketch(QEXBaseUnknown_var(iLayoutView));
}
