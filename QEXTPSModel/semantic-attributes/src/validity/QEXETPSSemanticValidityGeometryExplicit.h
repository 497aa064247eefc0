#pragma once

#include "validity/QEXETPSSemanticValidityAdapt.h"

// The semantic validity of constructed geometry: the external rule checker run on each TTRS the
// geometry is built on. Its status is the first TTRS's, lowered by any later TTRS with a smaller
// status other than none; its keys gather over every TTRS. The status read takes what the last build
// stored while the geometry is up to date, and computes otherwise; either is cached.
class QEXETPSSemanticValidityGeometryExplicit final : public QEXETPSSemanticValidityAdapt {
 public:
  // E_FAIL: a geometry has no semantic attribute interfaces.
  HRESULT ListSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) override;
  HRESULT GetSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) override;
  // E_FAIL when the geometry's TTRS cannot be read; S_OK otherwise, status 0 for a geometry built on
  // no TTRS or without a rule checker. The TTRS argument is not used.
  HRESULT ComputeSemanticStatus(wchar_t** ioKeys, int* oStatus, QEXBaseUnknown* iTTRS) override;
  // E_FAIL, the status untouched, for an up-to-date geometry that stored no status.
  HRESULT GetSemanticStatus(int* oStatus) override;
};
