#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// Tabulated tolerances of sizes: the limits of a tolerance class of the system of limits and fits.
class QEX_HOST_API QEXDrwToleranceServices {
 public:
  // The upper and lower deviations, in millimetres, of a tolerance class at a nominal size in
  // millimetres, from the fundamental deviations and the standard tolerance grades of the system of
  // limits and fits. The class is read from at most 5 characters of iTolerance (up to a terminating
  // zero, blanks around it ignored): its letters and a grade from 5 to 11, holes in capitals
  // ("H7", "K6"), shafts in small letters ("g6", "js5"). Holes E, F, G, H, JS, K, M, N, P and shafts e,
  // f, g, h, js, k, m, n, p, r, s are known; K, M and N to grade 8 only. The standard from at most 4
  // characters of iStandard (up to a terminating zero, blanks after it ignored), one of the host's
  // drafting standards, all of which follow the same system. Nominal sizes above 0 up to 500 mm:
  // "H7" at 25 mm gives (+0.021, 0), "g6" (-0.007, -0.020). S_OK; E_INVALIDARG, and the deviations
  // untouched, for a null text, an unknown class or grade, a size the tables do not cover, an unknown
  // standard, or JS or js of grade 7 and up where the grade's IT is an odd number of micrometres (the
  // standard lets those be rounded, so it is not guessed).
  static HRESULT ConvertTolerance(double iNominal, const char* iTolerance, const char* iStandard,
                                  double& oUpper, double& oLower);
};
