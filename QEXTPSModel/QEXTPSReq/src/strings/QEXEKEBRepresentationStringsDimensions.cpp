/*
 * Writes the text lines of dimensions: value, tolerance, modifiers and surrounding texts. The
 * shared GetKindStrings reads the measured value once and calls the virtual AddValueStrings for
 * the main value and, when dual display is on, for the dual one. The basic dimension writes the
 * value alone; the toleranced one also reads the deviations, finds the form of the tolerance from
 * its format name and takes separators from the drafting standard's table. Coordinate dimensions
 * bypass this path and write one line per coordinate. Where something needed cannot be read, the
 * lines concerned are left out and the result stays S_OK.
 */
#include "strings/QEXEKEBRepresentationStringsDimensions.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "drafting/QEXIAnnotationStandard.h"
#include "drafting/QEXIDftCoordDimension.h"
#include "drafting/QEXIDrwAccessContainer.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "features/QEXISpecObject.h"
#include "support/QEXNumberText.h"
#include "tolerancing/QEXITPSAdvDim.h"
#include "tolerancing/QEXITPSDimVisu.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"

namespace {
// The dimension types that measure an angle.
constexpr int kAngularTypes[] = {2, 6};

// How a tolerance is written, by the form of its drafting format.
enum class ToleranceForm : int {
  None = 0,             // no tolerance text
  Separated = 1,        // the deviations between the format's own separators
  Stacked = 2,          // "[upper]-[lower]", or the reverse
  SeparatedLimits = 3,  // the limits, between the format's separators, without the nominal value
  StackedLimits = 4,    // the limits, stacked under ISO, "lower-upper" otherwise, without the nominal
  Combined = 5,         // the designation, then the deviations
  SeparatedFit = 6,     // as Separated
  StackedFit = 7,       // as Stacked
  Blank = 8             // a blank format name: no tolerance text
};

struct FormatForm {
  std::string_view Name;  // without the blanks that pad it
  ToleranceForm Form;
};
// Names must match exactly once their trailing blanks are gone. A name that is not listed is
// written as Separated, so a format needs a row here only when it takes another form.
constexpr FormatForm kFormatForms[] = {
    {"TOL_NUM2", ToleranceForm::Stacked},
    {"ANS_NUM2", ToleranceForm::Stacked},
    {"DIN_NUM2", ToleranceForm::Stacked},
    {"SGL_NUM2", ToleranceForm::Stacked},
    {"INC_NUM2", ToleranceForm::Stacked},
    {"TOL_0.7", ToleranceForm::Stacked},
    {"TOL_1.0", ToleranceForm::Stacked},
    {"ISONUM", ToleranceForm::Stacked},
    {"TOL_RES1", ToleranceForm::SeparatedLimits},
    {"TOL_RES2", ToleranceForm::StackedLimits},
    {"TOL_ALP1", ToleranceForm::Combined},
    {"ISOALPH1", ToleranceForm::Combined},
    {"CPL_FLA1", ToleranceForm::Combined},
    {"CPL_50A1", ToleranceForm::Combined},
    {"CPL_75A1", ToleranceForm::Combined},
    {"ISOCOMB", ToleranceForm::Combined},
    {"TOL_ALP2", ToleranceForm::SeparatedFit},
    {"TOL_ALP3", ToleranceForm::StackedFit},
    {"ISOALPH2", ToleranceForm::StackedFit},
    {"CPL_FLA3", ToleranceForm::StackedFit},
    {"CPL_50A3", ToleranceForm::StackedFit},
    {"CPL_75A3", ToleranceForm::StackedFit},
    {"MTL_A1N2", ToleranceForm::None},
};

// The separator columns of the standard's tolerance table, in the order the separators are listed.
constexpr std::array<std::string_view, 6> kSeparatorColumns = {"TolSepar_1", "TolSepar_2", "TolSepTo_1",
                                                               "TolSepTo_2", "TolSepTo_3", "TolFractLine"};
// The separators written around the deviations: positions in that list.
constexpr std::size_t kBeforeUpper = 2;
// These positions count from zero in kSeparatorColumns: 2, 3 and 4 are TolSepTo_1, TolSepTo_2 and
// TolSepTo_3. Reordering the columns without changing these positions would put the wrong
// separators around the deviations.
constexpr std::size_t kBetween = 3;
constexpr std::size_t kAfterLower = 4;

// The character of each separator code.
constexpr std::array<std::string_view, 19> kSeparatorTexts = {
    "", "/", ":", "(", ")", "\"", ",", "<", ">", "X", "*", ".", ";", "+", "[", "]", "-", "_", " "};

// Only trailing blanks are dropped: "TOL_NUM2  " is looked up as "TOL_NUM2" and gives Stacked. A
// name of blanks alone has nothing left to look up and gives Blank.
ToleranceForm FormOf(std::wstring_view iName) {
  const std::size_t end = iName.find_last_not_of(L' ');
  if (end == std::wstring_view::npos) return ToleranceForm::Blank;
  const std::string name = QEXUtf8FromWide(iName.substr(0, end + 1));
  for (const FormatForm& entry : kFormatForms)
    if (entry.Name == name) return entry.Form;
  return ToleranceForm::Separated;
}

// The format name without the blanks that pad it.
QEXUnicodeString Unpadded(const QEXUnicodeString& iName) {
  // The table row is looked up under this trimmed name, the same trimming that FormOf applies, so
  // the form and the separators belong to the same format.
  const std::wstring& name = iName.Wide();
  const std::size_t end = name.find_last_not_of(L' ');
  return end == std::wstring::npos ? QEXUnicodeString() : QEXUnicodeString(name.substr(0, end + 1));
}

// The pieces one after the other (an empty piece adds nothing).
QEXUnicodeString Joined(std::initializer_list<QEXUnicodeString> iPieces) {
  QEXUnicodeString text;
  for (const QEXUnicodeString& piece : iPieces) text.Append(piece);
  return text;
}

// Formatting depends on the value component as well as on the number, so the main and the dual
// value can show the same measure differently.
QEXUnicodeString Number(QEXBaseUnknown* iAnnotation, QEXIDrwDimValueComponent* iValue, double iNumber,
                        bool iAngular) {
  return QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerDisplayNumFormatForDim(iAnnotation, iValue,
                                                                                         iNumber, iAngular);
}

// "name = value", the value as "%g" writes it, whatever the locale.
QEXUnicodeString Coordinate(const char* iName, double iValue) {
  // A value of 12.5 under the name X gives "X = 12.5"; six significant digits are kept, so 1234567
  // becomes "1.23457e+06".
  std::string line = iName;
  line.append(" = ").append(QEXSixDigitText(iValue));
  return QEXUnicodeString(line);
}
}  // namespace

