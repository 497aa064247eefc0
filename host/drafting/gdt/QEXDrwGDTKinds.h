#pragma once

#include <string_view>

// The late types of the drafting symbols and dimensions that stand for annotations: each kind's
// extensions serve its drafting interfaces.
inline constexpr std::string_view kQEXDrwGDTLateType = "QEXDrwGDT";
inline constexpr std::string_view kQEXDrwDatumFeatureLateType = "QEXDrwDatumFeature";
inline constexpr std::string_view kQEXDrwDatumTargetLateType = "QEXDrwDatumTarget";
// Two roughness symbols that code the same values differently.
inline constexpr std::string_view kQEXDrwRoughLateType = "QEXDrwRough";
inline constexpr std::string_view kQEXDftRoughLateType = "QEXDftRough";
inline constexpr std::string_view kQEXDrwWeldLateType = "QEXDrwWeld";
inline constexpr std::string_view kQEXDrwDimensionLateType = "QEXDrwDimension";
inline constexpr std::string_view kQEXDrwCoordDimensionLateType = "QEXDrwCoordDimension";
