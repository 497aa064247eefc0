#pragma once

#include <string>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// An update error: what a feature reports when its build found it unsound, with the diagnostic shown
// to the user.
class QEXMfErrUpdate : public QEXBaseUnknown {
  QEX_INTERFACE(QEXMfErrUpdate, "96E4C82C-2FB9-43F5-A8CE-F3101C8CF006");

  // The diagnostic: its level and its text in the platform's 8-bit encoding (copied). E_INVALIDARG for
  // a null text.
  virtual HRESULT SetDiagnostic(int iLevel, const char* iText) = 0;
  // 0 and an empty text before any diagnostic is set.
  virtual int GetDiagnosticLevel() = 0;
  virtual std::string GetDiagnosticText() = 0;
};
QEX_IID(QEXMfErrUpdate);
using QEXMfErrUpdate_var = QEX_var<QEXMfErrUpdate>;

// A new update error without diagnostic, with a reference for the caller.
QEX_HOST_API QEXMfErrUpdate* QEXCreateMfErrUpdate();
