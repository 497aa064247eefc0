// Which class of the annotation features serves which interface on which late type.
#include "kinds/QEXETPS.h"
#include "registration/QEXTPSLateTypes.h"
#include "runtime/QEXDictionary.h"

QEX_TIE(QEXETPS, QEXITPS, types::kAnnotations);
QEX_TIE(QEXETPS, QEXIKEBTPS, types::kAnnotations);
