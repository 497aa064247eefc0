#pragma once

#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

// Scales written as the drafting side shows them.
class QEX_HOST_API QEXDfuScaleAndUnitsToolbox {
 public:
  // The scale as a fraction of whole numbers in lowest terms, numerator and denominator each at least
  // 1 (0.01 is 1 over 100, 2.5 is 5 over 2), found within iMaxTerms terms of the continued fraction
  // and equal to the scale to 1e-9 relative. E_INVALIDARG for a scale that is not a finite positive
  // number or a count of terms below 1; E_FAIL, outputs untouched, when no such fraction is found.
  static HRESULT DecimalToFractionConvertor(double iScale, double& oNumerator, double& oDenominator,
                                            int iMaxTerms);
};
