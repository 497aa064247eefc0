#include "captures/QEXTPSCaptureBlocs.h"
#include "captures/QEXTPSCaptureImpl.h"

#include <initializer_list>
#include <utility>

#include "documents/QEXILinkableObject.h"
#include "documents/QEXIMechanicalTool.h"
#include "documents/QEXIPLMNavOccurrence.h"
#include "documents/QEXIPLMNavRepInstance.h"
#include "documents/QEXIPLOFactory.h"
#include "documents/QEXIPrdLinkableObjectMediator.h"
#include "documents/QEXIPrdObject.h"
#include "documents/QEXIPrdRepInstance.h"
#include "features/QEXFmFeatureFacade.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXEnvironment.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXIKEBFireDeathFromCapture.h"
#include "tolerancing/QEXIKEBMCXServices.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXKEBComponent46.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
using Objects = QEXListValQEXBaseUnknown_var;

// The lists that hold one kind of captured content: features of the capture's document, links into
// other documents and, for annotations and views, the legacy list with its index list and their blocs.
struct ContentLists {
  const char* Features;
  const char* ExternalLinks;
  const char* Legacy = nullptr;
  const char* Index = nullptr;
  const QEXBlocDecl* LegacyBloc = nullptr;
  const QEXBlocDecl* IndexBloc = nullptr;
};
constexpr ContentLists kAnnotations{attr::CapturedTPSs.Name(),   attr::ExtLinkCapturedTPSs.Name(),
                                    attr::CapturedZgTPSs.Name(), attr::ZgTPSIndex.Name(),
                                    &captureblocs::LegacyTPSs,   &captureblocs::TPSIndex};
constexpr ContentLists kViews{attr::CapturedViews.Name(),   attr::ExtLinkCapturedViews.Name(),
                              attr::CapturedZgViews.Name(), attr::ZgViewIndex.Name(),
                              &captureblocs::LegacyViews,   &captureblocs::ViewIndex};
constexpr ContentLists kCaptures{attr::CapturedCaptures.Name(), attr::ExtLinkCapturedCaptures.Name()};
constexpr ContentLists kGeometries{attr::CapturedCGs.Name(), attr::ExtLinkCapturedCGs.Name()};

// The attributes of the capture feature, read afresh at each call.
class Store {
 public:
  explicit Store(QEXBaseUnknown& iFeature) : _access(&iFeature) {}
  explicit operator bool() const { return !_access.IsNull(); }
  QEXISpecAttrAccess& Access() const { return *_access; }

  // The key of an attribute the capture declares; null otherwise.
  const QEXISpecAttrKey* Key(const char* iName) const {
    return _access ? _access->GetAttrKey(iName) : nullptr;
  }
  // The key of an attribute the capture declares and that stands (its bloc present); null otherwise.
  const QEXISpecAttrKey* Valuated(const char* iName) const {
    const QEXISpecAttrKey* key = Key(iName);
    return key && _access->IsValuated(key) ? key : nullptr;
  }
  // The items of a list of features, from 1.
  QEXISpecObject_var Feature(const QEXISpecAttrKey* iKey, int iPosition) const {
    return QEXISpecObject_var::Adopt(_access->GetSpecObject(iKey, iPosition));
  }
  // The object a link of a list designates, from 1; null when it cannot be resolved.
  QEXBaseUnknown_var Linked(const QEXISpecAttrKey* iKey, QEXLinkResolution iMode, int iPosition) const {
    return QEXBaseUnknown_var::Adopt(_access->GetListItem(iKey, iMode, iPosition));
  }
  int Size(const QEXISpecAttrKey* iKey) const { return _access->GetListSize(iKey); }
  // Adds the features of a list, in order, at the end of oList; unresolved items are passed over.
  void AppendFeatures(const QEXISpecAttrKey* iKey, QEXIUnknownList& oList) const {
    for (int position = 1; position <= Size(iKey); ++position)
      if (const QEXISpecObject_var feature = Feature(iKey, position); feature)
        oList.InsertItem(oList.GetCount(), feature.Get());
  }

 private:
  QEX_var<QEXISpecAttrAccess> _access;
};

// The document that holds the object; null when none does.
QEXBaseUnknown_var DocumentOf(QEXKEBComponent46& iDocuments, QEXBaseUnknown* iObject) {
  QEXBaseUnknown_var document;
  iDocuments.GetDocument(iObject, document.Out());
  return document;
}

