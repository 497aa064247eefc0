#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What owns a view name and tells listeners when it changes. A listener answers
// QEXIDftViewNameListener; the owner holds no reference on it, so a listener removes itself before it
// goes.
class QEXIDftViewNameObservable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftViewNameObservable, "6C1F179A-88B3-4379-9FCC-C8656275C3B6");

  // 1: from now on the listener hears of every change of the name.
  virtual HRESULT AddViewNameListener(QEXBaseUnknown* iListener) = 0;
  // 2: the listener hears nothing more. S_FALSE when the owner has no listener at all.
  virtual HRESULT RemoveViewNameListener(QEXBaseUnknown* iListener) = 0;
};
QEX_IID(QEXIDftViewNameObservable);
using QEXIDftViewNameObservable_var = QEX_var<QEXIDftViewNameObservable>;
