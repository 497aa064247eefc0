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

// The conditions that offer the semantic attributes of tolerances and dimensions where they apply.
// Unit basis: its lengths while it is on, its restrictive value while that is given.
extern "C" int QEXTPSConditionUnitBasisValue(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionUnitBasisRef(QEXBaseUnknown*, const QEXIID&);
// A tolerance on a collection of features, and one whose standard shows the combined-zone modifier.
extern "C" int QEXTPSConditionCollectionOfFeatures(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionDisplayCZModifier(QEXBaseUnknown*, const QEXIID&);
// A composite tolerance.
extern "C" int QEXTPSConditionCompTol(QEXBaseUnknown*, const QEXIID&);
// A tolerance whose feature may take the median-feature modifier.
extern "C" int QEXTPSConditionMedianFeature(QEXBaseUnknown*, const QEXIID&);
// A tolerance with the tangent-plane modifier.
extern "C" int QEXTPSConditionTangPlane(QEXBaseUnknown*, const QEXIID&);
// A shifted profile tolerance.
extern "C" int QEXTPSConditionShiftedProfileTol(QEXBaseUnknown*, const QEXIID&);
// The free state of dimensions (by the journal's level), the controlled radius (ASME-kind radii) and
// the associated basic dimensions (where the list is valuated).
extern "C" int QEXTPSConditionFreeStateOnDim(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionControledRadiusModifier(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionAssocBasicDim(QEXBaseUnknown*, const QEXIID&);
// A tolerance with a projected tolerance zone.
extern "C" int QEXTPSConditionProjTolZone(QEXBaseUnknown*, const QEXIID&);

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
