#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "documents/QEXIContainerOfDocument.h"
#include "documents/QEXIDocRoots.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXIPLMNavRepReference.h"
#include "documents/QEXIPrdDocumentToProducts.h"
#include "documents/QEXIPsiRepRefApplicativeDataAccess.h"
#include "documents/QEXIPsiRepRefRetrieveMode.h"
#include "documents/QEXInit.h"
#include "documents/QEXPathElement.h"
#include "features/QEXFeatureContainer.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXGeoFactory.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXObject.h"
#include "runtime/QEXRef.h"

class QEXPart;
class QEXProduct;

// The late types of documents: every document is of kind "QEXDocument", and of its own kind: "QEXPart"
// for a part document (its part feature is a "MechanicalPart"), "QEXProduct" for a product document
// (its products are "ASMPRODUCT").
inline constexpr std::string_view kQEXDocumentLateType = "QEXDocument";
inline constexpr std::string_view kQEXPartDocumentLateType = "QEXPart";
inline constexpr std::string_view kQEXProductDocumentLateType = "QEXProduct";
// The late type of a document's compound container.
inline constexpr std::string_view kQEXCompoundContainerLateType = "QEXCompoundContainer";
// The kind of a part document's part container.
inline constexpr std::string_view kQEXPartContainerClass = "QEXPrtCont";

// A document as a runtime object: what QEXILinkableObject::GetDocument answers for its features,
// containers and products. It holds its containers and geometry container until it closes; closing
// closes them, caches first, and marks the document removed, so that whoever still holds it (a product
// instance of a part, a path) sees it gone. Documents are in memory only; nothing is saved.
//
// A part document answers QEXIPLMNavRepReference and QEXIPsiRepRefApplicativeDataAccess: it is what
// its part's reference product shows.
class QEX_HOST_API QEXDocument final
    : public QEXObjectWith<QEXInit, QEXIPLMNavRepReference, QEXIPsiRepRefApplicativeDataAccess, QEXIDocRoots,
                           QEXIPrdDocumentToProducts, QEXIContainerOfDocument, QEXILinkableObject> {
 public:
  enum class Kind { Part, Product };

  // A new document with its geometry container; a part document also with its part container and its
  // part feature. Raises QEXError when they cannot be made.
  static QEXRef<QEXDocument> Create(Kind iKind);
  // The open document behind a pointer to it, or the document that holds the container, geometry
  // container or feature; null for anything else or a closed document.
  static QEXDocument* Of(QEXBaseUnknown* iObject);

  Kind GetKind() const { return _kind; }
  bool IsClosed() const { return _closed; }
  // Whether the annotations of a part document must be stored under a specialised PLM type, which its
  // PLM object then tells (QEXIKEBSpecializationRequired). False at first; the application decides.
  bool IsSpecializationRequired() const { return _specializationRequired; }
  void SetSpecializationRequired(bool iRequired) { _specializationRequired = iRequired; }
  // Whether the document's data came in through a gateway from another system (QEXOmbIsWkINGwData).
  // False at first; the application that imports it says so.
  bool IsGatewayData() const { return _gatewayData; }
  void SetGatewayData(bool iGateway) { _gatewayData = iGateway; }
  // How the document, as a representation, is loaded (a QEXPsiRepRefRetrieveMode): with its model at
  // first; the application decides.
  int GetRetrieveMode() const { return _retrieveMode; }
  void SetRetrieveMode(int iMode) { _retrieveMode = iMode; }
  // A part document's part container, part feature (empty once closed) and part; raise QEXError for a
  // product document, and the container and the part for a closed one.
  QEXFeatureContainer& PartContainer() const;
  const QEXISpecObject_var& PartFeature() const;
  QEXPart& Part() const;
  // The geometry container of the document's solids and images; null once closed.
  QEXGeoFactory* Geometry() const { return _geometry.Get(); }

  // A product document's root product; a part document's reference product (see QEXProduct), made on
  // first demand. Null for the other kind of document or a closed one.
  QEXProduct* RootProduct() const;
  QEXProduct* ReferenceProduct();

  // The container of that kind ("QEXPrtCont", "QEXTTRSCont" ...); null for none.
  QEXFeatureContainer* FindContainer(std::string_view iClassName) const;
  // Every container the document holds, the part container first; empty once closed.
  std::span<const QEXRef<QEXFeatureContainer>> Containers() const { return _containers; }
  // The object that stands for all of the document's containers, of late type "QEXCompoundContainer",
  // made on first demand; the document is what QEXDocument::Of answers for it. Null once closed.
  QEXObject* CompoundContainer();
  // A new applicative container of that kind; null when the document holds one already or is closed.
  QEXFeatureContainer* CreateApplicative(std::string_view iClassName);

  // Whether the document's transactions (undo, redo) take in the container: its part container always,
  // an applicative container once it was added (QEXAddTransactionsOnNewContainers).
  bool TakesPartInTransactions(const QEXFeatureContainer& iContainer) const;
  void AddToTransactions(const QEXFeatureContainer& iContainer);

  // Closes the applicative containers, the part container and the geometry container; twice is once.
  void Close();

  // QEXInit
  void Init(bool iReserved) override;
  QEXBaseUnknown* GetRootContainer(const char* iInterfaceName) override;
  // QEXIPLMNavRepReference, QEXIPsiRepRefApplicativeDataAccess
  HRESULT GetApplicativeContainer(const QEXUnicodeString& iName, const QEXIID& iIID,
                                  void** oContainer) override;
  // QEXIDocRoots, QEXIPrdDocumentToProducts: the one reference product of the document.
  HRESULT GetRootObjects(QEXListValQEXBaseUnknown_var& ioRoots) override { return GetProducts(ioRoots); }
  HRESULT GetProducts(QEXListValQEXBaseUnknown_var& ioProducts) override;
  // QEXIContainerOfDocument
  HRESULT GetResultContainer(QEXBaseUnknown** oContainer) override;
  // QEXILinkableObject: a document lives in itself, so that whoever reaches one as a representation
  // tells its kind the same way.
  QEXBaseUnknown* GetDocument() override { return _closed ? nullptr : static_cast<QEXObject*>(this); }

 protected:
  void* QueryNative(const QEXIID& iIID) override;

 private:
  explicit QEXDocument(Kind iKind);
  ~QEXDocument() override;
  void Hold(QEXRef<QEXFeatureContainer> iContainer);

  Kind _kind;
  bool _closed = false;
  bool _specializationRequired = false;
  std::vector<const QEXFeatureContainer*> _transactionContainers;
  bool _gatewayData = false;
  int _retrieveMode = static_cast<int>(QEXPsiRepRefRetrieveMode::Model);
  QEXGeoFactory_var _geometry;
  std::vector<QEXRef<QEXFeatureContainer>> _containers;  // the part container first, for a part document
  QEXISpecObject_var _partFeature;
  QEXPart* _part = nullptr;     // the part feature's extension, alive as long as the feature
  QEXRef<QEXProduct> _product;  // the root product, or the part's reference product
  QEXRef<QEXObject> _compound;
};

// What QEXIBuildPath answers: a new path of the father path's elements (none for a null father), then
// those of the object's own path (from its root down to the object) that lie below the father path's
// leaf, or all of them when the father path's leaf is not on it.
QEX_HOST_API QEXPathElement* QEXBuildPathBelow(QEXPathElement* iFatherPath,
                                               std::span<QEXBaseUnknown* const> iOwnPath);
