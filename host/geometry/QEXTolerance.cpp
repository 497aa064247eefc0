/*
 * Judges whether a set of geometric tolerances is usable. FirstUnsound walks a table of named
 * values and returns the name of the first that fails; MustBeValidated turns that into true, and
 * QEXToleranceError into a logged message and E_INVALIDARG.
 */
#include "geometry/QEXTolerance.h"

#include <cmath>
#include <string>

#include "runtime/QEXLog.h"

namespace {
struct NamedValue {
  const char* Name;
  double QEXTolerance::*Value;
};

// The order decides which name is reported when several values are unsound.
constexpr NamedValue kValues[] = {
    {"resolution", &QEXTolerance::Resolution},
    {"coordinate", &QEXTolerance::Coordinate},
    {"distance", &QEXTolerance::Distance},
    {"length", &QEXTolerance::Length},
    {"small length", &QEXTolerance::SmallLength},
    {"angle", &QEXTolerance::Angle},
    {"comparison", &QEXTolerance::Comparison},
    {"near zero", &QEXTolerance::NearZero},
    {"real comparison", &QEXTolerance::RealComparison},
    {"infinite", &QEXTolerance::Infinite},
    {"intersection", &QEXTolerance::Intersection},
};

// The first value that is no positive finite number; else the infinite length when another value
// reaches it; null for a sound tolerance.
const char* FirstUnsound(const QEXTolerance& iTolerance) {
  for (const NamedValue& value : kValues) {
    const double number = iTolerance.*value.Value;
    // The negated test makes NaN fail as well as zero, negative and infinite numbers.
    if (!(number > 0.0 && std::isfinite(number))) return value.Name;
  }
  // Equality fails too: a length of 1000 beside an infinite value of 1000 is reported as infinite.
  for (const NamedValue& value : kValues)
    if (value.Value != &QEXTolerance::Infinite && !(iTolerance.*value.Value < iTolerance.Infinite))
      return "infinite";
  return nullptr;
}
}  // namespace

bool QEXTolerance::MustBeValidated() const {
  return FirstUnsound(*this) != nullptr;
}

HRESULT QEXToleranceError(const QEXTolerance& iTolerance) {
  const char* unsound = FirstUnsound(iTolerance);
  if (!unsound) return S_OK;
  QEXSysLogError((std::string("unsound geometric tolerance: its ") + unsound + " value").c_str());
  return E_INVALIDARG;
}

float QEXGet3DFixedAccuracy() {
  return 0.05f;
}
