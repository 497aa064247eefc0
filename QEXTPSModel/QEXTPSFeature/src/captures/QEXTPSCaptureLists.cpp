#include "captures/QEXTPSCaptureImpl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "documents/QEXILinkableObject.h"
#include "documents/QEXIMechanicalTool.h"
#include "features/QEXIAlias.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBMCXServices.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXIKEBView.h"
#include "tolerancing/QEXITPSCapture.h"
#include "tolerancing/QEXITPSRestrictedArea.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXKEBGeometryRelations.h"
#include "tolerancing/QEXTPSBaseComponent45.h"
#include "tolerancing/QEXTPSComponent34.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
using Items = std::vector<QEXBaseUnknown_var>;

// The readable items of a list, in order, each as its base object.
template <class Item>
Items ItemsOf(QEXITPSListOf<Item>* iList) {
  Items items;
  if (!iList) return items;
  for (int position = 0; position < iList->GetCount(); ++position) {
    QEX_var<Item> item;
    if (FAILED(iList->GetItem(position, item.Out())) || !item) continue;
    if (QEXBaseUnknown_var object(item.Get()); object) items.push_back(object);
  }
  return items;
}

Items ItemsOf(QEXIUnknownList* iList) {
  Items items;
  if (!iList) return items;
  for (unsigned position = 0; position < iList->GetCount(); ++position) {
    QEXBaseUnknown_var item;
    if (SUCCEEDED(iList->GetItem(position, item.Out())) && item) items.push_back(item);
  }
  return items;
}

bool Contains(const Items& iItems, QEXBaseUnknown* iObject) {
  return std::any_of(iItems.begin(), iItems.end(),
                     [iObject](const QEXBaseUnknown_var& iItem) { return QEXComCmp(iItem.Get(), iObject); });
}

// Inserts the items into the list from the position on; the position moves past them.
void InsertAt(QEXIUnknownList& ioList, const Items& iItems, unsigned& ioPosition) {
  for (const QEXBaseUnknown_var& item : iItems)
    if (SUCCEEDED(ioList.InsertItem(ioPosition, item.Get()))) ++ioPosition;
}

void Append(QEXIUnknownList& ioList, const Items& iItems) {
  unsigned position = ioList.GetCount();
  InsertAt(ioList, iItems, position);
}

// The items of the source that are not in the exclusion, in order.
Items Missing(const Items& iSource, const Items& iExcluded) {
  Items missing;
  for (const QEXBaseUnknown_var& item : iSource)
    if (!Contains(iExcluded, item.Get())) missing.push_back(item);
  return missing;
}

// The object an alias extension serves: the object two interface pointers designate when they both
// answer the alias.
QEXObject* AliasedObject(QEXBaseUnknown* iObject) {
  const QEX_var<QEXIAlias> alias(iObject);
  return alias ? alias->GetImpl() : nullptr;
}

// Removes from the list every captured object; an object that is not there by its pointer goes by the
// object its alias belongs to, so that two interfaces of one feature count as one.
void RemoveCaptured(const Items& iCaptured, QEXIUnknownList& ioList) {
  for (const QEXBaseUnknown_var& captured : iCaptured) {
    if (SUCCEEDED(ioList.Remove(captured.Get())) || ioList.GetCount() == 0) continue;
    QEXObject* object = AliasedObject(captured.Get());
    if (!object) continue;
    for (unsigned position = ioList.GetCount(); position-- > 0;) {
      QEXBaseUnknown_var item;
      if (FAILED(ioList.GetItem(position, item.Out()))) continue;
      if (AliasedObject(item.Get()) == object) ioList.Remove(item.Get());
    }
  }
}

// The 2D layout views the views are drawn in, in the views' order.
Items LayoutViewsOf(const Items& iViews) {
  Items layouts;
  for (const QEXBaseUnknown_var& view : iViews) {
    const QEX_var<QEXIKEBView> services(view.Get());
    QEXBaseUnknown_var sketch;
    if (services && SUCCEEDED(services->GetAnnotationSketch(sketch)) && sketch) layouts.push_back(sketch);
  }
  return layouts;
}

