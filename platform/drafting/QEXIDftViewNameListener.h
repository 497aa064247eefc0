#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Told that the name of a view changed.
class QEXIDftViewNameListener : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftViewNameListener, "AC9D69EE-442E-4CE2-8C55-97BD7B65DD0C");

  // The view renamed, valid for the call only; the answer is not used.
  virtual HRESULT ViewNameChanged(QEXBaseUnknown* iView) = 0;
};
QEX_IID(QEXIDftViewNameListener);
