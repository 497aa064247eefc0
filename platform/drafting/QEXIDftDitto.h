#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A ditto as the drafting elements see it: the instance of a 2D detail that an annotation shows in
// place of its texts. Its detail and sketch are read through QEXI2DDitto.
class QEXIDftDitto : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftDitto, "78248FB4-3DD6-416C-B3B1-9B0A3EF1978F");
};
QEX_IID(QEXIDftDitto);
using QEXIDftDitto_var = QEX_var<QEXIDftDitto>;
