#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The zero-Z control of a dimension: a flag its placement reads. It is held in memory as long as the
// dimension is loaded, never stored, and false until set.
class QEXIKEBDimControlZ : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDimControlZ, "0E6B4D27-9C31-4A85-B7F2-3D8A1C5E9B60");

  virtual HRESULT SetControlZ(bool iControl) = 0;
  virtual HRESULT GetControlZ(bool& oControl) = 0;
};
QEX_IID(QEXIKEBDimControlZ);
using QEXIKEBDimControlZ_var = QEX_var<QEXIKEBDimControlZ>;
