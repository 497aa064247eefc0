#include "drafting/gdt/QEXDrwRoughSymbols.h"

#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "runtime/QEXDictionary.h"

// ---- Six fields

HRESULT QEXDrwRoughSymbol::GetTextField(int iPosition, QEXIDftTextRangeEditor** oField) {
  if (!oField) return E_INVALIDARG;
  *oField = nullptr;
  if (Removed()) return E_FAIL;
  const QEXDrwSymbolText_var* field = _fields.At(iPosition);
  return field ? QEXDrwHandOut(*field, oField) : S_FALSE;
}

HRESULT QEXDrwRoughSymbol::GetKind(int& oKind) {
  return QEXDrwCopy(!Removed(), _kind, oKind);
}
HRESULT QEXDrwRoughSymbol::SetKind(int iKind) {
  return QEXDrwCopy(!Removed(), iKind, _kind);
}
HRESULT QEXDrwRoughSymbol::GetMode(int& oMode) {
  return QEXDrwCopy(!Removed(), _mode, oMode);
}
HRESULT QEXDrwRoughSymbol::SetMode(int iMode) {
  return QEXDrwCopy(!Removed(), iMode, _mode);
}
HRESULT QEXDrwRoughSymbol::GetLayCode(int& oCode) {
  return QEXDrwCopy(!Removed(), _lay, oCode);
}
HRESULT QEXDrwRoughSymbol::SetLayCode(int iCode) {
  return QEXDrwCopy(!Removed(), iCode, _lay);
}

// ---- Eight fields

HRESULT QEXDftRoughSymbol::GetTextField(int iNumber, QEXIDftTextRangeEditor** oField) {
  if (!oField) return E_INVALIDARG;
  *oField = nullptr;
  if (Removed()) return E_FAIL;
  const QEXDrwSymbolText_var* field = _fields.At(iNumber);
  return field ? QEXDrwHandOut(*field, oField) : E_INVALIDARG;
}

HRESULT QEXDftRoughSymbol::GetKind(int& oKind) {
  return QEXDrwCopy(!Removed(), static_cast<int>(_kind), oKind);
}

HRESULT QEXDftRoughSymbol::SetKind(int iKind) {
  return QEXDrwWriteCode(!Removed(), iKind, QEXDftRoughKind::AnyProcess, QEXDftRoughKind::RemovalProhibited,
                         _kind);
}

HRESULT QEXDftRoughSymbol::GetLayCode(int& oCode) {
  return QEXDrwCopy(!Removed(), static_cast<int>(_lay), oCode);
}

HRESULT QEXDftRoughSymbol::SetLayCode(int iCode) {
  return QEXDrwWriteCode(!Removed(), iCode, QEXDftRoughLay::None, QEXDftRoughLay::Particulate, _lay);
}

HRESULT QEXDftRoughSymbol::GetFirstModeFlag(bool& oFlag) {
  return QEXDrwCopy(!Removed(), _firstFlag, oFlag);
}
HRESULT QEXDftRoughSymbol::SetFirstModeFlag(bool iFlag) {
  return QEXDrwCopy(!Removed(), iFlag, _firstFlag);
}
HRESULT QEXDftRoughSymbol::GetSecondModeFlag(bool& oFlag) {
  return QEXDrwCopy(!Removed(), _secondFlag, oFlag);
}
HRESULT QEXDftRoughSymbol::SetSecondModeFlag(bool iFlag) {
  return QEXDrwCopy(!Removed(), iFlag, _secondFlag);
}

QEX_TIE(QEXDrwRoughSymbol, QEXIDrwRough, kQEXDrwRoughLateType);
QEX_TIE(QEXDftRoughSymbol, QEXIDftRough, kQEXDftRoughLateType);
