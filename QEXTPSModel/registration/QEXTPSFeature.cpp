// Which class of the annotation features serves which interface on which late type.
#include <algorithm>
#include <array>
#include <iterator>

#include "attributes/QEXETPSGenerativeDimension.h"
#include "attributes/QEXETPSProjectedExtension.h"
#include "attributes/QEXETPSRoughness.h"
#include "attributes/QEXETPSStandardModifiers.h"
#include "attributes/QEXETPSToleranceGeneralValue.h"
#include "behaviours/QEXEBuildDim.h"
#include "behaviours/QEXEBuildTPS.h"
#include "behaviours/QEXEKEBComplementaryFeature.h"
#include "behaviours/QEXEKEBConsumable.h"
#include "behaviours/QEXELifeCycleObject.h"
#include "behaviours/QEXEMuiManageObjectTPS.h"
#include "behaviours/QEXETPSAlias.h"
#include "behaviours/QEXETPSPrincipalFeature.h"
#include "behaviours/QEXETPSWorkModeStatus.h"
#include "captures/QEXTPSCaptureImpl.h"
#include "factories/QEXETPSCaptureFactory.h"
#include "factories/QEXETPSFactory.h"
#include "factories/QEXETPSFactoryServices.h"
#include "factories/QEXETPSSetFactory.h"
#include "factories/QEXETPSViewFactory.h"
#include "features/QEXOsmEarlyEmulator.h"
#include "kinds/QEXETPS.h"
#include "kinds/QEXTPSBasicDimImpl.h"
#include "kinds/QEXTPSDatumImpl.h"
#include "kinds/QEXTPSDimensionImpl.h"
#include "kinds/QEXTPSFlagNoteImpl.h"
#include "kinds/QEXTPSNoaImpl.h"
#include "kinds/QEXTPSNonSemanticDimensionImpl.h"
#include "kinds/QEXTPSNonSemanticImpl.h"
#include "kinds/QEXTPSReferenceFrameImpl.h"
#include "kinds/QEXTPSRestrictedAreaImpl.h"
#include "kinds/QEXTPSSymbolImpls.h"
#include "kinds/QEXTPSTargetImpl.h"
#include "kinds/QEXTPSTextImpl.h"
#include "kinds/QEXTPSToleranceWithDRFImpl.h"
#include "kinds/QEXTPSToleranceWithoutDRFImpl.h"
#include "presentation/QEXEKEBDimControlZ.h"
#include "presentation/QEXEKEBDrwAnnEltWithLeader.h"
#include "presentation/QEXEKEBDrwAnnLeader.h"
#include "presentation/QEXESurfacic2DModePlaneSelection.h"
#include "presentation/QEXETPSAssociativeVisu.h"
#include "presentation/QEXETPSDrawableAdapt.h"
#include "presentation/QEXETPSDrawableAdvanced.h"
#include "presentation/QEXTPSVisualisationLinks.h"
#include "presentation/contents/QEXETPSTextTextContent.h"
#include "presentation/contents/QEXETPSToleranceTextContentAdapt.h"
#include "presentation/contents/QEXTPSKindTextContents.h"
#include "registration/QEXTPSLateTypes.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXDictionary.h"
#include "sets/QEXEDftCheckableObjects.h"
#include "sets/QEXEDftContextManagerTPS.h"
#include "sets/QEXEKEBSetsObservable.h"
#include "sets/QEXEQEXTPSSetKEBCapturesObservable.h"
#include "sets/QEXEQEXTPSSetKEBViewsObservable.h"
#include "sets/QEXETPSSetAsSchema.h"
#include "sets/QEXETPSSetDescendants.h"
#include "sets/QEXETPSSetVisu.h"
#include "sets/QEXTPSResultSetEarlyEmulator.h"
#include "sets/QEXTPSSetEarlyEmulator.h"
#include "sets/QEXTPSSetImpl.h"
#include "sets/containers/QEXEKEBDocument.h"
#include "sets/containers/QEXETPSServicesContainers.h"
#include "sets/containers/QEXETPSSetManager.h"
#include "sets/containers/QEXTPSContainerMarkers.h"
#include "sets/containers/QEXTPSPLMAppliContServices.h"
#include "sets/containers/QEXTTRSContExtensions.h"
#include "views/QEXEBuildTPSExtrView.h"
#include "views/QEXEBuildTPSView.h"
#include "views/QEXEKEBView.h"
#include "views/QEXEKEBViewManageMathPlane.h"
#include "views/QEXETPSViewAlias.h"
#include "views/QEXETPSViewNameOwner.h"
#include "views/QEXETPSViewReframeAreaDefinition.h"
#include "views/QEXETPSViewTextAccess.h"
#include "views/QEXEUpgradeTPSExtrView.h"
#include "views/QEXEUpgradeTPSView.h"
#include "views/QEXEViewTPSExtractionView.h"
#include "views/QEXTPSExtractionViewImpl.h"
#include "views/QEXTPSViewImpl.h"

// One class answers for the whole list of annotation types, so a type added to types::kAnnotations
// gets these two interfaces without a change here. The lists built with types::AnnotationsBut, and
// kNamedByTypeCode, follow that list too, but the lists written out by hand in this file do not
// and must be extended one by one.
QEX_TIE(QEXETPS, QEXITPS, types::kAnnotations);
QEX_TIE(QEXETPS, QEXIKEBTPS, types::kAnnotations);

// The annotation set.
QEX_TIE(QEXTPSSetImpl, QEXITPSSet, "QEXTPSSet");
// This interface and QEXITPSComponent are also tied to the result set, by the QEX_TIE_MORE entries
// in the container section, so a change to how QEXTPSSetImpl answers them reaches both kinds of
// set. QEXITPSPrivateSet differs: on a result set it comes from QEXTPSResultSetExt.
QEX_TIE(QEXTPSSetImpl, QEXIKEBSet, "QEXTPSSet");
QEX_TIE(QEXTPSSetImpl, QEXITPSPrivateSet, "QEXTPSSet");
QEX_TIE(QEXTPSSetImpl, QEXIKEBStandardSwitched, "QEXTPSSet");
QEX_TIE(QEXTPSSetImpl, QEXIDftStdModifObserver, "QEXTPSSet");
QEX_TIE(QEXTPSSetImpl, QEXITPSComponent, "QEXTPSSet");
// The type name is spelt out in the entries up to here because kSet, the constant for the same
// string, is declared further down and a constant cannot be used before its declaration.
QEX_EARLY_EMULATOR(QEXTPSSetEarlyEmulator, "QEXTPSSet");

// The annotation factory of a set.
QEX_TIE(QEXETPSFactory, QEXITPSFactory, "QEXTPSSet");

