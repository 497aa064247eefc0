#pragma once

#include "runtime/QEXBaseUnknown.h"

// Draws an annotation again after a change of its semantics: its presentation's redraw, then its
// visualisation update, each when the annotation answers for it.
void RedrawAnnotation(QEXBaseUnknown& iAnnotation);
