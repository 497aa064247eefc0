#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Answered by the PLM object of a part whose annotations must be stored under a specialised PLM type:
// a part document marked so by the application (QEXDocument::SetSpecializationRequired).
class QEXIKEBSpecializationRequired : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBSpecializationRequired, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F22");
};
QEX_IID(QEXIKEBSpecializationRequired);
using QEXIKEBSpecializationRequired_var = QEX_var<QEXIKEBSpecializationRequired>;
