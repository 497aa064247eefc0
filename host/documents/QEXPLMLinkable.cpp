/*
 * Leads from an object in a document to the PLM object that stands for it, and from a PLM
 * component to its applicative containers. The ties near the end attach the extension classes to
 * the late types of part documents, products and part features, some only when a condition
 * function accepts the object. The registered component builds on those ties: GetComponent first
 * asks the object what it answers, and falls back to GetLinkableObject, which goes through the
 * owning document. None of the classes here holds state, so each answer reflects the document as
 * it is at the call.
 */
#include "QEXAnswers.h"
#include "QEXDocument.h"
#include "QEXProduct.h"
#include "QEXShapeFeatures.h"
#include "documents/QEXIKEBSpecializationRequired.h"
#include "documents/QEXIMmiUsePrtPart.h"
#include "documents/QEXIPLMComponent.h"
#include "documents/QEXIPLMLinkable.h"
#include "documents/QEXIPLMNavRepReference.h"
#include "documents/QEXIPrdInstance.h"
#include "documents/QEXIPrdRepInstance.h"
#include "documents/QEXIPsiRepresentationReference.h"
#include "documents/QEXIUIActivate.h"
#include "documents/QEXPLMApplicativeContainerServices.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

// The PLM side of documents: a part document is the representation reference of its part's reference
// product, and the PLM object of everything that lives in it; a product document's objects have its
// root product.

namespace {
// A part document as a PLM representation reference and component.
class QEXRepresentationReference final
    : public QEXExtension<QEXIPsiRepresentationReference, QEXIPLMComponent, QEXIKEBSpecializationRequired> {
 public:
  // The document keeps no list of its own: the call is passed on to its reference product. Without
  // a document or a reference product it gives E_FAIL and leaves the caller's list untouched.
  HRESULT ListRepInstances(QEXListValQEXBaseUnknown_var& ioInstances) override {
    QEXDocument* document = QEXDocument::Of(&Object());
    QEXProduct* reference = document ? document->ReferenceProduct() : nullptr;
    return reference ? reference->ListRepInstances(ioInstances) : E_FAIL;
  }
};

// Condition of the QEXIKEBSpecializationRequired tie below: 1 lets the part document answer that
// interface, 0 withholds it, so the interface's mere presence carries the answer.
int RequiresSpecialization(QEXBaseUnknown* iObject, const QEXIID&) {
  const QEXDocument* document = QEXDocument::Of(iObject);
  return document && document->IsSpecializationRequired() ? 1 : 0;
}

// A reference product as a PLM component, and an instance as what an editor can make UI-active.
class QEXProductPLM final : public QEXExtension<QEXIPLMComponent, QEXIUIActivate> {};

// Reference products and instances share one late type, so the type alone cannot tell them apart;
// this condition and IsInstance do, each guarding one interface of QEXProductPLM.
int IsReferenceProduct(QEXBaseUnknown* iObject, const QEXIID&) {
  return QEXProduct::From(iObject) ? 1 : 0;
}
int IsInstance(QEXBaseUnknown* iObject, const QEXIID&) {
  return QEXProductInstance::From(iObject) ? 1 : 0;
}

// The part feature as the usable part.
class QEXUsablePart final : public QEXExtension<QEXIMmiUsePrtPart> {};

// The product an instance or a representation instance is placed in, with a reference for the caller.
HRESULT PlacingProduct(QEXBaseUnknown* iObject, QEXBaseUnknown** oProduct) {
  // Stays null when the object answers neither interface; if it answered both, the representation
  // instance's father would be the one returned.
  QEXIProduct_var father;
  if (QEXIPrdInstance_var instance(iObject); instance) instance->GetFatherProduct(father.Out());
  if (QEXIPrdRepInstance_var placed(iObject); placed) placed->GetFatherProduct(father.Out());
  return QEXAnswerAs(father.Get(), IID_QEXBaseUnknown, reinterpret_cast<void**>(oProduct));
}

class QEXPLMLinkable final : public QEXObjectWith<QEXIPLMLinkable> {
 public:
  QEXPLMLinkable() : QEXObjectWith(QEXLateType::Declare("QEXPLMLinkable")) {}