HRESULT QEXEKEBRepresentationStringsDimensionAdapt::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  const QEX_var<QEXITPS> annotation(&Object());
  const QEXIDrwDimDimension_var dimension(annotation.Get());
  if (!dimension) return S_OK;
  QEXIDrwDimValue_var value;
  if (FAILED(dimension->GetValue(value.Out())) || !value) return S_OK;
  double measured = 0.0;
  value->GetValue(measured);
  QEXIDrwDimValueComponent_var main;
  // A main value that cannot be read does not end the method; the dual value is still tried.
  if (SUCCEEDED(value->GetMainValue(main.Out())) && main)
    AddValueStrings(annotation, main, measured, oStrings);
  int dual = 0;
  value->GetDualValueMode(dual);
  if (dual == 0) return S_OK;
  QEXIDrwDimValueComponent_var shown;
  // The dual component receives the same measured number as the main one; any difference in the
  // text comes from the component passed along with it.
  if (SUCCEEDED(value->GetDualValue(shown.Out())) && shown)
    AddValueStrings(annotation, shown, measured, oStrings);
  return S_OK;
}

// By default a dimension kind writes nothing. Derived classes override this to append their lines,
// and GetKindStrings may call it twice for one dimension, so an override must append to the list
// and not clear it.
void QEXEKEBRepresentationStringsDimensionAdapt::AddValueStrings(QEX_var<QEXITPS>,
                                                                 QEXIDrwDimValueComponent_var, double,
                                                                 QEXListValQEXUnicodeString&) {}

