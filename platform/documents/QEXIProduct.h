#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// A product: the root of a product document (an assembly of instances), an instance in it, or the
// reference product of a part, which holds no instances and whose representation is the part document.
class QEXIProduct : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIProduct, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F04");

  // The number of instances the product holds (an instance: those of its reference).
  virtual int GetChildrenCount() = 0;
  // Appends the instances, in the order they were added, each as the interface (instances answer
  // QEXIPrdObject, QEXIPrdInstance, QEXIMovable, QEXIProduct ...). E_FAIL for a removed product.
  virtual HRESULT ListChildren(const QEXIID& iIID, QEXListValQEXBaseUnknown_var& ioChildren) = 0;
  // Whether the other pointer designates this product.
  virtual bool IsEqual(QEXBaseUnknown* iOther) = 0;
};
QEX_IID(QEXIProduct);
using QEXIProduct_var = QEX_var<QEXIProduct>;
