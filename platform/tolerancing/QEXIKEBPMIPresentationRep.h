#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The mode in which an annotation's presentation is represented. Callers reach operations by their
// position among the interface's own operations, so the order below is fixed, reserved places
// included. The mode lives as long as the annotation in memory and is never stored; it starts at 0 (no
// presentation representation). Every operation answers E_FAIL (false for the test) once the
// annotation is removed.
class QEXIKEBPMIPresentationRep : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBPMIPresentationRep, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7E01");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  // 3. Whether the annotation has a presentation representation (its mode is not 0).
  virtual bool HasPresentationRep() = 0;
  // 4. Sets the mode; E_INVALIDARG for a negative one, nothing changed.
  virtual HRESULT SetPresentationRepMode(int iMode) = 0;
  // 5. The mode set, 0 until one is.
  virtual HRESULT GetPresentationRepMode(int& oMode) = 0;
};
QEX_IID(QEXIKEBPMIPresentationRep);
using QEXIKEBPMIPresentationRep_var = QEX_var<QEXIKEBPMIPresentationRep>;
