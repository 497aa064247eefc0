#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A mark that the application's captures carry while they are being made from a selection.
class QEXICaptureCreationMark : public IUnknown {
  QEX_INTERFACE(QEXICaptureCreationMark, "9CC8FB48-0E9A-4784-BF5C-7FBE03B2DB30");

  virtual HRESULT SetMark(bool iMarked) = 0;
};
QEX_IID(QEXICaptureCreationMark);
using QEXICaptureCreationMark_var = QEX_var<QEXICaptureCreationMark>;
