/*
 * Serves a weld symbol's indicator, texts, side names and tail from one Content block that the
 * extension instances of an element share. The text and side accessors test for removal first,
 * then turn a number counted from 1 into an array slot, then copy. A number out of range gives
 * E_INVALIDARG and changes nothing.
 */
#include "drafting/gdt/QEXDrwWeldSymbol.h"

#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSharedContent.h"
#include "drafting/gdt/QEXDrwSymbolText.h"
#include "runtime/QEXDictionary.h"

// An instance on an object that delegates takes the element's own pointer, so an edit through
// either is seen by both. The element's own instance starts a fresh Content: both sides named
// NoWelding, texts empty, no tail.
QEXDrwWeldSymbol::QEXDrwWeldSymbol()
    : _content(QEXDrwShareContent<QEXIDftWelding>(*this, &QEXDrwWeldSymbol::_content)) {}

QEXDrwWeldSymbol::Side* QEXDrwWeldSymbol::SideAt(int iSide) {
  if (iSide != static_cast<int>(QEXDftWeldSide::First) && iSide != static_cast<int>(QEXDftWeldSide::Second)) {
    return nullptr;
  }
  // The subtraction stays inside the two sides only while First is 1 and Second is 2.
  return &_content->Sides[static_cast<size_t>(iSide - 1)];
}

QEXUnicodeString* QEXDrwWeldSymbol::TextAt(int iPosition) {
  // With five texts, positions 1 to 5 give slots 0 to 4; 0 and 6 give null.
  if (iPosition < 1 || iPosition > static_cast<int>(_content->Texts.size())) return nullptr;
  return &_content->Texts[static_cast<size_t>(iPosition - 1)];
}

HRESULT QEXDrwWeldSymbol::GetReferenceIndicator(int& oIndicator) {
  return QEXDrwCopy(!Removed(), static_cast<int>(_content->Reference), oIndicator);
}

HRESULT QEXDrwWeldSymbol::SetReferenceIndicator(int iIndicator) {
  return QEXDrwWriteCode(!Removed(), iIndicator, QEXDftWeldReference::ArrowSideFirst,
                         QEXDftWeldReference::OtherSideFirst, _content->Reference);
}

HRESULT QEXDrwWeldSymbol::GetText(int iPosition, QEXUnicodeString& oText) {
  if (Removed()) return E_FAIL;
  const QEXUnicodeString* text = TextAt(iPosition);
  if (!text) return E_INVALIDARG;
  oText = *text;
  return S_OK;
}

HRESULT QEXDrwWeldSymbol::SetText(int iPosition, const QEXUnicodeString& iText) {
  if (Removed()) return E_FAIL;
  QEXUnicodeString* text = TextAt(iPosition);
  if (!text) return E_INVALIDARG;
  *text = iText;
  return S_OK;
}

// The member pointer picks the field, so Symbol, Contour and Finish share one set of checks.
HRESULT QEXDrwWeldSymbol::Read(int iSide, QEXUnicodeString Side::*iName, QEXUnicodeString& oName) {
  if (Removed()) return E_FAIL;
  const Side* side = SideAt(iSide);
  if (!side) return E_INVALIDARG;
  oName = side->*iName;
  return S_OK;
}

HRESULT QEXDrwWeldSymbol::Write(int iSide, QEXUnicodeString Side::*iName, const QEXUnicodeString& iValue) {
  if (Removed()) return E_FAIL;
  Side* side = SideAt(iSide);
  if (!side) return E_INVALIDARG;
  side->*iName = iValue;
  return S_OK;
}

HRESULT QEXDrwWeldSymbol::GetSymbol(int iSide, QEXUnicodeString& oName) {
  return Read(iSide, &Side::Symbol, oName);
}
HRESULT QEXDrwWeldSymbol::SetSymbol(int iSide, const QEXUnicodeString& iName) {
  return Write(iSide, &Side::Symbol, iName);
}
HRESULT QEXDrwWeldSymbol::GetContour(int iSide, QEXUnicodeString& oName) {
  return Read(iSide, &Side::Contour, oName);
}
HRESULT QEXDrwWeldSymbol::SetContour(int iSide, const QEXUnicodeString& iName) {
  return Write(iSide, &Side::Contour, iName);
}
HRESULT QEXDrwWeldSymbol::GetFinish(int iSide, QEXUnicodeString& oLetter) {
  return Read(iSide, &Side::Finish, oLetter);
}
HRESULT QEXDrwWeldSymbol::SetFinish(int iSide, const QEXUnicodeString& iLetter) {
  return Write(iSide, &Side::Finish, iLetter);
}

HRESULT QEXDrwWeldSymbol::GetTail(bool& oTail) {
  return QEXDrwCopy(!Removed(), _content->Tail, oTail);
}

HRESULT QEXDrwWeldSymbol::SetTail(bool iTail) {
  // The same helper as in GetTail with source and target swapped, so a removed symbol keeps its
  // old value.
  return QEXDrwCopy(!Removed(), iTail, _content->Tail);
}

QEX_TIE(QEXDrwWeldSymbol, QEXIDftWelding, kQEXDrwWeldLateType);
