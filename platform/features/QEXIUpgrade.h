#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Brings a feature stored by an older level of the software in step with the current one. The
// document's upgrade pass calls it on the features it lists; a feature that needs nothing is left as
// it is, and a step that fails is not reported.
class QEXIUpgrade : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIUpgrade, "6CC452C7-3098-4A37-9156-FD778CF6E8C2");

  // iContext is the pass's own object (may be null); upgrades that need nothing of it ignore it.
  virtual void Upgrade(QEXBaseUnknown* iContext) = 0;
};
QEX_IID(QEXIUpgrade);
using QEXIUpgrade_var = QEX_var<QEXIUpgrade>;
