#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// A drafting text and the parameters it shows.
class QEXIDftText : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftText, "0B291111-2A53-429C-91A4-A167DDA4B3C9");

  // Links the text to show that parameter alone (it becomes the text's only content); null drops every
  // parameter link, the text keeping as plain characters what the parameters showed. E_FAIL once the
  // text is removed; E_INVALIDARG for an object that is no parameter.
  virtual HRESULT SetParameterLink(QEXBaseUnknown* iParameter) = 0;
  // The parameters linked, in the order they stand in the text (appended to the list).
  virtual HRESULT GetParameterLinks(QEXListValQEXBaseUnknown_var& ioParameters) = 0;
};
QEX_IID(QEXIDftText);
using QEXIDftText_var = QEX_var<QEXIDftText>;
