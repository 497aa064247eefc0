#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The visualisation of a model object (an annotation set, a view, an annotation): its representation
// in the 3D viewer, made, brought in step with the object's data and dropped. Callers reach several
// operations by their position among the interface's own operations, so the order below is fixed,
// reserved places included. Nothing is drawn: every operation changes the representation's data and
// the viewer's journal of events.
//
// Every operation answers E_FAIL once the object is removed, except RedrawAll, which is what drops the
// representation of a removed object.
class QEXITPSVisuUpdate : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSVisuUpdate, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E01");

  // 1. Takes the viewer context (may be null: the current viewer) and the display mode (0 the
  // standard display), then makes the object's representation when it has none. Also called a
  // request for update; the representation is complete once RebuildVisu (the applied update) follows.
  virtual HRESULT PrepareVisu(QEXBaseUnknown* iContext, int iMode) = 0;
  // 2. S_OK when the representation can be updated now: the object is there.
  virtual HRESULT IsVisuUpdatable() = 0;
  // 3. Reads the object's display state into its representation again (shown, pickable), its
  // contents unchanged. S_FALSE and nothing done when there is no representation yet.
  virtual HRESULT Refresh() = 0;
  // 4. The display mode: 0 the standard display. The representation takes it at once.
  virtual HRESULT SetMode(int iMode) = 0;
  // 5. Refresh; with iMembers, each member of the object that has a visualisation of its own is asked
  // to refresh too (without its members).
  virtual HRESULT RefreshVisu(bool iMembers) = 0;
  // 6. The viewer context, one reference held until the next context or the document closes; null
  // for the current viewer.
  virtual HRESULT SetContext(QEXBaseUnknown* iContext) = 0;
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  // 11. Makes the representation anew from the object's data: one child for each member shown. Also
  // called applying an update.
  virtual HRESULT RebuildVisu() = 0;
  // 12. Brings the representation in step with the object: made when there is none, rebuilt when the
  // object's members changed, its display state read again. A non-zero iRedraw also sends the object's
  // redraw event.
  virtual HRESULT UpdateVisu(int iRedraw) = 0;
  // 13. The viewer redraws everything the object shows; a removed object's representation is dropped
  // first. Called after the object is removed, so it also answers on a removed object.
  virtual HRESULT RedrawAll() = 0;
};
QEX_IID(QEXITPSVisuUpdate);
using QEXITPSVisuUpdate_var = QEX_var<QEXITPSVisuUpdate>;
