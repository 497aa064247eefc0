/*
 * Writes tolerance and dimension values as text by a numerical display code, and reads such text
 * back. The code comes from the annotation or dimension itself, else from the current standard of
 * its document, else from the default. It is decoded into a precision, zero rules and a separator,
 * which one formatting function applies for all the writers. Reading accepts a point or a comma as
 * the decimal separator.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "QEXDraftingStandards.h"
#include "drafting/QEXNumericalDisplay.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "features/QEXIProperty.h"
#include "runtime/QEX_var.h"
#include "settings/QEXSettingRepository.h"

namespace {
// The property of an annotation that holds its numerical display code.
constexpr const char* kDisplayProperty = "TPSTolNumDisplay";

// The value with its decimals, as printf writes it with a point: "-0.050".
std::string Fixed(double iValue, int iPrecision) {
  // The largest double has 309 digits before the point, which leaves about 200 characters for
  // decimals. A text that does not fit comes back empty.
  std::array<char, 512> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), iValue,
                                          std::chars_format::fixed, iPrecision);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// The current standard of the document of the annotation or drafting element; null without one.
const QEXCompiledStandard* StandardOf(QEXBaseUnknown* iElement) {
  QEXFeatureContainer* drafting = iElement ? QEXDraftingContainerOf(iElement) : nullptr;
  return drafting ? QEXCurrentStandard(*drafting) : nullptr;
}

// The display code of tolerance values under the current standard of the annotation's document; the
// factory's default without one.
int StandardCode(QEXBaseUnknown* iAnnotation) {
  const QEXCompiledStandard* standard = StandardOf(iAnnotation);
  return standard ? standard->ToleranceDisplay : QEXNumericalDisplay::kDefaultCode;
}

// The decimal separator of the user's regional format.
constexpr std::string_view kRegionalRepository = "QEXRegionalFormat";
constexpr std::string_view kRegionalSeparator = "DecimalSeparator";
constexpr wchar_t kPoint = L'.';
constexpr wchar_t kComma = L',';

wchar_t RegionalSeparator() {
  const QEXSettingRepository* regional = QEXSettingRepository::GetRepository(kRegionalRepository);
  QEXUnicodeString separator;
  // Without the repository or the setting the separator is a point; so it is for a setting that is
  // anything but a single comma.
  if (!regional || FAILED(regional->ReadSetting(kRegionalSeparator, &separator, 1))) return kPoint;
  return separator.Wide() == std::wstring(1, kComma) ? kComma : kPoint;
}

// The steps work on a text with a point, and the separator is put in last. With 3 decimals and
// neither zero kept, -0.05 goes from "-0.050" to "-0.05" and then to "-.05".
std::string Displayed(double iValue, const QEXNumericalDisplay& iDisplay) {
  std::string text = Fixed(iValue, iDisplay.Precision);
  const std::size_t point = text.find('.');
  // Zeros are cut only behind a point, or "100" would become "1". "2.500" gives "2.5", and "2.000"
  // gives "2." and then "2".
  if (point != std::string::npos && !iDisplay.ZeroAfter) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
    text.erase(0, 1);  // no "-0"
  const bool negative = text.front() == '-';
  const std::size_t integer = negative ? 1 : 0;
  // The test includes the point, so a plain "0" keeps its only digit.
  if (!iDisplay.ZeroBefore && text.compare(integer, 2, "0.") == 0) text.erase(integer, 1);
  if (const std::size_t separator = text.find('.'); separator != std::string::npos)
    text[separator] = iDisplay.SeparatorCharacter();
  return text;
}
}  // namespace

int QEXToleranceDisplayCode(QEXBaseUnknown* iAnnotation) {
  // 0 means that the annotation has no code of its own; a property that is missing or holds 0
  // leads to the standard's code.
  int code = 0;
  const QEX_var<QEXIProperty> properties(iAnnotation);
  if (!properties.IsNull() && properties->HasProperty(kDisplayProperty))
    properties->GetProperty(kDisplayProperty, code);
  return code == 0 ? StandardCode(iAnnotation) : code;
}

HRESULT QEXWriteTolerance(double iValue, int iDisplayCode, QEXUnicodeString& oText) {
  // Six decimals are a nanometre: no tolerance is finer.
  constexpr int kMostDecimals = 6;
  std::optional<QEXNumericalDisplay> display = QEXNumericalDisplay::Decode(iDisplayCode);
  if (!display || !std::isfinite(iValue)) return E_INVALIDARG;
  // Raises the precision until the text reads back as the value. For 0.0125 from 2 decimals,
  // "0.01" and "0.013" are refused and "0.0125" is taken. A code that already gives six decimals
  // or more is written once, as it is.
  for (;; ++display->Precision) {
    std::string text = Displayed(iValue, *display);
    if (text.empty()) return E_INVALIDARG;
    // The value is read back with a point, whatever separator the code displays.
    std::ranges::replace(text, ',', '.');
    const std::optional<double> read = QEXParseNumber(text);
    // The margin is 1e-12 for values up to 1 and grows in proportion above that, to allow for the
    // rounding of doubles.
    const bool whole = read && std::abs(*read - iValue) <= 1e-12 * std::max(1.0, std::abs(iValue));
    if (whole || display->Precision >= kMostDecimals) {
      // Written afresh, because the text tested above has lost the separator of the code.
      oText = QEXUnicodeString(Displayed(iValue, *display));
      return S_OK;
    }
  }
}

// A dimension's values follow the standard's display of dimension values, not that of the values in
// tolerance frames.
int QEXDimensionValueDisplayCode(QEXBaseUnknown* iDimension, int iOwnCode) {
  if (iOwnCode != 0) return iOwnCode;
  const QEXCompiledStandard* standard = StandardOf(iDimension);
  return standard ? standard->DimensionDisplay : QEXNumericalDisplay::kDefaultCode;
}

HRESULT QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerNumDisplay(double iValue, int iDisplayCode,
                                                                            QEXUnicodeString& oText) {
  const std::optional<QEXNumericalDisplay> display = QEXNumericalDisplay::Decode(iDisplayCode);
  if (!display || !std::isfinite(iValue)) return E_INVALIDARG;
  const std::string text = Displayed(iValue, *display);
  if (text.empty()) return E_INVALIDARG;
  oText = QEXUnicodeString(text);
  return S_OK;
}

HRESULT QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerNumFormatProp(QEXBaseUnknown* iAnnotation,
                                                                               double iValue,
                                                                               QEXUnicodeString& oText) {
  if (!iAnnotation) return E_INVALIDARG;
  return ComputeStringAsPerNumDisplay(iValue, QEXToleranceDisplayCode(iAnnotation), oText);
}

QEXUnicodeString QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerDisplayNumFormatForDim(
    QEXBaseUnknown* iAnnotation, QEXIDrwDimValueComponent* iValue, double iNumber, bool) {
  int code = 0;
  // A component that cannot give its code yields an empty text. A code of 0 is passed on and is
  // replaced by the standard's code for dimension values.
  if (!iValue || FAILED(iValue->GetNumericalDisplay(code))) return {};
  QEXUnicodeString text;
  ComputeStringAsPerNumDisplay(iNumber, QEXDimensionValueDisplayCode(iAnnotation, code), text);
  return text;
}

HRESULT QEXTPSToleranceValueConversionToolBox::ConvertToDouble(const QEXUnicodeString& iText,
                                                               double& oValue) {
  std::string text = iText.ConvertToChar();
  const std::size_t comma = text.find(',');
  // "1,5" is read as "1.5", while "1,234.5" and "1,2,3" fail. oValue is written only on success.
  if (comma != std::string::npos) {
    // A decimal comma stands for the point, never beside one or a second comma.
    if (text.find_first_of(".,", comma + 1) != std::string::npos || text.find('.') != std::string::npos)
      return E_FAIL;
    text[comma] = '.';
  }
  const std::optional<double> value = QEXParseNumber(text);
  if (!value) return E_FAIL;
  oValue = *value;
  return S_OK;
}

HRESULT QEXTPSToleranceValueConversionToolBox::ReplaceSeperatorAsPerRegionalFormat(QEXUnicodeString& ioText) {
  std::wstring text = ioText.Wide();
  // Only the first point or comma is changed, and a text without one stays as it is.
  const std::size_t separator = text.find_first_of(L".,");
  if (separator == std::wstring::npos) return S_OK;
  text[separator] = RegionalSeparator();
  ioText = QEXUnicodeString(text);
  return S_OK;
}

HRESULT QEXTPSToleranceValueConversionToolBox::GetDefaultSettingOfFormatAndDisplayFact(
    QEXUnicodeString& oFormat, int& oFactor) {
  // The answer is fixed: an empty format and a factor of 1, whatever the settings hold.
  oFormat = QEXUnicodeString();
  oFactor = 1;
  return S_OK;
}
