#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// How an applicative container takes part in storing its document.
class QEXIAppliContPersistency : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAppliContPersistency, "5632510D-DB99-4F7A-9027-FF5CEA08DF86");

  // Called before the document is stored: the container readies what it keeps. S_OK when it is ready.
  virtual HRESULT PrepareForSave() = 0;
};
QEX_IID(QEXIAppliContPersistency);
