#pragma once

#include "runtime/QEXExport.h"

// Declares, once, the element kinds of drafting symbols and dimensions (QEXDrwGDTKinds.h), each with
// the extent of its box. Whoever creates one of them in a view declares them first; declaring them
// again changes nothing.
QEX_HOST_API void QEXDeclareDrwSymbolKinds();
