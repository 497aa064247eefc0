#pragma once

#include "runtime/QEXBaseUnknown.h"

// The removal of a feature from its document. The modeler asks the feature for this interface and calls
// remove; extensions of a type may take over, cut what would dangle, and then hand over to the
// modeler's own removal (QEXSpecLifeCycleObjectExt).
class LifeCycleObject : public QEXBaseUnknown {
  QEX_INTERFACE(LifeCycleObject, "7C3E2A10-9B41-4D8E-A5F2-6E1B0C9D3A08");
  // iClosing is non-zero when the whole document is being closed.
  virtual void remove(int iClosing) = 0;
};
QEX_IID(LifeCycleObject);