  HRESULT GetLinkableObject(QEXILinkableObject* iObject, QEXBaseUnknown** oPLMObject) override {
    if (!iObject || !oPLMObject) return E_INVALIDARG;
    *oPLMObject = nullptr;
    // An object of the product structure is its own PLM object, so this test must come before the
    // lookup by document, which would give the root product instead.
    if (QEXAnswers(iObject, IID_QEXIPrdObject))
      return QEXAnswerAs(iObject, IID_QEXBaseUnknown, reinterpret_cast<void**>(oPLMObject));
    QEXDocument* document = QEXDocument::Of(iObject->GetDocument());
    if (!document) return E_FAIL;
    // Both branches are cast to QEXObject because the conditional operator needs one common type.
    // A feature in a part document thus gives that document, and an object of any other kind of
    // document gives the root product.
    QEXBaseUnknown* plmObject = document->GetKind() == QEXDocument::Kind::Part
                                    ? static_cast<QEXObject*>(document)
                                    : static_cast<QEXObject*>(document->RootProduct());
    return QEXAnswerAs(plmObject, IID_QEXBaseUnknown, reinterpret_cast<void**>(oPLMObject));
  }

  HRESULT GetComponent(QEXBaseUnknown* iObject, QEXBaseUnknown** oComponent) override {
    if (!iObject || !oComponent) return E_INVALIDARG;
    *oComponent = nullptr;
    // Whatever is already a component answers for itself; testing this first keeps a reference
    // product from being taken further.
    if (QEXAnswers(iObject, IID_QEXIPLMComponent))
      return QEXAnswerAs(iObject, IID_QEXBaseUnknown, reinterpret_cast<void**>(oComponent));
    // An instance is represented by the product it is placed in, not by the product it
    // instantiates.
    if (QEXAnswers(iObject, IID_QEXIPrdInstance) || QEXAnswers(iObject, IID_QEXIPrdRepInstance))
      return PlacingProduct(iObject, oComponent);
    // Anything else must be linkable: a feature of a part, for example, ends at its part document.
    // An object that is not linkable gives E_FAIL with a null result.
    QEXILinkableObject_var linkable(iObject);
    QEXBaseUnknown_var plmObject;
    if (!linkable || FAILED(GetLinkableObject(linkable.Get(), plmObject.Out()))) return E_FAIL;
    return QEXAnswerAs(plmObject.Get(), IID_QEXBaseUnknown, reinterpret_cast<void**>(oComponent));
  }

 private:
  ~QEXPLMLinkable() override = default;
};
}  // namespace

QEX_TIE(QEXRepresentationReference, QEXIPsiRepresentationReference, kQEXPartDocumentLateType);
QEX_TIE(QEXRepresentationReference, QEXIPLMComponent, kQEXPartDocumentLateType);
QEX_TIE_IF(QEXRepresentationReference, QEXIKEBSpecializationRequired, kQEXPartDocumentLateType,
           RequiresSpecialization);
QEX_TIE_IF(QEXProductPLM, QEXIPLMComponent, kQEXProductLateType, IsReferenceProduct);
QEX_TIE_IF(QEXProductPLM, QEXIUIActivate, kQEXProductLateType, IsInstance);
QEX_TIE(QEXUsablePart, QEXIMmiUsePrtPart, kQEXPartLateType);

// The initializer registers the factory when the program or library loads; the constant exists
// only for that effect, hence the attribute.
[[maybe_unused]] static const bool kPLMLinkableRegistered = QEXRegisterComponent(
    "QEXPLMLinkable", []() -> QEXBaseUnknown* { return static_cast<QEXObject*>(new QEXPLMLinkable()); });

HRESULT QEXPLMApplicativeContainerServices::Retrieve(QEXIPLMComponent* iComponent, const QEXIID& iIID,
                                                     const QEXUnicodeString& iName, void** oContainer) {
  if (!iComponent || !oContainer) return E_INVALIDARG;
  *oContainer = nullptr;
  // Only a component that also answers QEXIPLMNavRepReference has containers to give; for others
  // the result is E_FAIL and a null container.
  QEXIPLMNavRepReference_var representation(iComponent);
  return representation ? representation->GetApplicativeContainer(iName, iIID, oContainer) : E_FAIL;
}
