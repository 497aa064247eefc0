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
  if (Removed()) return E_FAIL;
  oLabel = _label->Text();
  return S_OK;
}

HRESULT QEXDrwDatumFeatureSymbol::SetLabel(const QEXUnicodeString& iLabel) {
  if (Removed()) return E_FAIL;
  _label->Write(iLabel);
  return S_OK;
}

// ---- Datum target

HRESULT QEXDrwDatumTargetSymbol::GetUpperLabel(QEXUnicodeString& oText) {
  if (Removed()) return E_FAIL;
  oText = _upper;
  return S_OK;
}

HRESULT QEXDrwDatumTargetSymbol::SetUpperLabel(const QEXUnicodeString& iText) {
  if (Removed()) return E_FAIL;
  _upper = iText;
  return S_OK;
}

HRESULT QEXDrwDatumTargetSymbol::GetLowerLabel(QEXUnicodeString& oText) {
  if (Removed()) return E_FAIL;
  oText = _lower;
  return S_OK;
}

HRESULT QEXDrwDatumTargetSymbol::SetLowerLabel(const QEXUnicodeString& iText) {
  if (Removed()) return E_FAIL;
  _lower = iText;
  return S_OK;
}

HRESULT QEXDrwDatumTargetSymbol::GetDiameterFlag(bool& oDiameter) {
  if (Removed()) return E_FAIL;
  oDiameter = _sizeSymbol == QEXDftTargetSizeSymbol::Diameter;
  return S_OK;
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
  if (Removed()) return E_FAIL;
  oSymbol = static_cast<int>(_sizeSymbol);
  return S_OK;
}

HRESULT QEXDrwDatumTargetSymbol::SetSizeSymbol(int iSymbol) {
  if (Removed()) return E_FAIL;
  if (iSymbol < static_cast<int>(QEXDftTargetSizeSymbol::None) ||
      iSymbol > static_cast<int>(QEXDftTargetSizeSymbol::Square)) {
    return E_INVALIDARG;
  }
  _sizeSymbol = static_cast<QEXDftTargetSizeSymbol>(iSymbol);
  return S_OK;
}

HRESULT QEXDrwDatumTargetSymbol::SetOption(unsigned char iOption) {
  if (Removed()) return E_FAIL;
  _movable = iOption != 0;
  return S_OK;
}

HRESULT QEXDrwDatumTargetSymbol::GetOption(unsigned char& oOption) {
  if (Removed()) return E_FAIL;
  oOption = _movable ? 1 : 0;
  return S_OK;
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
