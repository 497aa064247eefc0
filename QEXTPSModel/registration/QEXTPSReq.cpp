// Which class of the requirements and representation strings serves which interface on which late type.
#include "runtime/QEXDictionary.h"
#include "strings/QEXEKEBRepresentationStringsDatums.h"
#include "strings/QEXEKEBRepresentationStringsDimensions.h"
#include "strings/QEXEKEBRepresentationStringsGDT.h"
#include "strings/QEXEKEBRepresentationStringsNotes.h"

// Every kind but the restricted area, each class on the late types of its kind: it serves the strings
// interface of the annotation model itself, and the plain one through a tie.
constexpr std::string_view kBasicDimensions[] = {"QEXTPSBasicDim"};
constexpr std::string_view kDimensions[] = {"QEXTPSNonSemanticDimension", "QEXTPSDimension"};
constexpr std::string_view kCoordinateDimensions[] = {"QEXTPSCoordDim"};
constexpr std::string_view kGeometricalTolerances[] = {"QEXTPSNonSemanticGDT", "QEXTPSToleranceWithoutDRF",
                                                       "QEXTPSToleranceWithDRF"};
constexpr std::string_view kDatums[] = {"QEXTPSDatum"};
constexpr std::string_view kNonSemanticDatums[] = {"QEXTPSNonSemanticDatum"};
constexpr std::string_view kTargets[] = {"QEXTPSTarget", "QEXTPSNonSemanticTarget"};
constexpr std::string_view kReferenceFrames[] = {"QEXTPSReferenceFrame"};
constexpr std::string_view kTexts[] = {"QEXTPSText"};
constexpr std::string_view kFlagNotes[] = {"QEXTPSFlagNote"};
constexpr std::string_view kNoas[] = {"QEXTPSNoa"};
constexpr std::string_view kRoughnesses[] = {"QEXTPSRoughness"};
constexpr std::string_view kWelds[] = {"QEXTPSWeld"};

QEX_BOA(QEXEKEBRepresentationStringsBasicDimension, QEXIKEBRepresentationStrings, kBasicDimensions);
QEX_TIE(QEXEKEBRepresentationStringsBasicDimension, QEXITPSRepresentationStrings, kBasicDimensions);
QEX_BOA(QEXEKEBRepresentationStringsDimension, QEXIKEBRepresentationStrings, kDimensions);
QEX_TIE(QEXEKEBRepresentationStringsDimension, QEXITPSRepresentationStrings, kDimensions);
QEX_BOA(QEXEKEBRepresentationStringsCoordDim, QEXIKEBRepresentationStrings, kCoordinateDimensions);
QEX_TIE(QEXEKEBRepresentationStringsCoordDim, QEXITPSRepresentationStrings, kCoordinateDimensions);
QEX_BOA(QEXEKEBRepresentationStringsGDT, QEXIKEBRepresentationStrings, kGeometricalTolerances);
QEX_TIE(QEXEKEBRepresentationStringsGDT, QEXITPSRepresentationStrings, kGeometricalTolerances);
QEX_BOA(QEXEKEBRepresentationStringsDatum, QEXIKEBRepresentationStrings, kDatums);
QEX_TIE(QEXEKEBRepresentationStringsDatum, QEXITPSRepresentationStrings, kDatums);
QEX_BOA(QEXEKEBRepresentationStringsNSDatum, QEXIKEBRepresentationStrings, kNonSemanticDatums);
QEX_TIE(QEXEKEBRepresentationStringsNSDatum, QEXITPSRepresentationStrings, kNonSemanticDatums);
QEX_BOA(QEXEKEBRepresentationStringsTarget, QEXIKEBRepresentationStrings, kTargets);
QEX_TIE(QEXEKEBRepresentationStringsTarget, QEXITPSRepresentationStrings, kTargets);
QEX_BOA(QEXEKEBRepresentationStringsDRF, QEXIKEBRepresentationStrings, kReferenceFrames);
QEX_TIE(QEXEKEBRepresentationStringsDRF, QEXITPSRepresentationStrings, kReferenceFrames);
QEX_BOA(QEXEKEBRepresentationStringsText, QEXIKEBRepresentationStrings, kTexts);
QEX_TIE(QEXEKEBRepresentationStringsText, QEXITPSRepresentationStrings, kTexts);
QEX_BOA(QEXEKEBRepresentationStringsFlagNote, QEXIKEBRepresentationStrings, kFlagNotes);
QEX_TIE(QEXEKEBRepresentationStringsFlagNote, QEXITPSRepresentationStrings, kFlagNotes);
QEX_BOA(QEXEKEBRepresentationStringsNoa, QEXIKEBRepresentationStrings, kNoas);
QEX_TIE(QEXEKEBRepresentationStringsNoa, QEXITPSRepresentationStrings, kNoas);
QEX_BOA(QEXEKEBRepresentationStringsRoughness, QEXIKEBRepresentationStrings, kRoughnesses);
QEX_TIE(QEXEKEBRepresentationStringsRoughness, QEXITPSRepresentationStrings, kRoughnesses);
QEX_BOA(QEXEKEBRepresentationStringsWeld, QEXIKEBRepresentationStrings, kWelds);
QEX_TIE(QEXEKEBRepresentationStringsWeld, QEXITPSRepresentationStrings, kWelds);
