#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A drafting standard ("ISO", "ASME", "ANSI", "JIS"), as the standard manager of a drafting container
// gives it. A standard is data compiled into the host: it lives for the run and changes nothing.
class QEXIDrwStandard : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwStandard, "F34F35FC-EAB0-40E5-9183-C0896EAF227C");

  // The standard's name ("ISO") and the name of its definition (the same for the four standards of
  // the host), each as a new wide string that the caller frees with free. E_INVALIDARG for a null output.
  virtual HRESULT GetName(wchar_t** oName) = 0;
  virtual HRESULT GetFileName(wchar_t** oName) = 0;
  // The text of a style of the standard ("Styles.AreaFill.Default.Pattern"); the flag is reserved (pass
  // 1). E_INVALIDARG for a null path or output; E_FAIL, and the output untouched, for a style that the
  // standard does not give.
  virtual HRESULT GetStyleValue(const char* iPath, int iReserved, QEXUnicodeString* oValue) = 0;
};
QEX_IID(QEXIDrwStandard);
using QEXIDrwStandard_var = QEX_var<QEXIDrwStandard>;
