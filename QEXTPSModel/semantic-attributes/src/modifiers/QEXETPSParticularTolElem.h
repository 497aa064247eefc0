#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXITPSParticularTolElem.h"

// The particular toleranced element of a tolerance without a reference frame, read from its type code.
class QEXETPSParticularTolElem final : public QEXFeatureExtension<QEXITPSParticularTolElem> {
 public:
  HRESULT GetParticularTolElem(int* oValue) override;
};
