#pragma once

#include "features/QEXOsmEarlyEmulator.h"

// The hooks of the set type: a new set gets its two blocs; impacts, builds and removal keep its node
// in the tree and its display in step.
class QEXTPSSetEarlyEmulator final : public QEXOsmEarlyEmulator {
 public:
  bool OnRemove(QEXISpecObject* iFeature, bool iClosing) override;
  void AfterCreation(QEXISpecObject* iFeature, QEXBaseUnknown* iReserved) override;
  void AfterNotifyImpact(QEXISpecObject* iFeature) override;
  void AfterSetUpToDate(QEXISpecObject* iFeature, bool iUpToDate) override;
};
