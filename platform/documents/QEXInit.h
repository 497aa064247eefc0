#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The initialisation of a document or of a container, and the way to its root containers.
class QEXInit : public QEXBaseUnknown {
  QEX_INTERFACE(QEXInit, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F11");

  // Initialises the object once it is made or loaded; the flag is reserved. A document has nothing to
  // do: its containers are made with it.
  virtual void Init(bool iReserved) = 0;
  // The root container that answers the interface of that name ("QEXIPrtContainer": a part document's
  // part container), borrowed: it lives as long as the document. Null for none, an unknown name or a
  // closed document.
  virtual QEXBaseUnknown* GetRootContainer(const char* iInterfaceName) = 0;
};
QEX_IID(QEXInit);
using QEXInit_var = QEX_var<QEXInit>;
