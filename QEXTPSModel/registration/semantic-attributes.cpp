// Which class of the semantic attributes serves which interface on which late type.
#include "registration/QEXTPSLateTypes.h"
#include "runtime/QEXDictionary.h"
#include "validity/QEXETPSSemanticValidity.h"
#include "zone/QEXETPSToleranceZone.h"

QEX_TIE(QEXETPSToleranceZone, QEXITPSToleranceZone, types::kTolerances);
QEX_TIE(QEXETPSToleranceZone, QEXIKEBToleranceZone, types::kTolerances);

// The semantic validity of every annotation kind.
QEX_TIE(QEXETPSSemanticValidity, QEXITPSSemanticValidity, types::kAnnotations);
QEX_TIE(QEXETPSSemanticValidity, QEXIKEBSemanticStatusCacheManagement, types::kAnnotations);
