#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Marks an annotation view to the drafting side; no operations.
class QEXIDibView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDibView, "FA82F44B-9A8E-410F-B9BF-194A0AEF1FC2");
};
QEX_IID(QEXIDibView);
using QEXIDibView_var = QEX_var<QEXIDibView>;
