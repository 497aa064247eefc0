#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBDimensionValues.h"
#include "tolerancing/QEXITPSAssociatedDimVisu.h"
#include "tolerancing/QEXITPSAssociatedTextVisu.h"
#include "tolerancing/QEXITPSDimVisu.h"
#include "tolerancing/QEXITPSTextVisu.h"

// The links between an annotation and the dimensions and texts that show it: kept on the annotation
// shown, found back from the dimension or the text. A dimension or a text answers as a visualisation
// only while an annotation links it (the registration's conditions).

// The dimensions that show a text, a datum or a tolerance.
class QEXETPSAssociatedDimVisu final : public QEXFeatureExtension<QEXITPSAssociatedDimVisu> {
 public:
  HRESULT AddDimensionVisu(QEXITPS* iDimension) override;
  HRESULT GetDimensionsVisu(QEXITPSList** oList) override;
  HRESULT AttachDimensionVisu(const QEX_var<QEXITPS>& iDimension, const QEX_var<QEXITTRS>& iTTRS) override;
  HRESULT UpdateDimensionsVisu() override;
  HRESULT PositionDimensionVisu(const QEX_var<QEXITPS>& iDimension,
                                const QEX_var<QEXITPS>& iAnnotation) override;
};

// The text that shows a datum, a dimension, a basic dimension or a datum target.
class QEXETPSAssociatedTextVisu final : public QEXFeatureExtension<QEXITPSAssociatedTextVisu> {
 public:
  HRESULT SetTextVisu(const QEXUnicodeString& iText, QEXBaseUnknown* iTextAnnotation) override;
  HRESULT GetTextVisu(QEXITPSText** oText, QEXUnicodeString* oShown) override;
  HRESULT SetDatumTargetIndicatorVisu(QEXBaseUnknown* iTextAnnotation) override;
  HRESULT GetDatumTargetIndicatorVisu(QEXITPSText** oText) override;
};

// A dimension that shows an annotation's size: the annotation.
class QEXETPSDimVisu final : public QEXFeatureExtension<QEXIKEBDimVisu, QEXITPSDimVisu> {
 public:
  HRESULT GetTPS(QEXITPS** oAnnotation) override;
};

// A text that shows an annotation: the annotation.
class QEXETPSTextVisu final : public QEXFeatureExtension<QEXITPSTextVisu> {
 public:
  HRESULT GetTPS(QEXITPS** oAnnotation) override;
};

// What a dimension gives its drawings.
class QEXETPSDimensionValues final : public QEXFeatureExtension<QEXIKEBDimensionValues> {
 public:
  HRESULT GetLimits(double* oLower, double* oUpper) override;
  HRESULT GetValueCategory(int* oCategory) override;
};
