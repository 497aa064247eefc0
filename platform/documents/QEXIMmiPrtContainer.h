#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The part container as a representation's applicative container gives it: the way from a
// representation to its part.
class QEXIMmiPrtContainer : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMmiPrtContainer, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A03");
  // The part feature, for the caller: E_INVALIDARG for a null output, E_FAIL once the document is closed.
  virtual HRESULT GetPart(QEXBaseUnknown_var& oPart) = 0;
};
QEX_IID(QEXIMmiPrtContainer);
using QEXIMmiPrtContainer_var = QEX_var<QEXIMmiPrtContainer>;
