#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A text annotation. Every operation answers an HRESULT; a text handed out is a new wide string that
// the caller frees with free.
class QEXITPSText : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSText, "8E2B4F61-3C07-4A95-B1D8-6F0A2C9E5B12");

  // The text of its drafting annotation. E_FAIL for null, or while it has no drafting annotation.
  virtual HRESULT SetText(const wchar_t* iText) = 0;
  virtual HRESULT GetText(wchar_t** oText) = 0;
  // Whether it is drawn parallel to the screen (false until set).
  virtual HRESULT SetDisplayParallelOnScreen(bool iOn) = 0;
  virtual HRESULT GetDisplayParallelOnScreen(bool* oOn) = 0;
};
QEX_IID(QEXITPSText);
using QEXITPSText_var = QEX_var<QEXITPSText>;
