#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The global tolerancing settings (the controller "QEXTPSGlobalSettingCtrl", made by name), read from
// the settings repository "QEXTPSGlobalSetting" at each request.
class QEXITPSGlobalSettingAtt : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSGlobalSettingAtt, "7C4D2E19-5B8A-4F63-A1D7-3E9B0C6F2A51");

  // The limit kind of new dimensions (key "DefaultLimitKind"; 0, a numerical tolerance, unless
  // stored: 2 is a single limit). E_INVALIDARG for a null output, else S_OK.
  virtual HRESULT GetDefaultLimitKind(int* oKind) = 0;
};
QEX_IID(QEXITPSGlobalSettingAtt);
using QEXITPSGlobalSettingAtt_var = QEX_var<QEXITPSGlobalSettingAtt>;
