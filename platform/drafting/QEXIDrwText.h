#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The string of a drafting text and how it wraps. A text wraps, when its wrapping mode is not 0, at the
// blanks that keep each displayed line within its wrapping width (millimetres); a word wider than the
// width stands alone on its line. A line-break character in the string always breaks the line. How a
// text is split into lines is given by QEXDrwAnnotRepServices::GetTextSubstringsAccordingToWrapping.
// Callers count its operations by position; every operation answers E_FAIL once the text is removed,
// and E_NOTIMPL at a reserved position.
class QEXIDrwText : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwText, "F328FBA2-C593-48BD-A589-670159C7E414");

  // 1: the string as displayed: each parameter linked in it (QEXIDrwSubString) shows its value.
  virtual HRESULT GetString(QEXUnicodeString& oString) = 0;
  // 2: replaces the string (and any parameter link) from the character position iFrom (0: the whole
  // string; 1 to length + 1: the characters from there on). With iRefresh not 0 the text's box follows
  // at once. E_INVALIDARG for a position past the end.
  virtual HRESULT SetString(const QEXUnicodeString& iString, int iFrom, int iRefresh) = 0;
  // 3 to 5: the wrapping mode (0: no wrapping) and width.
  virtual HRESULT GetWrappingMode(int& oMode) = 0;
  virtual HRESULT GetWrappingWidth(double& oMillimetres) = 0;
  // E_INVALIDARG for a width that is not above 0.
  virtual HRESULT SetWrappingWidth(double iMillimetres) = 0;
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  QEX_RESERVED_SLOT(11)
  QEX_RESERVED_SLOT(12)
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  QEX_RESERVED_SLOT(21)
  QEX_RESERVED_SLOT(22)
  QEX_RESERVED_SLOT(23)
  QEX_RESERVED_SLOT(24)
  QEX_RESERVED_SLOT(25)
  QEX_RESERVED_SLOT(26)
  QEX_RESERVED_SLOT(27)
  QEX_RESERVED_SLOT(28)
  QEX_RESERVED_SLOT(29)
  QEX_RESERVED_SLOT(30)
  QEX_RESERVED_SLOT(31)
  QEX_RESERVED_SLOT(32)
  QEX_RESERVED_SLOT(33)
  QEX_RESERVED_SLOT(34)
  QEX_RESERVED_SLOT(35)
  QEX_RESERVED_SLOT(36)
  QEX_RESERVED_SLOT(37)
  QEX_RESERVED_SLOT(38)
  QEX_RESERVED_SLOT(39)
  QEX_RESERVED_SLOT(40)
  QEX_RESERVED_SLOT(41)
  QEX_RESERVED_SLOT(42)
  QEX_RESERVED_SLOT(43)
  QEX_RESERVED_SLOT(44)
  QEX_RESERVED_SLOT(45)
  QEX_RESERVED_SLOT(46)
  QEX_RESERVED_SLOT(47)
  QEX_RESERVED_SLOT(48)
  QEX_RESERVED_SLOT(49)
  QEX_RESERVED_SLOT(50)
  QEX_RESERVED_SLOT(51)
  QEX_RESERVED_SLOT(52)
  QEX_RESERVED_SLOT(53)
  // 54: switches wrapping on (any value but 0) or off, and refreshes the text's box.
  virtual HRESULT SetWrappingMode(int iMode) = 0;
};
QEX_IID(QEXIDrwText);
using QEXIDrwText_var = QEX_var<QEXIDrwText>;