// A dimension whose type cannot be read counts as not angular, and its numbers are then formatted
// as those of a linear one.
bool QEXEKEBRepresentationStringsDimensionAdapt::IsAngularDimension(QEX_var<QEXITPS> iAnnotation) {
  const QEXITPSAdvDim_var dimension(iAnnotation.Get());
  int type = 0;
  if (!dimension || FAILED(dimension->GetDimensionType(&type))) return false;
  for (const int angular : kAngularTypes)
    if (type == angular) return true;
  return false;
}

// Fills the texts around the value and returns false when the component has no text set; both
// callers then write no line for that value.
bool QEXEKEBRepresentationStringsDimensionAdapt::ReadTexts(QEXIDrwDimValueComponent& iValue,
                                                           ValueTexts& oTexts) {
  QEXIDrwDimValueTexts_var texts;
  if (FAILED(iValue.GetTextSet(texts.Out())) || !texts) return false;
  texts->GetTexts(oTexts.Prefix, oTexts.Suffix, oTexts.Upper, oTexts.Lower);
  QEXUnicodeString before;
  QEXUnicodeString after;
  texts->GetSymbols(before, after);
  // A tag the standard does not write stays as it is.
  for (auto [tag, symbol] : {std::pair{&before, &oTexts.Before}, std::pair{&after, &oTexts.After}}) {
    // The conversion's result code is not needed here: an empty conversion is the sign that the
    // original tag must be kept.
    QEXUnicodeString converted;
    ConvertTagToText(*tag, converted);
    *symbol = converted.IsEmpty() ? *tag : converted;
  }
  return true;
}

// Adds one to three lines: the upper text, the value line, the lower text. The value line is added
// even when it is empty, while empty upper and lower texts leave no blank line behind.
void QEXEKEBRepresentationStringsDimensionAdapt::AppendGroup(const ValueTexts& iTexts,
                                                             const QEXUnicodeString& iLine,
                                                             QEXListValQEXUnicodeString& ioStrings) {
  if (!iTexts.Upper.IsEmpty()) ioStrings.Append(iTexts.Upper);
  ioStrings.Append(iLine);
  if (!iTexts.Lower.IsEmpty()) ioStrings.Append(iTexts.Lower);
}

// Writes prefix, symbol before, value, symbol after and suffix without blanks between them, so any
// spacing must come from the texts themselves. No tolerance is read for this kind.
void QEXEKEBRepresentationStringsBasicDimension::AddValueStrings(QEX_var<QEXITPS> iAnnotation,
                                                                 QEXIDrwDimValueComponent_var iValue,
                                                                 double iMeasured,
                                                                 QEXListValQEXUnicodeString& ioStrings) {
  if (!iAnnotation || !iValue) return;
  const bool angular = IsAngularDimension(iAnnotation);
  const QEXUnicodeString value = Number(iAnnotation.Get(), iValue.Get(), iMeasured, angular);
  ValueTexts texts;
  if (!ReadTexts(*iValue, texts)) return;
  AppendGroup(texts, Joined({texts.Prefix, texts.Before, value, texts.After, texts.Suffix}), ioStrings);
}

