/*
 * Makes documents, finds the document behind an object and takes documents apart again. The map in
 * Holders links containers to their open document: Create, Hold and CompoundContainer enter them,
 * Close takes them out, and QEXDocument::Of reads it. A feature is traced through its owning
 * container. The free functions on documents accept the document itself, not an object it holds,
 * and pass the work to its methods.
 */
#include "QEXDocument.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "QEXAnswers.h"
#include "QEXPart.h"
#include "QEXProduct.h"
#include "QEXShapeFeatures.h"
#include "documents/QEXApplicativeContainer.h"
#include "features/QEXFeature.h"
#include "features/QEXIContainer.h"
#include "geometry/QEXTolerance.h"
#include "runtime/QEXError.h"

namespace {
// The interface name under which a part document gives its part container as a root container.
constexpr std::string_view kPartContainerInterface = "QEXIPrtContainer";

// The open documents by the containers they hold (feature and geometry containers alike).
std::unordered_map<const QEXObject*, QEXDocument*>& Holders() {
  // Both sides are plain pointers that keep nothing alive, so an entry must be erased before its
  // container or document goes.
  static std::unordered_map<const QEXObject*, QEXDocument*> holders;
  return holders;
}

QEXDocument* HolderOf(const QEXBaseUnknown* iContainer) {
  if (!iContainer || !iContainer->GetImpl()) return nullptr;
  // The key is the implementation object, because one object can be reached through several
  // interface pointers.
  const auto found = Holders().find(iContainer->GetImpl());
  return found == Holders().end() ? nullptr : found->second;
}

const QEXLateType& TypeOf(QEXDocument::Kind iKind) {
  static const std::string_view kSuperTypes[] = {kQEXDocumentLateType};
  return QEXLateType::Declare(
      iKind == QEXDocument::Kind::Part ? kQEXPartDocumentLateType : kQEXProductDocumentLateType, kSuperTypes);
}

}  // namespace

QEXDocument::QEXDocument(Kind iKind) : QEXObjectWith(TypeOf(iKind)), _kind(iKind) {}

QEXDocument::~QEXDocument() {
  Close();
}

QEXRef<QEXDocument> QEXDocument::Create(Kind iKind) {
  QEXRef<QEXDocument> document = QEXRef<QEXDocument>::Adopt(new QEXDocument(iKind));
  document->_geometry = QEXGeoFactory_var::Adopt(QEXCreateCGMContainer(QEXGetDefaultTolerance().Resolution));
  if (document->_geometry.IsNull()) {
    document->Close();
    throw QEXError("the document's geometry container cannot be made");
  }
  Holders()[document->_geometry->GetImpl()] = document.Get();
  // A product document gets no container here, so the list may be empty. Code that takes its front
  // must check the kind first.
  if (iKind == Kind::Product) {
    document->_product = QEXProduct::CreateRoot(*document);
    return document;
  }

  QEXDeclarePartFeatureTypes();
  // Held before anything else, so that the part container is at the front, where PartContainer,
  // GetRootContainer and TakesPartInTransactions look for it.
  document->Hold(QEXCreateFeatureContainer(kQEXPartContainerClass));
  const HRESULT created =
      document->PartContainer().CreateFeature(kQEXPartLateType.data(), "Part", document->_partFeature.Out());
  document->_part = QEXPart::Of(document->_partFeature.Get());
  if (FAILED(created) || !document->_part) {
    document->Close();
    // When the feature was made but has no part behind it, created holds a success code, so E_FAIL
    // goes into the error instead.
    throw QEXError("the part feature cannot be made", FAILED(created) ? created : E_FAIL);
  }
  document->_part->SetGeometry(document->_geometry.Get());
  return document;
}

QEXDocument* QEXDocument::Of(QEXBaseUnknown* iObject) {
  if (!iObject || !iObject->GetImpl()) return nullptr;
  // The document itself comes first, and a closed one ends the search with null. Containers are
  // then looked up directly, and features last, through their container.
  if (auto* document = dynamic_cast<QEXDocument*>(iObject->GetImpl()))
    return document->_closed ? nullptr : document;
  if (QEXDocument* holder = HolderOf(iObject)) return holder;
  const QEX_var<QEXISpecObject> feature(iObject);
  if (feature.IsNull()) return nullptr;
  const QEXIContainer_var container = QEXIContainer_var::Adopt(feature->GetOwningContainer());
  return HolderOf(container.Get());
}

