#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The particular toleranced element of a tolerance without a reference frame, read from its type: 1
// for the type codes 3 and 4, 2 for any other. A plain interface: it derives from the interface-query
// base alone.
class QEXITPSParticularTolElem : public IUnknown {
  QEX_INTERFACE(QEXITPSParticularTolElem, "431E740B-257E-42BC-A8F5-24534EF7D54C");

  // 1. E_FAIL for a null output or a tolerance whose type is not valuated.
  virtual HRESULT GetParticularTolElem(int* oValue) = 0;
};
QEX_IID(QEXITPSParticularTolElem);
using QEXITPSParticularTolElem_var = QEX_var<QEXITPSParticularTolElem>;
