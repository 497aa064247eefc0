// Which class of the requirements and representation strings serves which interface on which late type.
#include "runtime/QEXDictionary.h"
#include "strings/QEXEKEBRepresentationStringsDatums.h"
#include "strings/QEXEKEBRepresentationStringsDimensions.h"
#include "strings/QEXEKEBRepresentationStringsGDT.h"
#include "strings/QEXEKEBRepresentationStringsNotes.h"

// Every kind but the restricted area, each class on the late types of its kind and under both interfaces.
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

QEX_TIE(QEXEKEBRepresentationStringsBasicDimension, QEXIKEBRepresentationStrings, kBasicDimensions);
QEX_TIE(QEXEKEBRepresentationStringsBasicDimension, QEXITPSRepresentationStrings, kBasicDimensions);
QEX_TIE(QEXEKEBRepresentationStringsDimension, QEXIKEBRepresentationStrings, kDimensions);
QEX_TIE(QEXEKEBRepresentationStringsDimension, QEXITPSRepresentationStrings, kDimensions);
QEX_TIE(QEXEKEBRepresentationStringsCoordDim, QEXIKEBRepresentationStrings, kCoordinateDimensions);
QEX_TIE(QEXEKEBRepresentationStringsCoordDim, QEXITPSRepresentationStrings, kCoordinateDimensions);
QEX_TIE(QEXEKEBRepresentationStringsGDT, QEXIKEBRepresentationStrings, kGeometricalTolerances);
QEX_TIE(QEXEKEBRepresentationStringsGDT, QEXITPSRepresentationStrings, kGeometricalTolerances);
QEX_TIE(QEXEKEBRepresentationStringsDatum, QEXIKEBRepresentationStrings, kDatums);
QEX_TIE(QEXEKEBRepresentationStringsDatum, QEXITPSRepresentationStrings, kDatums);
QEX_TIE(QEXEKEBRepresentationStringsNSDatum, QEXIKEBRepresentationStrings, kNonSemanticDatums);
QEX_TIE(QEXEKEBRepresentationStringsNSDatum, QEXITPSRepresentationStrings, kNonSemanticDatums);
QEX_TIE(QEXEKEBRepresentationStringsTarget, QEXIKEBRepresentationStrings, kTargets);
QEX_TIE(QEXEKEBRepresentationStringsTarget, QEXITPSRepresentationStrings, kTargets);
QEX_TIE(QEXEKEBRepresentationStringsDRF, QEXIKEBRepresentationStrings, kReferenceFrames);
QEX_TIE(QEXEKEBRepresentationStringsDRF, QEXITPSRepresentationStrings, kReferenceFrames);
QEX_TIE(QEXEKEBRepresentationStringsText, QEXIKEBRepresentationStrings, kTexts);
QEX_TIE(QEXEKEBRepresentationStringsText, QEXITPSRepresentationStrings, kTexts);
QEX_TIE(QEXEKEBRepresentationStringsFlagNote, QEXIKEBRepresentationStrings, kFlagNotes);
QEX_TIE(QEXEKEBRepresentationStringsFlagNote, QEXITPSRepresentationStrings, kFlagNotes);
QEX_TIE(QEXEKEBRepresentationStringsNoa, QEXIKEBRepresentationStrings, kNoas);
QEX_TIE(QEXEKEBRepresentationStringsNoa, QEXITPSRepresentationStrings, kNoas);
QEX_TIE(QEXEKEBRepresentationStringsRoughness, QEXIKEBRepresentationStrings, kRoughnesses);
QEX_TIE(QEXEKEBRepresentationStringsRoughness, QEXITPSRepresentationStrings, kRoughnesses);
QEX_TIE(QEXEKEBRepresentationStringsWeld, QEXIKEBRepresentationStrings, kWelds);
QEX_TIE(QEXEKEBRepresentationStringsWeld, QEXITPSRepresentationStrings, kWelds);
