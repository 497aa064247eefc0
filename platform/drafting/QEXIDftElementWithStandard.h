#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object drawn under a drafting standard: a drafting container, its views and their elements answer
// with the standard current in the container.
class QEXIDftElementWithStandard : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftElementWithStandard, "7F19C2B4-3E8A-4D51-B06C-2A9E5D17F384");

  // The standard's name as a new wide string that the caller frees with free. E_INVALIDARG for a null
  // output; E_FAIL, and null, when no standard is current or the object is removed.
  virtual HRESULT GetStandardName(wchar_t** oName) = 0;
};
QEX_IID(QEXIDftElementWithStandard);
using QEXIDftElementWithStandard_var = QEX_var<QEXIDftElementWithStandard>;
