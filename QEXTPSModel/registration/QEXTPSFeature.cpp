// Which class of the annotation features serves which interface on which late type.
#include "kinds/QEXETPS.h"
#include "kinds/QEXTPSToleranceWithDRFImpl.h"
#include "kinds/QEXTPSToleranceWithoutDRFImpl.h"
#include "registration/QEXTPSLateTypes.h"
#include "runtime/QEXDictionary.h"

QEX_TIE(QEXETPS, QEXITPS, types::kAnnotations);
QEX_TIE(QEXETPS, QEXIKEBTPS, types::kAnnotations);

// Tolerances: each answers the marker of its own characteristic and family alone.
extern "C" int QEXTPSConditionToleranceWithDRFType(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionToleranceWithDRFSuperType(QEXBaseUnknown*, const QEXIID&);
extern "C" int QEXTPSConditionToleranceWithoutDRFType(QEXBaseUnknown*, const QEXIID&);
constexpr std::string_view kWithDRF = "QEXTPSToleranceWithDRF";
constexpr std::string_view kWithoutDRF = "QEXTPSToleranceWithoutDRF";
QEX_TIE(QEXTPSToleranceWithDRFImpl, QEXIKEBSemanticGDT, kWithDRF);
QEX_TIE(QEXTPSToleranceWithDRFImpl, QEXITPSPrivateAccess, kWithDRF);
QEX_TIE(QEXTPSToleranceWithDRFImpl, QEXITPSComponent, kWithDRF);
QEX_TIE(QEXTPSToleranceWithoutDRFImpl, QEXIKEBSemanticGDT, kWithoutDRF);
QEX_TIE(QEXTPSToleranceWithoutDRFImpl, QEXITPSPrivateAccess, kWithoutDRF);
QEX_TIE(QEXTPSToleranceWithoutDRFImpl, QEXITPSComponent, kWithoutDRF);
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
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSOrientation, kWithDRF,
           QEXTPSConditionToleranceWithDRFSuperType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSPosition, kWithDRF, QEXTPSConditionToleranceWithDRFSuperType);
QEX_TIE_IF(QEXTPSToleranceWithDRFImpl, QEXITPSRunOut, kWithDRF, QEXTPSConditionToleranceWithDRFSuperType);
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
QEX_TIE_IF(QEXTPSToleranceWithoutDRFImpl, QEXITPSTruePosition, kWithoutDRF,
           QEXTPSConditionToleranceWithoutDRFType);
QEX_TIE(QEXTPSToleranceWithoutDRFImpl, QEXITPSForm, kWithoutDRF);
