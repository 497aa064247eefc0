#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The text kept under a view, which shows the view's name.
class QEXIDrwViewTextAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwViewTextAccess, "C0E4CCCE-10CC-4EAB-9BCA-BF926563587B");

  // 1: 0 and the view text (a drafting text), or 1 and a null handle when there is none.
  virtual int GetViewText(QEXBaseUnknown_var& oText) = 0;
  // 2: makes the view text when there is none: S_OK; S_FALSE when the view has one; E_FAIL for a
  // removed view.
  virtual HRESULT CreateViewText() = 0;
};
QEX_IID(QEXIDrwViewTextAccess);
using QEXIDrwViewTextAccess_var = QEX_var<QEXIDrwViewTextAccess>;
