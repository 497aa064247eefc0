/*
 * Asks for a redraw of the feature's tree node when it becomes up to date, and does nothing when
 * it goes out of date.
 */
#include "sets/QEXTPSResultSetEarlyEmulator.h"

#include "features/QEXISpecObject.h"
#include "visu/QEXIRedrawEvent.h"

void QEXTPSResultSetEarlyEmulator::AfterSetUpToDate(QEXISpecObject* iFeature, bool iUpToDate) {
  if (!iUpToDate || !iFeature) return;
  if (QEXIRedrawEvent_var redraw(iFeature); redraw) redraw->SendNodeRedraw();
}
