#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXITPSMedianFeature.h"

class QEXIKEBSemanticGDT;

// The median-feature modifier of both tolerance kinds, in the boolean "MedianFeature", which older
// tolerances get on first use, switched on.
class QEXETPSMedianFeature final : public QEXFeatureExtension<QEXITPSMedianFeature> {
 public:
  HRESULT SetMedianFeature(bool iOn) override;
  HRESULT GetMedianFeature(bool* oOn) override;

  // The configuration code of the tolerance's first TTRS with the first TTRS of its reference frame,
  // in *oCode; nothing written when either is missing (callers preset 0).
  static void GetDatumRelationCode(QEXBaseUnknown& iTolerance, int* oCode);
  // Whether a tolerance with or without a reference frame may carry the modifier, by the type of the
  // tolerance and the classification of its one toleranced TTRS.
  static bool IsWithDRFMedianCandidate(QEXIKEBSemanticGDT* iTolerance, QEXBaseUnknown* iObject);
  static bool IsWithoutDRFMedianCandidate(QEXBaseUnknown& iTolerance);

 private:
  // Gives an older tolerance the flag, switched on; false when it had it.
  bool EnsureMedianFeatureBloc();
};
