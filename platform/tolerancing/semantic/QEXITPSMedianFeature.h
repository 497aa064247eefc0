#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Whether a tolerance applies to the median feature of its toleranced feature. An older tolerance gets
// the flag on first use, switched on.
class QEXITPSMedianFeature : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSMedianFeature, "C63261A6-EFD0-4B3F-9E28-91A2614E50DE");

  // 1. S_OK, also where the flag is missing or not valuated (nothing written then); E_FAIL without
  // attribute access.
  virtual HRESULT SetMedianFeature(bool iOn) = 0;
  // 2. false first; S_OK where the flag is missing.
  virtual HRESULT GetMedianFeature(bool* oOn) = 0;
};
QEX_IID(QEXITPSMedianFeature);
using QEXITPSMedianFeature_var = QEX_var<QEXITPSMedianFeature>;
