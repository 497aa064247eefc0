#pragma once

#include "runtime/QEXBaseUnknown.h"

// Marks an object whose result is one-dimensional: a selection of edges, a wire.
class QEXIMfMonoDimResult : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMfMonoDimResult, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A12");
};
QEX_IID(QEXIMfMonoDimResult);
