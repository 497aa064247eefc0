/*
 * Turns a positive scale into a whole-number ratio by continued fraction, returning the first
 * convergent within the relative precision; on failure the outputs are left untouched.
 */
#include "drafting/QEXDfuScaleAndUnitsToolbox.h"

#include <cmath>

namespace {
constexpr double kRelativePrecision = 1e-9;
// Beyond this, a term of the expansion is no whole number a double holds exactly.
constexpr double kLargestTerm = 1e15;
}  // namespace

HRESULT QEXDfuScaleAndUnitsToolbox::DecimalToFractionConvertor(double iScale, double& oNumerator,
                                                               double& oDenominator, int iMaxTerms) {
  if (!std::isfinite(iScale) || iScale <= 0.0 || iMaxTerms < 1) return E_INVALIDARG;
  // The convergents h/k of the continued fraction of the scale.
  double previousNumerator = 1.0;
  double numerator = std::floor(iScale);
  double previousDenominator = 0.0;
  double denominator = 1.0;
  double rest = iScale - numerator;
  // For 0.4 the convergents are 0/1, 1/2 and 2/5, the last one matching, so iMaxTerms must be at
  // least 3 there.
  for (int term = 1;; ++term) {
    if (numerator >= 1.0 && std::fabs(numerator / denominator - iScale) <= kRelativePrecision * iScale) {
      oNumerator = numerator;
      oDenominator = denominator;
      return S_OK;
    }
    // Testing the rest here also guards the division below: a zero rest means the expansion has
    // ended and no further convergent exists.
    if (term >= iMaxTerms || rest <= 0.0) return E_FAIL;
    const double inverse = 1.0 / rest;
    const double whole = std::floor(inverse);
    if (whole > kLargestTerm) return E_FAIL;
    rest = inverse - whole;
    const double nextNumerator = whole * numerator + previousNumerator;
    const double nextDenominator = whole * denominator + previousDenominator;
    previousNumerator = numerator;
    previousDenominator = denominator;
    numerator = nextNumerator;
    denominator = nextDenominator;
  }
}
