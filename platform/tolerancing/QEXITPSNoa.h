#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A note with object attributes: two stored texts, a text parameter and hyperlinks. Every operation
// answers an HRESULT; a text handed out is a new wide string that the caller frees with free.
class QEXITPSNoa : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSNoa, "8E2B4F61-3C07-4A95-B1D8-6F0A2C9E5B14");

  virtual HRESULT SetText1(const wchar_t* iText) = 0;
  virtual HRESULT GetText1(wchar_t** oText) = 0;
  // The value of its knowledge parameter "Text".
  virtual HRESULT SetParameterText(const wchar_t* iText) = 0;
  virtual HRESULT GetParameterText(wchar_t** oText) = 0;
  virtual HRESULT SetText2(const wchar_t* iText) = 0;
  virtual HRESULT GetText2(wchar_t** oText) = 0;
  virtual HRESULT GetHyperlinkCount(int* oCount) = 0;
  // The hyperlink at that position, counted from 1; beyond the count nothing is written.
  virtual HRESULT GetHyperlink(int iIndex, wchar_t** oText) = 0;
  // A new hyperlink of that text, after the note's others.
  virtual HRESULT AddHyperlink(const wchar_t* iText) = 0;
};
QEX_IID(QEXITPSNoa);
using QEXITPSNoa_var = QEX_var<QEXITPSNoa>;
