#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A representation instance as the product structure is walked: the place of a part document under the
// reference product that shows it. Marker: it has no operations (QEXIPrdRepInstance gives its father and
// its representation).
class QEXIPLMNavRepInstance : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPLMNavRepInstance, "CC0F916F-A8F3-4744-AFD0-E77A6F707EC8");
};
QEX_IID(QEXIPLMNavRepInstance);
using QEXIPLMNavRepInstance_var = QEX_var<QEXIPLMNavRepInstance>;
