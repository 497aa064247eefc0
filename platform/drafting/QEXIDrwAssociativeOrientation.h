#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What a drafting element or a leader takes its angle from: a geometric element (a TTRS, an RGE, a
// face of a part, or another drafting element) whose direction, seen in the owner's drafting view,
// gives the owner's angle, in degrees from the view's first direction, counter-clockwise. A plane gives
// the direction of its normal, a line or an axis its own direction, a drafting element its angle.
// Every operation answers E_FAIL once the orientation or its owner is removed.
class QEXIDrwAssociativeOrientation : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwAssociativeOrientation, "899D3ABB-6955-4D12-A0E3-993529E77B24");

  // Recomputes the angle from the element as it stands now and gives it to the owner. E_FAIL when the
  // element is gone, has no direction, or its direction is seen end on (along the view's normal).
  virtual HRESULT Compute() = 0;
  // The angle of the last Compute, in degrees in (-180, 180].
  virtual HRESULT GetAngle(double& oDegrees) = 0;
  // The gap between the owner and the element, in millimetres; 0 until set.
  virtual HRESULT SetGap(double iMillimetres) = 0;
  virtual HRESULT GetGap(double& oMillimetres) = 0;
  // As QEXIDrwAssociativePosition: the linked feature, and the element resolved from it.
  virtual HRESULT GetReference(QEXBaseUnknown** oReference) = 0;
  virtual HRESULT GetElement(QEXBaseUnknown** oElement) = 0;
};
QEX_IID(QEXIDrwAssociativeOrientation);
using QEXIDrwAssociativeOrientation_var = QEX_var<QEXIDrwAssociativeOrientation>;