// Appends to the list, after its items, what the capture holds of one kind that answers the item's
// interface: its features, its links into other documents, then its legacy items marked captured.
template <class Item, class List>
void ReadContent(QEXBaseUnknown& iFeature, const Store& iStore, const ContentLists& iLists, List& ioList) {
  const auto add = [&ioList](QEXBaseUnknown* iObject) {
    if (QEX_var<Item> item(iObject); item) ioList.InsertItem(ioList.GetCount(), item.Get());
  };
  if (const QEXISpecAttrKey* key = iStore.Valuated(iLists.Features); key)
    for (int position = 1; position <= iStore.Size(key); ++position) add(iStore.Feature(key, position).Get());
  if (const QEXISpecAttrKey* key = iStore.Valuated(iLists.ExternalLinks); key)
    for (int position = 1; position <= iStore.Size(key); ++position)
      add(iStore.Linked(key, QEXLinkResolution::LoadedOnly, position).Get());
  if (!iLists.Legacy || !captureblocs::Has(iFeature, *iLists.LegacyBloc) ||
      !captureblocs::Has(iFeature, *iLists.IndexBloc))
    return;
  const QEXISpecAttrKey* index = iStore.Valuated(iLists.Index);
  const QEXISpecAttrKey* legacy = iStore.Valuated(iLists.Legacy);
  if (!index || !legacy) return;
  for (int position = 1; position <= iStore.Size(index); ++position)
    if (iStore.Access().GetInteger(index, position) == 1)
      add(iStore.Linked(legacy, QEXLinkResolution::LoadedOnly, position).Get());
}

// The objects of a list, in order; those it cannot deliver left out.
template <class Item, class List>
Objects ItemsOf(List& iList) {
  Objects items;
  for (int position = 0; position < static_cast<int>(iList.GetCount()); ++position) {
    QEX_var<Item> item;
    if (SUCCEEDED(iList.GetItem(position, item.Out())) && item) items.Append(QEXBaseUnknown_var(item.Get()));
  }
  return items;
}

// A list made for the caller when given none; null when none can be made.
template <class List>
bool EnsureList(List** ioList, List* (*iCreate)(), bool& oCreated) {
  oCreated = !*ioList;
  if (oCreated) *ioList = iCreate();
  return *ioList != nullptr;
}

// Hands back a list made for the caller, when the operation fails after making it.
template <class List>
void DropCreated(List** ioList, bool iCreated) {
  if (!iCreated) return;
  // The handle releases the list as it goes.
  QEX_var<List>::Adopt(std::exchange(*ioList, nullptr));
}

QEXITPSList* NewAnnotationList() {
  return QEXCreateQEXITPSList();
}
QEXITPSViewList* NewViewList() {
  return QEXCreateQEXITPSViewList();
}
QEXITPSCaptureList* NewCaptureList() {
  return QEXCreateQEXITPSCaptureList();
}

// Appends what the capture holds of one kind to the caller's list, or to a new one.
template <class Item, class List>
HRESULT ReadCapturedContent(QEXBaseUnknown& iFeature, const ContentLists& iLists, List** ioList,
                            List* (*iCreate)()) {
  bool created = false;
  if (!EnsureList(ioList, iCreate, created)) return E_FAIL;
  const Store store(iFeature);
  if (!store) {
    DropCreated(ioList, created);
    return E_FAIL;
  }
  ReadContent<Item>(iFeature, store, iLists, **ioList);
  return S_OK;
}

constexpr const char* kLoadComponents = "QEX_KEB_DisplayCapture_LoadComponents";

// What a capture takes as a part instance or a body: an occurrence or representation instance of
// the product structure, or a body of the part (of solids, or of surfaces and wireframe). Any other
// feature of the part, an annotation or a view, is none of them.
bool IsInstanceOrBody(QEXBaseUnknown* iObject) {
  return QEXIPLMNavOccurrence_var(iObject) || QEXIPLMNavRepInstance_var(iObject) ||
         QEXIMechanicalTool_var(iObject) || QEXIBasicTool_var(iObject);
}

// What a stored product link stands for: the mediator's target, or its alternate when the target is
// gone, as a linkable object; any other object as it is. Null when nothing stands for it.
QEXBaseUnknown_var Designated(const QEXBaseUnknown_var& iStored) {
  const QEXIPrdLinkableObjectMediator_var mediator(iStored.Get());
  if (!mediator) return iStored;
  QEXBaseUnknown_var target;
  if (FAILED(mediator->GetTarget(target.Out())) || !target) mediator->GetAlternateTarget(target.Out());
  return QEXBaseUnknown_var(QEXILinkableObject_var(target.Get()).Get());
}

