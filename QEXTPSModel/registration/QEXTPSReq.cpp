// Which class of the requirements and representation strings serves which interface on which late type.
#include "runtime/QEXDictionary.h"
#include "strings/QEXEKEBRepresentationStringsGDT.h"

// Representation strings: geometrical tolerances, semantic or not.
constexpr std::string_view kGeometricalTolerances[] = {"QEXTPSNonSemanticGDT", "QEXTPSToleranceWithoutDRF",
                                                       "QEXTPSToleranceWithDRF"};
QEX_TIE(QEXEKEBRepresentationStringsGDT, QEXIKEBRepresentationStrings, kGeometricalTolerances);
QEX_TIE(QEXEKEBRepresentationStringsGDT, QEXITPSRepresentationStrings, kGeometricalTolerances);
