#pragma once

#include <optional>

#include "features/QEXIUpgrade.h"
#include "runtime/QEXExtension.h"

// The upgrade of annotation views that older data stored turned over: a view defined by TTRS of one
// of those data levels is placed on its plane turned round, unless it is a source view of an
// extraction view. Every run decides afresh; nothing records that a view was upgraded.
class QEXEUpgradeTPSView final : public QEXExtension<QEXIUpgrade> {
 public:
  void Upgrade(QEXBaseUnknown* iContext) override;

 private:
  bool IsSourceOfExtractionView();
};

// The data level of the first TTRS that defines the view; none when it cannot be read.
std::optional<int> QEXTPSFirstTTRSLevel(QEXBaseUnknown* iView);
