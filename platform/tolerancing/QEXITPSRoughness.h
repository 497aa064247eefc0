#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A surface-texture annotation, whose values its drafting roughness symbol keeps. Every operation
// answers an HRESULT: E_FAIL while it has no drafting symbol, the query's own failure code when its
// symbol answers neither drafting roughness interface.
class QEXITPSRoughness : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSRoughness, "8E2B4F61-3C07-4A95-B1D8-6F0A2C9E5B13");

  // 0 any process permitted, 1 removal of material required, 2 removal not permitted.
  virtual HRESULT SetSymbolKind(int iKind) = 0;
  virtual HRESULT GetSymbolKind(int* oKind) = 0;
  // 0 to 3.
  virtual HRESULT SetSymbolMode(int iMode) = 0;
  virtual HRESULT GetSymbolMode(int* oMode) = 0;
  // The text at a position from 1 to 9; position 7 is the direction of lay ("M", "C", "R", "P", "X",
  // "=", "L"). A text handed out is a new wide string that the caller frees with free.
  virtual HRESULT SetText(int iPosition, const wchar_t* iText) = 0;
  virtual HRESULT GetText(int iPosition, wchar_t** oText) = 0;
};
QEX_IID(QEXITPSRoughness);
using QEXITPSRoughness_var = QEX_var<QEXITPSRoughness>;
