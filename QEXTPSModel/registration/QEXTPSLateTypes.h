#pragma once

#include <algorithm>
#include <array>
#include <iterator>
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
// The kinds that can complete another annotation: texts, notes, symbols and the non-semantic datums,
// targets and tolerances.
inline constexpr std::string_view kComplementaryKinds[] = {"QEXTPSText",
                                                           "QEXTPSFlagNote",
                                                           "QEXTPSWeld",
                                                           "QEXTPSNoa",
                                                           "QEXTPSRoughness",
                                                           "QEXTPSNonSemanticDatum",
                                                           "QEXTPSNonSemanticTarget",
                                                           "QEXTPSNonSemanticGDT"};

// Every annotation kind but those left out (each of them an annotation kind), in the same order.
template <std::size_t Count>
constexpr auto AnnotationsBut(const std::string_view (&iLeftOut)[Count]) {
  std::array<std::string_view, std::size(kAnnotations) - Count> kept{};
  std::size_t count = 0;
  for (std::string_view type : kAnnotations)
    if (std::ranges::find(iLeftOut, type) == std::end(iLeftOut)) kept[count++] = type;
  return kept;
}

// The constructed geometries, one late type a kind.
inline constexpr std::string_view kConstructedGeometries[] = {
    "TPSCGPoint", "TPSCGLine",  "TPSCGPlane", "TPSCGCircle", "TPSCGCylinder", "TPSCGExtendedCylinder",
    "TPSCGCurve", "TPSCGThread"};
}  // namespace types
