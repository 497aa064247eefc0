#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The bodies of a part, as those that show or hide them recognise them: a body of solids
// (QEXIMechanicalTool; in this host a part's one body is its part feature) and a body of surfaces and
// wireframe (QEXIBasicTool). Markers: they have no operations.
class QEXIMechanicalTool : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMechanicalTool, "A3E1F6C2-7B49-4D85-9C0E-2F61B8D4A715");
};
QEX_IID(QEXIMechanicalTool);
using QEXIMechanicalTool_var = QEX_var<QEXIMechanicalTool>;

class QEXIBasicTool : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIBasicTool, "A3E1F6C2-7B49-4D85-9C0E-2F61B8D4A716");
};
QEX_IID(QEXIBasicTool);
using QEXIBasicTool_var = QEX_var<QEXIBasicTool>;