void QEXDocument::Hold(QEXRef<QEXFeatureContainer> iContainer) {
  // The key is taken before the move on the next line empties iContainer.
  Holders()[iContainer.Get()] = this;
  _containers.push_back(std::move(iContainer));
}

QEXFeatureContainer& QEXDocument::PartContainer() const {
  if (_kind != Kind::Part || _closed) throw QEXError("the document is no open part document");
  return *_containers.front();
}

const QEXISpecObject_var& QEXDocument::PartFeature() const {
  if (_kind != Kind::Part) throw QEXError("the document is no part document");
  return _partFeature;
}

QEXPart& QEXDocument::Part() const {
  if (_kind != Kind::Part || _closed) throw QEXError("the document is no open part document");
  return *_part;
}

QEXFeatureContainer* QEXDocument::FindContainer(std::string_view iClassName) const {
  const auto found = std::find_if(
      _containers.begin(), _containers.end(),
      [&](const QEXRef<QEXFeatureContainer>& iContainer) { return iContainer->ClassName() == iClassName; });
  return found == _containers.end() ? nullptr : found->Get();
}

QEXFeatureContainer* QEXDocument::CreateApplicative(std::string_view iClassName) {
  // A document holds one container of a class name at most; a second request gives null, not the
  // existing one.
  if (_closed || iClassName.empty() || FindContainer(iClassName)) return nullptr;
  Hold(QEXCreateFeatureContainer(iClassName));
  return _containers.back().Get();
}

QEXObject* QEXDocument::CompoundContainer() {
  if (_closed) return nullptr;
  if (!_compound) {
    _compound = QEXRef<QEXObject>::Adopt(new QEXObject(QEXLateType::Declare(kQEXCompoundContainerLateType)));
    // The entry lets QEXDocument::Of lead from this object back to the document, which its
    // GetContainer depends on.
    Holders()[_compound.Get()] = this;
  }
  return _compound.Get();
}

QEXProduct* QEXDocument::RootProduct() const {
  return _kind == Kind::Product && !_closed ? _product.Get() : nullptr;
}

QEXProduct* QEXDocument::ReferenceProduct() {
  if (_kind != Kind::Part || _closed) return nullptr;
  if (!_product) _product = QEXProduct::CreateReference(*this);
  return _product.Get();
}

void QEXDocument::Close() {
  if (_closed) return;
  // Set before anything is taken down, so that calls arriving meanwhile find the document closed
  // and a nested Close returns at once.
  _closed = true;
  if (_product) std::exchange(_product, {})->Close();
  // The plain pointer is cleared before the feature is released, since the part lives only as long
  // as its feature.
  _part = nullptr;
  _partFeature = QEXISpecObject_var();
  // Applicative containers first: what they hold stands on the part's features.
  std::vector<QEXRef<QEXFeatureContainer>> containers = std::exchange(_containers, {});
  // The containers close together: links between them are lost without edits.
  std::vector<QEXRef<QEXFeature>> closed;
  std::size_t features = 0;
  for (const QEXRef<QEXFeatureContainer>& container : containers) {
    // All containers are marked before the first one closes, so each already knows that the others
    // are going too.
    container->MarkClosing(this);
    // Containers of 300 and 200 features make the list reserve 500 places.
    features += container->FeatureCount();
  }
  // Made once: a list grown as the containers close would take larger and larger pieces of a heap full
  // of what they have just freed.
  closed.reserve(features);
  // Backwards, because the part container is at the front and must close last.
  for (auto container = containers.rbegin(); container != containers.rend(); ++container) {
    // Erased before it closes, so that QEXDocument::Of no longer leads from it, or from its
    // features, to this document.
    Holders().erase(container->Get());
    (*container)->Close(&closed);
  }
  // Then the features of every container go together, in the order they lie in memory: the heap is
  // walked once, each piece freed beside the last, not once a container over every position of the
  // model, each freeing then joining pieces that were freed long before and lie in no cache.
  std::ranges::sort(closed, std::ranges::less{}, &QEXRef<QEXFeature>::Get);
  // The references taken over from the containers are dropped here, while the geometry container
  // is still open.
  closed.clear();
  if (!_geometry.IsNull()) {
    // The entry goes first, while _geometry still gives the key.
    Holders().erase(_geometry->GetImpl());
    QEXCloseCGMContainer(_geometry.Get());
  }
  _geometry = QEXGeoFactory_var();
  if (_compound) {
    Holders().erase(_compound.Get());
    // The member is emptied first, and the temporary keeps the object alive until ReleaseCaches
    // has returned.
    std::exchange(_compound, {})->ReleaseCaches();
  }
  MarkRemoved();
}

