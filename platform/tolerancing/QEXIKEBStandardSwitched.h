#pragma once

#include "runtime/QEXBaseUnknown.h"

// The direction of a change of a document's drafting standard.
enum class QEXStandardSwitch : int {
  // Within one family.
  None = 0,
  // Into the ASME/ANSI family.
  IntoASME = 1,
  // Out of it.
  OutOfASME = 2,
};

// How an object of the annotation model follows a change of its document's drafting standard.
class QEXIKEBStandardSwitched : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBStandardSwitched, "3E7B9A40-1C52-4D6F-8B23-7A0E5C9D1F64");

  virtual HRESULT SetSwitchType(int iType) = 0;
  // The direction, which is also the result (0, 1 and 2 are all success codes).
  virtual HRESULT GetSwitchType(int* oType) = 0;
  virtual HRESULT ApplyStandardSwitch() = 0;
  // 1 when the object follows switches.
  virtual HRESULT IsSwitchSupported(int* oSupported) = 0;
  // The semantic status a switch left on the object (4096 switched from the ASME family to ISO, 8192
  // the reverse, 1 adapted): its stored "Status" when it keeps one, else the caller's preset; the
  // result is that same value.
  virtual HRESULT GetSwitchStatus(int& ioStatus) = 0;
};
QEX_IID(QEXIKEBStandardSwitched);