// The designation of a product object for an external link, given by the assembly services; a
// representation instance is designated through the product object it relates to, when it has one.
// Null when the services give none.
QEXBaseUnknown_var ProductDesignation(const QEXBaseUnknown_var& iItem) {
  QEX_var<QEXIKEBMCXServices> services;
  if (FAILED(CreateQEXIKEBMCXServices(services.Out())) || !services) return {};
  QEXBaseUnknown_var product = iItem;
  QEXBaseUnknown_var representation;
  if (QEXIPrdRepInstance_var(iItem.Get())) {
    QEXBaseUnknown_var related;
    if (SUCCEEDED(QEXIPrdObject_var(iItem.Get())
                      ->GetRelatedObject(IID_QEXIPrdObject, reinterpret_cast<void**>(related.Out()))) &&
        related) {
      representation = iItem;
      product = related;
    }
  }
  QEXBaseUnknown_var designation;
  if (FAILED(services->GetExternalObject(product.Get(), 0, representation.Get(), designation.Out())))
    return {};
  return designation;
}

// The designation of an object for an external link: its object in context, or for a product object
// that cannot have one, that of the linkable object its mediator stands for; null for none.
QEXOmbObjectInContext_var ObjectInContext(const QEXBaseUnknown_var& iObject) {
  QEXOmbObjectInContext_var designation;
  if (SUCCEEDED(QEXOmbObjectInContext::CreateObjectInContext(designation.Out(), nullptr, iObject.Get())) &&
      designation)
    return designation;
  const QEXILinkableObject_var linkable(QEXIPrdLinkableObjectMediator_var(iObject.Get()).Get());
  QEX_var<QEXIPLOFactory> factory;
  if (!linkable || FAILED(QEXGetPLOFactory(factory.Out())) || !factory) return {};
  QEXOmbObjectInContext_var fromFactory;
  if (FAILED(factory->CreateObjectInContext(linkable.Get(), fromFactory.Out()))) return {};
  return fromFactory;
}

// What a setter sends where: features of the capture's document, objects of other documents, and
// the legacy index list; whether every item found its place.
struct Placement {
  Objects Features;
  Objects External;
  std::vector<int> Index;
  // The legacy items stored when the write started: only those are matched, so an item given twice
  // that was not stored is appended twice.
  int LegacyStored = 0;
  bool AllPlaced = true;
};
}  // namespace

// Sorts the items given to a setter and writes the lists that changed.
class QEXTPSCaptureContentWriter {
 public:
  static HRESULT Write(QEXTPSCaptureImpl& iCapture, QEXBaseUnknown& iFeature, const ContentLists& iLists,
                       const Objects& iItems, bool iNeedsDocument, const QEXIID* iLegacyItemIID,
                       bool iFeatureListMustStand, std::initializer_list<const QEXBlocDecl*> iBlocs = {});
};

namespace {
// The legacy item the capture holds: its index set back to 1, or appended marked 1. False when the
// item cannot be held as a legacy item.
bool PlaceLegacy(QEXBaseUnknown& iFeature, const Store& iStore, const ContentLists& iLists,
                 QEXBaseUnknown* iItem, const QEXIID& iItemIID, Placement& ioPlacement) {
  captureblocs::Ensure(iFeature, *iLists.LegacyBloc);
  const QEXILinkableObject_var linkable(iItem);
  QEXBaseUnknown_var asItem;
  if (FAILED(iItem->QueryInterface(iItemIID, reinterpret_cast<void**>(asItem.Out()))) || !asItem)
    return false;
  const QEXISpecAttrKey* legacy = iStore.Key(iLists.Legacy);
  if (!legacy) return false;
  for (int position = 1; position <= ioPlacement.LegacyStored; ++position)
    if (QEXComCmp(iStore.Linked(legacy, QEXLinkResolution::LoadedOnly, position).Get(), linkable.Get())) {
      ioPlacement.Index[static_cast<std::size_t>(position - 1)] = 1;
      return true;
    }
  if (FAILED(iStore.Access().AppendLinkedItem(legacy, linkable.Get(), 0, 0))) return false;
  ioPlacement.Index.push_back(1);
  return true;
}
}  // namespace

