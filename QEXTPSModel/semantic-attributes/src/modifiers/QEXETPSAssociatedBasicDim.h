#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"

// The basic dimensions that locate an annotation or an extended cylinder, in its list "BasicDim".
// Positions keep their places: a shorter list written over a longer one leaves empty positions at the
// end, which readers skip.
class QEXETPSAssociatedBasicDim final : public QEXFeatureExtension<QEXITPSAssociatedBasicDim> {
 public:
  HRESULT SetBasicDimensions(QEXITPSList* iDims) override;
  HRESULT GetBasicDimensions(QEXITPSList** ioDims) override;
};
