#pragma once

#include "runtime/QEXBaseUnknown.h"

// Without operations of its own: the object is a result set, the set that holds what an analysis
// found, which the searches of annotation sets keep apart from regular sets.
class QEXIKEBResultSet : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBResultSet, "5E386D4E-4349-11D3-A92D-006094B99C4B");
};
QEX_IID(QEXIKEBResultSet);
