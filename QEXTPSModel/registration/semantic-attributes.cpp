// Which class of the semantic attributes serves which interface on which late type.
#include "registration/QEXTPSLateTypes.h"
#include "runtime/QEXDictionary.h"
#include "zone/QEXETPSToleranceZone.h"

QEX_TIE(QEXETPSToleranceZone, QEXITPSToleranceZone, types::kTolerances);
QEX_TIE(QEXETPSToleranceZone, QEXIKEBToleranceZone, types::kTolerances);