// The part instances and bodies of the set's part, through the drafting side of captures.
HRESULT PartInstancesAndBodies(QEXITPSSet& iSet, Items& oItems) {
  QEX_var<QEXTPSComponent34> services;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Captures, services.Out()))) return E_FAIL;
  QEX_var<QEXIUnknownList> listed;
  if (FAILED(services->ListPartInstancesAndBodies(&iSet, listed.Out()))) return E_FAIL;
  oItems = ItemsOf(listed.Get());
  return S_OK;
}

// The annotation view a drawn object stands in; null for none.
QEX_var<QEXITPSView> ViewOf(QEXBaseUnknown* iObject) {
  const QEXIKEBDrawable_var drawable(iObject);
  QEX_var<QEXITPSView> view;
  if (!drawable || FAILED(drawable->GetView(view.Out()))) return {};
  return view;
}

bool DrawnIn(QEXBaseUnknown* iObject, QEXBaseUnknown* iView) {
  const QEX_var<QEXITPSView> view = ViewOf(iObject);
  return view && QEXComCmp(view.Get(), iView);
}

// Whether a captured annotation belongs to the view: drawn in it or, for a restricted area that is
// not drawn itself, through one of the annotations it restricts.
bool AnnotationIn(QEXBaseUnknown* iAnnotation, QEXBaseUnknown* iView) {
  if (QEXIKEBDrawable_var(iAnnotation)) return DrawnIn(iAnnotation, iView);
  const QEX_var<QEXITPSRestrictedArea> area(iAnnotation);
  if (!area) return false;
  QEXListValQEXBaseUnknown_var related;
  area->GetRestrictedAnnotations(related);
  for (const QEXBaseUnknown_var& annotation : related)
    if (DrawnIn(annotation.Get(), iView)) return true;
  return false;
}

// Whether a nested capture belongs to the view: shown as a 3D view whose text stands in it.
bool CaptureIn(QEXBaseUnknown* iCapture, QEXBaseUnknown* iView) {
  const QEX_var<QEXITPSCapture> capture(iCapture);
  bool shown = false;
  if (!capture || FAILED(capture->Get3DView(&shown)) || !shown) return false;
  return DrawnIn(iCapture, iView);
}

// Whether a constructed geometry belongs to the view: one of the objects related to it stands there.
bool GeometryIn(QEXBaseUnknown* iGeometry, QEXBaseUnknown* iView) {
  QEX_var<QEXKEBGeometryRelations> relations;
  if (FAILED(QEXInstantiate(QEXKEBBaseComponentNumber::TTRSServices, relations.Out()))) return false;
  QEX_var<QEXIUnknownList> related;
  if (FAILED(relations->GetRelatedObjects(iGeometry, related.Out()))) return false;
  const Items objects = ItemsOf(related.Get());
  return std::any_of(objects.begin(), objects.end(),
                     [iView](const QEXBaseUnknown_var& iObject) { return DrawnIn(iObject.Get(), iView); });
}

// The 2D layout view that the view is drawn in.
bool LayoutViewOf(QEXBaseUnknown* iLayoutView, QEXBaseUnknown* iView) {
  const Items layouts = LayoutViewsOf({QEXBaseUnknown_var(iView)});
  return !layouts.empty() && QEXComCmp(layouts.front().Get(), iLayoutView);
}

bool SameView(QEXBaseUnknown* iCaptured, QEXBaseUnknown* iView) {
  return QEXComCmp(iCaptured, iView);
}

// One kind of captured item: how it belongs to a view of the chain, and whether a view claims only
// the first item that belongs to it.
struct LevelRule {
  bool (*BelongsTo)(QEXBaseUnknown* iItem, QEXBaseUnknown* iView);
  bool FirstOnly;
};

