#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Marks an object that connects a part to an element outside it (an import link), so that what stands
// on it is known to stand on another context. No operations of its own.
class QEXIConnection : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIConnection, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F0D");
};
QEX_IID(QEXIConnection);
using QEXIConnection_var = QEX_var<QEXIConnection>;
