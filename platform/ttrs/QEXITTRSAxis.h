#pragma once

#include "documents/QEXReservedSlot.h"
#include "math/QEXMathAxis.h"
#include "runtime/QEXBaseUnknown.h"

// The axis system of a TTRS, from its reference element (QEXITTRS::GetMathRGE) as its last update
// classified it. Callers reach GetAxis by its place, the second of the interface's own operations.
class QEXITTRSAxis : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSAxis, "0601196F-14A9-4FF1-99FF-BB88268CE738");
  QEX_RESERVED_SLOT(1)
  // The axis system, in millimetres, right-handed, always the same for the same element:
  // - a point: at the point, along the model's axes;
  // - a line, or a line with its point: at the point (the line's origin), its third direction the
  //   line's, the first two those of the plane across the line;
  // - a plane: at its origin, along its two directions and its normal;
  // - a plane with a line, or a frame: at the point, its first direction the line's, its third the
  //   plane's normal.
  // The second argument is reserved (callers pass 0). E_FAIL for a removed TTRS or one without a
  // reference element (never classified); oAxis stays as it was then.
  virtual HRESULT GetAxis(QEXMathAxis& oAxis, int iReserved) = 0;
};
QEX_IID(QEXITTRSAxis);
