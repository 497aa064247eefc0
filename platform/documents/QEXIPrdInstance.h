#pragma once

#include "documents/QEXIProduct.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An instance of a product (of a part) in a father product, placed by its QEXIMovable.
class QEXIPrdInstance : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrdInstance, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F06");

  // The product the instance is placed in, with a reference for the caller. E_INVALIDARG for a null
  // output, E_FAIL when the instance or its product is removed.
  virtual HRESULT GetFatherProduct(QEXIProduct** oFather) = 0;
};
QEX_IID(QEXIPrdInstance);
using QEXIPrdInstance_var = QEX_var<QEXIPrdInstance>;
