#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Marks the object of a selection path that is a part, so that a walk down a path finds where the
// part's own objects begin. It has no operations.
class KIRVOPart : public QEXBaseUnknown {
  QEX_INTERFACE(KIRVOPart, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E03");
};
QEX_IID(KIRVOPart);
using KIRVOPart_var = QEX_var<KIRVOPart>;
