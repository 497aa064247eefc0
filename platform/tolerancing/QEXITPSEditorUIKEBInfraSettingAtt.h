#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The settings of the annotation infrastructure (the controller "QEXTPSEditorUIKEBInfraSettingCtrl",
// made by name), read from the settings repository "QEXTPSEditorUIKEBInfra". Each getter reads its key
// over the value the caller presets: a key that is not stored, or holds another kind, leaves it as it
// was. S_OK in every case. Callers reach the third and fourth operations by position.
class QEXITPSEditorUIKEBInfraSettingAtt : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSEditorUIKEBInfraSettingAtt, "7C4D2E19-5B8A-4F63-A1D7-3E9B0C6F2A41");

  // The name of the drafting standard of new annotation sets (key "DefaultStandard").
  virtual HRESULT GetDefaultStandard(QEXUnicodeString& ioStandard) = 0;
  // Whether the active view shows its section in 3D when it is a section view or cut ("SectionDisplay").
  virtual HRESULT GetSectionDisplaySetting(bool& ioDisplay) = 0;
  // Whether the specification tree shows annotations under their set ("AnnotationsUnderSet").
  virtual HRESULT GetAnnotationsUnderSetSetting(bool& ioShown) = 0;
  // Whether the specification tree shows annotations under their view ("AnnotationsUnderView").
  virtual HRESULT GetAnnotationsUnderViewSetting(bool& ioShown) = 0;
  // Whether a view made on TTRS keeps the placement of its plane in their axis ("ViewTransfo").
  virtual HRESULT GetViewTransfoSetting(bool& ioKept) = 0;
};
QEX_IID(QEXITPSEditorUIKEBInfraSettingAtt);
using QEXITPSEditorUIKEBInfraSettingAtt_var = QEX_var<QEXITPSEditorUIKEBInfraSettingAtt>;
