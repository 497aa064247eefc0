#pragma once

#include "runtime/QEXBaseUnknown.h"

// The first sizes of new constructed geometry, by the model scale of its set (normal, large, extra
// large, small, extra small).
namespace geometry_defaults {
// How far a line, a cylinder or a plane's rectangle runs past its TTRS, in millimetres, unless
// setting "TPS_LIMITS_OVERRUN_SETTING" of the editor's settings stores other values.
inline constexpr double kOverrunMillimetres[5] = {10, 1000, 100000, 0.1, 0.001};
// The overrun when the model scale cannot be asked.
inline constexpr double kUnscaledOverrunMillimetres = 10;
// The length of an extended cylinder: this, in metres, times the factor of the scale.
inline constexpr double kExtendedCylinderMetres = 0.005;
inline constexpr double kExtendedCylinderFactor[5] = {1, 100, 10000, 0.01, 0.0001};

// The overrun of the set's model scale in millimetres; none without the editor's settings.
bool OverrunMillimetres(QEXBaseUnknown& iSet, double& oOverrun);
// The length of an extended cylinder on the set, in metres.
double ExtendedCylinderMetres(QEXBaseUnknown& iSet);
}  // namespace geometry_defaults
