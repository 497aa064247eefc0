/*
 * Keeps one string for a drafting symbol and serves it through a handle. The interface methods ask
 * Held before they look at a mode or an input text, and assign only after their checks have
 * passed. GetText tests its output pointer first, since it has to null it.
 */
#include "drafting/gdt/QEXDrwSymbolText.h"

#include "runtime/QEXLateType.h"

QEX_var<QEXDrwSymbolText> QEXDrwSymbolText::Create(QEXObject& iHolder) {
  return QEX_var<QEXDrwSymbolText>::Adopt(new QEXDrwSymbolText(iHolder));
}

QEXDrwSymbolText::QEXDrwSymbolText(QEXObject& iHolder)
    : QEXObjectWith(QEXLateType::Declare("QEXDrwSymbolText")), QEXDrwHeldPart(iHolder) {}

HRESULT QEXDrwSymbolText::GetString(QEXUnicodeString& oText, int iMode) {
  if (!Held()) return E_FAIL;
  // Whole is the one range served; another mode leaves oText as it was.
  if (iMode != static_cast<int>(QEXTextRangeMode::Whole)) return E_INVALIDARG;
  oText = _text;
  return S_OK;
}

HRESULT QEXDrwSymbolText::SetString(const QEXUnicodeString& iText, int iMode) {
  if (!Held()) return E_FAIL;
  if (iMode != static_cast<int>(QEXTextRangeMode::Whole)) return E_INVALIDARG;
  _text = iText;
  return S_OK;
}

HRESULT QEXDrwSymbolText::SetText(const wchar_t* iText) {
  if (!Held()) return E_FAIL;
  if (!iText) return E_INVALIDARG;
  _text = QEXUnicodeString(iText);
  return S_OK;
}

HRESULT QEXDrwSymbolText::GetText(wchar_t** oText) {
  if (!oText) return E_INVALIDARG;
  *oText = nullptr;
  if (!Held()) return E_FAIL;
  *oText = _text.NewWideCopy();
  return S_OK;
}
