#pragma once

#include "kinds/QEXTPSCGKind.h"
#include "tolerancing/QEXITPSCurve.h"

// A constructed curve: the operator that makes it and the fake length it may be shown with. It stores
// no coordinates: its TTRS geometry makes its shape on demand, so its build computes nothing and only
// brings its dependents in step.
class QEXTPSCGCurve final : public QEXTPSCGKind<QEXITPSCurve, QEXITPSCurve> {
 public:
  HRESULT Build() override;

  HRESULT GetOperatorName(char** oName) override;
  HRESULT SetOperatorName(const char* iName) override;
  HRESULT GetFakeLength(bool* oFlag, double* oLength) override;
  HRESULT SetFakeLength(bool iFlag, double iLength) override;
};