// The captured items of a kind at a level of the chain of views (from 1; level k is the view at
// position k - 1). Level 1 takes the items that no deeper level claims.
Items AtLevel(const Items& iCaptured, const Items& iChain, unsigned iLevel, const LevelRule& iRule) {
  if (iCaptured.empty() || iChain.empty() || iLevel < 1 || iLevel > iChain.size()) return {};
  if (iLevel == 1) {
    Items deeper;
    for (unsigned level = 2; level <= iChain.size(); ++level) {
      const Items claimed = AtLevel(iCaptured, iChain, level, iRule);
      deeper.insert(deeper.end(), claimed.begin(), claimed.end());
    }
    return Missing(iCaptured, deeper);
  }
  QEXBaseUnknown* view = iChain[iLevel - 1].Get();
  Items found;
  for (const QEXBaseUnknown_var& item : iCaptured) {
    if (!iRule.BelongsTo(item.Get(), view)) continue;
    found.push_back(item);
    if (iRule.FirstOnly) break;
  }
  return found;
}

// The second value of the data-level pair stamped on the feature.
HRESULT StampedLevel(QEXITTRSVersionningServices& iServices, QEXBaseUnknown& iFeature, int& oLevel) {
  int first = 0;
  return iServices.GetDataLevel(&iFeature, &first, &oLevel);
}

QEXITTRSVersionningServices_var VersioningServices() {
  QEXITTRSVersionningServices_var services;
  if (FAILED(CreateQEXITTRSVersionningServices(services.Out()))) return {};
  return services;
}

// The levels from which the capture's data are of the current models.
constexpr int kModelLevel8 = 8;
constexpr int kBodyDisplayLevel = 7;
constexpr int kModelLevel9 = 9;
// The generations of the document's data model, and what each means for a capture.
constexpr int kFirstGeneration = 5;
constexpr int kSecondGeneration = 6;
// The release whose data pass the versioning check.
constexpr int kCheckedVersion = 6;
constexpr int kCheckedRelease = 206;

// What a capture holds, kind by kind, as its getters give it.
struct Captured {
  Items Annotations;
  Items Views;
  Items Captures;
  Items Geometries;
  Items PartsAndBodies;
  Items LayoutViews;
};

// Reads every captured list but the 2D layout views; E_FAIL at the first that cannot be read.
HRESULT ReadCaptured(QEXIKEBCapture& iCapture, Captured& oCaptured) {
  QEX_var<QEXITPSList> annotations;
  QEX_var<QEXITPSViewList> views;
  QEX_var<QEXITPSCaptureList> captures;
  QEX_var<QEXIUnknownList> geometries;
  QEX_var<QEXIUnknownList> parts;
  if (FAILED(iCapture.GetCapturedTPSs(annotations.Out())) || FAILED(iCapture.GetCapturedViews(views.Out())) ||
      FAILED(iCapture.GetCapturedCaptures(captures.Out())) ||
      FAILED(iCapture.GetCapturedCGs(geometries.Out())) ||
      FAILED(iCapture.GetCapturedPartInstAndBody(parts.Out())))
    return E_FAIL;
  oCaptured.Annotations = ItemsOf(annotations.Get());
  oCaptured.Views = ItemsOf(views.Get());
  oCaptured.Captures = ItemsOf(captures.Get());
  oCaptured.Geometries = ItemsOf(geometries.Get());
  oCaptured.PartsAndBodies = ItemsOf(parts.Get());
  return S_OK;
}

// The captured 2D layout views; E_FAIL, none, when they cannot be read.
HRESULT ReadCapturedLayoutViews(QEXIKEBCapture& iCapture, Items& oLayoutViews) {
  QEX_var<QEXIUnknownList> layouts;
  if (FAILED(iCapture.GetCaptured2DLViews(layouts.Out()))) return E_FAIL;
  oLayoutViews = ItemsOf(layouts.Get());
  return S_OK;
}

bool ManagesBodies(QEXIKEBCapture& iCapture) {
  bool manage = false;
  return SUCCEEDED(iCapture.GetManageHideShowBody(&manage)) && manage;
}

