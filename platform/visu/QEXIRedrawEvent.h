#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The redraw events of a model object: the viewer and the specification tree show it again as it is
// now. Callers reach several operations by their position among the interface's own operations, so the
// order below is fixed, reserved places included. Each event is sent at once; every operation answers
// S_OK, also on a removed object (its last events tell the viewer and the tree to let it go).
class QEXIRedrawEvent : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIRedrawEvent, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E06");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  // 6. The object's node in the specification tree and its representation in the viewer.
  virtual HRESULT Redraw() = 0;
  // 7. Everything the object holds, each member's node and representation.
  virtual HRESULT RedrawContainer() = 0;
  // 8. The object's representation in the viewer.
  virtual HRESULT SendRedraw() = 0;
  // 9. The object's node in the specification tree.
  virtual HRESULT SendNodeRedraw() = 0;
};
QEX_IID(QEXIRedrawEvent);
using QEXIRedrawEvent_var = QEX_var<QEXIRedrawEvent>;
