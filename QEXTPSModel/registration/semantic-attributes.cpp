// Which class of the semantic attributes serves which interface on which late type.
#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "frames/QEXETPSAssociatedRefFrame.h"
#include "registration/QEXTPSLateTypes.h"
#include "runtime/QEXDictionary.h"
#include "validity/QEXETPSSemanticValidity.h"
#include "validity/QEXETPSSemanticValidityGeometryExplicit.h"
#include "zone/QEXETPSToleranceZone.h"

QEX_TIE(QEXETPSToleranceZone, QEXITPSToleranceZone, types::kTolerances);
QEX_TIE(QEXETPSToleranceZone, QEXIKEBToleranceZone, types::kTolerances);

// The semantic validity of every annotation kind, in the order of the kinds but for roughness symbols,
// which it serves before the notes of object attributes.
constexpr auto kValidatedKinds = [] {
  std::array<std::string_view, std::size(types::kAnnotations)> kinds{};
  std::ranges::copy(types::kAnnotations, kinds.begin());
  std::ranges::iter_swap(std::ranges::find(kinds, "QEXTPSNoa"), std::ranges::find(kinds, "QEXTPSRoughness"));
  return kinds;
}();
static_assert(std::ranges::find(kValidatedKinds, "QEXTPSRoughness") + 1 ==
              std::ranges::find(kValidatedKinds, "QEXTPSNoa"));
QEX_TIE(QEXETPSSemanticValidity, QEXITPSSemanticValidity, kValidatedKinds);
QEX_TIE(QEXETPSSemanticValidity, QEXIKEBSemanticStatusCacheManagement, kValidatedKinds);

// The semantic validity of constructed geometry, judged on the TTRS it is built on. The older explicit
// elements (points, lines, circles, curves, planes, cylinders and threads of that kind) join these
// kinds, before the extended cylinder, when their types come; the oldest elements, whose data lies in
// "TypeObject", are then served by QEXETPSSemanticValidityGeometry.
constexpr std::string_view kJudgedGeometries[] = {
    "TPSCGPoint",    "TPSCGLine",  "TPSCGPlane",  "TPSCGCircle",
    "TPSCGCylinder", "TPSCGCurve", "TPSCGThread", "TPSCGExtendedCylinder"};
static_assert(std::ranges::is_permutation(kJudgedGeometries, types::kConstructedGeometries));
QEX_TIE(QEXETPSSemanticValidityGeometryExplicit, QEXITPSSemanticValidity, kJudgedGeometries);
QEX_TIE(QEXETPSSemanticValidityGeometryExplicit, QEXIKEBSemanticStatusCacheManagement, kJudgedGeometries);

// Reference frames: the one a tolerance refers to.
QEX_TIE(QEXETPSAssociatedRefFrame, QEXITPSAssociatedRefFrame, "QEXTPSToleranceWithDRF");
