#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// Tabulated tolerances of sizes: the limits of a tolerance class of the system of limits and fits.
class QEX_HOST_API QEXDrwToleranceServices {
 public:
  // The upper and lower deviations, in millimetres, of a tolerance class at a nominal size in
  // millimetres. The class is read from at most 5 characters of iTolerance (up to a terminating zero,
  // blanks around it ignored): a hole basis "H" or a shaft basis "h" and a grade from 5 to 11 ("H7",
  // "h6"); the standard from at most 4 characters of iStandard (up to a terminating zero, blanks after
  // it ignored), one of the host's drafting standards, all of which follow the same system. The tables
  // cover nominal sizes above 0 up to 500 mm: "H7" at 25 mm gives (+0.021, 0), "h6" (0, -0.013). S_OK;
  // E_INVALIDARG, and the deviations untouched, for a null text, another class or grade, a size the
  // tables do not cover or an unknown standard.
  static HRESULT ConvertTolerance(double iNominal, const char* iTolerance, const char* iStandard,
                                  double& oUpper, double& oLower);
};
