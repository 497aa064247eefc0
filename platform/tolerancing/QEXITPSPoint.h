#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A constructed point. In millimetres; E_FAIL when the feature has no valued "Position".
class QEXITPSPoint : public IUnknown {
  QEX_INTERFACE(QEXITPSPoint, "24194B10-9461-4C7B-A5BA-47CDFB23DCF0");

  virtual HRESULT GetPosition(double oPoint[3]) = 0;
  virtual HRESULT SetPosition(const double iPoint[3]) = 0;
};
QEX_IID(QEXITPSPoint);
using QEXITPSPoint_var = QEX_var<QEXITPSPoint>;
