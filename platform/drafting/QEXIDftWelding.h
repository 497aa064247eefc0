#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// Which side of the reference line a weld symbol's first side is drawn on.
enum class QEXDftWeldReference { ArrowSideFirst = 0, OtherSideFirst = 1 };
// The two sides of a weld symbol.
enum class QEXDftWeldSide { First = 1, Second = 2 };

// A drafting weld symbol: a reference line with five texts (1 to 5), two sides each with a weld symbol
// ("Fillet", "VGroove" ... or "NoWelding"), a contour ("Flat", "Convex", "Concave", "Flush", "Smooth"
// or empty) and a finish letter, and an optional tail. Names are kept as written. A side or text
// position out of range gives E_INVALIDARG; every operation answers E_FAIL once the symbol is removed.
class QEXIDftWelding : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftWelding, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A0D");
  // A QEXDftWeldReference.
  virtual HRESULT GetReferenceIndicator(int& oIndicator) = 0;
  virtual HRESULT SetReferenceIndicator(int iIndicator) = 0;
  virtual HRESULT GetText(int iPosition, QEXUnicodeString& oText) = 0;
  virtual HRESULT SetText(int iPosition, const QEXUnicodeString& iText) = 0;
  // "NoWelding" before one is written.
  virtual HRESULT GetSymbol(int iSide, QEXUnicodeString& oName) = 0;
  virtual HRESULT SetSymbol(int iSide, const QEXUnicodeString& iName) = 0;
  virtual HRESULT GetContour(int iSide, QEXUnicodeString& oName) = 0;
  virtual HRESULT SetContour(int iSide, const QEXUnicodeString& iName) = 0;
  virtual HRESULT GetFinish(int iSide, QEXUnicodeString& oLetter) = 0;
  virtual HRESULT SetFinish(int iSide, const QEXUnicodeString& iLetter) = 0;
  virtual HRESULT GetTail(bool& oTail) = 0;
  virtual HRESULT SetTail(bool iTail) = 0;
};
QEX_IID(QEXIDftWelding);
using QEXIDftWelding_var = QEX_var<QEXIDftWelding>;
