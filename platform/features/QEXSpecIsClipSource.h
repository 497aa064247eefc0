#pragma once

#include "runtime/QEXExport.h"

class QEXIContainer;

// Whether the container is the source of a clipboard copy that is being made, whose features must not
// be taken for those of the document. False for null.
QEX_HOST_API bool QEXSpecIsClipSource(QEXIContainer* iContainer);
