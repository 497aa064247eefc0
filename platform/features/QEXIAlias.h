#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The name an object shows its users. Default names made of a type code, a "." and a number show a
// readable text in place of the code; any other name shows as it stands.
class QEXIAlias : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAlias, "AFF02472-7B83-452B-B0EE-B797B19E15A1");

  // 1. Renames the object, unless the text is what GetAlias shows now: showing a default name never
  // stores its readable text. A rename that the object refuses is not reported.
  virtual void SetAlias(const QEXUnicodeString& iAlias) = 0;
  // 2. The name shown; empty for an object that has none.
  virtual QEXUnicodeString GetAlias() = 0;
};
QEX_IID(QEXIAlias);
using QEXIAlias_var = QEX_var<QEXIAlias>;