// Works in four steps: the deviations as numbers and designations, the form with its separators,
// the tolerance text, then the complete line. The form must be known before the text is built,
// because for limits the deviation numbers are replaced.
void QEXEKEBRepresentationStringsDimension::AddValueStrings(QEX_var<QEXITPS> iAnnotation,
                                                            QEXIDrwDimValueComponent_var iValue,
                                                            double iMeasured,
                                                            QEXListValQEXUnicodeString& ioStrings) {
  if (!iAnnotation || !iValue) return;
  // The dimension shown for another annotation writes nothing of its own.
  if (QEXITPSDimVisu_var(iAnnotation.Get())) return;
  const bool iso = FollowsISO();
  const bool angular = IsAngularDimension(iAnnotation);
  QEXBaseUnknown* annotation = iAnnotation.Get();
  const QEXUnicodeString value = Number(annotation, iValue.Get(), iMeasured, angular);

  QEXUnicodeString upperAlpha;
  QEXUnicodeString lowerAlpha;
  QEXUnicodeString upperNum;
  QEXUnicodeString lowerNum;
  // The raw deviations are kept beside their texts because limits are computed from them further
  // down. Without a tolerance they stay 0 and the texts stay empty.
  double up = 0.0;
  double low = 0.0;
  QEXIDrwDimTolerance_var tolerance;
  if (SUCCEEDED(iValue->GetTolerance(tolerance.Out())) && tolerance) {
    int type = 0;
    tolerance->GetToleranceType(type);
    if (type == static_cast<int>(QEXDrwDimToleranceType::AlphaNumerical) ||
        type == static_cast<int>(QEXDrwDimToleranceType::AlphaNumericalPair)) {
      // When the tolerance does not offer this interface the designations stay empty, and the
      // numeric texts are used in their place.
      if (const QEXIDrwDimToleranceAlphaNum_var alpha(tolerance.Get()); alpha) {
        alpha->GetUpperText(upperAlpha);
        alpha->GetLowerText(lowerAlpha);
      }
    }
    // The deviations are in the unit the dimension measures in, degrees for an angle, as the
    // formatting takes them.
    tolerance->GetUpperValue(up);
    tolerance->GetLowerValue(low);
    upperNum = Number(annotation, iValue.Get(), up, angular);
    lowerNum = Number(annotation, iValue.Get(), low, angular);
    // Only a deviation above zero receives a plus sign; zero and negative ones stay as the
    // formatting wrote them. Deviations of 0.2 and -0.1 thus show a plus on the upper one only.
    if (up > 0) upperNum = QEXUnicodeString("+").Append(upperNum);
    if (low > 0) lowerNum = QEXUnicodeString("+").Append(lowerNum);
  }

  // Zero is ToleranceForm::None, so when no format name can be read the tolerance gets no text,
  // even if its deviations were read.
  int kind = 0;
  QEXListValQEXUnicodeString separators;
  GetToleranceFormatKind(*iValue, kind, separators);
  const auto form = static_cast<ToleranceForm>(kind);
  const bool limits = form == ToleranceForm::SeparatedLimits || form == ToleranceForm::StackedLimits;
  if (limits) {
    // The limits are formatted anew from the sum, which also drops the plus signs added above. A
    // measure of 10 with deviations 0.2 and -0.1 gives 10.2 and 9.9.
    upperNum = Number(annotation, iValue.Get(), iMeasured + up, angular);
    lowerNum = Number(annotation, iValue.Get(), iMeasured + low, angular);
  }
  // A designation takes precedence over the number, separately for each side, so one side can show
  // a designation while the other shows its deviation.
  const QEXUnicodeString& upper = upperAlpha.IsEmpty() ? upperNum : upperAlpha;
  const QEXUnicodeString& lower = lowerAlpha.IsEmpty() ? lowerNum : lowerAlpha;
  // Positions count from zero but the list is indexed from one, hence the added 1: position 2
  // reads element 3. When the table row was not found the list is empty and each separator becomes
  // an empty piece.
  const auto separator = [&separators](std::size_t iPosition) {
    return static_cast<int>(iPosition) < separators.Size() ? separators[static_cast<int>(iPosition) + 1]
                                                           : QEXUnicodeString();
  };
  // An empty first text leaves out its brackets, but the dash belongs to the second: two texts
  // give "[a]-[b]", the second alone gives "-[b]".
  const auto stacked = [](const QEXUnicodeString& iFirst, const QEXUnicodeString& iSecond) {
    QEXUnicodeString text;
    if (!iFirst.IsEmpty()) text.Append("[").Append(iFirst).Append("]");
    if (!iSecond.IsEmpty()) text.Append("-[").Append(iSecond).Append("]");
    return text;
  };

  QEXUnicodeString toleranceText;
  switch (form) {
    case ToleranceForm::Separated:
    case ToleranceForm::SeparatedLimits:
    case ToleranceForm::SeparatedFit:
      // With the separators "(", "/" and ")" and the texts +0.2 and -0.1 this gives "(+0.2/-0.1)".
      toleranceText =
          Joined({separator(kBeforeUpper), upper, separator(kBetween), lower, separator(kAfterLower)});
      break;
    case ToleranceForm::Stacked:
    case ToleranceForm::StackedFit:
      // ISO puts the upper deviation first, other standards the lower: +0.2 and -0.1 become
      // "[+0.2]-[-0.1]" or "[-0.1]-[+0.2]".
      toleranceText = iso ? stacked(upper, lower) : stacked(lower, upper);
      break;
    case ToleranceForm::StackedLimits:
      // For limits of 10.2 and 9.9 ISO gives "[10.2]-[9.9]" and the others "9.9-10.2". The second
      // form uses the numbers even when there are designations.
      toleranceText = iso ? stacked(upper, lower) : QEXUnicodeString(lowerNum).Append("-").Append(upperNum);
      break;
    case ToleranceForm::Combined: {
      // Here the numbers are used directly, because the designation stands in front of them and
      // would otherwise appear twice. Under ISO, H7 with the texts +0.2 and -0.1 gives "H7[+0.2] -
      // [-0.1]".
      const QEXUnicodeString& first = iso ? upperNum : lowerNum;
      const QEXUnicodeString& second = iso ? lowerNum : upperNum;
      toleranceText =
          QEXUnicodeString(upperAlpha).Append("[").Append(first).Append("] - [").Append(second).Append("]");
      break;
    }
    case ToleranceForm::None:
    case ToleranceForm::Blank:
      break;
  }
  ValueTexts texts;
  if (!ReadTexts(*iValue, texts)) return;
  QEXUnicodeString modifiers;
  AddModifierTexts(iso, modifiers);
  // The modifiers follow the tolerance text directly and come before the closing symbol and the
  // suffix. They are added for each form, also when there is no tolerance text.
  toleranceText.Append(modifiers);

  // Limits stand for the value.
  const QEXUnicodeString shown = limits ? QEXUnicodeString() : value;
  AppendGroup(texts, Joined({texts.Prefix, texts.Before, shown, toleranceText, texts.After, texts.Suffix}),
              ioStrings);
}