HRESULT QEXTPSCaptureContentWriter::Write(QEXTPSCaptureImpl& iCapture, QEXBaseUnknown& iFeature,
                                          const ContentLists& iLists, const Objects& iItems,
                                          bool iNeedsDocument, const QEXIID* iLegacyItemIID,
                                          bool iFeatureListMustStand,
                                          std::initializer_list<const QEXBlocDecl*> iBlocs) {
  QEX_var<QEXKEBComponent46> documents;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::Documents, documents.Out())) || !documents) return E_FAIL;
  const QEXBaseUnknown_var document = DocumentOf(*documents, &iFeature);
  if (iNeedsDocument && !document) return E_FAIL;
  const Store store(iFeature);
  if (!store) return E_FAIL;
  // Only a capture whose document is known gets the blocs of its lists.
  for (const QEXBlocDecl* bloc : iBlocs) captureblocs::Ensure(iFeature, *bloc);

  Placement placement;
  if (iLists.Legacy) {
    captureblocs::Ensure(iFeature, *iLists.IndexBloc);
    const QEXISpecAttrKey* legacy = store.Key(iLists.Legacy);
    placement.LegacyStored = legacy ? store.Size(legacy) : 0;
    placement.Index.assign(static_cast<std::size_t>(placement.LegacyStored), 0);
  }
  for (const QEXBaseUnknown_var& item : iItems) {
    if (QEXISpecObject_var feature(item.Get()); feature) {
      const QEXBaseUnknown_var home = document ? DocumentOf(*documents, item.Get()) : QEXBaseUnknown_var();
      (document && QEXComCmp(home.Get(), document.Get()) ? placement.Features : placement.External)
          .Append(item);
    } else if (iLists.Legacy && iLegacyItemIID && QEXILinkableObject_var(item.Get())) {
      placement.AllPlaced &= PlaceLegacy(iFeature, store, iLists, item.Get(), *iLegacyItemIID, placement);
    } else {
      placement.AllPlaced = false;
    }
  }

  HRESULT written = S_OK;
  if (const QEXISpecAttrKey* key =
          iFeatureListMustStand ? store.Valuated(iLists.Features) : store.Key(iLists.Features);
      key && FAILED(QEXTPSCaptureImpl::WriteFeatureList(store.Access(), *key, placement.Features)))
    written = E_FAIL;
  if (FAILED(iCapture.WriteExternalLinkList(iLists.ExternalLinks, &placement.External, false)))
    written = E_FAIL;
  if (iLists.Legacy)
    if (const QEXISpecAttrKey* key = store.Valuated(iLists.Index); key)
      QEXTPSCaptureImpl::WriteIndexList(store.Access(), *key, placement.Index);
  return placement.AllPlaced && SUCCEEDED(written) ? S_OK : E_FAIL;
}

HRESULT QEXTPSCaptureImpl::GetSet(QEXIKEBSet** oSet) {
  if (!oSet || !IsBound()) return E_FAIL;
  *oSet = nullptr;
  QEXISpecObject_var feature(&Target());
  if (!feature) return E_FAIL;
  // The set that aggregates the capture is its father; only a capture without one is looked up by its
  // links.
  if (QEXISpecObject_var father = QEXISpecObject_var::Adopt(feature->GetFather()); father)
    return father->QueryInterface(IID_QEXIKEBSet, reinterpret_cast<void**>(oSet));
  const Store store(Target());
  const auto pointing = store ? store.Access().ListPointingObjects(IID_QEXITPSSet, 0, 0) : nullptr;
  if (!pointing || pointing->Size() == 0 || !(*pointing)[1]) return E_FAIL;
  return (*pointing)[1]->QueryInterface(IID_QEXIKEBSet, reinterpret_cast<void**>(oSet));
}

HRESULT QEXTPSCaptureImpl::GetSet(QEXITPSSet** oSet) {
  if (!oSet || !IsBound()) return E_FAIL;
  *oSet = nullptr;
  QEXIKEBSet_var set;
  if (FAILED(GetSet(set.Out())) || !set) return E_FAIL;
  return set->QueryInterface(IID_QEXITPSSet, reinterpret_cast<void**>(oSet));
}

