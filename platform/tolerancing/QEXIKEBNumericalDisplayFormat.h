#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The number format of an annotation that keeps one of its own, apart from its numerical display
// code: a format name and the factor its numbers are shown with.
class QEXIKEBNumericalDisplayFormat : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBNumericalDisplayFormat, "4C7A1E93-2B5D-4F86-A0E3-9D1B6C2F8A42");

  virtual HRESULT SetFormat(const QEXUnicodeString& iFormat) = 0;
  virtual HRESULT SetDisplayFactor(int iFactor) = 0;
};
QEX_IID(QEXIKEBNumericalDisplayFormat);