// Changes its outputs only when a format name is found, so the caller must preset them. An empty
// name returns early and keeps the preset kind, while a name of blanks sets Blank.
void QEXEKEBRepresentationStringsDimension::GetToleranceFormatKind(QEXIDrwDimValueComponent& iValue,
                                                                   int& ioKind,
                                                                   QEXListValQEXUnicodeString& ioSeparators) {
  QEXIDrwDimTolerance_var tolerance;
  if (FAILED(iValue.GetTolerance(tolerance.Out())) || !tolerance) return;
  QEXUnicodeString name;
  if (FAILED(tolerance->GetFormatName(name)) || name.IsEmpty()) return;
  // Names come padded with blanks to the standard's width; they are compared without the padding.
  ioKind = static_cast<int>(FormOf(name.Wide()));
  GetToleranceSeparators(name, ioSeparators);
}

// Goes from the dimension's value to the container of its feature, then to the annotation standard
// and the format's row in the TOLERANCE table. If a step gives nothing the list stays as it was,
// and the tolerance is written without separators.
void QEXEKEBRepresentationStringsDimension::GetToleranceSeparators(const QEXUnicodeString& iFormat,
                                                                   QEXListValQEXUnicodeString& ioSeparators) {
  const QEXIDrwDimDimension_var dimension(&Object());
  if (!dimension) return;
  QEXIDrwDimValue_var value;
  if (FAILED(dimension->GetValue(value.Out())) || !value) return;
  const QEXISpecObject_var feature(value.Get());
  if (!feature) return;
  const auto container = QEX_var<QEXIContainer>::Adopt(feature->GetContainer());
  const QEXIDrwAccessContainer_var access(container.Get());
  if (!access) return;
  QEXIAnnotationStandard_var standard;
  if (FAILED(access->GetInterface(QEXIAnnotationStandard::kIID, reinterpret_cast<void**>(standard.Out()))) ||
      !standard)
    return;
  const std::unique_ptr<QEXDrwSTDRow> row = standard->GetTableRow("TOLERANCE", Unpadded(iFormat));
  if (!row) return;
  // Six pieces are appended, in column order and including empty ones. Skipping an empty separator
  // would shift the later ones, and the fixed positions used for the deviations would read the
  // wrong column.
  for (const std::string_view column : kSeparatorColumns)
    ioSeparators.Append(GetSeparatorText(column, row->GetValue(column).AsInteger(0)));
}

