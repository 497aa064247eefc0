#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/QEXIBuildPath.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXIMovable.h"
#include "documents/QEXIPLMNavOccurrence.h"
#include "documents/QEXIPLMRepInstances.h"
#include "documents/QEXIPrdInstance.h"
#include "documents/QEXIPrdLinkableObjectMediator.h"
#include "documents/QEXIPrdObject.h"
#include "documents/QEXIPrdReferenceServices.h"
#include "documents/QEXIProduct.h"
#include "features/QEXIOsmExtendable.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXObject.h"
#include "runtime/QEXRef.h"

class QEXDocument;
class QEXFeature;
class QEXProductInstance;

// The late type of products and instances.
inline constexpr std::string_view kQEXProductLateType = "ASMPRODUCT";

// A reference product: the root product of a product document, which holds instances, or the reference
// product of a part, which holds none and shows the part document. It lives in its document, which
// closes it; a closed product answers nothing but its identity. Features of its document's containers
// extend it (QEXIOsmExtendable).
class QEX_HOST_API QEXProduct final
    : public QEXObjectWith<QEXIProduct, QEXIPrdObject, QEXIPrdReferenceServices, QEXIPLMRepInstances,
                           QEXIBuildPath, QEXILinkableObject, QEXIOsmExtendable> {
 public:
  // The root product of a product document, and the reference product of a part document.
  static QEXRef<QEXProduct> CreateRoot(QEXDocument& iDocument);
  static QEXRef<QEXProduct> CreateReference(QEXDocument& iPartDocument);
  // The product behind an interface pointer; null for anything else or a closed product.
  static QEXProduct* From(QEXBaseUnknown* iObject);

  // A new instance of the part document, placed; null for a part's reference product, a closed product
  // or part, or a placement that is no rigid motion.
  QEXProductInstance* AddInstance(std::string iName, QEXDocument& iPart,
                                  const QEXMathTransformation& iPlacement);
  const std::vector<QEXRef<QEXProductInstance>>& Instances() const { return _instances; }
  // The port of that name by which the product publishes an element (QEXIPLMPort), made on first demand,
  // borrowed: it lives until the product closes. Null for an empty name or a closed product.
  QEXBaseUnknown* Port(std::string_view iName);

  // The part document a part's reference product shows; null for a root product or once closed.
  QEXDocument* Representation() const { return _representation; }

  // Closes its instances, then itself.
  void Close();

  // QEXIProduct
  int GetChildrenCount() override { return static_cast<int>(_instances.size()); }
  HRESULT ListChildren(const QEXIID& iIID, QEXListValQEXBaseUnknown_var& ioChildren) override;
  bool IsEqual(QEXBaseUnknown* iOther) override;
  // QEXIPrdObject
  HRESULT GetReferenceProduct(const QEXIID& iIID, void** oReference) override;
  HRESULT GetRelatedObject(const QEXIID& iIID, void** oObject) override;
  // QEXIPrdReferenceServices, QEXIPLMRepInstances
  HRESULT GetRepReferences(QEXListValQEXBaseUnknown_var& ioReferences) override;
  HRESULT ListRepInstances(QEXListValQEXBaseUnknown_var& ioInstances) override;
  // QEXIBuildPath
  HRESULT BuildPath(QEXPathElement* iFatherPath, QEXPathElement** oPath) override;
  // QEXILinkableObject
  QEXBaseUnknown* GetDocument() override;
  // QEXIOsmExtendable
  HRESULT AddExtension(const char* iIdentifier) override;
  HRESULT QueryExtension(const char* iIdentifier, const QEXIID& iIID, void** oExtension) override;

 private:
  struct Extension {
    std::string Identifier;
    QEXRef<QEXFeature> Feature;  // owned by its container; removed, it no longer extends the product
  };
  QEXProduct(QEXDocument& iDocument, QEXDocument* iRepresentation);
  QEXFeature* FindExtension(std::string_view iIdentifier) const;
  ~QEXProduct() override;

  QEXDocument* _document;        // the document that holds the product and closes it
  QEXDocument* _representation;  // the same document, for a part's reference product
  std::vector<QEXRef<QEXProductInstance>> _instances;
  std::vector<QEXRef<QEXObject>> _ports;
  QEXRef<QEXObject> _representationInstance;  // a part's reference product's, placing its part document
  std::vector<Extension> _extensions;
};