void QEXDocument::Init(bool) {}

void QEXDocument::AddToTransactions(const QEXFeatureContainer& iContainer) {
  // A container is listed once, and the part container not at all, since it counts as taking part
  // already. The addresses are only compared, never followed.
  if (!TakesPartInTransactions(iContainer)) _transactionContainers.push_back(&iContainer);
}

bool QEXDocument::TakesPartInTransactions(const QEXFeatureContainer& iContainer) const {
  // The part container is the document's from its making.
  if (_kind == Kind::Part && !_containers.empty() && _containers.front().Get() == &iContainer) return true;
  return std::find(_transactionContainers.begin(), _transactionContainers.end(), &iContainer) !=
         _transactionContainers.end();
}

QEXBaseUnknown* QEXDocument::GetRootContainer(const char* iInterfaceName) {
  // The null test must come first: the comparison with kPartContainerInterface is by text and
  // would read through the pointer.
  if (!iInterfaceName || _closed || _kind != Kind::Part || iInterfaceName != kPartContainerInterface)
    return nullptr;
  return static_cast<QEXObject*>(_containers.front().Get());
}

HRESULT QEXDocument::GetApplicativeContainer(const QEXUnicodeString& iName, const QEXIID& iIID,
                                             void** oContainer) {
  if (!oContainer) return E_INVALIDARG;
  *oContainer = nullptr;
  if (_closed) return E_FAIL;
  QEXFeatureContainer* container = FindContainer(iName.ConvertToChar());
  return container ? QEXAnswerAs(static_cast<QEXObject*>(container), iIID, oContainer) : E_FAIL;
}

HRESULT QEXDocument::GetProducts(QEXListValQEXBaseUnknown_var& ioProducts) {
  // For a part document this call may make the reference product, if nobody has asked for it
  // before.
  QEXProduct* product = _kind == Kind::Part ? ReferenceProduct() : RootProduct();
  if (!product) return E_FAIL;
  ioProducts.Append(QEXBaseUnknown_var(static_cast<QEXObject*>(product)));
  return S_OK;
}

HRESULT QEXDocument::GetResultContainer(QEXBaseUnknown** oContainer) {
  if (!oContainer) return E_INVALIDARG;
  *oContainer = nullptr;
  if (_closed || _geometry.IsNull()) return E_FAIL;
  *oContainer = QEXBaseUnknown_var(_geometry).Detach();
  return *oContainer ? S_OK : E_FAIL;
}

void* QEXDocument::QueryNative(const QEXIID& iIID) {
  // Only a part document is the representation of a reference product.
  const bool representation =
      iIID == IID_QEXIPLMNavRepReference || iIID == IID_QEXIPsiRepRefApplicativeDataAccess;
  if (representation && _kind != Kind::Part) return nullptr;
  return QEXObjectWith::QueryNative(iIID);
}

namespace {
// The document that the object is itself, not one that holds it; null for anything else.
QEXDocument* DocumentItself(QEXBaseUnknown* iObject) {
  QEXDocument* document = QEXDocument::Of(iObject);
  // Of also answers for containers and features, so the identity test is needed: a container
  // passed in finds its document but is not that document, and gives null.
  return document && QEXComCmp(static_cast<QEXObject*>(document), iObject) ? document : nullptr;
}
}  // namespace

