#pragma once

#include <string_view>

// The late types of the annotation model, grouped as the registration tables serve them.
namespace types {
// Every annotation kind, texts first.
inline constexpr std::string_view kAnnotations[] = {"QEXTPSText",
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
// The two kinds of geometrical tolerance, without and with a reference frame.
inline constexpr std::string_view kTolerances[] = {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithDRF"};
}  // namespace types
