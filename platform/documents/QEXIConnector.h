#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The connection of an object of the model (a feature, a product object) to the object it stands for
// elsewhere. Callers reach its operations by position; the first seven are not used here.
class QEXIConnector : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIConnector, "286FABC0-5E61-4FC4-B0C3-A3055E25C14E");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  // 8. The connected object, with a reference for the caller; null, and E_FAIL, when it is connected
  // to none.
  virtual HRESULT GetConnectedObject(QEXBaseUnknown** oObject) = 0;
};
QEX_IID(QEXIConnector);
using QEXIConnector_var = QEX_var<QEXIConnector>;
