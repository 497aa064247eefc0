#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The knowledge links of a text: the parameters its drafting text shows are brought up to date.
class QEXIKEBCkeLinks : public IUnknown {
  QEX_INTERFACE(QEXIKEBCkeLinks, "6F2B8D14-5A3E-4C71-9B06-3E8D1A7C5F23");

  // Updates the drafting annotation of the text. E_FAIL when the text has none.
  virtual HRESULT UpdateLinks() = 0;
};
QEX_IID(QEXIKEBCkeLinks);
