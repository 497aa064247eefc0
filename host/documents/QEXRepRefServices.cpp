/*
 * Hands back an open part document as its own representation reference and refuses anything else.
 * The service object and the free function share one test, PartDocumentItself, so they agree on
 * what counts as a representation.
 */
#include "QEXDocument.h"
#include "documents/QEXMmiPrivateServicesAccess.h"
#include "runtime/QEXObject.h"

namespace {
// A part document that is open; null for anything else.
QEXDocument* PartDocumentItself(QEXBaseUnknown* iObject) {
  QEXDocument* document = QEXDocument::Of(iObject);
  // Finding a document is not enough: it must be the very object passed, so an object that merely
  // leads to a document is refused.
  if (!document || !QEXComCmp(static_cast<QEXObject*>(document), iObject)) return nullptr;
  return document->GetKind() == QEXDocument::Kind::Part ? document : nullptr;
}

// A part document is itself the representation reference of its part.
class QEXRepRefServices final : public QEXObjectWith<QEXIMmiRepRefServices> {
 public:
  QEXRepRefServices() : QEXObjectWith(QEXLateType::Declare("QEXRepRefServices")) {}

  // On success the caller owns a reference: Detach hands it over, where the temporary would
  // otherwise release it.
  HRESULT GetRepReference(QEXBaseUnknown* iDocument, QEXBaseUnknown** oRepresentation) override {
    if (!oRepresentation) return E_INVALIDARG;
    *oRepresentation = nullptr;
    QEXDocument* document = PartDocumentItself(iDocument);
    if (!document) return E_FAIL;
    *oRepresentation = QEXBaseUnknown_var(static_cast<QEXObject*>(document)).Detach();
    return S_OK;
  }

 private:
  ~QEXRepRefServices() override = default;
};
}  // namespace

HRESULT QEXMmiPrivateServicesAccess::GetRepRefServices(QEXIMmiRepRefServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  *oServices = new QEXRepRefServices();
  return S_OK;
}

bool QEXOmbIsWkINGwData(QEXBaseUnknown* iRepresentation) {
  const QEXDocument* document = PartDocumentItself(iRepresentation);
  return document && document->IsGatewayData();
}
