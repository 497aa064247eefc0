#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The switch of the view texts' automatic update (the annotation framework's component
// QEXKEBComponentNumber::ViewTextSwitch): annotation factories turn it off while they add to a set
// and on once a view text is made. The host records each call; S_OK.
class QEXKEBComponent66 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent66, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D07");

  // The state that Apply makes effective; callers also know it as SetState.
  virtual HRESULT SetSwitch(bool iOn) = 0;
  // Applies the state last set.
  virtual HRESULT Apply() = 0;
};
QEX_IID(QEXKEBComponent66);
using QEXKEBComponent66_var = QEX_var<QEXKEBComponent66>;
