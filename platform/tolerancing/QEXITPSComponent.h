#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Marks an object of the annotation model: a set, an annotation, a constructed geometry, a view or a
// capture. It has no operations of its own; the lists of a set hold their members through it.
class QEXITPSComponent : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSComponent, "5C0D6E21-8A3F-4B7E-9D14-2F6A0B3C7E51");
};
QEX_IID(QEXITPSComponent);
using QEXITPSComponent_var = QEX_var<QEXITPSComponent>;