// Appends, after the list's items, the annotations, views, captures and 2D layout views and, when
// given, the part instances and bodies. E_FAIL without them while the capture manages bodies.
HRESULT AppendDisplayLists(QEXIKEBCapture& iCapture, const Captured& iLists, const Items* iPartsAndBodies,
                           QEXIUnknownList& ioList) {
  if (ManagesBodies(iCapture) && !iPartsAndBodies) return E_FAIL;
  for (const Items* kind : {&iLists.Annotations, &iLists.Views, &iLists.Captures, &iLists.LayoutViews})
    Append(ioList, *kind);
  if (iPartsAndBodies) Append(ioList, *iPartsAndBodies);
  return S_OK;
}
// The chain of views that starts with the capture's saved active view; empty when the chain given
// does not start with it. E_FAIL without a saved active view or a chain.
HRESULT ActiveViewChain(QEXIKEBCapture& iCapture, Items& oChain) {
  oChain.clear();
  bool saved = false;
  QEX_var<QEXITPSView> active;
  if (FAILED(iCapture.GetActiveViewSaved(&saved)) || !saved || FAILED(iCapture.GetActiveView(active.Out())) ||
      !active)
    return E_FAIL;
  QEX_var<QEXTPSBaseComponent45> services;
  QEX_var<QEXTPSViewChain> chain;
  QEX_var<QEXITPSViewList> views;
  if (FAILED(QEXInstantiate(QEXTPSBaseComponentNumber::ExtractionViews, services.Out())) ||
      FAILED(services->GetViewChain(active.Get(), chain.Out())) || !chain ||
      FAILED(chain->GetViews(views.Out())) || !views)
    return E_FAIL;
  // A chain that does not start with the active view is no chain of it.
  const Items items = ItemsOf(views.Get());
  if (!items.empty() && QEXComCmp(items.front().Get(), active.Get())) oChain = items;
  return S_OK;
}
}  // namespace

// ---- Captured and displayed objects

HRESULT QEXTPSCaptureImpl::GetCapturedObjects(QEXIUnknownList** ioList) {
  if (!ioList) return E_FAIL;
  if (!*ioList) *ioList = QEXCreateQEXIUnknownList();
  Captured captured;
  if (FAILED(ReadCaptured(*this, captured))) return E_FAIL;
  // The constructed geometries come first, before what the list held.
  unsigned position = 0;
  InsertAt(**ioList, captured.Geometries, position);
  if (FAILED(ReadCapturedLayoutViews(*this, captured.LayoutViews))) return E_FAIL;
  return AppendDisplayLists(*this, captured, &captured.PartsAndBodies, **ioList);
}

HRESULT QEXTPSCaptureImpl::GetDisplayedObjects(QEXIUnknownList** ioList) {
  if (!ioList) return E_FAIL;
  const bool managesBodies = ManagesBodies(*this);
  if (!*ioList) *ioList = QEXCreateQEXIUnknownList();
  QEX_var<QEXITPSSet> set;
  if (!IsBound() || FAILED(GetSet(set.Out())) || !set) return E_FAIL;
  QEX_var<QEXIUnknownList> captured;
  if (FAILED(GetCapturedObjects(captured.Out()))) return E_FAIL;
  QEX_var<QEXITPSList> annotations;
  QEX_var<QEXITPSViewList> views;
  QEX_var<QEXITPSCaptureList> captures;
  QEX_var<QEXITPSGeometryList> geometries;
  if (FAILED(set->GetTPSs(annotations.Out())) || FAILED(set->GetViews(views.Out())) ||
      FAILED(set->GetCaptures(captures.Out())) || FAILED(set->GetCGs(geometries.Out())))
    return E_FAIL;
  unsigned position = 0;
  InsertAt(**ioList, ItemsOf(geometries.Get()), position);
  Captured shown;
  shown.Annotations = ItemsOf(annotations.Get());
  shown.Views = ItemsOf(views.Get());
  shown.Captures = ItemsOf(captures.Get());
  shown.LayoutViews = LayoutViewsOf(shown.Views);
  Items partsAndBodies;
  if (managesBodies && FAILED(PartInstancesAndBodies(*set, partsAndBodies))) return E_FAIL;
  if (FAILED(AppendDisplayLists(*this, shown, managesBodies ? &partsAndBodies : nullptr, **ioList)))
    return E_FAIL;
  RemoveCaptured(ItemsOf(captured.Get()), **ioList);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::ApplyPartInstAndBodyDisplay(QEXIUnknownList** ioList) {
  if (!ioList || !IsBound()) return E_FAIL;
  QEX_var<QEXITPSSet> set;
  if (FAILED(GetSet(set.Out())) || !set) return E_FAIL;
  QEX_var<QEXTPSComponent34> services;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Captures, services.Out()))) return E_FAIL;
  QEX_var<QEXIUnknownList> captured;
  if (SUCCEEDED(services->ListPartInstancesAndBodies(set.Get(), ioList)) && *ioList &&
      SUCCEEDED(GetCapturedPartInstAndBody(captured.Out()))) {
    RemoveCaptured(ItemsOf(captured.Get()), **ioList);
    return S_OK;
  }
  // Never a partly computed list: the handle releases it as it goes.
  QEX_var<QEXIUnknownList>::Adopt(std::exchange(*ioList, nullptr));
  return E_FAIL;
}

