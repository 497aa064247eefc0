// Which class of the semantic attributes serves which interface on which late type.
#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "frames/QEXETPSAssociatedRefFrame.h"
#include "frames/QEXETPSDRFSimpleModifiers.h"
#include "frames/QEXETPSDRFSituationFeatures.h"
#include "frames/QEXETPSDRFVariableDistance.h"
#include "frames/QEXETPSMaterialConditionRefFrame.h"
#include "modifiers/QEXETPSAssociatedBasicDim.h"
#include "modifiers/QEXETPSControledRadius.h"
#include "modifiers/QEXETPSFreeState.h"
#include "modifiers/QEXETPSMedianFeature.h"
#include "modifiers/QEXETPSParticularTolElem.h"
#include "planes/QEXETPSAuxiliaryPlanes.h"
#include "planes/QEXETPSTangentPlane.h"
#include "registration/QEXTPSLateTypes.h"
#include "runtime/QEXDictionary.h"
#include "tolerance/QEXETPSCZModifier.h"
#include "tolerance/QEXETPSCompositeTolerance.h"
#include "tolerance/QEXETPSFrameNotes.h"
#include "tolerance/QEXETPSMaterialCondition.h"
#include "tolerance/QEXETPSToleranceAuxFeatIndicator.h"
#include "tolerance/QEXETPSUnitBasis.h"
#include "validity/QEXETPSSemanticValidity.h"
#include "validity/QEXETPSSemanticValidityGeometryExplicit.h"
#include "zone/QEXETPSProjectedToleranceZone.h"
#include "zone/QEXETPSShiftedProfileTolerance.h"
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

// Tolerances: the unit basis, the auxiliary feature indicators, reciprocity, the frame's notes,
// separated features, material conditions, combined zones and composite tolerances.
QEX_TIE(QEXETPSUnitBasisRefinement, QEXITPSUnitBasisRefinement, types::kTolerances);
QEX_TIE_IF(QEXETPSToleranceUnitBasisValue, QEXITPSToleranceUnitBasisValue, types::kTolerances,
           QEXTPSConditionUnitBasisValue);
QEX_TIE_IF(QEXETPSTolerancePerUnitBasisRestrictiveValue, QEXITPSTolerancePerUnitBasisRestrictiveValue,
           types::kTolerances, QEXTPSConditionUnitBasisRef);
QEX_TIE(QEXETPSToleranceAuxFeatIndicator, QEXITPSToleranceAuxFeatIndicator, types::kTolerances);
QEX_TIE(QEXETPSReciprocity, QEXIKEBReciprocity, types::kTolerances);
QEX_TIE(QEXETPSReciprocity, QEXITPSReciprocity, types::kTolerances);
QEX_TIE(QEXETPSNotesForGDT, QEXITPSNotesForGDT, types::kTolerances);
QEX_TIE(QEXETPSSeparatedFeatures, QEXITPSSeparateFeatures, types::kTolerances);
QEX_TIE(QEXETPSMaterialCondition, QEXITPSMaterialCondition, types::kTolerances);
QEX_TIE(QEXETPSMaterialCondition, QEXIKEBMaterialCondition, types::kTolerances);
QEX_TIE_IF(QEXETPSCZModifier, QEXITPSCZModifier, types::kTolerances, QEXTPSConditionDisplayCZModifier);
QEX_TIE_IF(QEXETPSCZModifier, QEXITPSCollectionOfFeatures, types::kTolerances,
           QEXTPSConditionCollectionOfFeatures);
QEX_TIE_IF(QEXETPSCompositeTolerance, QEXITPSCompositeTolerance, "QEXTPSToleranceWithDRF",
           QEXTPSConditionCompTol);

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

// Free state, controlled radius, particular toleranced element and associated basic dimensions. The
// free state is offered on tolerances always, on dimensions by the journal's level.
constexpr std::string_view kFreeTolerances[] = {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithDRF"};
QEX_TIE(QEXETPSFreeState, QEXITPSFreeState, kFreeTolerances);
QEX_TIE_MORE_IF(QEXETPSFreeState, QEXITPSFreeState, "QEXTPSDimension", QEXTPSConditionFreeStateOnDim);
QEX_TIE_IF(QEXETPSControledRadius, QEXITPSControledRadius, "QEXTPSDimension",
           QEXTPSConditionControledRadiusModifier);
QEX_TIE(QEXETPSParticularTolElem, QEXITPSParticularTolElem, "QEXTPSToleranceWithoutDRF");
constexpr std::string_view kLocatedByBasicDimensions[] = {
    "QEXTPSTarget",         "QEXTPSRestrictedArea", "QEXTPSToleranceWithDRF", "QEXTPSToleranceWithoutDRF",
    "QEXTPSReferenceFrame", "QEXTPSDatum",          "TPSCGExtendedCylinder"};
QEX_TIE_IF(QEXETPSAssociatedBasicDim, QEXITPSAssociatedBasicDim, kLocatedByBasicDimensions,
           QEXTPSConditionAssocBasicDim);

// The auxiliary planes of tolerances, over their indicators.
constexpr std::string_view kTolerancesWithFrameFirst[] = {"QEXTPSToleranceWithDRF",
                                                          "QEXTPSToleranceWithoutDRF"};
QEX_TIE(QEXETPSOrientationPlane, QEXITPSOrientationPlane, kTolerancesWithFrameFirst);
QEX_TIE(QEXETPSIntersectionPlane, QEXITPSIntersectionPlane, kTolerancesWithFrameFirst);
QEX_TIE(QEXETPSCollectionPlane, QEXITPSCollectionPlane, kTolerancesWithFrameFirst);
QEX_TIE(QEXETPSDirectionFeature, QEXITPSDirectionFeature, kTolerancesWithFrameFirst);

// Median features, tangent planes, shifted profiles and projected tolerance zones, each where its
// condition offers it.
QEX_TIE_IF(QEXETPSMedianFeature, QEXITPSMedianFeature, kTolerancesWithFrameFirst,
           QEXTPSConditionMedianFeature);
QEX_TIE_IF(QEXETPSTangentPlane, QEXITPSTangentPlane, "QEXTPSToleranceWithDRF", QEXTPSConditionTangPlane);
QEX_TIE_IF(QEXETPSShiftedProfileTolerance, QEXITPSShiftedProfileTolerance, kTolerancesWithFrameFirst,
           QEXTPSConditionShiftedProfileTol);
QEX_TIE_IF(QEXETPSProjectedToleranceZone, QEXITPSProjectedToleranceZone, kFreeTolerances,
           QEXTPSConditionProjTolZone);

// Reference frames: the modifiers of their compartments.
QEX_TIE(QEXETPSDRFBasicLocationModifier, QEXITPSDatumBSCModifier, "QEXTPSReferenceFrame");
QEX_TIE(QEXETPSDRFOrientationCstOnly, QEXITPSOrientationCstOnly, "QEXTPSReferenceFrame");
QEX_TIE(QEXETPSDRFTranslationModifier, QEXITPSDatumTranslationModifier, "QEXTPSReferenceFrame");
QEX_TIE(QEXETPSDRFSituationFeatures, QEXITPSSituationFeatures, "QEXTPSReferenceFrame");
QEX_TIE(QEXETPSDRFVariableDistance, QEXITPSVariableDistance, "QEXTPSReferenceFrame");
QEX_TIE(QEXETPSMaterialConditionRefFrame, QEXITPSMaterialCondition, "QEXTPSReferenceFrame");
