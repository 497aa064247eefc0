#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"
#include "runtime/QEX_var.h"

// The representation references of documents.
class QEXIMmiRepRefServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMmiRepRefServices, "3BBDA91B-286D-4184-AB7B-1EAFA97CD748");

  // The representation reference that the document is the data of, with a reference for the caller.
  // E_FAIL, and null, for a document that represents nothing (a product document) or a closed one.
  virtual HRESULT GetRepReference(QEXBaseUnknown* iDocument, QEXBaseUnknown** oRepresentation) = 0;
};
QEX_IID(QEXIMmiRepRefServices);
using QEXIMmiRepRefServices_var = QEX_var<QEXIMmiRepRefServices>;

// The modeler's services that the session keeps for its own frameworks.
class QEX_HOST_API QEXMmiPrivateServicesAccess {
 public:
  // The representation-reference services, with a reference for the caller. E_INVALIDARG for null.
  static HRESULT GetRepRefServices(QEXIMmiRepRefServices** oServices);
};

// Whether the representation's data came in through a gateway from another system, to be worked on
// here without being the session's own. False for no representation.
QEX_HOST_API bool QEXOmbIsWkINGwData(QEXBaseUnknown* iRepresentation);
