#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The symbol written before the size in a datum target symbol's upper half.
enum class QEXDftTargetSizeSymbol { None = 0, Diameter = 1, Square = 2 };

// A drafting datum target symbol: a circle cut in two, its upper half the target's size area ("10x20",
// "8"), its lower half its label ("A1"). The option marks a movable target. Every operation answers
// E_FAIL once the symbol is removed, E_INVALIDARG for a null output. Callers count these operations by
// position.
class QEXIDftDatumTarget : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftDatumTarget, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A09");
  // 1 to 4. The texts of the two halves, as written.
  virtual HRESULT GetUpperLabel(QEXUnicodeString& oText) = 0;
  virtual HRESULT SetUpperLabel(const QEXUnicodeString& iText) = 0;
  virtual HRESULT GetLowerLabel(QEXUnicodeString& oText) = 0;
  virtual HRESULT SetLowerLabel(const QEXUnicodeString& iText) = 0;
  // 5, 6. Whether the size symbol is QEXDftTargetSizeSymbol::Diameter; clearing it leaves no symbol.
  virtual HRESULT GetDiameterFlag(bool& oDiameter) = 0;
  virtual HRESULT SetDiameterFlag(bool iDiameter) = 0;
  // 7, 8. The size symbol (QEXDftTargetSizeSymbol); E_INVALIDARG for another code.
  virtual HRESULT GetSizeSymbol(int& oSymbol) = 0;
  virtual HRESULT SetSizeSymbol(int iSymbol) = 0;
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  QEX_RESERVED_SLOT(11)
  QEX_RESERVED_SLOT(12)
  // 13, 14. The movable-target option: 0 clear, anything else set (read back as 1).
  virtual HRESULT SetOption(unsigned char iOption) = 0;
  virtual HRESULT GetOption(unsigned char& oOption) = 0;
};
QEX_IID(QEXIDftDatumTarget);
using QEXIDftDatumTarget_var = QEX_var<QEXIDftDatumTarget>;
