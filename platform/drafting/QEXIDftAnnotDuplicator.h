#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The copying of drafting elements into a drafting view: a view answers it for what it can hold.
class QEXIDftAnnotDuplicator : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftAnnotDuplicator, "0B7D41C2-5E98-4A63-8F2D-93C6E1A7B054");

  // A new element of this view that copies the drafting text: its string, its position in the view
  // and its font; its links and leaders stay with the original. *oCopy has a reference for the caller;
  // iReserved is 0. E_INVALIDARG for a null text or output; E_FAIL, *oCopy null, for an element that
  // is no text or a removed view.
  virtual HRESULT Duplicate(QEXBaseUnknown* iAnnotation, QEXBaseUnknown** oCopy, int iReserved) = 0;
};
QEX_IID(QEXIDftAnnotDuplicator);
using QEXIDftAnnotDuplicator_var = QEX_var<QEXIDftAnnotDuplicator>;
