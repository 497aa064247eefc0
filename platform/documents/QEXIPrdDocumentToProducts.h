#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// The products a document defines.
class QEXIPrdDocumentToProducts : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrdDocumentToProducts, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F14");

  // Appends the document's reference products (each answers QEXIProduct and QEXIPrdObject): a product
  // document's root product, a part document's reference product. E_FAIL for a closed document.
  virtual HRESULT GetProducts(QEXListValQEXBaseUnknown_var& ioProducts) = 0;
};
QEX_IID(QEXIPrdDocumentToProducts);
using QEXIPrdDocumentToProducts_var = QEX_var<QEXIPrdDocumentToProducts>;
