#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSText.h"

// The text annotation that shows the name of an annotation view or an extraction view: it is drawn
// by the view text that the drafting side keeps under the view.
class QEXITPSViewTextAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSViewTextAccess, "C5441BA8-54FA-442F-B7DD-E0C4E7C4BDA2");

  // 1: S_OK and the text annotation, with a reference for the caller; S_FALSE and null when the view
  // has none. E_UNEXPECTED for a null output.
  virtual HRESULT GetViewText(QEXITPSText** oText) = 0;
  // 2: makes the view text when the view has none: S_OK; S_FALSE, nothing made, when it has one;
  // E_UNEXPECTED when it cannot be made.
  virtual HRESULT CreateViewText() = 0;
};
QEX_IID(QEXITPSViewTextAccess);
using QEXITPSViewTextAccess_var = QEX_var<QEXITPSViewTextAccess>;
