#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The usable part: answered by the part feature of a part document, whose shape, axis systems and
// sketches other modules may use. Callers find the part in a path or a container by it.
class QEXIMmiUsePrtPart : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMmiUsePrtPart, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F24");
};
QEX_IID(QEXIMmiUsePrtPart);
using QEXIMmiUsePrtPart_var = QEX_var<QEXIMmiUsePrtPart>;
