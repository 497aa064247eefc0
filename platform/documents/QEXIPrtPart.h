#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The part feature of a part document: the root of its shape features, axis systems and sketches,
// whose solid they build. Callers recognise a part by this interface in a path or a container; what
// they read of it comes through its other interfaces (QEXISpecObject, QEXIMfGeometryAccess).
class QEXIPrtPart : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrtPart, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A01");
};
QEX_IID(QEXIPrtPart);
using QEXIPrtPart_var = QEX_var<QEXIPrtPart>;
