/*
 * Serves two kinds of roughness symbol, one with six text fields and one with eight, each over a
 * Content obtained through QEXDrwShareContent. The text fields are created with that Content and
 * handed out as editors, while codes and flags are copied in and out. The two classes differ in
 * how they treat codes and bad field positions, so they are not interchangeable.
 */
#include "drafting/gdt/QEXDrwRoughSymbols.h"

#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSharedContent.h"
#include "runtime/QEXDictionary.h"

// ---- Six fields

QEXDrwRoughSymbol::QEXDrwRoughSymbol()
    : _content(QEXDrwShareContent<QEXIDrwRough>(*this, &QEXDrwRoughSymbol::_content)) {}

HRESULT QEXDrwRoughSymbol::GetTextField(int iPosition, QEXIDftTextRangeEditor** oField) {
  if (!oField) return E_INVALIDARG;
  *oField = nullptr;
  if (Removed()) return E_FAIL;
  const QEXDrwSymbolText_var* field = _content->Fields.At(iPosition);
  // A position outside 1 to 6 is answered with S_FALSE and a null field, not with an error, so
  // callers must check the pointer and not only for failure.
  return field ? QEXDrwHandOut(*field, oField) : S_FALSE;
}

HRESULT QEXDrwRoughSymbol::GetKind(int& oKind) {
  return QEXDrwCopy(!Removed(), _content->Kind, oKind);
}
// The code is stored as a plain int with no range given, unlike in the symbol of eight fields. The
// same goes for the mode and the lay code.
HRESULT QEXDrwRoughSymbol::SetKind(int iKind) {
  return QEXDrwCopy(!Removed(), iKind, _content->Kind);
}
HRESULT QEXDrwRoughSymbol::GetMode(int& oMode) {
  return QEXDrwCopy(!Removed(), _content->Mode, oMode);
}
HRESULT QEXDrwRoughSymbol::SetMode(int iMode) {
  return QEXDrwCopy(!Removed(), iMode, _content->Mode);
}
HRESULT QEXDrwRoughSymbol::GetLayCode(int& oCode) {
  return QEXDrwCopy(!Removed(), _content->Lay, oCode);
}
HRESULT QEXDrwRoughSymbol::SetLayCode(int iCode) {
  return QEXDrwCopy(!Removed(), iCode, _content->Lay);
}

// ---- Eight fields

QEXDftRoughSymbol::QEXDftRoughSymbol()
    : _content(QEXDrwShareContent<QEXIDftRough>(*this, &QEXDftRoughSymbol::_content)) {}

HRESULT QEXDftRoughSymbol::GetTextField(int iNumber, QEXIDftTextRangeEditor** oField) {
  if (!oField) return E_INVALIDARG;
  *oField = nullptr;
  if (Removed()) return E_FAIL;
  const QEXDrwSymbolText_var* field = _content->Fields.At(iNumber);
  // Here a number outside 1 to 8 is an error: 9 gives E_INVALIDARG, where the other symbol would
  // answer S_FALSE.
  return field ? QEXDrwHandOut(*field, oField) : E_INVALIDARG;
}

HRESULT QEXDftRoughSymbol::GetKind(int& oKind) {
  return QEXDrwCopy(!Removed(), static_cast<int>(_content->Kind), oKind);
}

HRESULT QEXDftRoughSymbol::SetKind(int iKind) {
  // The two enumerators are passed as the limits for the code, so a kind added beyond them needs
  // this call changed too.
  return QEXDrwWriteCode(!Removed(), iKind, QEXDftRoughKind::AnyProcess, QEXDftRoughKind::RemovalProhibited,
                         _content->Kind);
}

HRESULT QEXDftRoughSymbol::GetLayCode(int& oCode) {
  return QEXDrwCopy(!Removed(), static_cast<int>(_content->Lay), oCode);
}

HRESULT QEXDftRoughSymbol::SetLayCode(int iCode) {
  return QEXDrwWriteCode(!Removed(), iCode, QEXDftRoughLay::None, QEXDftRoughLay::Particulate, _content->Lay);
}

HRESULT QEXDftRoughSymbol::GetFirstModeFlag(bool& oFlag) {
  return QEXDrwCopy(!Removed(), _content->FirstFlag, oFlag);
}
HRESULT QEXDftRoughSymbol::SetFirstModeFlag(bool iFlag) {
  return QEXDrwCopy(!Removed(), iFlag, _content->FirstFlag);
}
HRESULT QEXDftRoughSymbol::GetSecondModeFlag(bool& oFlag) {
  return QEXDrwCopy(!Removed(), _content->SecondFlag, oFlag);
}
HRESULT QEXDftRoughSymbol::SetSecondModeFlag(bool iFlag) {
  return QEXDrwCopy(!Removed(), iFlag, _content->SecondFlag);
}

QEX_TIE(QEXDrwRoughSymbol, QEXIDrwRough, kQEXDrwRoughLateType);
QEX_TIE(QEXDftRoughSymbol, QEXIDftRough, kQEXDftRoughLateType);