// An instance of a part in a root product, with its placement. It holds its part document, so that a
// part closed before the product leaves an instance that answers failures rather than a dangling one.
// In this host an instance is also its own occurrence under the root product.
class QEX_HOST_API QEXProductInstance final
    : public QEXObjectWith<QEXIProduct, QEXIPrdObject, QEXIPrdReferenceServices, QEXIPLMRepInstances,
                           QEXIPrdInstance, QEXIMovable, QEXIPLMNavOccurrence, QEXIBuildPath,
                           QEXILinkableObject, QEXIPrdLinkableObjectMediator> {
 public:
  QEXProductInstance(std::string iName, QEXProduct& iFather, QEXDocument& iPart,
                     const QEXMathTransformation& iPlacement);
  // The instance behind an interface pointer; null for anything else or a closed instance.
  static QEXProductInstance* From(QEXBaseUnknown* iObject);
  // Whether a transformation is a rotation and a translation.
  static bool IsRigid(const QEXMathTransformation& iMotion);

  const std::string& Name() const { return _name; }
  const QEXMathTransformation& Placement() const { return _placement; }
  // The part document the instance shows; null when it is closed.
  QEXDocument* Part() const;
  // The reference product of its part; null when the instance or the part is closed.
  QEXProduct* Reference() const;

  // Leaves the product: drops the part and the father, and answers nothing but its identity.
  void Close();

  // QEXIProduct: those of its reference, which, being a part's, holds none.
  int GetChildrenCount() override { return 0; }
  HRESULT ListChildren(const QEXIID& iIID, QEXListValQEXBaseUnknown_var& ioChildren) override;
  bool IsEqual(QEXBaseUnknown* iOther) override;
  // QEXIPrdObject
  HRESULT GetReferenceProduct(const QEXIID& iIID, void** oReference) override;
  HRESULT GetRelatedObject(const QEXIID& iIID, void** oObject) override;
  // QEXIPrdReferenceServices, QEXIPLMRepInstances: those of its reference.
  HRESULT GetRepReferences(QEXListValQEXBaseUnknown_var& ioReferences) override;
  HRESULT ListRepInstances(QEXListValQEXBaseUnknown_var& ioInstances) override;
  // QEXIPrdInstance
  HRESULT GetFatherProduct(QEXIProduct** oFather) override;
  // QEXIMovable
  HRESULT GetPosition(QEXMathTransformation& oPosition) override;
  HRESULT SetPosition(const QEXMathTransformation& iPosition) override;
  HRESULT GetAbsolutePosition(QEXMathTransformation& oPosition) override;
  // QEXIPLMNavOccurrence
  HRESULT GetFatherOccurrence(QEXIPLMNavOccurrence** oFather) override;
  // QEXIBuildPath
  HRESULT BuildPath(QEXPathElement* iFatherPath, QEXPathElement** oPath) override;
  // QEXILinkableObject
  QEXBaseUnknown* GetDocument() override;
  // QEXIPrdLinkableObjectMediator: links designate an instance by itself, and else by its reference.
  HRESULT GetTarget(QEXBaseUnknown** oTarget) override;
  HRESULT GetAlternateTarget(QEXBaseUnknown** oTarget) override;
  HRESULT GetLinkableObject(QEXILinkableObject** oObject) override;

 private:
  ~QEXProductInstance() override = default;

  std::string _name;
  QEXProduct* _father;  // the product that holds the instance; null once it is closed
  QEXRef<QEXDocument> _part;
  QEXMathTransformation _placement;
};
