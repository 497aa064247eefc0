#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXITPSControledRadius.h"

// The controlled-radius modifier of a dimension, in its boolean "ControlRadius".
class QEXETPSControledRadius final : public QEXFeatureExtension<QEXITPSControledRadius> {
 public:
  HRESULT SetControlRadius(int iValue) override;
  HRESULT GetControlRadius(int* oValue) override;
};
