#pragma once

#include <memory>

#include "drafting/QEXIDftDatumFeature.h"
#include "drafting/QEXIDftDatumTarget.h"
#include "drafting/QEXIDrwDatumFeature.h"
#include "drafting/QEXIDrwDatumTarget.h"
#include "drafting/gdt/QEXDrwSymbolText.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// A drafting datum feature symbol: a square with its label, a text the symbol keeps.
class QEX_HOST_API QEXDrwDatumFeatureSymbol final
    : public QEXExtension<QEXIDrwDatumFeature, QEXIDftDatumFeature> {
 public:
  QEXDrwDatumFeatureSymbol();

  // QEXIDrwDatumFeature
  HRESULT GetDatumText(int iIndex, QEXIDftTextRangeEditor** oText) override;
  // QEXIDftDatumFeature
  HRESULT GetLabel(QEXUnicodeString& oLabel) override;
  HRESULT SetLabel(const QEXUnicodeString& iLabel) override;

 private:
  // The label, kept once for the symbol's element.
  struct Content {
    explicit Content(QEXObject& iElement) : Label(QEXDrwSymbolText::Create(iElement)) {}
    ~Content() { Label->LetGo(); }
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    QEXDrwSymbolText_var Label;
  };

  bool Removed() const { return Target().IsRemoved(); }

  std::shared_ptr<Content> _content;
};

// A drafting datum target symbol: its two halves, its size symbol and its movable-target option.
class QEX_HOST_API QEXDrwDatumTargetSymbol final
    : public QEXExtension<QEXIDftDatumTarget, QEXIDrwDatumTarget> {
 public:
  QEXDrwDatumTargetSymbol();

  // QEXIDftDatumTarget
  HRESULT GetUpperLabel(QEXUnicodeString& oText) override;
  HRESULT SetUpperLabel(const QEXUnicodeString& iText) override;
  HRESULT GetLowerLabel(QEXUnicodeString& oText) override;
  HRESULT SetLowerLabel(const QEXUnicodeString& iText) override;
  HRESULT GetDiameterFlag(bool& oDiameter) override;
  HRESULT SetDiameterFlag(bool iDiameter) override;
  HRESULT GetSizeSymbol(int& oSymbol) override;
  HRESULT SetSizeSymbol(int iSymbol) override;
  HRESULT SetOption(unsigned char iOption) override;
  HRESULT GetOption(unsigned char& oOption) override;
  // QEXIDrwDatumTarget
  HRESULT GetLabel(QEXUnicodeString& oLabel) override;
  HRESULT GetSizeText(QEXUnicodeString& oSize) override;
  HRESULT IsCircularSize(bool& oCircular) override;

 private:
  // What the symbol shows, kept once for its element.
  struct Content {
    explicit Content(QEXObject&) {}

    QEXUnicodeString Upper;
    QEXUnicodeString Lower;
    QEXDftTargetSizeSymbol SizeSymbol = QEXDftTargetSizeSymbol::None;
    bool Movable = false;
  };

  bool Removed() const { return Target().IsRemoved(); }

  std::shared_ptr<Content> _content;
};
