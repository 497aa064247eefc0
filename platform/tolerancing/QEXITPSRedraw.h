#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The redraw of an annotation after a change of its semantics, answered by the annotation's
// presentation outside the annotation model. Callers ask for it and call it only when it is answered.
// A plain interface: it derives from the interface-query base alone.
class QEXITPSRedraw : public IUnknown {
  QEX_INTERFACE(QEXITPSRedraw, "89C449A4-2CBD-11D5-9517-001083793121");

  // Draws the annotation again from its current data.
  virtual HRESULT Redraw() = 0;
};
QEX_IID(QEXITPSRedraw);
using QEXITPSRedraw_var = QEX_var<QEXITPSRedraw>;