HRESULT QEXTPSCaptureImpl::IsCurrent(bool* oCurrent) {
  if (!oCurrent || !IsBound()) return E_FAIL;
  const Store store(Target());
  const QEXISpecAttrKey* key = store.Valuated(attr::IsCurrent.Name());
  if (!key) return E_FAIL;
  *oCurrent = store.Access().GetBoolean(key);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::SetCurrent(bool iCurrent) {
  if (!IsBound()) return E_FAIL;
  const Store store(Target());
  if (const QEXISpecAttrKey* key = store.Valuated(attr::IsCurrent.Name()); key)
    store.Access().SetBoolean(key, iCurrent);
  // Only a capture made current is announced; the set's other captures keep their flags.
  if (!iCurrent) return S_OK;
  if (QEXIKEBSet_var set; SUCCEEDED(GetSet(set.Out())) && set)
    if (QEX_var<QEXIKEBCapturesObservable> observable(set); observable)
      observable->FireCurrentCaptureChanged(QEXBaseUnknown_var(&Object()));
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::GetCapturedTPSs(QEXITPSList** ioList) {
  if (!ioList || !IsBound()) return E_FAIL;
  return ReadCapturedContent<QEXITPSComponent>(Target(), kAnnotations, ioList, NewAnnotationList);
}

HRESULT QEXTPSCaptureImpl::SetCapturedTPSs(QEXITPSList* iList) {
  if (!iList || !IsBound()) return E_FAIL;
  return QEXTPSCaptureContentWriter::Write(*this, Target(), kAnnotations, ItemsOf<QEXITPSComponent>(*iList),
                                           true, &IID_QEXITPS, false);
}

HRESULT QEXTPSCaptureImpl::GetCapturedCaptures(QEXITPSCaptureList** ioList) {
  if (!ioList || !IsBound()) return E_FAIL;
  return ReadCapturedContent<QEXITPSCapture>(Target(), kCaptures, ioList, NewCaptureList);
}

HRESULT QEXTPSCaptureImpl::SetCapturedCaptures(QEXITPSCaptureList* iList) {
  if (!iList || !IsBound()) return E_FAIL;
  const Store store(Target());
  if (store.Valuated(kCaptures.Features))
    return QEXTPSCaptureContentWriter::Write(*this, Target(), kCaptures, ItemsOf<QEXITPSCapture>(*iList),
                                             true, nullptr, true);
  return QEXTPSCaptureContentWriter::Write(*this, Target(), kCaptures, ItemsOf<QEXITPSCapture>(*iList), true,
                                           nullptr, true, {&captureblocs::CapturedCaptures});
}

HRESULT QEXTPSCaptureImpl::GetCapturedViews(QEXITPSViewList** ioList) {
  if (!ioList || !IsBound()) return E_FAIL;
  return ReadCapturedContent<QEXITPSView>(Target(), kViews, ioList, NewViewList);
}

HRESULT QEXTPSCaptureImpl::SetCapturedViews(QEXITPSViewList* iList) {
  if (!iList || !IsBound()) return E_FAIL;
  return QEXTPSCaptureContentWriter::Write(*this, Target(), kViews, ItemsOf<QEXITPSView>(*iList), false,
                                           &IID_QEXITPSView, false);
}

HRESULT QEXTPSCaptureImpl::GetCapturedCGs(QEXIUnknownList** ioList) {
  if (!ioList || !IsBound()) return E_FAIL;
  bool created = false;
  if (!EnsureList(ioList, QEXCreateQEXIUnknownList, created)) return E_FAIL;
  const Store store(Target());
  if (!store) return S_OK;
  const auto add = [ioList](QEXBaseUnknown* iObject) {
    if (iObject) (*ioList)->InsertItem((*ioList)->GetCount(), iObject);
  };
  if (const QEXISpecAttrKey* key = store.Valuated(kGeometries.Features); key)
    for (int position = 1; position <= store.Size(key); ++position) add(store.Feature(key, position).Get());
  if (const QEXISpecAttrKey* key = store.Valuated(kGeometries.ExternalLinks); key)
    for (int position = 1; position <= store.Size(key); ++position)
      add(store.Linked(key, QEXLinkResolution::LoadedOnly, position).Get());
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::SetCapturedCGs(QEXIUnknownList* iList) {
  if (!iList || !IsBound()) return E_FAIL;
  const Objects items = ItemsOf<QEXBaseUnknown>(*iList);
  for (const QEXBaseUnknown_var& item : items)
    if (!QEX_var<QEXITPSGeometry>(item.Get())) return E_INVALIDARG;
  return QEXTPSCaptureContentWriter::Write(*this, Target(), kGeometries, items, false, nullptr, true,
                                           {&captureblocs::CGs, &captureblocs::ExtLinkCGs});
}

HRESULT QEXTPSCaptureImpl::GetCapturedPartInstAndBody(QEXIUnknownList** ioList) {
  if (!ioList || !IsBound()) return E_FAIL;
  bool created = false;
  if (!EnsureList(ioList, QEXCreateQEXIUnknownList, created)) return E_FAIL;
  const Store store(Target());
  if (!store) return S_OK;
  // Asked for display, the captured instances are loaded; otherwise only those loaded are given.
  const QEXLinkResolution mode =
      QEXGetEnv(kLoadComponents) ? QEXLinkResolution::Load : QEXLinkResolution::LoadedOnly;
  if (const QEXISpecAttrKey* key = store.Valuated(attr::CapturedPartInstAndBody.Name()); key)
    for (int position = 1; position <= store.Size(key); ++position)
      if (const QEXBaseUnknown_var object = Designated(store.Linked(key, mode, position)); object)
        (*ioList)->InsertItem((*ioList)->GetCount(), object.Get());
  if (const QEXISpecAttrKey* key = store.Valuated(attr::SpecCapturedPartInstAndBody.Name()); key)
    store.AppendFeatures(key, **ioList);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::SetCapturedPartInstAndBody(QEXIUnknownList* iList) {
  if (!iList || !IsBound()) return E_FAIL;
  const Objects items = ItemsOf<QEXBaseUnknown>(*iList);
  for (const QEXBaseUnknown_var& item : items)
    if (!IsInstanceOrBody(item.Get())) return E_INVALIDARG;
  captureblocs::Ensure(Target(), captureblocs::PartBody);
  // Product objects are linked across documents through their designation; any other item is a
  // feature of the part, such as a body.
  Objects features;
  Objects external;
  bool allPlaced = static_cast<int>(iList->GetCount()) == items.Size();
  for (const QEXBaseUnknown_var& item : items) {
    if (QEXIPrdObject_var(item.Get())) {
      const QEXBaseUnknown_var designation = ProductDesignation(item);
      if (designation)
        external.Append(designation);
      else
        allPlaced = false;
    } else if (QEXISpecObject_var feature(item.Get()); feature) {
      features.Append(item);
    } else {
      allPlaced = false;
    }
  }
  const Store store(Target());
  HRESULT written = S_OK;
  if (const QEXISpecAttrKey* key = store.Valuated(attr::SpecCapturedPartInstAndBody.Name()); key)
    if (FAILED(WriteFeatureList(store.Access(), *key, features))) written = E_FAIL;
  if (FAILED(WriteExternalLinkList(attr::CapturedPartInstAndBody.Name(), &external, false))) written = E_FAIL;
  return allPlaced && SUCCEEDED(written) ? S_OK : E_FAIL;
}

HRESULT QEXTPSCaptureImpl::GetCaptured2DLViews(QEXIUnknownList** ioList) {
  if (!ioList || !IsBound()) return E_INVALIDARG;
  bool created = false;
  if (!EnsureList(ioList, QEXCreateQEXIUnknownList, created)) return E_FAIL;
  const Store store(Target());
  if (!store) {
    DropCreated(ioList, created);
    return E_FAIL;
  }
  if (const QEXISpecAttrKey* key = store.Key(attr::Captured2DLViews.Name());
      key && store.Access().HasValue(key))
    store.AppendFeatures(key, **ioList);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::SetCaptured2DLViews(QEXIUnknownList* iList) {
  if (!iList || !IsBound()) return E_INVALIDARG;
  QEX_var<QEXKEBComponent46> documents;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::Documents, documents.Out())) || !documents) return E_FAIL;
  const QEXBaseUnknown_var document = DocumentOf(*documents, &Target());
  if (!document) return E_FAIL;
  const Objects items = ItemsOf<QEXBaseUnknown>(*iList);
  if (items.Size() > 0) captureblocs::Ensure(Target(), captureblocs::Captured2DLViews);
  // Layout views of other documents have no list of their own: they are not captured.
  Objects features;
  bool allPlaced = static_cast<int>(iList->GetCount()) == items.Size();
  for (const QEXBaseUnknown_var& item : items) {
    if (QEXISpecObject_var(item.Get()) && QEXComCmp(DocumentOf(*documents, item.Get()).Get(), document.Get()))
      features.Append(item);
    else
      allPlaced = false;
  }
  const Store store(Target());
  if (const QEXISpecAttrKey* key = store.Valuated(attr::Captured2DLViews.Name()); key)
    if (FAILED(WriteFeatureList(store.Access(), *key, features))) return E_FAIL;
  return allPlaced ? S_OK : E_FAIL;
}

HRESULT QEXTPSCaptureImpl::Reserved56() {
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::Reserved78() {
  return E_NOTIMPL;
}

void QEXTPSCaptureImpl::GetTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSCapture;
}

void QEXTPSCaptureImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSNonSemantic;
}

HRESULT QEXTPSCaptureImpl::WriteFeatureList(QEXISpecAttrAccess& iAccess, const QEXISpecAttrKey& iKey,
                                            const Objects& iFeatures) {
  const int stored = iAccess.GetListSize(&iKey);
  if (stored == iFeatures.Size()) {
    bool differs = false;
    for (int position = 1; position <= stored && !differs; ++position) {
      const auto held = QEXISpecObject_var::Adopt(iAccess.GetSpecObject(&iKey, position));
      const QEXBaseUnknown_var& given = iFeatures[position];
      differs = !held || (given && !QEXComCmp(given.Get(), held.Get()));
    }
    if (!differs) return S_OK;
  }
  if (FAILED(iAccess.UnsetAttribute(&iKey))) return E_FAIL;
  HRESULT result = S_OK;
  for (int position = 1; position <= iFeatures.Size(); ++position)
    if (FAILED(iAccess.SetListItem(&iKey, iFeatures[position].Get(), position))) result = E_FAIL;
  return result;
}

HRESULT QEXTPSCaptureImpl::WriteExternalLinkList(const char* iName, const Objects* iObjects,
                                                 bool iClearWhenEmpty) {
  if (!iObjects) return E_INVALIDARG;
  const Store store(Target());
  const QEXISpecAttrKey* key = store.Valuated(iName);
  if (!key) return S_OK;
  QEXISpecAttrAccess& access = store.Access();
  const int stored = store.Size(key);
  if (stored == iObjects->Size()) {
    bool differs = false;
    for (int position = 1; position <= stored && !differs; ++position) {
      const QEXBaseUnknown_var held = store.Linked(key, QEXLinkResolution::Load, position);
      const QEXBaseUnknown_var& given = (*iObjects)[position];
      differs = !held || (given && !QEXComCmp(given.Get(), held.Get()));
    }
    if (!differs) return S_OK;
  }

  // The new value is built whole before the stored list is touched: an object that cannot be
  // designated is left out and fails the write, the others are written.
  QEXFmAttributeValue value;
  bool allLinked = true;
  for (const QEXBaseUnknown_var& object : *iObjects) {
    if (!object) continue;
    if (const QEXOmbObjectInContext_var designation = ObjectInContext(object); designation) {
      QEXFmAttributeValue item;
      item.SetExternalObject(designation.Get());
      value.Append(item);
    } else {
      allLinked = false;
    }
  }
  // The facade writes the whole list or nothing: a failed write keeps what the capture held, also the
  // links that no longer resolve.
  QEXFmFeatureFacade facade(QEXFmCredentials(), &access);
  if (SUCCEEDED(facade.SetValue(QEXFmAttributeName(iName), value))) return allLinked ? S_OK : E_FAIL;
  if (iObjects->Size() == 0 && iClearWhenEmpty) {
    for (int position = store.Size(key); position >= 1; --position) access.RemoveListItem(key, position);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QEXTPSCaptureImpl::WriteIndexList(QEXISpecAttrAccess& iAccess, const QEXISpecAttrKey& iKey,
                                          const std::vector<int>& iIndices) {
  std::vector<int> stored;
  for (int position = 1; position <= iAccess.GetListSize(&iKey); ++position)
    stored.push_back(iAccess.GetInteger(&iKey, position));
  if (stored == iIndices) return S_OK;
  if (FAILED(iAccess.UnsetAttribute(&iKey))) return E_FAIL;
  HRESULT result = S_OK;
  for (std::size_t position = 0; position < iIndices.size(); ++position)
    if (FAILED(iAccess.SetInteger(&iKey, iIndices[position], static_cast<int>(position) + 1)))
      result = E_FAIL;
  return result;
}

HRESULT QEXTPSCaptureImpl::GetListAttribute(const char* iName, QEXIUnknownList** ioList, unsigned* oSize,
                                            unsigned* oRead) {
  if (!ioList || !oSize || !oRead || !IsBound()) return E_INVALIDARG;
  *oRead = 0;
  *oSize = 0;
  bool created = false;
  if (!EnsureList(ioList, QEXCreateQEXIUnknownList, created)) return E_FAIL;
  const Store store(Target());
  if (!store) {
    DropCreated(ioList, created);
    return E_FAIL;
  }
  const QEXISpecAttrKey* key = store.Valuated(iName);
  if (!key) return S_OK;
  *oSize = static_cast<unsigned>(store.Size(key));
  // Placed from the list's start, ahead of what the caller's list held.
  for (int position = 1; position <= store.Size(key); ++position)
    if (QEXBaseUnknown_var object = store.Linked(key, QEXLinkResolution::Load, position); object)
      if (SUCCEEDED((*ioList)->InsertItem(*oRead, object.Get()))) ++*oRead;
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::SetListAttribute(const char* iName, QEXIUnknownList* iList) {
  if (!iList || !IsBound()) return S_FALSE;
  const Store store(Target());
  if (!store) return E_FAIL;
  if (!store.Valuated(iName)) return S_OK;
  Objects linkable;
  for (const QEXBaseUnknown_var& item : ItemsOf<QEXBaseUnknown>(*iList))
    if (QEXILinkableObject_var object(item.Get()); object) linkable.Append(QEXBaseUnknown_var(object.Get()));
  return SUCCEEDED(WriteExternalLinkList(iName, &linkable, true)) ? S_OK : E_FAIL;
}

// The stored list attributes by name: one body for the getters, one for the setters.
#define QEX_CAPTURE_LIST_ATTRIBUTE(Getter, Setter, Name)                                          \
  HRESULT QEXTPSCaptureImpl::Getter(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) { \
    return GetListAttribute(Name, ioList, oSize, oRead);                                          \
  }                                                                                               \
  HRESULT QEXTPSCaptureImpl::Setter(QEXIUnknownList* iList) {                                     \
    return SetListAttribute(Name, iList);                                                         \
  }
QEX_CAPTURE_LIST_ATTRIBUTE(GetExtLinkCapturedCaptures, SetExtLinkCapturedCaptures,
                           attr::ExtLinkCapturedCaptures.Name())
QEX_CAPTURE_LIST_ATTRIBUTE(GetExtLinkCapturedTPSs, SetExtLinkCapturedTPSs, attr::ExtLinkCapturedTPSs.Name())
QEX_CAPTURE_LIST_ATTRIBUTE(GetCapturedPartInstAndBodyList, SetCapturedPartInstAndBodyList,
                           attr::CapturedPartInstAndBody.Name())
QEX_CAPTURE_LIST_ATTRIBUTE(GetCapturedZgTPSs, SetCapturedZgTPSs, attr::CapturedZgTPSs.Name())
QEX_CAPTURE_LIST_ATTRIBUTE(GetCapturedZgViews, SetCapturedZgViews, attr::CapturedZgViews.Name())
QEX_CAPTURE_LIST_ATTRIBUTE(GetExtLinkCapturedViews, SetExtLinkCapturedViews,
                           attr::ExtLinkCapturedViews.Name())
QEX_CAPTURE_LIST_ATTRIBUTE(GetExtLinkCapturedCGs, SetExtLinkCapturedCGs, attr::ExtLinkCapturedCGs.Name())
#undef QEX_CAPTURE_LIST_ATTRIBUTE

bool QEXTPSCaptureEarlyEmulator::OnRemove(QEXISpecObject* iFeature, bool iClosing) {
  if (!iFeature) return true;
  const QEXIKEBCapture_var capture(iFeature);
  if (QEXIKEBSet_var set; capture && SUCCEEDED(capture->GetSet(set.Out())) && set)
    if (QEX_var<QEXIKEBCapturesObservable> observable(set); observable)
      observable->FireCaptureRemoved(QEXBaseUnknown_var(iFeature));
  if (iClosing) return true;
  if (QEX_var<QEXIKEBFireDeathFromCapture> death(iFeature); death && capture)
    death->FireCaptureDeath(capture.Get());
  // Whatever answers for the capture, its display is dropped and the viewer redrawn.
  if (QEX_var<QEXITPSVisuUpdate> visu(iFeature); visu) visu->RedrawAll();
  return true;
}
