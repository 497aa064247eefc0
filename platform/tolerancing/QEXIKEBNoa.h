#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A note with object attributes as the annotation commands edit it: the operations of QEXITPSNoa but
// the adding of a hyperlink, and the second flag of its enhanced display. Every operation answers an
// HRESULT; a text handed out is a new wide string that the caller frees with free.
class QEXIKEBNoa : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBNoa, "3D22E09C-9D11-4EDF-87AD-53D0CAA4310E");

  virtual HRESULT SetText1(const wchar_t* iText) = 0;
  virtual HRESULT GetText1(wchar_t** oText) = 0;
  virtual HRESULT SetParameterText(const wchar_t* iText) = 0;
  virtual HRESULT GetParameterText(wchar_t** oText) = 0;
  virtual HRESULT SetText2(const wchar_t* iText) = 0;
  virtual HRESULT GetText2(wchar_t** oText) = 0;
  virtual HRESULT GetHyperlinkCount(int* oCount) = 0;
  virtual HRESULT GetHyperlink(int iIndex, wchar_t** oText) = 0;
  // The second flag of the enhanced display: true until set. Its bloc is added when missing, the
  // enhanced mode then false. E_FAIL for a null output or when the bloc cannot be added.
  virtual HRESULT SetEnhancedFlag(bool iFlag) = 0;
  virtual HRESULT GetEnhancedFlag(bool* oFlag) = 0;
};
QEX_IID(QEXIKEBNoa);
using QEXIKEBNoa_var = QEX_var<QEXIKEBNoa>;
