/*
 * Serves two drafting symbols: a datum feature, which has one label text, and a datum target,
 * which has two halves, a size symbol and an option. Each constructor obtains its Content through
 * QEXDrwShareContent, and the methods read and write that state. A method either tests Removed()
 * itself or passes the negated result to a helper along with the value. The ties at the end bind
 * each class to its two interfaces under one late type.
 */
#include "drafting/gdt/QEXDrwDatumSymbols.h"

#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSharedContent.h"
#include "runtime/QEXDictionary.h"

namespace {
// The index of the label among a datum feature symbol's texts.
constexpr int kLabelText = 1;
}  // namespace

// ---- Datum feature

QEXDrwDatumFeatureSymbol::QEXDrwDatumFeatureSymbol()
    : _content(QEXDrwShareContent<QEXIDftDatumFeature>(*this, &QEXDrwDatumFeatureSymbol::_content)) {}

// Index 1 is the only one accepted: 0 or 2 gives E_INVALIDARG, with *oText already null. On a
// removed element even a wrong index gives E_FAIL, as that test comes first.
HRESULT QEXDrwDatumFeatureSymbol::GetDatumText(int iIndex, QEXIDftTextRangeEditor** oText) {
  if (!oText) return E_INVALIDARG;
  *oText = nullptr;
  if (Removed()) return E_FAIL;
  if (iIndex != kLabelText) return E_INVALIDARG;
  return QEXDrwHandOut(_content->Label, oText);
}

HRESULT QEXDrwDatumFeatureSymbol::GetLabel(QEXUnicodeString& oLabel) {
  return QEXDrwCopy(!Removed(), _content->Label->Text(), oLabel);
}

HRESULT QEXDrwDatumFeatureSymbol::SetLabel(const QEXUnicodeString& iLabel) {
  if (Removed()) return E_FAIL;
  // The label object is made with the Content and rewritten in place, so it stays the one that
  // GetDatumText hands out.
  _content->Label->Write(iLabel);
  return S_OK;
}

// ---- Datum target

QEXDrwDatumTargetSymbol::QEXDrwDatumTargetSymbol()
    : _content(QEXDrwShareContent<QEXIDftDatumTarget>(*this, &QEXDrwDatumTargetSymbol::_content)) {}

HRESULT QEXDrwDatumTargetSymbol::GetUpperLabel(QEXUnicodeString& oText) {
  return QEXDrwCopy(!Removed(), _content->Upper, oText);
}

HRESULT QEXDrwDatumTargetSymbol::SetUpperLabel(const QEXUnicodeString& iText) {
  return QEXDrwCopy(!Removed(), iText, _content->Upper);
}

HRESULT QEXDrwDatumTargetSymbol::GetLowerLabel(QEXUnicodeString& oText) {
  return QEXDrwCopy(!Removed(), _content->Lower, oText);
}

HRESULT QEXDrwDatumTargetSymbol::SetLowerLabel(const QEXUnicodeString& iText) {
  return QEXDrwCopy(!Removed(), iText, _content->Lower);
}

HRESULT QEXDrwDatumTargetSymbol::GetDiameterFlag(bool& oDiameter) {
  return QEXDrwCopy(!Removed(), _content->SizeSymbol == QEXDftTargetSizeSymbol::Diameter, oDiameter);
}

HRESULT QEXDrwDatumTargetSymbol::SetDiameterFlag(bool iDiameter) {
  if (Removed()) return E_FAIL;
  if (iDiameter) {
    _content->SizeSymbol = QEXDftTargetSizeSymbol::Diameter;
  } else if (_content->SizeSymbol == QEXDftTargetSizeSymbol::Diameter) {
    _content->SizeSymbol = QEXDftTargetSizeSymbol::None;
  }
  return S_OK;
}

HRESULT QEXDrwDatumTargetSymbol::GetSizeSymbol(int& oSymbol) {
  return QEXDrwCopy(!Removed(), static_cast<int>(_content->SizeSymbol), oSymbol);
}

HRESULT QEXDrwDatumTargetSymbol::SetSizeSymbol(int iSymbol) {
  return QEXDrwWriteCode(!Removed(), iSymbol, QEXDftTargetSizeSymbol::None, QEXDftTargetSizeSymbol::Square,
                         _content->SizeSymbol);
}

// A nonzero byte is reduced to true, so an option written as 4 reads back as 1.
HRESULT QEXDrwDatumTargetSymbol::SetOption(unsigned char iOption) {
  return QEXDrwCopy(!Removed(), iOption != 0, _content->Movable);
}

HRESULT QEXDrwDatumTargetSymbol::GetOption(unsigned char& oOption) {
  return QEXDrwCopy(!Removed(), static_cast<unsigned char>(_content->Movable ? 1 : 0), oOption);
}

// The lower half is the label and the upper half the size text, so a text written with
// SetUpperLabel is read by GetSizeText.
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
