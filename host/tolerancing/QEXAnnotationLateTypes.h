#pragma once

#include <string_view>

// The late types of the annotation model's kinds that the host serves interfaces on: every kind the
// feature modeler builds, and of those the dimensions that the build places and measures.
inline constexpr std::string_view kQEXBuiltAnnotationLateTypes[] = {"QEXTPSText",
                                                                    "QEXTPSFlagNote",
                                                                    "QEXTPSWeld",
                                                                    "QEXTPSNoa",
                                                                    "QEXTPSRoughness",
                                                                    "QEXTPSNonSemanticDatum",
                                                                    "QEXTPSNonSemanticTarget",
                                                                    "QEXTPSNonSemanticGDT",
                                                                    "QEXTPSNonSemanticDimension",
                                                                    "QEXTPSDatum",
                                                                    "QEXTPSTarget",
                                                                    "QEXTPSReferenceFrame",
                                                                    "QEXTPSToleranceWithoutDRF",
                                                                    "QEXTPSToleranceWithDRF",
                                                                    "QEXTPSDimension",
                                                                    "QEXTPSRestrictedArea",
                                                                    "QEXTPSBasicDim",
                                                                    "QEXTPSCoordDim"};
inline constexpr std::string_view kQEXPlacedDimensionLateTypes[] = {"QEXTPSNonSemanticDimension",
                                                                    "QEXTPSDimension", "QEXTPSBasicDim"};
