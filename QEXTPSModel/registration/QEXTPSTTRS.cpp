// The TTRS components of the annotation model, each created by its class name.
#include "QEXETTRSFactoryServices.h"
#include "QEXETTRSFactoryTTRS.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXDictionary.h"

constexpr std::string_view kFactoryTTRS = "QEXETTRSFactoryTTRS";
constexpr std::string_view kFactoryServices = "QEXETTRSFactoryServices";
QEX_COMPONENT(QEXETTRSFactoryTTRS);
QEX_TIE(QEXETTRSFactoryTTRS, QEXITTRSFactoryTTRS, kFactoryTTRS);
QEX_COMPONENT(QEXETTRSFactoryServices);
QEX_TIE(QEXETTRSFactoryServices, QEXITTRSFactoryServices, kFactoryServices);
