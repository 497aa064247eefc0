#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// How a text of a drafting symbol is read and written as a whole.
enum class QEXTextRangeMode { Whole = 0 };

// One text of a drafting symbol: a compartment of a tolerance frame, the text above or below it, the
// label of a datum feature symbol, a text field of a roughness symbol. The text is kept as it was
// written: symbol tags such as "<DIAMETER>" stay tags, for the drafting standard to translate. Every
// operation answers E_FAIL once the symbol that holds the text is removed or no longer holds it.
// Callers count these operations by position.
class QEXIDftTextRangeEditor : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftTextRangeEditor, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A01");
  // 1. The text; the mode must be QEXTextRangeMode::Whole, else E_INVALIDARG.
  virtual HRESULT GetString(QEXUnicodeString& oText, int iMode) = 0;
  // 2. Replaces the text; the mode must be QEXTextRangeMode::Whole, else E_INVALIDARG.
  virtual HRESULT SetString(const QEXUnicodeString& iText, int iMode) = 0;
  // 3. Replaces the text by a zero-terminated wide string; E_INVALIDARG for null.
  virtual HRESULT SetText(const wchar_t* iText) = 0;
  // 4. The text as a new wide string that the caller frees with free; E_INVALIDARG for null.
  virtual HRESULT GetText(wchar_t** oText) = 0;
};
QEX_IID(QEXIDftTextRangeEditor);
using QEXIDftTextRangeEditor_var = QEX_var<QEXIDftTextRangeEditor>;
