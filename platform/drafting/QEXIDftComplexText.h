#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A drafting text as a whole: the text that a note or a capture shows.
class QEXIDftComplexText : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftComplexText, "4FDB73A8-F704-44C3-8B16-B7E20F55FBB5");

  // 1: replaces the whole text and refreshes its box. E_INVALIDARG for null; E_FAIL once the text is
  // removed.
  virtual HRESULT SetText(const wchar_t* iText) = 0;
  // The text as displayed, newly allocated: the caller frees it with free.
  virtual HRESULT GetText(wchar_t** oText) = 0;
};
QEX_IID(QEXIDftComplexText);
using QEXIDftComplexText_var = QEX_var<QEXIDftComplexText>;
