#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXICkeParm;

// Editing a drafting text piece by piece at an insertion point. Character positions count from 1 (1:
// before the first character); a linked parameter counts as one character. After an insertion the
// point stands after what was inserted. Callers count its operations by position; every operation
// answers E_FAIL once the text is removed.
class QEXIDrwSubString : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwSubString, "3D992B6A-96E6-482F-9965-06600760BAEB");

  // 1: places the insertion point before character iPosition (1 to length + 1); iLength characters
  // from there are replaced by the next insertion (0: none); iReserved is 0. E_INVALIDARG outside.
  virtual HRESULT SetInsertionPoint(int iPosition, int iLength, int iReserved) = 0;
  // 2: inserts a link to the parameter, which the text shows with its current value. E_INVALIDARG for
  // null.
  virtual HRESULT InsertParameterLink(QEXICkeParm* iParameter) = 0;
  // 3: inserts the text.
  virtual HRESULT InsertText(const QEXUnicodeString& iText) = 0;
  // 4: the number of characters, a linked parameter counting as one.
  virtual HRESULT GetLength(int& oLength) = 0;
  // 5, 6: a text setting by its code, kept as given (0 when never set).
  virtual HRESULT GetSetting(int& ioCode, int& oValue) = 0;
  virtual HRESULT SetSetting(int& ioCode, int& ioValue) = 0;
};
QEX_IID(QEXIDrwSubString);
using QEXIDrwSubString_var = QEX_var<QEXIDrwSubString>;