HRESULT QEXTPSCaptureImpl::GetCapturedBodies(QEXIUnknownList** ioList) {
  if (!ioList) return E_INVALIDARG;
  const bool made = !*ioList;
  if (made) *ioList = QEXCreateQEXIUnknownList();
  QEX_var<QEXITPSSet> set;
  if (FAILED(GetSet(set.Out())) || !set) {
    if (made) QEX_var<QEXIUnknownList>::Adopt(std::exchange(*ioList, nullptr));
    return E_FAIL;
  }
  if (!ManagesBodies(*this)) return S_OK;
  Items listed;
  QEX_var<QEXIUnknownList> captured;
  if (FAILED(PartInstancesAndBodies(*set, listed)) || FAILED(GetCapturedPartInstAndBody(captured.Out())))
    return S_OK;
  Items bodies;
  for (const QEXBaseUnknown_var& item : Missing(listed, ItemsOf(captured.Get())))
    if (QEXIMechanicalTool_var(item.Get()) || QEXIBasicTool_var(item.Get())) bodies.push_back(item);
  Append(**ioList, bodies);
  return S_OK;
}

// ---- Captured objects by level of the active view's chain

HRESULT QEXTPSCaptureImpl::GetAllCapturedRecursively(unsigned iLevel, QEXIUnknownList** ioList) {
  if (!ioList) return E_INVALIDARG;
  const bool made = !*ioList;
  if (made) *ioList = QEXCreateQEXIUnknownList();
  if (!*ioList) return E_FAIL;
  Items chain;
  if (FAILED(ActiveViewChain(*this, chain))) {
    if (made) QEX_var<QEXIUnknownList>::Adopt(std::exchange(*ioList, nullptr));
    return E_FAIL;
  }
  Captured captured;
  QEX_var<QEXITPSList> annotations;
  QEX_var<QEXITPSViewList> views;
  QEX_var<QEXITPSCaptureList> captures;
  QEX_var<QEXIUnknownList> geometries;
  if (SUCCEEDED(GetCapturedTPSs(annotations.Out()))) captured.Annotations = ItemsOf(annotations.Get());
  if (SUCCEEDED(GetCapturedViews(views.Out()))) captured.Views = ItemsOf(views.Get());
  if (SUCCEEDED(GetCapturedCaptures(captures.Out()))) captured.Captures = ItemsOf(captures.Get());
  if (SUCCEEDED(GetCapturedCGs(geometries.Out()))) captured.Geometries = ItemsOf(geometries.Get());
  ReadCapturedLayoutViews(*this, captured.LayoutViews);
  const std::pair<const Items*, LevelRule> kinds[] = {{&captured.Annotations, {AnnotationIn, false}},
                                                      {&captured.Views, {SameView, true}},
                                                      {&captured.Captures, {CaptureIn, false}},
                                                      {&captured.Geometries, {GeometryIn, false}},
                                                      {&captured.LayoutViews, {LayoutViewOf, true}}};
  unsigned position = (*ioList)->GetCount();
  for (const auto& [items, rule] : kinds) InsertAt(**ioList, AtLevel(*items, chain, iLevel, rule), position);
  return S_OK;
}

