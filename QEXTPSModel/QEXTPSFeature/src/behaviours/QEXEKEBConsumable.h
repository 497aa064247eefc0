#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBConsumable.h"

// The manufacturing-consumable flag of an annotation, a property it carries; a complementary
// annotation answers with its principal's flag and keeps none of its own.
class QEXEKEBConsumable final : public QEXFeatureExtension<QEXIKEBConsumable, QEXITPSConsumable> {
 public:
  HRESULT SetConsumable(bool iConsumable) override;
  HRESULT IsConsumable(bool* oConsumable) override;
};
