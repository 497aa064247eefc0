#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXITPSCompositeTolerance.h"

// The segments of a composite tolerance with a reference frame, over the tolerance's attributes. It
// keeps nothing: every call reads the feature anew.
class QEXETPSCompositeTolerance final : public QEXFeatureExtension<QEXITPSCompositeTolerance> {
 public:
  HRESULT SetRefinementValue(double iValue) override;
  HRESULT GetRefinementValue(double* oValue) override;
  HRESULT SetDatumReferencing(int iValue) override;
  HRESULT GetDatumReferencing(int* oValue) override;
  HRESULT SetThirdSegmentValue(double iValue) override;
  HRESULT GetThirdSegmentValue(double* oValue) override;
  HRESULT SetThirdSegmentRepeatedDatums(int iValue) override;
  HRESULT GetThirdSegmentRepeatedDatums(int* oValue) override;
};
