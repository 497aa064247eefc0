#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Whether a constructed geometry is available to be shown. The flag is not saved: it is true for each
// newly loaded geometry.
class QEXIKEBCGAvailability : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBCGAvailability, "783AF918-6208-4148-87A5-F96DBBE1431F");

  // S_OK; E_FAIL for a null output.
  virtual HRESULT GetAvailability(bool* oAvailable) = 0;
  // A change shows or hides the geometry; the value it holds already changes nothing. S_OK.
  virtual HRESULT SetAvailability(const bool& iAvailable) = 0;
};
QEX_IID(QEXIKEBCGAvailability);
using QEXIKEBCGAvailability_var = QEX_var<QEXIKEBCGAvailability>;
