#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object that lives in a document: features and containers of a part or product document, the
// products, instances and ports of a product document, and documents themselves (each in itself).
class QEXILinkableObject : public QEXBaseUnknown {
  QEX_INTERFACE(QEXILinkableObject, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F01");

  // The document the object lives in, borrowed: it stays valid while the object does. Its late type
  // tells its kind (a part document is of kind "QEXPart", a product document of "QEXProduct",
  // both of "QEXDocument"). Null for an object of no open document.
  virtual QEXBaseUnknown* GetDocument() = 0;
};
QEX_IID(QEXILinkableObject);
using QEXILinkableObject_var = QEX_var<QEXILinkableObject>;
