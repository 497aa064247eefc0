#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBComplementaryFeature.h"

// An annotation as a member of a group: the principal annotation that lists it.
class QEXEKEBComplementaryFeature final : public QEXFeatureExtension<QEXIKEBComplementaryFeature> {
 public:
  HRESULT GetPrincipalFeature(QEXIKEBPrincipalFeature_var& oPrincipal) override;
  bool IsStandalone() override;
  bool IsComplementary() override;
};
