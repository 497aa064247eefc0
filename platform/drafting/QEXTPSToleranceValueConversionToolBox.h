#pragma once

#include "drafting/QEXIDrwDimValueComponent.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"

// Tolerance values as texts: how annotations write and read the numbers of their tolerances.
class QEX_HOST_API QEXTPSToleranceValueConversionToolBox {
 public:
  // The value written by a numerical display code (QEXNumericalDisplay), rounded to its precision as
  // printf rounds (to the nearest; a value halfway, such as 0.125 to two decimals, to the even digit);
  // "-" before a negative value, never "-0". S_OK; E_INVALIDARG, and the text untouched, for a code that
  // is none or a value that is not finite.
  static HRESULT ComputeStringAsPerNumDisplay(double iValue, int iDisplayCode, QEXUnicodeString& oText);
  // The value written by the display code of the annotation's property "TPSTolNumDisplay"
  // (QEXIProperty); when it has none, or 0, by the code of the current drafting standard of its
  // document (ISO 21006, ASME and ANSI 20111, JIS 21011), else by QEXNumericalDisplay::kDefaultCode. S_OK;
  // E_INVALIDARG, and the text untouched, for a null annotation, a code that is none or a value that
  // is not finite.
  static HRESULT ComputeStringAsPerNumFormatProp(QEXBaseUnknown* iAnnotation, double iValue,
                                                 QEXUnicodeString& oText);
  // A number of a drafting dimension's value (its measure, a deviation or a limit: millimetres, or
  // degrees for an angular dimension, as the dimension measures them) written by the value's display
  // code (QEXIDrwDimValueComponent::GetNumericalDisplay); when it has none, by the code of the current
  // drafting standard of the annotation's document (the drafting dimension's, or that of the
  // annotation it stands for); else, or for a null annotation, by QEXNumericalDisplay::kDefaultCode. iAngular
  // says the number is an angle: it is written as it is, in degrees. Empty for a null value component, one
  // that is removed, or a number that is not finite.
  static QEXUnicodeString ComputeStringAsPerDisplayNumFormatForDim(QEXBaseUnknown* iAnnotation,
                                                                   QEXIDrwDimValueComponent* iValue,
                                                                   double iNumber, bool iAngular);
  // The number a text writes, with a decimal point or a decimal comma ("0,05", ".05", "-2", "1e-3"),
  // blanks around it ignored; independent of any locale. E_FAIL, and the value untouched, for a text
  // that is no number (empty, "1,000.5", "0.1 mm", "nan").
  static HRESULT ConvertToDouble(const QEXUnicodeString& iText, double& oValue);
  // The number text with its decimal separator as the user's regional format writes it: the first
  // point or comma becomes the separator of the setting "DecimalSeparator" of the repository
  // "QEXRegionalFormat" ("." or ","); a text without either is left as it is. Without that setting,
  // or with another value there, the regional format writes a decimal point. S_OK.
  static HRESULT ReplaceSeperatorAsPerRegionalFormat(QEXUnicodeString& ioText);
  // The number format and display factor new annotations keep: this host has no format of its own
  // (the empty name: the display code decides) and shows numbers as they are (factor 1). S_OK.
  static HRESULT GetDefaultSettingOfFormatAndDisplayFact(QEXUnicodeString& oFormat, int& oFactor);
};
