#pragma once

#include <string_view>

// The late types of the constructed geometries, which the library declares.
inline constexpr std::string_view kQEXConstructedGeometryLateTypes[] = {
    "TPSCGPoint", "TPSCGLine",  "TPSCGPlane", "TPSCGCircle", "TPSCGCylinder", "TPSCGExtendedCylinder",
    "TPSCGCurve", "TPSCGThread"};
