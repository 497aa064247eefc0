// The TTRS components of the annotation model, each created by its class name, and what the model
// answers on every TTRS.
#include "QEXETTRSFactoryServices.h"
#include "QEXETTRSFactoryTTRS.h"
#include "properties/QEXETPSTTRSProperties.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXDictionary.h"

constexpr std::string_view kFactoryTTRS = "QEXETTRSFactoryTTRS";
constexpr std::string_view kFactoryServices = "QEXETTRSFactoryServices";
QEX_COMPONENT(QEXETTRSFactoryTTRS);
QEX_TIE(QEXETTRSFactoryTTRS, QEXITTRSFactoryTTRS, kFactoryTTRS);
QEX_COMPONENT(QEXETTRSFactoryServices);
QEX_TIE(QEXETTRSFactoryServices, QEXITTRSFactoryServices, kFactoryServices);

// The TTRS feature and the TTRS objects of the modeler that stand on it.
constexpr std::string_view kTTRSTypes[] = {"QEXMfTTRS", "QEXMmrTTRS"};
QEX_TIE(QEXETPSTTRSProperties, QEXITPSTTRSProperties, kTTRSTypes);