// The code is an index into kSeparatorTexts: 3 gives "(" and 16 gives "-". An unknown column, a
// negative code or one from 19 upwards gives an empty text, so the array is not read outside its
// bounds.
QEXUnicodeString QEXEKEBRepresentationStringsDimension::GetSeparatorText(std::string_view iColumn,
                                                                         int iCode) {
  bool known = false;
  for (const std::string_view column : kSeparatorColumns) known = known || column == iColumn;
  if (!known || iCode < 0 || iCode >= static_cast<int>(kSeparatorTexts.size())) return {};
  return QEXUnicodeString(kSeparatorTexts[static_cast<std::size_t>(iCode)]);
}

// The modifiers are appended in a fixed order: independency, continuous feature, statistical
// tolerancing, free state. Several can apply at once, and their symbols then follow each other
// without blanks.
void QEXEKEBRepresentationStringsDimension::AddModifierTexts(bool iISO, QEXUnicodeString& ioText) {
  const auto append = [this, &ioText](const char* iTag) {
    QEXUnicodeString symbol;
    // Unlike the symbols around the value, a modifier whose tag cannot be converted is left out
    // and its tag is not shown.
    if (SUCCEEDED(ConvertTagToText(iTag, symbol))) ioText.Append(symbol);
  };
  QEXBaseUnknown* annotation = &Object();
  bool independent = false;
  const QEXITPSIndependency_var independency(annotation);
  // Independency is written only outside ISO, and the flag must be read successfully as well as be
  // true.
  if (!iISO && independency && SUCCEEDED(independency->GetIndependency(&independent)) && independent)
    append("<Independency>");
  // Offering the interface is enough for this modifier; there is no flag to read, unlike for the
  // independency and statistical ones.
  if (QEX_var<QEXITPSContinuousFeature>(annotation)) append("<CF>");
  bool statistical = false;
  const QEXITPSStatisticalTolerancing_var tolerancing(annotation);
  if (tolerancing && SUCCEEDED(tolerancing->GetStatisticalTolerancing(&statistical)) && statistical)
    append("<ST>");
  // The free state holds at 0; a failed read leaves -1 and adds nothing.
  int freeState = -1;
  if (const QEXITPSFreeState_var state(annotation); state) state->GetFreeState(&freeState);
  if (freeState == 0) append("<FREESTATE>");
}

HRESULT QEXEKEBRepresentationStringsCoordDim::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  const QEXIDftCoordDimension_var coordinates(&Object());
  if (!coordinates) return S_OK;
  int mode = 0;
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  // The coordinates are read together, so a failure leaves the list empty and never shows only
  // some of them.
  if (FAILED(coordinates->GetCoordinates(mode, x, y, z))) return S_OK;
  oStrings.Append(Coordinate("X", x));
  oStrings.Append(Coordinate("Y", y));
  // Z is read in each mode but shown only for a spatial dimension, which has three lines where the
  // others have two.
  if (mode == static_cast<int>(QEXDftCoordMode::Spatial)) oStrings.Append(Coordinate("Z", z));
  return S_OK;
}