// ---- Data levels

HRESULT QEXTPSCaptureImpl::IsModelLevelAtLeast8(int* oResult) {
  if (!oResult) return E_INVALIDARG;
  *oResult = 0;
  const QEXITTRSVersionningServices_var services = VersioningServices();
  if (!services) return E_FAIL;
  int level = 0;
  const HRESULT read = StampedLevel(*services, Object(), level);
  if (SUCCEEDED(read) && level >= kModelLevel8) *oResult = 1;
  return read;
}

HRESULT QEXTPSCaptureImpl::IsModelLevelAtLeast9(int* oResult) {
  if (!oResult) return E_INVALIDARG;
  *oResult = 0;
  const QEXITTRSVersionningServices_var services = VersioningServices();
  if (!services) return S_OK;
  int level = 0;
  if (SUCCEEDED(StampedLevel(*services, Object(), level)) && level >= kModelLevel9) *oResult = 1;
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::IsHideShowBodyOnLevel7(bool* oResult) {
  if (!oResult) return E_INVALIDARG;
  *oResult = false;
  if (!ManagesBodies(*this)) return S_OK;
  const QEXITTRSVersionningServices_var services = VersioningServices();
  if (!services) return E_FAIL;
  int level = 0;
  const HRESULT read = StampedLevel(*services, Object(), level);
  *oResult = SUCCEEDED(read) && level == kBodyDisplayLevel;
  return read;
}

HRESULT QEXTPSCaptureImpl::GetDocumentModelLevel(int* oLevel) {
  if (!oLevel) return E_INVALIDARG;
  *oLevel = 0;
  QEX_var<QEXIKEBSet> set;
  if (FAILED(GetSet(set.Out())) || !set) return S_OK;
  const QEXITTRSVersionningServices_var services = VersioningServices();
  if (!services) return S_OK;
  int generation = 0;
  services->GetDocumentDataLevel(&Object(), &generation, nullptr, nullptr, 0);
  bool proxy = false;
  const bool hasProxy = SUCCEEDED(set->HasMCXProxy(&proxy)) && proxy;
  if (generation == kFirstGeneration) {
    const QEX_var<QEXILinkableObject> linkable(&Object());
    QEXBaseUnknown* document = linkable ? linkable->GetDocument() : nullptr;
    if (!document) return S_OK;
    if (document->IsAKindOf("QEXPart"))
      *oLevel = hasProxy ? 2 : 1;
    else if (document->IsAKindOf("QEXProduct") || document->IsAKindOf("QEXProcess"))
      *oLevel = 3;
  } else if (generation == kSecondGeneration) {
    *oLevel = hasProxy ? 5 : 4;
  }
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::IsVersioningCheckClear(int* oResult) {
  if (!oResult) return E_INVALIDARG;
  *oResult = 0;
  const QEXITTRSVersionningServices_var services = VersioningServices();
  if (!services) return E_FAIL;
  bool atLevel = false;
  const HRESULT tested = services->TestDataLevel(&Object(), kCheckedVersion, kCheckedRelease, 0, &atLevel);
  if (!atLevel) *oResult = 1;
  return tested;
}

HRESULT QEXTPSCaptureImpl::GetMCXFeatures(QEXListValQEXBaseUnknown_var& oFeatures) {
  QEX_var<QEXIKEBSet> set;
  if (FAILED(GetSet(set.Out())) || !set) return E_FAIL;
  QEX_var<QEXITTRSList> ttrs;
  QEX_var<QEXIKEBMCXServices> services;
  if (FAILED(set->GetDescendantTTRSs(ttrs.Out())) || !ttrs ||
      FAILED(CreateQEXIKEBMCXServices(services.Out())) || !services)
    return E_FAIL;
  services->ListMCXFeatures(ttrs.Get(), oFeatures);
  return oFeatures.Size() > 0 ? S_OK : E_FAIL;
}
