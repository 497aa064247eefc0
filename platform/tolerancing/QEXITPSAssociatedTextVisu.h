#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXITPSText;

// The text annotation that shows an annotation (a datum, a dimension, a basic dimension or a datum
// target), the text it shows, and for a datum the text of its datum-target indicator. Each link is
// written only where the annotation declares it. E_FAIL while the annotation has no attributes.
class QEXITPSAssociatedTextVisu : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSAssociatedTextVisu, "30CB8569-BF63-497B-89B0-42968C287CDA");

  // A null text annotation leaves the link as it is.
  virtual HRESULT SetTextVisu(const QEXUnicodeString& iText, QEXBaseUnknown* iTextAnnotation) = 0;
  // The text annotation, with a reference for the caller (null when none is linked), and the text
  // shown. E_INVALIDARG for a null oText; E_FAIL when the annotation declares no link.
  virtual HRESULT GetTextVisu(QEXITPSText** oText, QEXUnicodeString* oShown) = 0;
  virtual HRESULT SetDatumTargetIndicatorVisu(QEXBaseUnknown* iTextAnnotation) = 0;
  virtual HRESULT GetDatumTargetIndicatorVisu(QEXITPSText** oText) = 0;
};
QEX_IID(QEXITPSAssociatedTextVisu);
using QEXITPSAssociatedTextVisu_var = QEX_var<QEXITPSAssociatedTextVisu>;
