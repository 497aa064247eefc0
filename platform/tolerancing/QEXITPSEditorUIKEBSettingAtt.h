#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The annotation editor's settings (the controller "QEXTPSEditorUIKEBSettingCtrl", made by name). Each
// getter reads its key over the value the caller presets: a key that is not stored leaves it as it
// was. S_OK in every case, E_INVALIDARG for null.
class QEXITPSEditorUIKEBSettingAtt : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSEditorUIKEBSettingAtt, "8D89C616-C87A-47B6-A19B-D03E901BBC7E");

  // Whether new captures manage the hide/show state of bodies.
  virtual HRESULT GetManageHideShowBody(bool* ioManage) = 0;
  // Whether default annotations are placed on the geometry they are searched on.
  virtual HRESULT GetDefaultAnnotationGeometrySetting(bool* ioPlaced) = 0;
};
QEX_IID(QEXITPSEditorUIKEBSettingAtt);
using QEXITPSEditorUIKEBSettingAtt_var = QEX_var<QEXITPSEditorUIKEBSettingAtt>;
