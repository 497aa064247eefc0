#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"

// An annotation as the principal of a group: the list of its complementary annotations.
class QEXETPSPrincipalFeature final
    : public QEXFeatureExtension<QEXIKEBPrincipalFeature, QEXITPSPrincipalFeature> {
 public:
  HRESULT SetComplementaryFeatures(const QEXListValQEXBaseUnknown_var& iFeatures) override;
  HRESULT GetComplementaryFeatures(QEXListValQEXBaseUnknown_var& ioFeatures) override;
  bool IsValidComplementaryFeature(const QEXBaseUnknown_var& iCandidate) override;
  bool IsNotComplementary() override;
  bool CanListComplementaryFeatures() override;

 private:
  // With iTakeTTRS, a valid candidate without TTRS is given this annotation's.
  bool IsValidComplementary(QEXBaseUnknown* iCandidate, bool iTakeTTRS);
};
