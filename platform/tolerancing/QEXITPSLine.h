#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A constructed line (an axis) between its two end points, which include its overruns. In
// millimetres; E_FAIL when the feature has no valued point of that name.
class QEXITPSLine : public IUnknown {
  QEX_INTERFACE(QEXITPSLine, "B9919ADE-C9B0-4E24-877A-7407D07759AE");

  virtual HRESULT GetStartPoint(double oPoint[3]) = 0;
  virtual HRESULT SetStartPoint(const double iPoint[3]) = 0;
  virtual HRESULT GetEndPoint(double oPoint[3]) = 0;
  virtual HRESULT SetEndPoint(const double iPoint[3]) = 0;
};
QEX_IID(QEXITPSLine);
using QEXITPSLine_var = QEX_var<QEXITPSLine>;
