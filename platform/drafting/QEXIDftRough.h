#pragma once

#include "drafting/QEXIDftTextRangeEditor.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The process a roughness symbol calls for, as QEXIDftRough codes it.
enum class QEXDftRoughKind { AnyProcess = 0, RemovalRequired = 1, RemovalProhibited = 2 };
// The direction-of-lay codes of QEXIDftRough.
enum class QEXDftRoughLay {
  None = 0,
  Parallel = 1,
  Perpendicular = 2,
  Crossed = 3,
  Multidirectional = 4,
  Circular = 5,
  Radial = 6,
  Particulate = 7
};

// A drafting roughness symbol with eight text fields numbered by where they stand on the symbol (1, 2,
// 3 the requirements; 4 the production method; 5 the machining allowance; 6 a further text; 7 and 8 the
// roughness values), its process kind, two flags that choose how it is drawn, and its direction of lay.
// Every operation answers E_FAIL once the symbol is removed.
class QEXIDftRough : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftRough, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A0C");
  // The text field of the number (1 to 8), for the caller; E_INVALIDARG for another number or a null
  // output.
  virtual HRESULT GetTextField(int iNumber, QEXIDftTextRangeEditor** oField) = 0;
  // A QEXDftRoughKind; E_INVALIDARG for another code.
  virtual HRESULT GetKind(int& oKind) = 0;
  virtual HRESULT SetKind(int iKind) = 0;
  // A QEXDftRoughLay; E_INVALIDARG for another code.
  virtual HRESULT GetLayCode(int& oCode) = 0;
  virtual HRESULT SetLayCode(int iCode) = 0;
  // The two flags that choose the symbol's drawing form: (true, false) the first form, (true, true)
  // the second, (false, false) the third, (false, true) the fourth; (true, false) before one is written.
  virtual HRESULT GetFirstModeFlag(bool& oFlag) = 0;
  virtual HRESULT SetFirstModeFlag(bool iFlag) = 0;
  virtual HRESULT GetSecondModeFlag(bool& oFlag) = 0;
  virtual HRESULT SetSecondModeFlag(bool iFlag) = 0;
};
QEX_IID(QEXIDftRough);
using QEXIDftRough_var = QEX_var<QEXIDftRough>;
