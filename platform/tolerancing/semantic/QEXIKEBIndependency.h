#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The independency of a size dimension, kept as the negation of its envelope condition; offered under
// the newer ASME-kind standards only (E_FAIL otherwise), and not for chamfer or oriented dimensions.
// The same operations as QEXITPSIndependency, which callers outside the annotation model use.
class QEXIKEBIndependency : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBIndependency, "90C94445-CD2A-4E06-A025-C5EB046E0B1B");

  // 1. Writes the envelope condition and refreshes the dimension's symbols. E_FAIL, nothing written,
  // where it does not apply or the envelope condition is not valuated.
  virtual HRESULT SetIndependency(bool iIndependent) = 0;
  // 2. The negation of the envelope condition (false first); E_FAIL where the dimension has none.
  virtual HRESULT GetIndependency(bool* oIndependent) = 0;
};
QEX_IID(QEXIKEBIndependency);
using QEXIKEBIndependency_var = QEX_var<QEXIKEBIndependency>;
