#include "tolerancing/QEXTPSDimensionSymbols.h"

#include "tolerancing/QEXITPSRedraw.h"
#include "visu/QEXITPSVisuUpdate.h"

QEXTPSDimensionSymbols::QEXTPSDimensionSymbols(QEXBaseUnknown& iDimension) {
  if (const QEX_var<QEXITPSRedraw> redraw(&iDimension); redraw) redraw->Redraw();
  if (const QEX_var<QEXITPSVisuUpdate> visu(&iDimension); visu) visu->UpdateVisu(1);
}
