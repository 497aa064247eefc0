#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A port of a product: an element it publishes, by which other products connect to it. A path may
// pass through a port on its way to the element.
class QEXIPLMPort : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPLMPort, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F10");

  // The product that owns the port, with a reference for the caller. E_INVALIDARG for a null output,
  // E_FAIL when the port or its product is removed.
  virtual HRESULT GetOwner(QEXBaseUnknown** oOwner) = 0;
};
QEX_IID(QEXIPLMPort);
using QEXIPLMPort_var = QEX_var<QEXIPLMPort>;
