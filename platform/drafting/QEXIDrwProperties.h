#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The graphic properties of a drafting element that follow from its content and its placement,
// brought up to date after the element has been placed. Answered by drafting elements, and so by an
// annotation through its drafting counterpart. Callers reach its operation by position.
class QEXIDrwProperties : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwProperties, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7E02");

  // 1. Brings the element's box (its width and height, in millimetres) up to date with its content;
  // oUpdated is the number of those sizes that changed, 0 when both were up to date. E_FAIL, with
  // oUpdated 0, once the element is removed or when its content cannot be measured.
  virtual HRESULT UpdateProperties(int& oUpdated) = 0;
};
QEX_IID(QEXIDrwProperties);
using QEXIDrwProperties_var = QEX_var<QEXIDrwProperties>;
