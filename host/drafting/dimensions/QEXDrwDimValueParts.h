#pragma once

#include "drafting/QEXIDrwDimTolerance.h"
#include "drafting/QEXIDrwDimValueComponent.h"
#include "drafting/gdt/QEXDrwSymbolText.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXObject.h"

// The tolerance of a value of a drafting dimension, kept by the dimension. It answers
// QEXIDrwDimToleranceNum while it is numerical and QEXIDrwDimToleranceAlphaNum while it is
// alphanumerical.
class QEX_HOST_API QEXDrwDimTolerance final
    : public QEXObjectWith<QEXIDrwDimTolerance, QEXIDrwDimToleranceNum, QEXIDrwDimToleranceAlphaNum>,
      public QEXDrwHeldPart {
 public:
  explicit QEXDrwDimTolerance(QEXObject& iDimension);

  QEXDrwDimToleranceType Type() const { return _type; }
  double Upper() const { return _upper; }
  double Lower() const { return _lower; }
  const QEXUnicodeString& UpperText() const { return _upperText; }
  const QEXUnicodeString& LowerText() const { return _lowerText; }

  // QEXIDrwDimTolerance
  HRESULT GetToleranceType(int& oType) override;
  HRESULT SetToleranceType(int iType) override;
  HRESULT GetUpperValue(double& oUpper) override;
  HRESULT GetLowerValue(double& oLower) override;
  HRESULT GetFormatName(QEXUnicodeString& oName) override;
  HRESULT SetFormatName(const QEXUnicodeString& iName) override;
  HRESULT SetUpperValue(double iUpper) override;
  HRESULT SetLowerValue(double iLower) override;
  // QEXIDrwDimToleranceNum
  HRESULT GetDeviations(double& oUpper, double& oLower) override;
  HRESULT SetDeviations(double iUpper, double iLower) override;
  // QEXIDrwDimToleranceAlphaNum
  HRESULT GetDesignation(QEXUnicodeString& oDesignation) override;
  HRESULT SetDesignation(const QEXUnicodeString& iDesignation) override;
  HRESULT GetUpperText(QEXUnicodeString& oText) override;
  HRESULT GetLowerText(QEXUnicodeString& oText) override;
  HRESULT SetTexts(const QEXUnicodeString& iUpper, const QEXUnicodeString& iLower) override;

 protected:
  void* QueryNative(const QEXIID& iIID) override;

 private:
  bool IsAlphaNumerical() const;

  QEXDrwDimToleranceType _type = QEXDrwDimToleranceType::None;
  double _upper = 0.0;
  double _lower = 0.0;
  QEXUnicodeString _formatName;
  QEXUnicodeString _designation;
  QEXUnicodeString _upperText;
  QEXUnicodeString _lowerText;
};
using QEXDrwDimTolerance_var = QEX_var<QEXDrwDimTolerance>;

// A value shown by a drafting dimension, kept by the dimension: its tolerance and its texts (it is its
// own text set).
class QEX_HOST_API QEXDrwDimValueComponent final
    : public QEXObjectWith<QEXIDrwDimValueComponent, QEXIDrwDimValueTexts>,
      public QEXDrwHeldPart {
 public:
  explicit QEXDrwDimValueComponent(QEXObject& iDimension);
  ~QEXDrwDimValueComponent() override;
  QEXDrwDimValueComponent(const QEXDrwDimValueComponent&) = delete;
  QEXDrwDimValueComponent& operator=(const QEXDrwDimValueComponent&) = delete;

  void LetGoAll();
  const QEXDrwDimTolerance& Tolerance() const { return *_tolerance; }
  bool LimitsShown() const { return _limitsShown; }
  // The number written as the value's display code gives it, or, when it has none, as the standard of
  // the document of the element (the dimension) writes dimension values; empty for a number that
  // cannot be written.
  QEXUnicodeString Written(QEXBaseUnknown& iElement, double iNumber) const;
  // A deviation written as Written writes numbers, but never rounded away: with more decimals where
  // the code's would round it.
  QEXUnicodeString WrittenDeviation(QEXBaseUnknown& iElement, double iDeviation) const;
  struct Texts {
    QEXUnicodeString Prefix, Suffix, Upper, Lower, Before, After;
  };
  const Texts& WrittenTexts() const { return _texts; }

  // QEXIDrwDimValueComponent
  HRESULT GetTolerance(QEXIDrwDimTolerance** oTolerance) override;
  HRESULT GetTextSet(QEXIDrwDimValueTexts** oTexts) override;
  HRESULT GetLimitsShown(int& oShown) override;
  HRESULT SetLimitsShown(int iShown) override;
  HRESULT GetNumericalDisplay(int& oCode) override;
  HRESULT SetNumericalDisplay(int iCode) override;
  // QEXIDrwDimValueTexts
  HRESULT GetTexts(QEXUnicodeString& oPrefix, QEXUnicodeString& oSuffix, QEXUnicodeString& oUpper,
                   QEXUnicodeString& oLower) override;
  HRESULT GetSymbols(QEXUnicodeString& oBefore, QEXUnicodeString& oAfter) override;
  HRESULT SetTexts(const QEXUnicodeString& iPrefix, const QEXUnicodeString& iSuffix,
                   const QEXUnicodeString& iUpper, const QEXUnicodeString& iLower) override;
  HRESULT SetSymbols(const QEXUnicodeString& iBefore, const QEXUnicodeString& iAfter) override;

 private:
  QEXDrwDimTolerance_var _tolerance;
  bool _limitsShown = false;
  int _numericalDisplay = 0;
  Texts _texts;
};
using QEXDrwDimValueComponent_var = QEX_var<QEXDrwDimValueComponent>;
