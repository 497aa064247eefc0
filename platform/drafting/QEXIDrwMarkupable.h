#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A drafting element that others can be attached to: an associative position or orientation, or a
// leader, may point to it (every drafting element answers it).
class QEXIDrwMarkupable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwMarkupable, "2C0FA6AF-8F6E-48F3-935C-03CD30DF859D");
};
QEX_IID(QEXIDrwMarkupable);
using QEXIDrwMarkupable_var = QEX_var<QEXIDrwMarkupable>;
