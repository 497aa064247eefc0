#pragma once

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
  ~QEXDrwDatumFeatureSymbol() override;
  QEXDrwDatumFeatureSymbol(const QEXDrwDatumFeatureSymbol&) = delete;
  QEXDrwDatumFeatureSymbol& operator=(const QEXDrwDatumFeatureSymbol&) = delete;

  // QEXIDrwDatumFeature
  HRESULT GetText(int iIndex, QEXIDftTextRangeEditor** oText) override;
  // QEXIDftDatumFeature
  HRESULT GetLabel(QEXUnicodeString& oLabel) override;
  HRESULT SetLabel(const QEXUnicodeString& iLabel) override;

 private:
  bool Removed() const { return Object().IsRemoved(); }

  QEXDrwSymbolText_var _label;
};

// A drafting datum target symbol: its two halves, its size symbol and its movable-target option.
class QEX_HOST_API QEXDrwDatumTargetSymbol final
    : public QEXExtension<QEXIDftDatumTarget, QEXIDrwDatumTarget> {
 public:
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
  bool Removed() const { return Object().IsRemoved(); }

  QEXUnicodeString _upper;
  QEXUnicodeString _lower;
  QEXDftTargetSizeSymbol _sizeSymbol = QEXDftTargetSizeSymbol::None;
  bool _movable = false;
};
