#pragma once

#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBDimControlZ.h"

// The zero-Z control of a dimension, held for as long as the dimension is loaded. The dimensions have
// it while the user's setting "QEXKEBAnnotOnZeroZSetting" is on (QEXTPSConditionControlZ).
class QEXEKEBDimControlZ final : public QEXExtension<QEXIKEBDimControlZ> {
 public:
  HRESULT SetControlZ(bool iControl) override;
  HRESULT GetControlZ(bool& oControl) override;

 private:
  bool _control = false;
};
