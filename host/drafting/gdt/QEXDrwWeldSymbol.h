#pragma once

#include <array>
#include <memory>

#include "drafting/QEXIDftWelding.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// A drafting weld symbol: its reference line's texts, its two sides and its tail.
class QEX_HOST_API QEXDrwWeldSymbol final : public QEXExtension<QEXIDftWelding> {
 public:
  QEXDrwWeldSymbol();

  HRESULT GetReferenceIndicator(int& oIndicator) override;
  HRESULT SetReferenceIndicator(int iIndicator) override;
  HRESULT GetText(int iPosition, QEXUnicodeString& oText) override;
  HRESULT SetText(int iPosition, const QEXUnicodeString& iText) override;
  HRESULT GetSymbol(int iSide, QEXUnicodeString& oName) override;
  HRESULT SetSymbol(int iSide, const QEXUnicodeString& iName) override;
  HRESULT GetContour(int iSide, QEXUnicodeString& oName) override;
  HRESULT SetContour(int iSide, const QEXUnicodeString& iName) override;
  HRESULT GetFinish(int iSide, QEXUnicodeString& oLetter) override;
  HRESULT SetFinish(int iSide, const QEXUnicodeString& iLetter) override;
  HRESULT GetTail(bool& oTail) override;
  HRESULT SetTail(bool iTail) override;

 private:
  struct Side {
    QEXUnicodeString Symbol{"NoWelding"};
    QEXUnicodeString Contour;
    QEXUnicodeString Finish;
  };
  // The side of a QEXDftWeldSide, the text of a position from 1; null out of range.
  Side* SideAt(int iSide);
  QEXUnicodeString* TextAt(int iPosition);
  // Reads or writes a name of a side.
  HRESULT Read(int iSide, QEXUnicodeString Side::*iName, QEXUnicodeString& oName);
  HRESULT Write(int iSide, QEXUnicodeString Side::*iName, const QEXUnicodeString& iValue);
  bool Removed() const { return Target().IsRemoved(); }

  // What the symbol shows, kept once for its element.
  struct Content {
    explicit Content(QEXObject&) {}

    QEXDftWeldReference Reference = QEXDftWeldReference::ArrowSideFirst;
    std::array<QEXUnicodeString, 5> Texts;
    std::array<Side, 2> Sides;
    bool Tail = false;
  };
  std::shared_ptr<Content> _content;
};
