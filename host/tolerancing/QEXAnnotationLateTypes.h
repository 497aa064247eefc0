#pragma once

#include <string_view>

// The late types of the annotation kinds, which the library declares: every kind, texts first.
inline constexpr std::string_view kQEXAnnotationLateTypes[] = {"QEXTPSText",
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
// The dimensions that the build places and measures.
inline constexpr std::string_view kQEXPlacedDimensionLateTypes[] = {"QEXTPSNonSemanticDimension",
                                                                    "QEXTPSDimension", "QEXTPSBasicDim"};
