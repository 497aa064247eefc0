#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A coordinate dimension.
class QEXITPSCoordDim : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSCoordDim, "8E2B4F61-3C07-4A95-B1D8-6F0A2C9E5B16");

  // What its data is is not settled: E_FAIL, and nothing written.
  virtual HRESULT GetData(void** oData) = 0;
};
QEX_IID(QEXITPSCoordDim);
using QEXITPSCoordDim_var = QEX_var<QEXITPSCoordDim>;
