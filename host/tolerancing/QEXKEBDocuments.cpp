/*
 * Tells which open document an object belongs to and whether that is a part or a product. Both
 * queries share one lookup, which tries the object itself first and its linkable interface second.
 * Each clears its output before looking, so a failed lookup leaves null or None behind.
 */
#include "QEXComponentRegistration.h"
#include "documents/QEXDocument.h"
#include "documents/QEXILinkableObject.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXKEBComponent46.h"

namespace {
// The open document that holds the object, or is it; null for none.
QEXDocument* DocumentOf(QEXBaseUnknown* iObject) {
  if (QEXDocument* document = QEXDocument::Of(iObject)) return document;
  const QEXILinkableObject_var linkable(iObject);
  return linkable.IsNull() ? nullptr : QEXDocument::Of(linkable->GetDocument());
}

QEXKEBDocumentKind KindOf(const QEXDocument& iDocument) {
  switch (iDocument.GetKind()) {
    case QEXDocument::Kind::Part:
      return QEXKEBDocumentKind::Part;
    case QEXDocument::Kind::Product:
      return QEXKEBDocumentKind::Product;
  }
  // Reached for a value that neither case names. Without a default label, a compiler can warn here
  // when the enumeration grows.
  return QEXKEBDocumentKind::None;
}

class QEXKEBDocuments final : public QEXObjectWith<QEXKEBComponent46> {
 public:
  QEXKEBDocuments() : QEXObjectWith(QEXLateType::Declare("QEXKEBDocuments")) {}

  HRESULT GetDocument(QEXBaseUnknown* iObject, QEXBaseUnknown** oDocument) override {
    if (!oDocument) return E_INVALIDARG;
    *oDocument = nullptr;
    if (!iObject) return E_INVALIDARG;
    QEXDocument* document = DocumentOf(iObject);
    if (!document) return E_FAIL;
    // The reference obtained here belongs to the caller, who must release it.
    return document->QueryInterface(QEXBaseUnknown::kIID, reinterpret_cast<void**>(oDocument));
  }

  HRESULT GetDocumentKind(QEXBaseUnknown* iObject, int* oKind) override {
    if (!oKind) return E_INVALIDARG;
    *oKind = static_cast<int>(QEXKEBDocumentKind::None);
    if (!iObject) return E_INVALIDARG;
    const QEXDocument* document = DocumentOf(iObject);
    // An object without a document gives E_FAIL, a null object E_INVALIDARG; in both cases the
    // kind reads None.
    if (!document) return E_FAIL;
    *oKind = static_cast<int>(KindOf(*document));
    return S_OK;
  }

 private:
  ~QEXKEBDocuments() override = default;
};

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::Documents, QEXKEBDocuments);
}  // namespace
