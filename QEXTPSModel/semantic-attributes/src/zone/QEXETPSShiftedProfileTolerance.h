#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXITPSShiftedProfileTolerance.h"

// The shift of a profile tolerance whose zone is offset from the true profile: the profile value less
// half the tolerance value, and the points that show its side at the tolerance's first point. It
// keeps nothing: every call reads the feature anew.
class QEXETPSShiftedProfileTolerance final : public QEXFeatureExtension<QEXITPSShiftedProfileTolerance> {
 public:
  HRESULT GetShiftValue(double* oValue, int iUnused) override;
  HRESULT GetShiftSidePoint(double** oPoint) override;
  HRESULT GetShiftPoints(double** oStart, double** oEnd) override;

 private:
  // The signed shift in metres; none when either value cannot be read.
  std::optional<double> SignedShift() const;
};