// Tolerances: each answers the marker of its own characteristic and family alone.
extern "C" int QEXTPSConditionToleranceWithDRFType(QEXBaseUnknown*, const QEXIID&);
// The conditions receive the object and the interface asked for, so one function can decide for
// many interfaces by looking at the IID. With C linkage the symbol carries no parameter types: a
// definition elsewhere with another signature would still link, so the declarations here must be
// kept in step with the definitions by hand.
extern "C" int QEXTPSConditionToleranceWithDRFSuperType(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionToleranceWithoutDRFType(QEXBaseUnknown*, const QEXIID&);
// Constants at namespace scope have internal linkage, so short names such as this one cannot clash
// with those of another source file. The text is the late type's name and has to match it letter
// for letter, since the compiler cannot check a string against a type.
constexpr std::string_view kWithDRF = "QEXTPSToleranceWithDRF";
constexpr std::string_view kWithoutDRF = "QEXTPSToleranceWithoutDRF";
// The first three interfaces of each tolerance type carry no condition, so they are tied for the
// late type as a whole. What depends on the characteristic follows as conditional entries on the
// same implementation class.
QEX_TIE(QEXTPSToleranceWithDRFImpl, QEXIKEBSemanticGDT, kWithDRF);
QEX_TIE(QEXTPSToleranceWithDRFImpl, QEXITPSPrivateAccess, kWithDRF);
QEX_TIE(QEXTPSToleranceWithDRFImpl, QEXITPSComponent, kWithDRF);
QEX_TIE(QEXTPSToleranceWithoutDRFImpl, QEXIKEBSemanticGDT, kWithoutDRF);
QEX_TIE(QEXTPSToleranceWithoutDRFImpl, QEXITPSPrivateAccess, kWithoutDRF);
QEX_TIE(QEXTPSToleranceWithoutDRFImpl, QEXITPSComponent, kWithoutDRF);
// Ten characteristic interfaces share this condition, from angularity to total run-out. They have
// one implementation class, so it is the condition and not the class that tells one characteristic
// from another: an entry made with plain QEX_TIE would offer its marker on tolerances of the other
// characteristics as well.
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSAngularity, kWithDRF, QEXTPSConditionToleranceWithDRFType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSPerpendicularity, kWithDRF,
           QEXTPSConditionToleranceWithDRFType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSParallelism, kWithDRF, QEXTPSConditionToleranceWithDRFType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSTruePosition, kWithDRF, QEXTPSConditionToleranceWithDRFType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSConcentricity, kWithDRF, QEXTPSConditionToleranceWithDRFType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSSymmetry, kWithDRF, QEXTPSConditionToleranceWithDRFType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSPositionOfAnyLine, kWithDRF,
           QEXTPSConditionToleranceWithDRFType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSPositionOfASurface, kWithDRF,
           QEXTPSConditionToleranceWithDRFType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSCircularRunOut, kWithDRF, QEXTPSConditionToleranceWithDRFType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSTotalRunOut, kWithDRF, QEXTPSConditionToleranceWithDRFType);
// Orientation, position and run-out are families that group several characteristics, so they go
// through the second condition. Using the first one here would mix up the two levels, the single
// characteristic and the family it belongs to.
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSOrientation, kWithDRF,
           QEXTPSConditionToleranceWithDRFSuperType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSPosition, kWithDRF, QEXTPSConditionToleranceWithDRFSuperType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSRunOut, kWithDRF, QEXTPSConditionToleranceWithDRFSuperType);
// The eight characteristic interfaces of this type share one condition of their own, apart from
// the one for tolerances with a reference frame. A new characteristic therefore needs both its
// entry here and an answer in that condition.
QEX_TIE_IF(QEXTPSToleranceWithoutDRFImpl, QEXITPSStraightness, kWithoutDRF,
           QEXTPSConditionToleranceWithoutDRFType);
QEX_TIE_IF(QEXTPSToleranceWithoutDRFImpl, QEXITPSFlatness, kWithoutDRF,
           QEXTPSConditionToleranceWithoutDRFType);
QEX_TIE_IF(QEXTPSToleranceWithoutDRFImpl, QEXITPSCircularity, kWithoutDRF,
           QEXTPSConditionToleranceWithoutDRFType);
QEX_TIE_IF(QEXTPSToleranceWithoutDRFImpl, QEXITPSCylindricity, kWithoutDRF,
           QEXTPSConditionToleranceWithoutDRFType);
QEX_TIE_IF(QEXTPSToleranceWithoutDRFImpl, QEXITPSProfileOfAnyLine, kWithoutDRF,
           QEXTPSConditionToleranceWithoutDRFType);
QEX_TIE_IF(QEXTPSToleranceWithoutDRFImpl, QEXITPSProfileOfASurface, kWithoutDRF,
           QEXTPSConditionToleranceWithoutDRFType);
QEX_TIE_IF(QEXTPSToleranceWithoutDRFImpl, QEXITPSPatternTruePos, kWithoutDRF,
           QEXTPSConditionToleranceWithoutDRFType);
// True position is tied for both tolerance types, each with its own condition. Getting this
// interface from an object therefore does not tell whether the tolerance has a reference frame;
// the late type does.
QEX_TIE_IF(QEXTPSToleranceWithoutDRFImpl, QEXITPSTruePosition, kWithoutDRF,
           QEXTPSConditionToleranceWithoutDRFType);
// Here the family interface has no condition, unlike orientation, position and run-out above. It
// is tied for the late type as a whole, so it says no more about a tolerance than its type already
// does.
QEX_TIE(QEXTPSToleranceWithoutDRFImpl, QEXITPSForm, kWithoutDRF);

