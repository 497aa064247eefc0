#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSDrawableAdvanced.h"

// The further drafting objects of an annotation's representation, kept in "AnnotAdvanced".
class QEXETPSDrawableAdvanced final : public QEXFeatureExtension<QEXITPSDrawableAdvanced> {
 public:
  HRESULT SetAnnotations(QEXIUnknownList* iList) override;
  HRESULT GetAnnotations(QEXIUnknownList** oList) override;
};