HRESULT QEXGetApplicativeContainer(void** oContainer, QEXBaseUnknown* iDocument, const QEXIID& iIID,
                                   const QEXUnicodeString& iIdentifier) {
  if (!oContainer || !iDocument) return E_INVALIDARG;
  *oContainer = nullptr;
  QEXDocument* document = DocumentItself(iDocument);
  if (!document) return E_FAIL;
  const std::string kind = iIdentifier.ConvertToChar();
  QEXFeatureContainer* container = document->FindContainer(kind);
  // Only the drafting container is made on demand; any other kind must exist already. A later call
  // finds the one made here.
  if (!container && kind == kQEXDraftingContainerKind) container = document->CreateApplicative(kind);
  return container ? QEXAnswerAs(static_cast<QEXObject*>(container), iIID, oContainer) : E_FAIL;
}

QEXBaseUnknown* QEXGetCompoundContainer(QEXBaseUnknown* iDocument) {
  QEXDocument* document = DocumentItself(iDocument);
  QEXObject* compound = document ? document->CompoundContainer() : nullptr;
  if (!compound) return nullptr;
  // CompoundContainer lends its pointer, so the caller's reference is added here.
  compound->AddRef();
  return compound;
}

HRESULT QEXCreateApplicativeContainer(void** oContainer, QEXBaseUnknown* iDocument,
                                      const QEXUnicodeString& iIdentifier, const QEXIID& iIID,
                                      const char* iContainerType, const QEXUnicodeString&) {
  constexpr std::string_view kFeatureContainerType = "QEXFeatCont";
  if (!oContainer || !iDocument || iIdentifier.IsEmpty() || !iContainerType ||
      iContainerType != kFeatureContainerType)
    return E_INVALIDARG;
  *oContainer = nullptr;
  QEXDocument* document = DocumentItself(iDocument);
  if (!document) return E_FAIL;
  // Null also when the document already holds a container of this name, so creating it twice gives
  // E_FAIL the second time.
  QEXFeatureContainer* container = document->CreateApplicative(iIdentifier.ConvertToChar());
  return container ? QEXAnswerAs(static_cast<QEXObject*>(container), iIID, oContainer) : E_FAIL;
}

HRESULT QEXAddTransactionsOnNewContainers(QEXBaseUnknown* iDocument, QEXBaseUnknown* iContainer) {
  if (!iDocument || !iContainer) return E_INVALIDARG;
  QEXDocument* document = DocumentItself(iDocument);
  QEXFeatureContainer* container = QEXFeatureContainer::From(iContainer);
  // The container must belong to this same document; one held by another document is refused.
  if (!document || !container || QEXDocument::Of(iContainer) != document) return E_FAIL;
  document->AddToTransactions(*container);
  return S_OK;
}

QEXPathElement* QEXBuildPathBelow(QEXPathElement* iFatherPath, std::span<QEXBaseUnknown* const> iOwnPath) {
  // The father path is cloned, so the caller's own path stays as it was.
  QEXPathElement* path = iFatherPath ? iFatherPath->Clone() : QEXCreatePathElement();
  if (!path) return nullptr;
  QEXBaseUnknown* fatherLeaf = iFatherPath ? iFatherPath->GetElement(iFatherPath->GetSize()) : nullptr;
  // Searched from the leaf upwards, so the lowest match counts.
  const auto onOwnPath = std::find_if(iOwnPath.rbegin(), iOwnPath.rend(), [&](QEXBaseUnknown* iElement) {
    return QEXComCmp(iElement, fatherLeaf);
  });
  // The base of a reverse iterator is the place just after the element found, so the father's leaf
  // is not added twice. With an own path A, B, C and a father leaf B, only C is added; with no
  // match the base is the beginning, and A, B and C are all added.
  for (auto element = onOwnPath.base(); element != iOwnPath.end(); ++element) path->AddChildElement(*element);
  return path;
}
