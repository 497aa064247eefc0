#include "drafting/gdt/QEXDrwDatumSymbols.h"

#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "runtime/QEXDictionary.h"

namespace {
// The index of the label among a datum feature symbol's texts.
constexpr int kLabelText = 1;
}  // namespace

// ---- Datum feature

QEXDrwDatumFeatureSymbol::QEXDrwDatumFeatureSymbol() : _label(QEXDrwSymbolText::Create(Object())) {}

QEXDrwDatumFeatureSymbol::~QEXDrwDatumFeatureSymbol() {
  _label->LetGo();
}

HRESULT QEXDrwDatumFeatureSymbol::GetText(int iIndex, QEXIDftTextRangeEditor** oText) {
  if (!oText) return E_INVALIDARG;
  *oText = nullptr;
  if (Removed()) return E_FAIL;
  if (iIndex != kLabelText) return E_INVALIDARG;
  return QEXDrwHandOut(_label, oText);
}

HRESULT QEXDrwDatumFeatureSymbol::GetLabel(QEXUnicodeString& oLabel) {
  return QEXDrwCopy(!Removed(), _label->Text(), oLabel);
}

HRESULT QEXDrwDatumFeatureSymbol::SetLabel(const QEXUnicodeString& iLabel) {
  if (Removed()) return E_FAIL;
  _label->Write(iLabel);
  return S_OK;
}

// ---- Datum target

HRESULT QEXDrwDatumTargetSymbol::GetUpperLabel(QEXUnicodeString& oText) {
  return QEXDrwCopy(!Removed(), _upper, oText);
}

HRESULT QEXDrwDatumTargetSymbol::SetUpperLabel(const QEXUnicodeString& iText) {
  return QEXDrwCopy(!Removed(), iText, _upper);
}

HRESULT QEXDrwDatumTargetSymbol::GetLowerLabel(QEXUnicodeString& oText) {
  return QEXDrwCopy(!Removed(), _lower, oText);
}

HRESULT QEXDrwDatumTargetSymbol::SetLowerLabel(const QEXUnicodeString& iText) {
  return QEXDrwCopy(!Removed(), iText, _lower);
}

HRESULT QEXDrwDatumTargetSymbol::GetDiameterFlag(bool& oDiameter) {
  return QEXDrwCopy(!Removed(), _sizeSymbol == QEXDftTargetSizeSymbol::Diameter, oDiameter);
}

HRESULT QEXDrwDatumTargetSymbol::SetDiameterFlag(bool iDiameter) {
  if (Removed()) return E_FAIL;
  if (iDiameter) {
    _sizeSymbol = QEXDftTargetSizeSymbol::Diameter;
  } else if (_sizeSymbol == QEXDftTargetSizeSymbol::Diameter) {
    _sizeSymbol = QEXDftTargetSizeSymbol::None;
  }
  return S_OK;
}

HRESULT QEXDrwDatumTargetSymbol::GetSizeSymbol(int& oSymbol) {
  return QEXDrwCopy(!Removed(), static_cast<int>(_sizeSymbol), oSymbol);
}

HRESULT QEXDrwDatumTargetSymbol::SetSizeSymbol(int iSymbol) {
  return QEXDrwWriteCode(!Removed(), iSymbol, QEXDftTargetSizeSymbol::None, QEXDftTargetSizeSymbol::Square,
                         _sizeSymbol);
}

HRESULT QEXDrwDatumTargetSymbol::SetOption(unsigned char iOption) {
  return QEXDrwCopy(!Removed(), iOption != 0, _movable);
}

HRESULT QEXDrwDatumTargetSymbol::GetOption(unsigned char& oOption) {
  return QEXDrwCopy(!Removed(), static_cast<unsigned char>(_movable ? 1 : 0), oOption);
}

HRESULT QEXDrwDatumTargetSymbol::GetLabel(QEXUnicodeString& oLabel) {
  return GetLowerLabel(oLabel);
}

HRESULT QEXDrwDatumTargetSymbol::GetSizeText(QEXUnicodeString& oSize) {
  return GetUpperLabel(oSize);
}

HRESULT QEXDrwDatumTargetSymbol::IsCircularSize(bool& oCircular) {
  return GetDiameterFlag(oCircular);
}

QEX_TIE(QEXDrwDatumFeatureSymbol, QEXIDrwDatumFeature, kQEXDrwDatumFeatureLateType);
QEX_TIE(QEXDrwDatumFeatureSymbol, QEXIDftDatumFeature, kQEXDrwDatumFeatureLateType);
QEX_TIE(QEXDrwDatumTargetSymbol, QEXIDftDatumTarget, kQEXDrwDatumTargetLateType);
QEX_TIE(QEXDrwDatumTargetSymbol, QEXIDrwDatumTarget, kQEXDrwDatumTargetLateType);
