#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The graphic properties of an annotation's drafting counterpart, brought up to date after the
// annotation has been placed. Callers reach its operation by position.
class QEXIDrwProperties : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwProperties, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7E02");

  // 1. Brings the properties of the drafting counterpart up to date with its placement; oUpdated is
  // the number of properties that changed (0 when all were up to date). E_FAIL when the annotation has
  // no drafting counterpart or is removed.
  virtual HRESULT UpdateProperties(int& oUpdated) = 0;
};
QEX_IID(QEXIDrwProperties);
using QEXIDrwProperties_var = QEX_var<QEXIDrwProperties>;
