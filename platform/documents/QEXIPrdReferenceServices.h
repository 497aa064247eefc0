#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// What a product shows: the representation references below it.
class QEXIPrdReferenceServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrdReferenceServices, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F16");

  // Appends the representation references shown under the product, each a part document (it answers
  // QEXIPLMNavRepReference and QEXILinkableObject): a part's reference product, its part document; an
  // instance, those of its reference; an assembly, those of its instances, each once, in the order of
  // the instances, leaving out closed parts. E_FAIL for a removed product.
  virtual HRESULT GetRepReferences(QEXListValQEXBaseUnknown_var& ioReferences) = 0;
};
QEX_IID(QEXIPrdReferenceServices);
using QEXIPrdReferenceServices_var = QEX_var<QEXIPrdReferenceServices>;
