#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A drafting annotation: an element of a drafting view, the 2D counterpart of a 3D annotation (a text,
// a tolerance frame, a datum ...). It is what a drafting container lists as "QEXIDftAnnotation"; what
// an element does is reached through its other interfaces (QEXIDrwAnnotation, QEXIDrwAnnotationComponent,
// QEXIDrwEltInView, QEXIDrwEltWithLeader and those of its kind).
class QEXIDftAnnotation : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftAnnotation, "6B7882D0-0B4B-4B30-B5A3-E552E8D4C0F2");
};
QEX_IID(QEXIDftAnnotation);
using QEXIDftAnnotation_var = QEX_var<QEXIDftAnnotation>;
