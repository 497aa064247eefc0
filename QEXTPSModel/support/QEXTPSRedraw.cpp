#include "support/QEXTPSRedraw.h"

#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSRedraw.h"
#include "visu/QEXITPSVisuUpdate.h"

void RedrawAnnotation(QEXBaseUnknown& iAnnotation) {
  if (QEXITPSRedraw_var redraw(&iAnnotation); redraw) redraw->Redraw();
  // The redraw event goes with the update: the viewer shows the new representation at once.
  if (QEXITPSVisuUpdate_var visualisation(&iAnnotation); visualisation) visualisation->UpdateVisu(1);
}
