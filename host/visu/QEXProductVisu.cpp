#include "QEXModelEvents.h"
#include "documents/QEXProduct.h"
#include "runtime/QEXDictionary.h"

// A product's children in the 3D scene, as the providers of its document show them, are recorded.
QEX_TIE_MORE(QEXRecordedModelEvents, QEXIModelEvents, kQEXProductLateType);