// Dimensions: a size dimension answers the marker of its own kind alone, those of a continuous
// feature, of a pattern and of orientation where they hold; the direction a non-semantic or basic
// dimension is measured along, where its line follows one.
extern "C" int QEXTPSConditionsDimensionType(QEXBaseUnknown*, const QEXIID&);
// The tests for dimensions are kept apart because they answer separate questions: the kind of
// dimension, a continuous feature, a pattern, an orientation and a direction. One dimension can
// pass several of them, for example the kind test and the pattern test.
extern "C" int QEXTPSConditionCFDimension(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionsDimensionPattern(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionsDimensionOriented(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionDirectionalDim(QEXBaseUnknown*, const QEXIID&);
constexpr std::string_view kDimension = "QEXTPSDimension";
QEX_TIE(QEXTPSDimensionImpl, QEXITPSDimensionLimits, kDimension);
QEX_TIE(QEXTPSDimensionImpl, QEXITPSEnvelopCondition, kDimension);
QEX_TIE_IF(QEXTPSDimensionImpl, QEXITPSDimensionPattern, kDimension, QEXTPSConditionsDimensionPattern);
// Six interfaces go through the test of the dimension's kind: linear, angular, chamfer, second
// linear, oriented angular and oriented linear. The entries are not grouped by condition, so look
// at the last argument of each one before moving or copying it.
QEX_TIE_IF(QEXTPSDimensionImpl, QEXITPSLinearDimension, kDimension, QEXTPSConditionsDimensionType);
// The two general orientation interfaces take the orientation test.
// QEXITPSOrientedAngularDimension and QEXITPSOrientedLinearDimension further down do not, in spite
// of their names: they go by the test of the kind.
QEX_TIE_IF(QEXTPSDimensionImpl, QEXITPSOrientedDimension, kDimension, QEXTPSConditionsDimensionOriented);
QEX_TIE_IF(QEXTPSDimensionImpl, QEXIKEBOrientedDimension, kDimension, QEXTPSConditionsDimensionOriented);
QEX_TIE(QEXTPSDimensionImpl, QEXITPSAdvDim, kDimension);
QEX_TIE(QEXTPSDimensionImpl, QEXITPSPrivateAccess, kDimension);
QEX_TIE(QEXTPSDimensionImpl, QEXITPSComponent, kDimension);
QEX_TIE(QEXTPSDimensionImpl, QEXITPSDimension, kDimension);
QEX_TIE_IF(QEXTPSDimensionImpl, QEXITPSAngularDimension, kDimension, QEXTPSConditionsDimensionType);
QEX_TIE_IF(QEXTPSDimensionImpl, QEXITPSChamferDimension, kDimension, QEXTPSConditionsDimensionType);
QEX_TIE_IF(QEXTPSDimensionImpl, QEXITPSContinuousFeature, kDimension, QEXTPSConditionCFDimension);
QEX_TIE_IF(QEXTPSDimensionImpl, QEXITPSOrientedAngularDimension, kDimension, QEXTPSConditionsDimensionType);
QEX_TIE_IF(QEXTPSDimensionImpl, QEXITPSOrientedLinearDimension, kDimension, QEXTPSConditionsDimensionType);
QEX_TIE_IF(QEXTPSDimensionImpl, QEXITPSSecondLinearDim, kDimension, QEXTPSConditionsDimensionType);
constexpr std::string_view kUserDirected[] = {"QEXTPSNonSemanticDimension", "QEXTPSBasicDim"};
// QEXTPSDimension is left out of this list, so the interface for a user-defined direction is tied
// to the non-semantic and the basic dimension alone. The condition then narrows it further, object
// by object.
QEX_BOA_IF(QEXETPSDimUserDefined, QEXITPSDimUserDefined, kUserDirected, QEXTPSConditionDirectionalDim);

// Basic, coordinate and non-semantic kinds.
constexpr std::string_view kBasicDim = "QEXTPSBasicDim";
// A basic dimension is tied to QEXITPSDimension and QEXITPSAdvDim like a size dimension, but not
// to QEXITPSDimensionLimits. It has no QEXITPSNonSemantic entry either, which sets it apart from
// the four kinds that follow.
QEX_TIE(QEXTPSBasicDimImpl, QEXITPSBasicDim, kBasicDim);
QEX_TIE(QEXTPSBasicDimImpl, QEXITPSAdvDim, kBasicDim);
QEX_TIE(QEXTPSBasicDimImpl, QEXITPSDimension, kBasicDim);
QEX_TIE(QEXTPSBasicDimImpl, QEXITPSComponent, kBasicDim);
QEX_TIE(QEXTPSBasicDimImpl, QEXITPSPrivateAccess, kBasicDim);
constexpr std::string_view kCoordDim = "QEXTPSCoordDim";
// The coordinate dimension follows the pattern of the non-semantic kinds and not that of the
// dimensions: its own interface, then QEXITPSNonSemantic, QEXITPSComponent and
// QEXITPSPrivateAccess. The later lists keep to this and place it with the annotations drawn as
// texts and symbols, not with the dimensions.
QEX_TIE(QEXTPSCoordDimImpl, QEXITPSCoordDim, kCoordDim);
QEX_TIE(QEXTPSCoordDimImpl, QEXITPSNonSemantic, kCoordDim);
QEX_TIE(QEXTPSCoordDimImpl, QEXITPSComponent, kCoordDim);
QEX_TIE(QEXTPSCoordDimImpl, QEXITPSPrivateAccess, kCoordDim);
constexpr std::string_view kNonSemanticDatum = "QEXTPSNonSemanticDatum";
QEX_TIE(QEXTPSNonSemanticDatumImpl, QEXITPSNonSemanticDatum, kNonSemanticDatum);
QEX_TIE(QEXTPSNonSemanticDatumImpl, QEXITPSNonSemantic, kNonSemanticDatum);
QEX_TIE(QEXTPSNonSemanticDatumImpl, QEXITPSComponent, kNonSemanticDatum);
QEX_TIE(QEXTPSNonSemanticDatumImpl, QEXITPSPrivateAccess, kNonSemanticDatum);
constexpr std::string_view kNonSemanticGDT = "QEXTPSNonSemanticGDT";
QEX_TIE(QEXTPSNonSemanticGDTImpl, QEXITPSNonSemanticGDT, kNonSemanticGDT);
QEX_TIE(QEXTPSNonSemanticGDTImpl, QEXITPSNonSemantic, kNonSemanticGDT);
QEX_TIE(QEXTPSNonSemanticGDTImpl, QEXITPSComponent, kNonSemanticGDT);
QEX_TIE(QEXTPSNonSemanticGDTImpl, QEXITPSPrivateAccess, kNonSemanticGDT);
constexpr std::string_view kNonSemanticTarget = "QEXTPSNonSemanticTarget";
QEX_TIE(QEXTPSNonSemanticTargetImpl, QEXITPSNonSemanticTarget, kNonSemanticTarget);
QEX_TIE(QEXTPSNonSemanticTargetImpl, QEXITPSNonSemantic, kNonSemanticTarget);
QEX_TIE(QEXTPSNonSemanticTargetImpl, QEXITPSComponent, kNonSemanticTarget);
QEX_TIE(QEXTPSNonSemanticTargetImpl, QEXITPSPrivateAccess, kNonSemanticTarget);
constexpr std::string_view kNonSemanticDimension = "QEXTPSNonSemanticDimension";
// The limits interface is what this kind has beyond the four entries of the other non-semantic
// kinds. It is not tied to QEXITPSDimension or QEXITPSAdvDim here, so code that has to handle it
// must ask for QEXITPSNonSemanticDimension or for the limits.
QEX_TIE(QEXTPSNonSemanticDimensionImpl, QEXITPSDimensionLimits, kNonSemanticDimension);
QEX_TIE(QEXTPSNonSemanticDimensionImpl, QEXITPSNonSemanticDimension, kNonSemanticDimension);
QEX_TIE(QEXTPSNonSemanticDimensionImpl, QEXITPSNonSemantic, kNonSemanticDimension);
QEX_TIE(QEXTPSNonSemanticDimensionImpl, QEXITPSComponent, kNonSemanticDimension);
QEX_TIE(QEXTPSNonSemanticDimensionImpl, QEXITPSPrivateAccess, kNonSemanticDimension);

// Reference frames: their datums, compartments, axis system and degrees of freedom.
QEX_TIE(QEXTPSReferenceFrameImpl, QEXITPSReferenceFrame, "QEXTPSReferenceFrame");
QEX_TIE(QEXTPSReferenceFrameImpl, QEXIKEBReferenceFrame, "QEXTPSReferenceFrame");
QEX_TIE(QEXTPSReferenceFrameImpl, QEXITPSPrivateBuild, "QEXTPSReferenceFrame");
QEX_TIE(QEXTPSReferenceFrameImpl, QEXITPSPrivateAccess, "QEXTPSReferenceFrame");
// Reference frames, datums and datum targets are all tied to QEXITPSDatum, so that interface does
// not tell them apart. The narrower ones do: QEXITPSReferenceFrame, QEXITPSDatumSimple and
// QEXITPSDatumTarget.
QEX_TIE(QEXTPSReferenceFrameImpl, QEXITPSDatum, "QEXTPSReferenceFrame");
QEX_TIE(QEXTPSReferenceFrameImpl, QEXITPSComponent, "QEXTPSReferenceFrame");
// The reference frame has an emulator class of its own and is therefore named in kOwnHooks further
// down, which keeps it out of the shared QEXTPSEarlyEmulator. The two places must change together,
// and the same holds for the text and the datum.
QEX_EARLY_EMULATOR(QEXTPSReferenceFrameEarlyEmulator, "QEXTPSReferenceFrame");

// Texts, flag notes, notes with object attributes, roughness and weld symbols.
constexpr std::string_view kText = "QEXTPSText";
constexpr std::string_view kFlagNote = "QEXTPSFlagNote";
constexpr std::string_view kNoa = "QEXTPSNoa";
constexpr std::string_view kRoughness = "QEXTPSRoughness";
constexpr std::string_view kWeld = "QEXTPSWeld";
QEX_TIE(QEXTPSTextImpl, QEXITPSText, kText);
QEX_TIE(QEXTPSTextImpl, QEXITPSPrivateAccess, kText);
QEX_TIE(QEXTPSTextImpl, QEXITPSComponent, kText);
QEX_TIE(QEXTPSTextImpl, QEXITPSNonSemantic, kText);
QEX_EARLY_EMULATOR(QEXTPSTextEarlyEmulator, kText);
QEX_TIE(QEXTPSFlagNoteImpl, QEXITPSFlagNote, kFlagNote);
QEX_TIE(QEXTPSFlagNoteImpl, QEXITPSPrivateAccess, kFlagNote);
QEX_TIE(QEXTPSFlagNoteImpl, QEXITPSComponent, kFlagNote);
QEX_TIE(QEXTPSFlagNoteImpl, QEXITPSNonSemantic, kFlagNote);
QEX_TIE(QEXTPSNoaImpl, QEXITPSNoa, kNoa);
QEX_TIE(QEXTPSNoaImpl, QEXIKEBNoa, kNoa);
QEX_TIE(QEXTPSNoaImpl, QEXITPSNoaRepresentation, kNoa);
QEX_TIE(QEXTPSNoaImpl, QEXIKEBNoaRepresentation, kNoa);
QEX_TIE(QEXTPSNoaImpl, QEXITPSPrivateAccess, kNoa);
QEX_TIE(QEXTPSNoaImpl, QEXITPSComponent, kNoa);
QEX_TIE(QEXTPSNoaImpl, QEXITPSNonSemantic, kNoa);
// QEXTPSRoughnessImpl covers the common interfaces only. QEXITPSRoughness, which gives the values,
// comes from another class in the entry after these, while the weld symbol answers QEXITPSWeld
// through its own implementation class.
QEX_TIE(QEXTPSRoughnessImpl, QEXITPSPrivateAccess, kRoughness);
QEX_TIE(QEXTPSRoughnessImpl, QEXITPSComponent, kRoughness);
QEX_TIE(QEXTPSRoughnessImpl, QEXITPSNonSemantic, kRoughness);
// The values of roughness symbols, which their drafting symbols keep.
QEX_TIE(QEXETPSRoughness, QEXITPSRoughness, kRoughness);

// Standard modifiers: the independency of dimensions, the individual element control of tolerances
// with a reference frame, the statistical tolerancing of dimensions and tolerances.
QEX_TIE(QEXETPSIndependency, QEXIKEBIndependency, "QEXTPSDimension");
QEX_TIE(QEXETPSIndependency, QEXITPSIndependency, "QEXTPSDimension");
// The independency and statistical entries give both of their interfaces to one class. Here the
// two interfaces go to two classes, so a change of behaviour meant for both has to be checked in
// each of them.
QEX_TIE(QEXETPSIndividualElementControl, QEXIKEBIndividualElementControl, "QEXTPSToleranceWithDRF");
QEX_TIE(QEXETPSIndividualElementControlGuard, QEXITPSIndividualElementControl, "QEXTPSToleranceWithDRF");
constexpr std::string_view kStatisticallyToleranced[] = {"QEXTPSToleranceWithDRF",
                                                         "QEXTPSToleranceWithoutDRF", "QEXTPSDimension"};
// The list form of an entry ties one class to several late types. These three are the semantic
// tolerances and the size dimension; basic and non-semantic dimensions are not among them.
QEX_TIE(QEXETPSStatisticalTolerancing, QEXIKEBStatisticalTolerancing, kStatisticallyToleranced);
QEX_TIE(QEXETPSStatisticalTolerancing, QEXITPSStatisticalTolerancing, kStatisticallyToleranced);
QEX_TIE(QEXTPSWeldImpl, QEXITPSPrivateAccess, kWeld);
QEX_TIE(QEXTPSWeldImpl, QEXITPSComponent, kWeld);
QEX_TIE(QEXTPSWeldImpl, QEXITPSNonSemantic, kWeld);
QEX_TIE(QEXTPSWeldImpl, QEXITPSWeld, kWeld);

// Datums, datum targets and restricted areas.
constexpr std::string_view kDatum = "QEXTPSDatum";
constexpr std::string_view kTarget = "QEXTPSTarget";
constexpr std::string_view kRestrictedArea = "QEXTPSRestrictedArea";
QEX_TIE(QEXTPSDatumImpl, QEXITPSDatumSimple, kDatum);
QEX_TIE(QEXTPSDatumImpl, QEXIKEBDatumSimple, kDatum);
QEX_TIE(QEXTPSDatumImpl, QEXITPSDatum, kDatum);
QEX_TIE(QEXTPSDatumImpl, QEXITPSComponent, kDatum);
QEX_TIE(QEXTPSDatumImpl, QEXITPSPrivateAccess, kDatum);
QEX_EARLY_EMULATOR(QEXTPSDatumEarlyEmulator, kDatum);
QEX_TIE(QEXTPSTargetImpl, QEXITPSDatumTarget, kTarget);
QEX_TIE(QEXTPSTargetImpl, QEXIKEBDatumTarget, kTarget);
QEX_TIE(QEXTPSTargetImpl, QEXITPSPrivateBuild, kTarget);
QEX_TIE(QEXTPSTargetImpl, QEXITPSPrivateAccess, kTarget);
QEX_TIE(QEXTPSTargetImpl, QEXITPSDatum, kTarget);
QEX_TIE(QEXTPSTargetImpl, QEXITPSComponent, kTarget);
QEX_TIE(QEXTPSRestrictedAreaImpl, QEXITPSRestrictedArea, kRestrictedArea);
QEX_TIE(QEXTPSRestrictedAreaImpl, QEXIKEBRestrictedArea, kRestrictedArea);
QEX_TIE(QEXTPSRestrictedAreaImpl, QEXITPSPrivateAccess, kRestrictedArea);
QEX_TIE(QEXTPSRestrictedAreaImpl, QEXITPSComponent, kRestrictedArea);

// Behaviours: the work mode of annotations and sets.
constexpr std::string_view kSet = "QEXTPSSet";
// The same interface goes to one class for the annotations and to another for the set. kSet,
// declared just above, is the constant the set's entries use from here on.
QEX_TIE(QEXETPSWorkModeStatus, QEXITTRSWorkModeStatus, types::kAnnotations);
QEX_TIE(QEXETPSSetWorkModeStatus, QEXITTRSWorkModeStatus, kSet);

// Behaviours: aliases. Datums and reference frames have their own; every other annotation kind and
// the set share one.
constexpr std::string_view kDatums[] = {"QEXTPSNonSemanticDatum", "QEXTPSDatum"};
constexpr std::string_view kReferenceFrame = "QEXTPSReferenceFrame";
// The set, then every annotation kind but the datums and the reference frame.
constexpr auto kNamedByTypeCode = [] {
  // The size works out because one name is added and three are dropped: the set comes in, the two
  // datums and the reference frame go out. If kAnnotations held 18 names, there would be 16 slots,
  // one for the set and 15 for the other kinds. This holds only while each of the three dropped
  // names stands in kAnnotations exactly once.
  std::array<std::string_view, std::size(types::kAnnotations) - std::size(kDatums)> named{kSet};
  // Slot 0 already holds the set from the initialiser, so the copied names start at slot 1.
  // Starting at 0 would overwrite the set and leave the last slot an empty name.
  std::size_t count = 1;
  // The names are compared by their characters, not by address, so equal strings written in
  // different places match. Should more names pass the filter than there are slots, the write past
  // the end cannot be evaluated as a constant and the build stops. Too few names would go
  // unnoticed and leave empty ones at the end.
  for (std::string_view type : types::kAnnotations)
    if (std::ranges::find(kDatums, type) == std::end(kDatums) && type != kReferenceFrame)
      named[count++] = type;
  return named;
}();
constexpr std::string_view kCapture = "QEXTPSCapture";
constexpr std::string_view kResultSet = "QEXTPSResultSet";
// The filter above takes out exactly the names that the entries for datums and reference frames
// give to other classes, so none of those types gets two alias classes. A kind that is to have its
// own alias must be dropped from the list and the array size lowered to match.
QEX_TIE(QEXETPSAlias, QEXIAlias, kNamedByTypeCode);
QEX_TIE(QEXETPSAliasCapture, QEXIAlias, kCapture);
QEX_TIE(QEXETPSAliasDatum, QEXIAlias, kDatums);
QEX_TIE(QEXETPSAliasReferenceFrame, QEXIAlias, kReferenceFrame);
QEX_TIE(QEXETPSAliasResultSet, QEXIAlias, kResultSet);

// Behaviours: the build of the annotations that a drafting annotation draws.
constexpr std::string_view kBuiltByPlacement[] = {"QEXTPSText",
                                                  "QEXTPSFlagNote",
                                                  "QEXTPSRoughness",
                                                  "QEXTPSWeld",
                                                  "QEXTPSNoa",
                                                  "QEXTPSNonSemanticDatum",
                                                  "QEXTPSNonSemanticTarget",
                                                  "QEXTPSNonSemanticGDT",
                                                  "QEXTPSDatum",
                                                  "QEXTPSTarget",
                                                  "QEXTPSReferenceFrame",
                                                  "QEXTPSToleranceWithoutDRF",
                                                  "QEXTPSToleranceWithDRF",
                                                  "QEXTPSCoordDim"};
// The build interface is shared out by three lists: fourteen types here, three dimensions below
// and the restricted area by itself. They are written by hand, so a new annotation type has no
// build until it is put into one of them. The coordinate dimension stands in this list, not with
// the dimensions.
QEX_TIE(QEXEBuildTPS, QEXIBuild, kBuiltByPlacement);

// Behaviours: the build of the dimensions, drawn by drafting dimensions, and of restricted areas.
constexpr std::string_view kBuiltAsDimensions[] = {"QEXTPSNonSemanticDimension", "QEXTPSDimension",
                                                   "QEXTPSBasicDim"};
QEX_TIE(QEXEBuildDim, QEXIBuild, kBuiltAsDimensions);
QEX_TIE(QEXEBuildRestrictedArea, QEXIBuild, "QEXTPSRestrictedArea");

// Behaviours: groups of a principal annotation and those that complete it, and the manufacturing
// flag they share. Reference frames and restricted areas take part in no group; a restricted area is
// never consumed.
constexpr std::string_view kNeverGrouped[] = {"QEXTPSReferenceFrame", "QEXTPSRestrictedArea"};
constexpr std::string_view kNeverConsumed[] = {"QEXTPSRestrictedArea"};
// Both lists are worked out at compile time as the annotation types minus the names given. The
// reference frame shows why there are two: it is missing from the principal kinds, yet it stays
// among the consumable ones.
constexpr auto kPrincipalKinds = types::AnnotationsBut(kNeverGrouped);
constexpr auto kConsumableKinds = types::AnnotationsBut(kNeverConsumed);
QEX_TIE(QEXETPSPrincipalFeature, QEXIKEBPrincipalFeature, kPrincipalKinds);
QEX_TIE(QEXETPSPrincipalFeature, QEXITPSPrincipalFeature, kPrincipalKinds);
// This list comes ready-made with the late types instead of being derived here by exclusion. A
// change to kNeverGrouped therefore does not alter which kinds can complete a group.
QEX_TIE(QEXEKEBComplementaryFeature, QEXIKEBComplementaryFeature, types::kComplementaryKinds);
QEX_TIE(QEXEKEBConsumable, QEXIKEBConsumable, kConsumableKinds);
QEX_TIE(QEXEKEBConsumable, QEXITPSConsumable, kConsumableKinds);

// Sets: their schema, aggregated members, update behaviour and display state.
extern "C" int QEXTPSConditionSetAsSchema(QEXBaseUnknown*, const QEXIID&);
// Of the entries in this group this one alone has a condition, so a set may lack the schema
// interface while it still has its descendants, update behaviour and display interfaces. Callers
// have to be ready for a set without it.
QEX_TIE_IF(QEXETPSSetAsSchema, QEXIKEBTolerancingSchema, kSet, QEXTPSConditionSetAsSchema);
QEX_TIE(QEXETPSSetDescendants, QEXIDescendants, kSet);
QEX_TIE(QEXEKEBUpdateBehaviorTPSSet, QEXIGPSUpdateBehavior, kSet);
// One class serves the cache and both display interfaces of the set, so a change in it has to be
// weighed against all three.
QEX_TIE(QEXETPSSetVisu, QEXIKEBSetCacheMngt, kSet);
QEX_TIE(QEXETPSSetVisu, QEXIKEBSetVisu, kSet);
QEX_TIE(QEXETPSSetVisu, QEXITPSSetVisu, kSet);

// Sets: what observers hear of a set's captures and views, and of a part's sets.
constexpr std::string_view kPart = "MechanicalPart";
QEX_TIE(QEXEQEXTPSSetKEBCapturesObservable, QEXIKEBCapturesObservable, kSet);
QEX_TIE(QEXEQEXTPSSetKEBViewsObservable, QEXIKEBViewsObservable, kSet);
QEX_TIE(QEXEKEBSetsObservable, QEXIKEBSetsObservable, kPart);

// Sets: check marks and display-history listeners of captures and views.
constexpr std::string_view kViews[] = {"QEXTPSView", "QEXTPSExtractionView"};
QEX_TIE(QEXEDftCheckableObjectCapture, QEXIDftCheckableObject, kCapture);
QEX_TIE(QEXEDftCheckableObjectCapture, QEXIDftDisplayHistoryObservable, kCapture);
QEX_TIE(QEXEDftCheckableObjectView, QEXIDftCheckableObject, kViews);
QEX_TIE(QEXEDftCheckableObjectView, QEXIDftDisplayHistoryObservable, kViews);

// Sets: the drafting context of products, parts and process activities.
constexpr std::string_view kDraftingContexts[] = {"ASMPRODUCT", "MechanicalPart", "PhysicalActivity"};
// These types are products, parts and activities, not annotation features, so the entry is
// conditional and the test decides for each object. The condition is not declared in this file;
// its declaration arrives with the included headers, as do those of the view name and view text.
QEX_TIE_IF(QEXEDftContextManagerTPS, QEXIDftContextManager, kDraftingContexts,
           QEXTPSConditionContextManagerTPS);

// Factories: the services of a set around the creation of features.
QEX_TIE(QEXETPSFactoryServices, QEXITPSFactoryServices, kSet);

// Views: the annotation view, as the model and the drafting side see it, and the set's view factory.
constexpr std::string_view kView = "QEXTPSView";
QEX_TIE(QEXTPSViewImpl, QEXITPSView, kView);
QEX_TIE(QEXTPSDbiViewImpl, QEXIDibView, kView);
// The set is the object through which features are made: the annotation, view and capture
// factories are all tied to it. A caller who holds a set can ask it for any of the three.
QEX_TIE(QEXETPSViewFactory, QEXIKEBViewFactory, kSet);
QEX_TIE(QEXETPSViewFactory, QEXITPSViewFactory, kSet);

// Captures: the capture over its feature, its removal hook, and the set's capture factory.
QEX_TIE(QEXTPSCaptureImpl, QEXIKEBCapture, kCapture);
QEX_TIE(QEXTPSCaptureImpl, QEXITPSCapture, kCapture);
QEX_TIE(QEXTPSCaptureImpl, QEXITPSPrivateAccess, kCapture);
// The capture has its own emulator class and is left out of the list for the shared one, which
// takes annotations, views and the geometry manager. Adding it there would give the same type two
// emulators.
QEX_EARLY_EMULATOR(QEXTPSCaptureEarlyEmulator, kCapture);
QEX_TIE(QEXETPSCaptureFactory, QEXIKEBCaptureFactory, kSet);
QEX_TIE(QEXETPSCaptureFactory, QEXITPSCaptureFactory, kSet);

// Views: the name a view's drafting view gives it and its text, on data made with them; the alias,
// the area to frame and the upgrade of older data.
constexpr std::string_view kExtractionView = "QEXTPSExtractionView";
// The name owner and its observable take the same condition, and the extraction view repeats the
// pair with a class of its own. Keep the condition the same on all four entries, so that an object
// which owns a name can also be observed for changes of it.
QEX_TIE_IF(QEXETPSViewNameOwner, QEXIViewNameOwner, kView, QEXTPSConditionViewNameOwner);
QEX_TIE_IF(QEXETPSViewNameOwner, QEXIDftViewNameObservable, kView, QEXTPSConditionViewNameOwner);
QEX_TIE_IF(QEXETPSExtractionViewNameOwner, QEXIViewNameOwner, kExtractionView, QEXTPSConditionViewNameOwner);
QEX_TIE_IF(QEXETPSExtractionViewNameOwner, QEXIDftViewNameObservable, kExtractionView,
           QEXTPSConditionViewNameOwner);
// QEXIView is tied to the extraction view only. The plain view gets the drafting side's interface,
// QEXIDibView, from QEXTPSDbiViewImpl above.
QEX_TIE(QEXEViewTPSExtractionView, QEXIView, kExtractionView);
QEX_TIE_IF(QEXETPSViewTextAccess, QEXIDrwViewTextAccess, kView, QEXTPSConditionTPSViewTextAccess);
QEX_TIE_IF(QEXETPSViewTextAccess, QEXITPSViewTextAccess, kView, QEXTPSConditionTPSViewTextAccess);
QEX_TIE_IF(QEXETPSExtractionViewTextAccess, QEXIDrwViewTextAccess, kExtractionView,
           QEXTPSConditionTPSViewTextAccess);
QEX_TIE_IF(QEXETPSExtractionViewTextAccess, QEXITPSViewTextAccess, kExtractionView,
           QEXTPSConditionTPSViewTextAccess);
// Alias and reframe area share one class for both view types, while the upgrade and the build each
// have a class per type. kViews is also used for the check marks, the removal and the early
// emulators, so a new view type added to it reaches all of these at once.
QEX_TIE(QEXETPSViewAlias, QEXIAlias, kViews);
QEX_TIE(QEXETPSViewReframeAreaDefinition, QEXIDftReframeAreaDefinition, kViews);
QEX_TIE(QEXEUpgradeTPSView, QEXIUpgrade, kView);

// Extraction views: their source views, profile and side, and what they answer as views.
QEX_TIE(QEXTPSExtractionViewImpl, QEXITPSExtractionView, kExtractionView);
// An extraction view also answers as a view, so code that looks for QEXITPSView meets both types.
// QEXITPSExtractionView is what tells them apart.
QEX_TIE(QEXTPSExtractionViewImpl, QEXITPSView, kExtractionView);
QEX_TIE(QEXEUpgradeTPSExtrView, QEXIUpgrade, kExtractionView);
QEX_TIE(QEXEBuildTPSExtrView, QEXIBuild, kExtractionView);
// Views: the build that keeps a view's plane in step with what defines it, what a view keeps in
// memory beside its feature, and the plane moved as a whole.
QEX_TIE(QEXEBuildTPSView, QEXIBuild, kView);
QEX_TIE(QEXEKEBView, QEXIKEBView, kView);
QEX_TIE(QEXEKEBViewManageMathPlane, QEXIKEBViewManageMathPlane, kView);

// Presentation: the drawables, the associativity of the drafting representation, leaders, the zero-Z
// control of dimensions and the plane of the flat display.
constexpr std::string_view kDrawnAnnotations[] = {
    "QEXTPSText",    "QEXTPSFlagNote",         "QEXTPSRoughness",           "QEXTPSWeld",
    "QEXTPSNoa",     "QEXTPSNonSemanticDatum", "QEXTPSNonSemanticTarget",   "QEXTPSNonSemanticGDT",
    "QEXTPSDatum",   "QEXTPSTarget",           "QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithDRF",
    "QEXTPSCoordDim"};
constexpr std::string_view kDimensions[] = {"QEXTPSNonSemanticDimension", "QEXTPSDimension",
                                            "QEXTPSBasicDim"};
// Three classes share out the drawables: thirteen annotation types here, the capture, and the
// three dimensions. Each class takes both drawable interfaces. Reference frames and restricted
// areas are in none of these lists.
QEX_TIE(QEXETPSDrawable, QEXIKEBDrawable, kDrawnAnnotations);
QEX_TIE(QEXETPSDrawable, QEXITPSDrawable, kDrawnAnnotations);
QEX_TIE(QEXETPSDrawableCapture, QEXIKEBDrawable, kCapture);
QEX_TIE(QEXETPSDrawableCapture, QEXITPSDrawable, kCapture);
QEX_TIE(QEXETPSDrawableDimension, QEXIKEBDrawable, kDimensions);
QEX_TIE(QEXETPSDrawableDimension, QEXITPSDrawable, kDimensions);
constexpr std::string_view kAdvancedDrawn[] = {"QEXTPSText",
                                               "QEXTPSRoughness",
                                               "QEXTPSWeld",
                                               "QEXTPSNoa",
                                               "QEXTPSNonSemanticDatum",
                                               "QEXTPSNonSemanticTarget",
                                               "QEXTPSNonSemanticGDT",
                                               "QEXTPSNonSemanticDimension",
                                               "QEXTPSDatum",
                                               "QEXTPSTarget",
                                               "QEXTPSToleranceWithoutDRF",
                                               "QEXTPSToleranceWithDRF",
                                               "QEXTPSDimension",
                                               "QEXTPSBasicDim",
                                               "QEXTPSCoordDim"};
// Fifteen types are listed: those of kDrawnAnnotations and kDimensions together, 13 + 3 = 16, less
// the flag note. Flag notes and captures have a drawable but not the advanced one, so having the
// first interface does not promise the second.
QEX_TIE(QEXETPSDrawableAdvanced, QEXITPSDrawableAdvanced, kAdvancedDrawn);

constexpr std::string_view kAssociative[] = {
    "QEXTPSText",     "QEXTPSFlagNote",         "QEXTPSRoughness",           "QEXTPSWeld",
    "QEXTPSNoa",      "QEXTPSNonSemanticDatum", "QEXTPSNonSemanticTarget",   "QEXTPSNonSemanticGDT",
    "QEXTPSDatum",    "QEXTPSTarget",           "QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithDRF",
    "QEXTPSCoordDim", "QEXTPSCapture"};
// The list is kDrawnAnnotations plus the capture, fourteen names in all. The three dimension types
// are not in it and so get no associativity from this entry.
QEX_TIE(QEXETPSAssociativeVisu, QEXITPSAssociativeVisu, kAssociative);

constexpr std::string_view kWithLeaders[] = {"QEXTPSCoordDim",
                                             "QEXTPSDatum",
                                             "QEXTPSFlagNote",
                                             "QEXTPSNoa",
                                             "QEXTPSNonSemanticDatum",
                                             "QEXTPSNonSemanticGDT",
                                             "QEXTPSNonSemanticTarget",
                                             "QEXTPSRoughness",
                                             "QEXTPSTarget",
                                             "QEXTPSText",
                                             "QEXTPSToleranceWithDRF",
                                             "QEXTPSToleranceWithoutDRF",
                                             "QEXTPSWeld"};
// The names are those of kDrawnAnnotations in another order. The two arrays are independent, so a
// type added to one of them has to be added to the other by hand if it is both drawn and given
// leaders.
QEX_BOA(QEXEKEBDrwAnnEltWithLeader, QEXIKEBDrwAnnEltWithLeader, kWithLeaders);
// The entry above is for annotations that have leaders; this one and the next are for the leaders
// themselves. The two leader types answer the same interface through different classes, so a
// caller can treat both alike.
QEX_BOA(QEXEKEBAnn3DLeader, QEXIKEBDrwAnnLeader, "Ann3DLeader");
QEX_BOA(QEXEKEBDrwLeader, QEXIKEBDrwAnnLeader, "DrwLeader");

extern "C" int QEXTPSConditionControlZ(QEXBaseUnknown*, const QEXIID&);
QEX_BOA_IF(QEXEKEBDimControlZ, QEXIKEBDimControlZ, kDimensions, QEXTPSConditionControlZ);

constexpr std::string_view kFlatDrawn[] = {"QEXTPSText",
                                           "QEXTPSFlagNote",
                                           "QEXTPSRoughness",
                                           "QEXTPSWeld",
                                           "QEXTPSNoa",
                                           "QEXTPSNonSemanticDatum",
                                           "QEXTPSNonSemanticTarget",
                                           "QEXTPSNonSemanticGDT",
                                           "QEXTPSDatum",
                                           "QEXTPSTarget",
                                           "QEXTPSToleranceWithoutDRF",
                                           "QEXTPSToleranceWithDRF",
                                           "QEXTPSCoordDim",
                                           "QEXTPSCapture",
                                           "QEXTPSNonSemanticDimension",
                                           "QEXTPSDimension",
                                           "QEXTPSBasicDim"};
constexpr std::string_view kFlatViews[] = {"QEXTPSExtractionView", "QEXTPSView"};
// Seventeen types share this class: the thirteen drawn annotations, the capture and the three
// dimensions. The two view types get the same interface from a class of their own in the next
// entry.
QEX_TIE(QEXESurfacic2DModePlaneSelectionTPS, QEXISurfacic2DModePlaneSelection, kFlatDrawn);
QEX_TIE(QEXESurfacic2DModePlaneSelectionView, QEXISurfacic2DModePlaneSelection, kFlatViews);

// Text contents: a tolerance of a characteristic that has a content; an object that is no dimension
// visualisation.
extern "C" int QEXTPSConditionTextContent(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionNotDimVisu(QEXBaseUnknown*, const QEXIID&);
constexpr std::string_view kNotes[] = {"QEXTPSText", "QEXTPSFlagNote"};
constexpr std::string_view kContentDimensions[] = {"QEXTPSDimension", "QEXTPSNonSemanticDimension"};
QEX_BOA(QEXETPSTextTextContent, QEXITPSTextContent, kNotes);
// Eight classes give the text content of ten types; the notes and the two dimension types share
// one class per pair. The two tolerance types alone carry a condition, so a tolerance may have no
// text content while the other listed types have no such test in their entries.
QEX_BOA_IF(QEXETPSToleranceWithDRFTextContent, QEXITPSTextContent, "QEXTPSToleranceWithDRF",
           QEXTPSConditionTextContent);
QEX_BOA_IF(QEXETPSToleranceWithoutDRFTextContent, QEXITPSTextContent, "QEXTPSToleranceWithoutDRF",
           QEXTPSConditionTextContent);
QEX_BOA(QEXETPSDimensionTextContent, QEXITPSTextContent, kContentDimensions);
QEX_BOA(QEXETPSDatumTextContent, QEXITPSTextContent, "QEXTPSDatum");
QEX_BOA(QEXETPSDatumTargetTextContent, QEXITPSTextContent, "QEXTPSTarget");
QEX_BOA(QEXETPSRoughnessTextContent, QEXITPSTextContent, "QEXTPSRoughness");
QEX_BOA(QEXETPSWeldTextContent, QEXITPSTextContent, "QEXTPSWeld");

// The semantic attributes this library keeps beside the kinds: the projected extension of tolerances
// and datums, generated dimensions and general tolerances.
extern "C" int QEXTPSConditionProjectedExtension(QEXBaseUnknown*, const QEXIID&);
// The conditions for projected extensions and generated dimensions are declared here but used only
// in the last entries of the file. Only the general-tolerance one is needed right below.
extern "C" int QEXTPSConditionGenerativeDimension(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionGeneralTol(QEXBaseUnknown*, const QEXIID&);

// General tolerances: a dimension whose value follows a general-tolerance class.
QEX_TIE_IF(QEXETPSToleranceGeneralValue, QEXITPSToleranceGeneralValue, kDimension, QEXTPSConditionGeneralTol);

// Presentation: the dimensions and texts that show other annotations, found back from either side; a
// dimension or a text answers as such only while an annotation links it.
extern "C" int QEXTPSConditionDimVisu(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionTextVisu(QEXBaseUnknown*, const QEXIID&);
constexpr std::string_view kShownByDimensions[] = {"QEXTPSText", "QEXTPSDatum", "QEXTPSToleranceWithoutDRF",
                                                   "QEXTPSToleranceWithDRF"};
constexpr std::string_view kShownByTexts[] = {"QEXTPSDatum", "QEXTPSDimension", "QEXTPSBasicDim",
                                              "QEXTPSTarget"};
constexpr std::string_view kShowingSizes[] = {"QEXTPSNonSemanticDimension", "QEXTPSDimension"};
constexpr std::string_view kSizedDimensions[] = {"QEXTPSDimension", "QEXTPSNonSemanticDimension"};
// The links are covered in both directions. These two entries sit on the annotation being shown
// and lead to the dimension or text that shows it; the conditional ones below sit on the showing
// dimension or text. A datum is in both lists, so it can have either kind of link.
QEX_TIE(QEXETPSAssociatedDimVisu, QEXITPSAssociatedDimVisu, kShownByDimensions);
QEX_TIE(QEXETPSAssociatedTextVisu, QEXITPSAssociatedTextVisu, kShownByTexts);
// A size dimension can play both parts: it is listed in kShownByTexts as something a text shows,
// and here as something that shows others. The condition covers only the second part, so the first
// interface does not depend on it.
QEX_TIE_IF(QEXETPSDimVisu, QEXIKEBDimVisu, kShowingSizes, QEXTPSConditionDimVisu);
QEX_TIE_IF(QEXETPSDimVisu, QEXITPSDimVisu, kShowingSizes, QEXTPSConditionDimVisu);
QEX_TIE_IF(QEXETPSTextVisu, QEXITPSTextVisu, "QEXTPSText", QEXTPSConditionTextVisu);
QEX_BOA(QEXETPSDimensionValues, QEXIKEBDimensionValues, kSizedDimensions);

// Containers: the way to the annotation containers and sets, the sets of parts and part documents,
// and the set factory of the containers that hold sets.
constexpr std::string_view kServicesContainers = "QEXETPSServicesContainers";
constexpr std::string_view kPLMAppliContServices = "QEXTPSPLMAppliContServices";
constexpr std::string_view kPartDocument = "QEXPart";
constexpr std::string_view kSetContainers[] = {"QEXPrtCont", "QEXTTRSCont"};
// The two components are registered as types in their own right, and the entries that follow tie
// each class to the type that bears its name. The string constant therefore has to change along
// with the class name.
QEX_COMPONENT(QEXETPSServicesContainers);
QEX_TIE(QEXETPSServicesContainers, QEXIKEBServicesContainers, kServicesContainers);
QEX_TIE(QEXETPSServicesContainers, QEXITPSServicesContainers, kServicesContainers);
QEX_COMPONENT(QEXTPSPLMAppliContServices);
QEX_TIE(QEXTPSPLMAppliContServices, QEXIKEBPLMAppliContServices, kPLMAppliContServices);
// On a part one class serves the set manager and the technological feature manager. The product
// side below is given the set manager alone, so code that works on both must not count on
// QEXITPSTechFeatManager.
QEX_TIE(QEXETPSSetManagerMechPart, QEXITPSSetManager, kPart);
QEX_TIE(QEXETPSSetManagerMechPart, QEXITPSTechFeatManager, kPart);
QEX_TIE(QEXEKEBDocumentPart, QEXIKEBDocument, kPartDocument);
QEX_TIE(QEXETPSSetFactory, QEXITPSSetFactory, kSetContainers);
QEX_TIE(QEXETPSSetFactory, QEXIKEBEngineeringIntentFactory, kSetContainers);

// Containers: products list their sets through their annotation extension; product documents,
// processes and product objects are documents of sets without a part container. A result set is a set
// that the searches tell apart.
constexpr std::string_view kProducts[] = {"ASMPRODUCT", "WUXProduct", "WUXOccurrence", "PCCMemWUXReference"};
// These are the four names of kProducts with the two document types added, six in all. The product
// types thus answer both as managers of sets and as documents; a new one has to be entered in both
// arrays.
constexpr std::string_view kProductDocuments[] = {"QEXProduct", "QEXProcess",    "ASMPRODUCT",
                                                  "WUXProduct", "WUXOccurrence", "PCCMemWUXReference"};
QEX_TIE(QEXETPSSetManagerProduct, QEXITPSSetManager, kProducts);
QEX_TIE(QEXEKEBDocumentProdProc, QEXIKEBDocument, kProductDocuments);
QEX_TIE(QEXETPSExtension, QEXITPSExtension, "QEXTPSExtension");
QEX_TIE(QEXEKEBResultSet, QEXIKEBResultSet, kResultSet);
// A result set gets its private set interface from a class of its own, and QEXTPSSetImpl gives it
// only the two interfaces below. No entry here ties it to QEXITPSSet, so do not expect everything
// an ordinary set offers.
QEX_TIE(QEXTPSResultSetExt, QEXITPSPrivateSet, kResultSet);
// QEX_TIE_MORE stands where the same class and interface were already tied to another type, here
// to QEXTPSSet at the top of the file. Where the types are known together, a list in a single
// QEX_TIE does the same job.
QEX_TIE_MORE(QEXTPSSetImpl, QEXIKEBSet, kResultSet);
QEX_TIE_MORE(QEXTPSSetImpl, QEXITPSComponent, kResultSet);

// Containers: the TTRS container of a product or process initialises itself and shows the sets of its
// products.
constexpr std::string_view kTTRSContainer = "QEXTTRSCont";
// The container type named here is also in kSetContainers, so besides these four interfaces it
// offers the set factory. Each of the four has its own class, and none of them is tied to the part
// container.
QEX_TIE(QEXEInitTTRSCont, QEXInit, kTTRSContainer);
QEX_TIE(QEXENavigateProviderTTRSCont, QEXINavigateProvider, kTTRSContainer);
QEX_TIE(QEXE3DVisuProviderTTRSCont, QEXI3DVisuProvider, kTTRSContainer);
QEX_TIE(QEXEAppliContPersistencyTTRSCont, QEXIAppliContPersistency, kTTRSContainer);

// Behaviours: the removal of annotations, notes of annotation, sets, views and result sets, and the
// generic management that annotations and their TTRS keep in the editing commands.
constexpr std::string_view kNoteOfAnnotation[] = {"QEXTPSNoa"};
// Notes of annotation are taken out because the entry after next gives them their own removal
// class. The names dropped here and the names tied there come from one array, so the two entries
// cannot drift apart.
constexpr auto kRemovedAsAnnotations = types::AnnotationsBut(kNoteOfAnnotation);
constexpr std::string_view kNotManagedAnnotations[] = {"QEXTPSRestrictedArea"};
constexpr auto kGenericallyManaged = [] {
  constexpr auto annotations = types::AnnotationsBut(kNotManagedAnnotations);
  // The two extra slots are for the TTRS types, which are not annotations. With 17 annotations the
  // array has 19 slots: 0 to 16 are copied and 17 and 18 are filled by index. A further type needs
  // a larger size as well as its own assignment, or the write falls outside the array and the
  // build stops.
  std::array<std::string_view, annotations.size() + 2> managed{};
  std::ranges::copy(annotations, managed.begin());
  managed[annotations.size()] = "QEXMmrTTRS";
  managed[annotations.size() + 1] = "QEXMmrRGE";
  return managed;
}();
QEX_TIE(QEXELifeCycleObject, LifeCycleObject, kRemovedAsAnnotations);
QEX_BOA(QEXELifeCycleObjectNOA, LifeCycleObject, kNoteOfAnnotation);
QEX_BOA(QEXELifeCycleObjectSet, LifeCycleObject, kSet);
QEX_BOA(QEXELifeCycleObjectView, LifeCycleObject, kViews);
QEX_BOA(QEXELifeCycleObjectResultSet, LifeCycleObject, kResultSet);
QEX_EARLY_EMULATOR(QEXTPSResultSetEarlyEmulator, "QEXTPSResultSet");

// Behaviours: the modeler's hooks, none of the model's own, on every annotation kind but the text, the
// reference frame and the datum (which have their own), on views and on the constructed-geometry
// manager.
constexpr std::string_view kOwnHooks[] = {"QEXTPSText", "QEXTPSReferenceFrame", "QEXTPSDatum"};
constexpr std::string_view kCGManager = "QEXTPSCGManager";
constexpr auto kPlainlyHooked = [] {
  constexpr auto annotations = types::AnnotationsBut(kOwnHooks);
  // The size is the sum of the three sources: with 15 annotations, two views and the geometry
  // manager it is 15 + 2 + 1 = 18. No slot stays empty as long as each source is copied whole.
  std::array<std::string_view, annotations.size() + std::size(kViews) + 1> hooked{};
  // The copy returns the position just past the last name written, and the next copy starts there.
  // Its own end is then the one slot left, which takes the geometry manager. With 15 annotations
  // the views go to slots 15 and 16 and the manager to 17, so the order of the two copies must be
  // kept.
  const auto views = std::ranges::copy(annotations, hooked.begin()).out;
  *std::ranges::copy(kViews, views).out = kCGManager;
  return hooked;
}();
QEX_EARLY_EMULATORS(QEXTPSEarlyEmulator, kPlainlyHooked);
// This uses the list built further up, not the one just above: it includes the two TTRS types and
// leaves out the restricted area, the views and the geometry manager.
QEX_TIE(QEXEMuiManageObjectTPS, QEXIMuiManageObject, kGenericallyManaged);

// Projected extensions: of tolerances and datums, offered for the public interface where the
// toleranced feature may be extended.
constexpr std::string_view kExtendedByAdapter[] = {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithDRF",
                                                   "QEXTPSDatum"};
constexpr std::string_view kExtended[] = {"QEXTPSToleranceWithDRF", "QEXTPSToleranceWithoutDRF",
                                          "QEXTPSDatum"};
// This entry has no condition and the next one has, though both lists hold the same three types.
// An object can therefore offer QEXIKEBProjectedExtension and still refuse
// QEXITPSProjectedExtension, so one must not be taken as proof of the other.
QEX_BOA(QEXETPSProjectedExtension, QEXIKEBProjectedExtension, kExtendedByAdapter);
QEX_TIE_IF(QEXETPSCylinderProjectedExtension, QEXITPSProjectedExtension, kExtended,
           QEXTPSConditionProjectedExtension);

// Generated dimensions: only those that link their generating feature and its parameters.
constexpr std::string_view kGeneratedDimensions[] = {"QEXTPSNonSemanticDimension", "QEXTPSDimension",
                                                     "QEXTPSBasicDim"};
// All three dimension types are listed, and the condition picks the single objects that qualify. A
// dimension drawn by hand and a generated one can share a late type, so the type alone does not
// tell whether this interface is there.
QEX_TIE_IF(QEXETPSGenerativeDimension, QEXITPSGenerativeDimension, kGeneratedDimensions,
           QEXTPSConditionGenerativeDimension);
