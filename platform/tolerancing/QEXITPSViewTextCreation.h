#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The making of an annotation view's title text. Callers reach CreateViewText by position.
class QEXITPSViewTextCreation : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSViewTextCreation, "2939A83F-7707-49A9-A1FB-0EAD84E6871D");

  QEX_RESERVED_SLOT(1)
  // Makes the view's text when it has none; iVisible shows it, iReserved is 0.
  virtual HRESULT CreateViewText(bool iVisible, int iReserved) = 0;
};
QEX_IID(QEXITPSViewTextCreation);
using QEXITPSViewTextCreation_var = QEX_var<QEXITPSViewTextCreation>;
