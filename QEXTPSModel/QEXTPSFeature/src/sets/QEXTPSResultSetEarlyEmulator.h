#pragma once

#include "features/QEXOsmEarlyEmulator.h"

// The hook of the result-set type: a result set that becomes up to date has its node in the tree drawn
// again.
class QEXTPSResultSetEarlyEmulator final : public QEXOsmEarlyEmulator {
 public:
  void AfterSetUpToDate(QEXISpecObject* iFeature, bool iUpToDate) override;
};
