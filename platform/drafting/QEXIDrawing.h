#pragma once

#include "runtime/QEXBaseUnknown.h"

// Without operations of its own: the object is a drawing, the sheets and views in which a part's
// annotations are laid out in 2D.
class QEXIDrawing : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrawing, "24397BC2-61EC-4180-BAA1-D311984B3F7D");
};
QEX_IID(QEXIDrawing);
