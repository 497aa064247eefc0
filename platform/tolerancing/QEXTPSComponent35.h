#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The refresh of the annotation views after one of them changed or went (the annotation model's
// component QEXTPSComponentNumber::ViewRefresh). The host records each call; S_OK.
class QEXTPSComponent35 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent35, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D08");

  // Callers pass (1, 0, 0).
  virtual HRESULT RefreshViews(int iMode, int iFirstReserved, int iSecondReserved) = 0;
};
QEX_IID(QEXTPSComponent35);
using QEXTPSComponent35_var = QEX_var<QEXTPSComponent35>;
