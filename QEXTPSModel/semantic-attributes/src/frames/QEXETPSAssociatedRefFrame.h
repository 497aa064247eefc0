#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"

// The reference frame that a tolerance refers to: a link that is written, read, never cleared.
class QEXETPSAssociatedRefFrame final : public QEXFeatureExtension<QEXITPSAssociatedRefFrame> {
 public:
  HRESULT SetReferenceFrame(QEXBaseUnknown* iRefFrame) override;
  HRESULT GetReferenceFrame(QEXITPSReferenceFrame** oRefFrame) override;
};
