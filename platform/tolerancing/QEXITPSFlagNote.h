#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A flag note: a text drawn in a flag, its stored text and its hyperlinks. Every operation answers an
// HRESULT; a text handed out is a new wide string that the caller frees with free.
class QEXITPSFlagNote : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSFlagNote, "8E2B4F61-3C07-4A95-B1D8-6F0A2C9E5B11");

  // The text of its drafting annotation. E_FAIL for null, or while it has no drafting annotation.
  virtual HRESULT SetText(const wchar_t* iText) = 0;
  virtual HRESULT GetText(wchar_t** oText) = 0;
  // The text stored on the note itself; SetTextData adds its bloc when missing, GetTextData fails
  // without it.
  virtual HRESULT SetTextData(const wchar_t* iText) = 0;
  virtual HRESULT GetTextData(wchar_t** oText) = 0;
  virtual HRESULT GetHyperlinkCount(int* oCount) = 0;
  // The hyperlink at that position, counted from 1; beyond the count nothing is written.
  virtual HRESULT GetHyperlink(int iIndex, wchar_t** oText) = 0;
};
QEX_IID(QEXITPSFlagNote);
using QEXITPSFlagNote_var = QEX_var<QEXITPSFlagNote>;
