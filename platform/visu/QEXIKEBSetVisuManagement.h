#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What SetVisuMode is asked to do with an annotation set's display.
enum class QEXSetVisuCode : int {
  // Shown, or hidden, in the viewer now: the display state and the live state both.
  ShowLive = 1,
  HideLive = 3,
  // The live state takes the display state: a set that comes into the viewer, as after its creation.
  Synchronise = 9,
  // Shown, or hidden, in the display state alone; the viewer shows it at its next synchronisation.
  Hide = 13,
  Show = 14,
};

// Which representations a SetVisuMode reaches.
enum class QEXSetVisuScope : int {
  // The set's own representation.
  Set = 0,
  // The set's and each of its members'.
  SetAndMembers = 1,
};

// The display of an annotation set: whether it is shown (its display state) and whether the viewer
// shows it now (its live state). A new set is shown in both. Every operation answers E_FAIL once the
// set is removed.
class QEXIKEBSetVisuManagement : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBSetVisuManagement, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E02");

  // Applies a QEXSetVisuCode to the representations of a QEXSetVisuScope, and sends the set's redraw
  // event when the live state changes. E_INVALIDARG for another code or scope, nothing changed.
  virtual HRESULT SetVisuMode(int iCode, int iScope) = 0;
  // The display state; E_INVALIDARG for a null output.
  virtual HRESULT GetState(bool* oShown) = 0;
  // The live state; E_INVALIDARG for a null output.
  virtual HRESULT GetLiveState(bool* oShown) = 0;
};
QEX_IID(QEXIKEBSetVisuManagement);
using QEXIKEBSetVisuManagement_var = QEX_var<QEXIKEBSetVisuManagement>;
