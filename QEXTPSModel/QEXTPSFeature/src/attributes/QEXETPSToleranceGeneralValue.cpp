#include "attributes/QEXETPSToleranceGeneralValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drafting/QEXIKEBGenTolSheet.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "knowledge/QEXParmDictionary.h"
#include "math/QEXMathConstants.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSet.h"

namespace {
// ---- The classes

// The built-in classes, by index: the ISO classes, the ANSI classes of lengths, and the ANSI class of
// angles. Stored indices refer to this order.
constexpr std::wstring_view kClassNames[] = {
    L"ISO 2768 - f",     L"ISO 2768 - m",     L"ISO 2768 - c",     L"ISO 2768 - v",
    L"ANSI B4.3-1978-f", L"ANSI B4.3-1978-m", L"ANSI B4.3-1978-c", L"ANSI B4.3-1978",
};
constexpr std::span<const std::wstring_view> kISOClasses{kClassNames, 4};
constexpr std::span<const std::wstring_view> kANSILinearClasses{kClassNames + 4, 3};
constexpr std::span<const std::wstring_view> kANSIAngularClasses{kClassNames + 7, 1};
constexpr int kANSIAngularClass = 7;

// How a class is labelled in the texts of its built-in entries.
constexpr std::wstring_view kClassLabels[] = {
    L"ISO 2768-f",       L"ISO 2768-m",       L"ISO 2768-c",       L"ISO 2768-v",
    L"ANSI B4.3-1978-f", L"ANSI B4.3-1978-m", L"ANSI B4.3-1978-c", L"ANSI B4.3-1978",
};
constexpr int kClassCount = static_cast<int>(std::size(kClassNames));
constexpr int kISOClassCount = 4;

// ---- The kinds of dimension

// "DimensionType": the angular kinds, the chamfer; the built-in table knows these linear kinds.
constexpr int kAngularTypes[] = {2, 6};
constexpr int kChamferType = 4;
constexpr int kLinearTypes[] = {1, 3, 5};
// "LinearDimSubType" of a thread.
constexpr int kThreadSubType = 3;
// "ValueType" of a dimension that follows a general tolerance.
constexpr int kGeneralToleranceValueType = 4;

bool IsAngular(int iType) {
  return std::ranges::find(kAngularTypes, iType) != std::end(kAngularTypes);
}

// The suffix of the sheet's row keys for the kind of dimension.
std::wstring_view KindSuffix(int iType, int iSubType) {
  if (IsAngular(iType)) return L".AngularSize";
  if (iType == kChamferType) return L".ChamferLinearSize";
  if (iSubType == kThreadSubType) return L".ThreadLinearSize";
  return L".LinearSize";
}

// ---- The built-in tables

// A deviation in millimetres; 0 where the table has a dash. Its text is the shortest that reads back
// to it, as the tables write it ("0.05", "2").
using Length = double;
constexpr Length kNone = 0.0;

// A row of sizes: over the previous row's upper bound (from 0.5, included, for the first row) up to
// this one, and the deviation of each class.
template <std::size_t Classes>
struct LengthRow {
  double Upper;
  std::array<Length, Classes> ByClass;
};

// Linear sizes, the seven classes 0 to 6.
// clang-format off
constexpr LengthRow<7> kLinearRows[] = {
    {3,    {0.05,  0.1, 0.2, kNone, 0.05,  0.1,   kNone}},
    {6,    {0.05,  0.1, 0.3, 0.5,   0.05,  0.1,   0.2}},
    {30,   {0.1,   0.2, 0.5, 1,     0.1,   0.2,   0.5}},
    {120,  {0.15,  0.3, 0.8, 1.5,   0.15,  0.3,   0.8}},
    {315,  {0.2,   0.5, 1.2, 2.5,   0.2,   0.5,   1.2}},
    {400,  {0.2,   0.5, 1.2, 2.5,   0.3,   0.8,   2}},
    {1000, {0.3,   0.8, 2,   4,     0.3,   0.8,   2}},
    {2000, {0.5,   1.2, 3,   6,     0.5,   1.2,   3}},
    {4000, {kNone, 2,   4,   8,     kNone, kNone, kNone}},
};
// clang-format on
// Chamfers in the ISO classes 0 to 3; the ANSI classes read the linear rows.
constexpr LengthRow<4> kChamferRows[] = {
    {3, {0.2, 0.2, 0.4, 0.4}},
    {6, {0.5, 0.5, 1, 1}},
    {2000, {1, 1, 2, 2}},
    {4000, {kNone, 1, 2, 2}},
};
// The sizes the length tables cover.
constexpr double kSmallestLength = 0.5;

// An angular deviation in degrees and minutes, and the two entries whose texts are written otherwise.
struct Angle {
  int Degrees;
  int Minutes;
  std::wstring_view DeviationText = {};  // when not empty, written so instead of "-d / +d"
  std::wstring_view FullText = {};
};
constexpr Angle kNoAngle{-1, 0};
// Rows of the shorter leg's length: up to the upper bound (the last has none); the ISO classes 0 to 3,
// then the one column of the ANSI classes.
struct AngleRow {
  double Upper;
  std::array<Angle, 5> ByClass;
};
constexpr double kNoUpperBound = -1.0;
constexpr std::size_t kANSIAngleColumn = 4;
constexpr AngleRow kAngleRows[] = {
    {10, {Angle{1, 0}, Angle{1, 0}, Angle{1, 30}, Angle{3, 0}, Angle{1, 0}}},
    {50, {Angle{0, 30}, Angle{0, 30}, Angle{1, 0}, Angle{2, 0}, Angle{0, 30}}},
    {120,
     {Angle{0, 20}, Angle{0, 20},
      Angle{0, 30, L"-0\u00B030'/ +0\u00B030'", L"ISO 2768-c\n( -0\u00B030' / +0\u00B030')"}, Angle{1, 0},
      Angle{0, 20}}},
    {400, {Angle{0, 10}, Angle{0, 10}, Angle{0, 15}, Angle{0, 30}, Angle{0, 10}}},
    {kNoUpperBound,
     {Angle{0, 5}, Angle{0, 5},
      Angle{0, 10, L"-0\u00B010' / +0\u00B010' ", L"ISO 2768-c\n( -0\u00B010'  / +0\u00B010' )"},
      Angle{0, 20}, kNoAngle}},
};

// A number written with a point and no exponent, in the fewest digits that read back to it ("0.05",
// "2", "30"), whatever the locale.
std::wstring DecimalText(double iValue) {
  std::array<char, 64> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), iValue, std::chars_format::fixed);
  return error == std::errc() ? std::wstring(buffer.data(), end) : std::wstring();
}

// Written as the tables write it: whole degrees without minutes ("1°"), otherwise "1°30'", "0°5'".
std::wstring AngleText(const Angle& iAngle) {
  std::wstring text = std::to_wstring(iAngle.Degrees);
  text.append(L"\u00B0");
  if (iAngle.Minutes != 0) text.append(std::to_wstring(iAngle.Minutes)).append(L"'");
  return text;
}

// The deviation text of a symmetric entry: "-d / +d".
std::wstring SymmetricText(std::wstring_view iDeviation) {
  std::wstring text = L"-";
  text.append(iDeviation).append(L" / +").append(iDeviation);
  return text;
}

// The full text of an entry: its label, then the deviations in parentheses on a line of their own.
std::wstring FullText(std::wstring_view iLabel, std::wstring_view iDeviationText) {
  std::wstring text(iLabel);
  text.append(L"\n( ").append(iDeviationText).append(L")");
  return text;
}

// The row of a length table that holds the size; null outside the table.
template <std::size_t Classes>
const LengthRow<Classes>* LengthRowOf(std::span<const LengthRow<Classes>> iRows, double iSize) {
  if (iSize < kSmallestLength) return nullptr;
  const auto row =
      std::ranges::find_if(iRows, [&](const LengthRow<Classes>& iRow) { return iSize <= iRow.Upper; });
  return row == iRows.end() ? nullptr : &*row;
}

const AngleRow& AngleRowOf(double iLeg) {
  const auto row = std::ranges::find_if(
      kAngleRows, [&](const AngleRow& iRow) { return iRow.Upper == kNoUpperBound || iLeg <= iRow.Upper; });
  return *row;
}

// The built-in entry of a kind, class index and size; false when the tables have none.
bool BuiltInEntry(int iType, int iClass, double iSize, QEXETPSToleranceGeneralValue::Deviations& oEntry) {
  if (iClass < 0 || iClass >= kClassCount) return false;
  const std::wstring_view label = kClassLabels[iClass];
  if (IsAngular(iType)) {
    // Every ANSI class, the angular one included, reads the one ANSI column under the angular label.
    const bool ansi = iClass >= kISOClassCount;
    const Angle& angle =
        AngleRowOf(iSize).ByClass[ansi ? kANSIAngleColumn : static_cast<std::size_t>(iClass)];
    if (angle.Degrees < 0) return false;
    const std::wstring_view entryLabel = ansi ? kClassLabels[kANSIAngularClass] : label;
    const std::wstring symmetric = SymmetricText(AngleText(angle));
    oEntry.DeviationText = angle.DeviationText.empty() ? symmetric : std::wstring(angle.DeviationText);
    oEntry.FullText = angle.FullText.empty() ? FullText(entryLabel, symmetric) : std::wstring(angle.FullText);
    const double radians = QEXPI * ((angle.Degrees + angle.Minutes / 60.0) / 180.0);
    oEntry.Lower = -radians;
    oEntry.Upper = radians;
    return true;
  }
  if (iClass == kANSIAngularClass) return false;
  const Length* length = nullptr;
  if (iType == kChamferType && iClass < kISOClassCount) {
    if (const auto* row = LengthRowOf<4>(kChamferRows, iSize))
      length = &row->ByClass[static_cast<std::size_t>(iClass)];
  } else if (iType == kChamferType || std::ranges::find(kLinearTypes, iType) != std::end(kLinearTypes)) {
    if (const auto* row = LengthRowOf<7>(kLinearRows, iSize))
      length = &row->ByClass[static_cast<std::size_t>(iClass)];
  }
  if (!length || *length == kNone) return false;
  const std::wstring symmetric = SymmetricText(DecimalText(*length));
  oEntry.DeviationText = symmetric;
  oEntry.FullText = FullText(label, symmetric);
  oEntry.Lower = -*length;
  oEntry.Upper = *length;
  return true;
}

// ---- Texts

// The text with A to Z lowered and nothing else, as the "C" locale lowers it, whatever locale the
// application takes: a Turkish one would lower the I of "UNIT" to a dotless one.
std::wstring Lowered(std::wstring iText) {
  std::ranges::transform(iText, iText.begin(), [](wchar_t iCharacter) {
    return iCharacter >= L'A' && iCharacter <= L'Z' ? static_cast<wchar_t>(iCharacter - L'A' + L'a')
                                                    : iCharacter;
  });
  return iText;
}

// The wide string an operation allocated, taken over; empty when it failed.
template <class Reader>
QEXUnicodeString TakenText(Reader iRead) {
  wchar_t* text = nullptr;
  if (FAILED(iRead(&text))) {
    QEXFreeWideText(text);
    return {};
  }
  return QEXTakeWideText(text);
}

// ---- Units of the sheet

constexpr std::wstring_view kMillimetre = L"millimeter";
constexpr std::wstring_view kRadian = L"radian";
constexpr std::wstring_view kDegree = L"degree";
constexpr std::wstring_view kGrade = L"grade";
constexpr std::wstring_view kDegreeMinuteSecond = L"degree,minute,second";

bool IsDegreeUnit(std::wstring_view iUnit) {
  return iUnit == kDegreeMinuteSecond || iUnit == kDegree;
}

// The parameter dictionary's unit of a unit name of the sheet.
struct UnitSymbol {
  std::wstring_view Name;
  std::string_view Symbol;
};
constexpr UnitSymbol kUnitSymbols[] = {
    {L"millimeter", "MM"},
    {L"inch", "INCH"},
    {L"meter", "METER"},
    {L"centimeter", "CM"},
    {L"kilometer", "KM"},
    {L"foot", "FOOT"},
    {L"degree,minute,second", "DEGMINSEC"},
    {L"degree", "DEGREE"},
    {L"radian", "RADIAN"},
    {L"grade", "GRADE"},
    {L"micrometer", "micron"},
};
// Lengths leave the dictionary in metres and are given in millimetres.
constexpr double kMillimetresPerMetre = 1000.0;

// A value of the sheet in its unit, in millimetres (an angle unit: in radians). Unknown units leave
// the value as it is.
double ToMillimetres(double iValue, std::wstring_view iUnit) {
  if (iValue == 0.0 || iUnit.empty() || iUnit == kMillimetre || iUnit == kRadian) return iValue;
  const auto symbol = std::ranges::find(kUnitSymbols, iUnit, &UnitSymbol::Name);
  if (symbol == std::end(kUnitSymbols)) return iValue;
  const QEXCkeUnit* unit = QEXParmDictionary::FindUnit(symbol->Symbol);
  if (!unit) return iValue;
  const double system = unit->ToSystem(iValue);
  if (iUnit == kRadian || iUnit == kGrade || iUnit == kDegree) return system;
  return system * kMillimetresPerMetre;
}

// The leading number of a text after any blanks, read as a decimal with a point whatever the locale
// (sign, digits, point); 0 when none.
double LeadingNumber(std::wstring_view iText) {
  const std::size_t start = std::min(iText.find_first_not_of(L" \t"), iText.size());
  std::size_t end = start;
  while (end < iText.size() &&
         (std::iswdigit(iText[end]) || iText[end] == L'.' || iText[end] == L'-' || iText[end] == L'+'))
    ++end;
  std::string digits(iText.begin() + static_cast<std::ptrdiff_t>(start),
                     iText.begin() + static_cast<std::ptrdiff_t>(end));
  // A plus sign is allowed where the number reader takes none.
  if (digits.starts_with('+')) digits.erase(0, 1);
  double value = 0.0;
  const auto [stop, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  return error == std::errc() ? value : 0.0;
}

// A text of degrees, minutes and seconds (12°30'15"), in radians. A minus anywhere makes the whole
// angle negative: "-1°30'" is -1.5 degrees, "-30'" is -0.5.
double DegreeMinuteSecondText(std::wstring_view iText) {
  if (iText.empty()) return 0.0;
  bool anyMinus = iText.find(L'-') != std::wstring_view::npos;
  std::wstring_view rest = iText;
  // Each part: the magnitude of the number before its mark; a minus of its own is noted.
  const auto part = [&](wchar_t iMark) {
    const std::size_t mark = rest.find(iMark);
    if (mark == std::wstring_view::npos) return 0.0;
    const std::wstring_view number = rest.substr(0, mark);
    if (number.find(L'-') != std::wstring_view::npos) anyMinus = true;
    rest.remove_prefix(mark + 1);
    return std::abs(LeadingNumber(number));
  };
  const double degrees = part(L'\u00B0');
  const double minutes = part(L'\'');
  const double seconds = part(L'"');
  const double magnitude = degrees + minutes / 60.0 + seconds / 3600.0;
  return (anyMinus ? -magnitude : magnitude) * QEXDegreeToRadian;
}

// An angle in radians written as the sheet and the built-in tables write angles: its whole degrees,
// then its minutes and seconds where they are not 0 ("-1\u00B030'", "0\u00B00'36\"", "2\u00B0"). The
// seconds keep a fraction down to a millionth, below which lies what reading the text back left.
std::wstring DegreeMinuteSecondTextOf(double iRadians) {
  constexpr long long kPerSecond = 1'000'000;
  constexpr long long kPerMinute = 60 * kPerSecond;
  constexpr long long kPerDegree = 60 * kPerMinute;
  const long long total =
      std::llround(std::abs(iRadians) * QEXRadianToDegree * static_cast<double>(kPerDegree));
  const long long degrees = total / kPerDegree;
  const long long minutes = total % kPerDegree / kPerMinute;
  const long long seconds = total % kPerMinute;
  std::wstring text = iRadians < 0.0 && total != 0 ? L"-" : L"";
  text.append(std::to_wstring(degrees)).append(L"\u00B0");
  if (minutes != 0 || seconds != 0) text.append(std::to_wstring(minutes)).append(L"'");
  if (seconds != 0) text.append(DecimalText(static_cast<double>(seconds) / kPerSecond)).append(L"\"");
  return text;
}

// ---- The sheet

// The general-tolerance sheet of the set's drafting standard: its table, with at least one row and
// one column.
struct Sheet {
  QEXIKEBGenTolTable_var Table;
  int Columns = 0;
  int Rows = 0;

  QEXUnicodeString Cell(int iRow, int iColumn) const {
    QEXUnicodeString text;
    Table->GetCell(iRow, iColumn, &text);
    return text;
  }
  double Number(int iRow, int iColumn) const {
    double value = 0.0;
    QEXTPSToleranceValueConversionToolBox::ConvertToDouble(Cell(iRow, iColumn), value);
    return value;
  }
};

std::optional<Sheet> SheetOf(QEXITPSSet* iSet) {
  const QEXIKEBGenTolSheet_var sheet(iSet);
  Sheet read;
  if (!sheet || FAILED(sheet->GetTable(read.Table.Out())) || !read.Table) return std::nullopt;
  if (FAILED(read.Table->GetColumnCount(&read.Columns)) || FAILED(read.Table->GetRowCount(&read.Rows)))
    return std::nullopt;
  if (read.Columns < 1 || read.Rows < 1) return std::nullopt;
  return read;
}

// The columns of the sheet: the row key, the class name, the lower bound of the first range; then
// for each range its upper bound, lower and upper deviations.
constexpr int kKeyColumn = 1;
constexpr int kClassColumn = 2;
constexpr int kFirstLowerColumn = 3;
constexpr int kColumnsPerRange = 3;
constexpr int kHeaderRow = 1;
constexpr std::wstring_view kUnitHeader = L"unit";

// The set's standards: its name and the name of its definition file.
struct Standards {
  QEX_var<QEXITPSSet> Set;
  QEXUnicodeString Name;
  QEXUnicodeString FileName;
  bool NameRead = false;
};

Standards StandardsOf(QEXBaseUnknown& iDimension) {
  Standards standards;
  const QEX_var<QEXITPS> annotation(&iDimension);
  if (!annotation || FAILED(annotation->GetSet(standards.Set.Out())) || !standards.Set) return standards;
  QEXITPSSet& set = *standards.Set;
  wchar_t* name = nullptr;
  standards.NameRead = SUCCEEDED(set.GetStandardName(&name));
  standards.Name = QEXTakeWideText(name);
  standards.FileName = TakenText([&](wchar_t** oText) { return set.GetStandardFileName(oText); });
  return standards;
}

// Walks the keys a sheet is searched by: the standard file name's first, then the standard name's; a
// set under JIS also reads the ISO rows. The visitor answers true to stop.
template <class Visitor>
void ForEachKey(std::wstring iStandard, std::wstring iFile, std::wstring_view iSuffix, Visitor iVisit) {
  std::wstring base = std::move(iFile);
  while (true) {
    if (iVisit(base + std::wstring(iSuffix))) return;
    if (iStandard == L"JIS" && base == L"JIS") iStandard = L"ISO";
    if (iStandard == base) return;
    base = iStandard;
  }
}

// The names of the classes offered when the sheet is not used.
std::span<const std::wstring_view> BuiltInClasses(std::wstring_view iStandard, int iType) {
  if (iStandard.empty()) return kClassNames;
  if (iStandard == L"ISO" || iStandard == L"JIS") return kISOClasses;
  return IsAngular(iType) ? kANSIAngularClasses : kANSILinearClasses;
}

void AppendOnce(QEXListValQEXUnicodeString& ioNames, const QEXUnicodeString& iName) {
  if (!iName.IsEmpty() && ioNames.Locate(iName) == 0) ioNames.Append(iName);
}

// The lookup of the class's row in the sheet and of the range that holds the size.
struct SheetLookup {
  const Sheet& Table;
  bool Angular;
  double Size;
  const QEXUnicodeString& ClassName;
  QEXBaseUnknown& Dimension;

  // K: the last range column, the unit column left out.
  int LastColumn() const { return UnitColumn() ? Table.Columns - 1 : Table.Columns; }
  bool UnitColumn() const { return Lowered(Table.Cell(kHeaderRow, Table.Columns).Wide()) == kUnitHeader; }
  std::wstring UnitOf(int iRow) const {
    if (UnitColumn()) return Lowered(Table.Cell(iRow, Table.Columns).Wide());
    return std::wstring(Angular ? kDegreeMinuteSecond : kMillimetre);
  }
  // A bound of a range in the row's unit, as the size compares with it. An angle's ranges are of its
  // shorter leg, in millimetres whatever unit its deviations are given in.
  double Bound(int iRow, int iColumn, const std::wstring& iUnit) const {
    if (Angular) return Table.Number(iRow, iColumn);
    if (!IsDegreeUnit(iUnit)) return ToMillimetres(Table.Number(iRow, iColumn), iUnit);
    return UnitColumn() ? DegreeMinuteSecondText(Table.Cell(iRow, iColumn).Wide())
                        : Table.Number(iRow, iColumn);
  }
  // A deviation of the row, in millimetres or radians.
  double Deviation(int iRow, int iColumn, const std::wstring& iUnit) const {
    if (!IsDegreeUnit(iUnit)) return ToMillimetres(Table.Number(iRow, iColumn), iUnit);
    return DegreeMinuteSecondText(Table.Cell(iRow, iColumn).Wide());
  }
  // A deviation as the dimension shows it: a length by its numerical display, an angle in degrees,
  // minutes and seconds; either with the regional decimal separator.
  QEXUnicodeString ValueText(double iValue) const {
    QEXUnicodeString text;
    if (Angular)
      text = QEXUnicodeString(DegreeMinuteSecondTextOf(iValue));
    else
      QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerNumFormatProp(&Dimension, iValue, text);
    QEXTPSToleranceValueConversionToolBox::ReplaceSeperatorAsPerRegionalFormat(text);
    return text;
  }

  // The entry of a matching row: true once the row is found, whether or not a range holds the size.
  bool InRow(int iRow, QEXETPSToleranceGeneralValue::Deviations& oEntry) const {
    const std::wstring unit = UnitOf(iRow);
    const int last = LastColumn();
    // A range whose deviations would lie beyond the last range column is no range.
    for (int lower = kFirstLowerColumn, upper = lower + 1; upper + 2 <= last;
         lower = upper, upper += kColumnsPerRange) {
      const double from = Bound(iRow, lower, unit);
      const double to = Bound(iRow, upper, unit);
      const bool first = lower == kFirstLowerColumn;
      if (!((first ? from <= Size : from < Size) && Size <= to)) continue;
      oEntry.Lower = Deviation(iRow, upper + 1, unit);
      oEntry.Upper = Deviation(iRow, upper + 2, unit);
      QEXUnicodeString text = ValueText(oEntry.Lower);
      text.Append(" / ").Append(ValueText(oEntry.Upper));
      oEntry.DeviationText = text;
      oEntry.FullText = QEXUnicodeString(FullText(Table.Cell(iRow, kClassColumn).Wide(), text.Wide()));
      return true;
    }
    return true;
  }
};
}  // namespace

// ---- The stored class

HRESULT QEXETPSToleranceGeneralValue::SetGeneralToleranceText(const QEXUnicodeString& iName) {
  if (!IsBound()) return E_FAIL;
  const QEX_var<QEXITPS> annotation(&Object());
  QEX_var<QEXITPSSet> set;
  if (annotation && SUCCEEDED(annotation->GetSet(set.Out())) && set)
    if (const QEX_var<QEXITPSFactoryServices> services(set.Get()); services)
      services->AddTolGeneralStringBloc(&Object());
  QEXAttributes attributes = Attributes();
  if (!attributes.Holds(attr::TolGeneralString)) return E_FAIL;
  return attributes.Write(attr::TolGeneralString, iName);
}

HRESULT QEXETPSToleranceGeneralValue::SetGeneralToleranceClass(int iIndex) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Holds(attr::TolGeneral)) return E_FAIL;
  return attributes.Write(attr::TolGeneral, iIndex);
}

HRESULT QEXETPSToleranceGeneralValue::GetGeneralToleranceText(QEXUnicodeString* oName) {
  if (!oName || !Attributes().Holds(attr::TolGeneralString)) return E_FAIL;
  return Attributes().Read(attr::TolGeneralString, *oName);
}

HRESULT QEXETPSToleranceGeneralValue::GetGeneralToleranceClass(int* oIndex) {
  if (!oIndex || !Attributes().Holds(attr::TolGeneral)) return E_FAIL;
  return Attributes().Read(attr::TolGeneral, *oIndex);
}

HRESULT QEXETPSToleranceGeneralValue::GetAvailableClasses(QEXListValQEXUnicodeString* oNames) {
  if (!oNames) return E_FAIL;
  // A dimension without limits offers nothing; what the caller's list already holds still answers.
  if (!IsBound() || !QEXITPSDimensionLimits_var(&Object())) return oNames->IsEmpty() ? E_FAIL : S_OK;
  int type = 0;
  Attributes().Read(attr::DimensionType, type);
  int subType = 0;
  if (Attributes().Holds(attr::LinearDimSubType)) Attributes().Read(attr::LinearDimSubType, subType);
  const Standards standards = StandardsOf(Object());
  if (!standards.NameRead) return oNames->IsEmpty() ? E_FAIL : S_OK;
  if (const std::optional<Sheet> sheet = SheetOf(standards.Set.Get()); sheet) {
    if (standards.Name.IsEmpty() && standards.FileName.IsEmpty()) {
      for (int row = 1; row <= sheet->Rows; ++row)
        if (const QEXUnicodeString name = sheet->Cell(row, kClassColumn); name != QEXUnicodeString("1"))
          AppendOnce(*oNames, name);
    } else {
      ForEachKey(standards.Name.Wide(), standards.FileName.Wide(), KindSuffix(type, subType),
                 [&](const std::wstring& iKey) {
                   for (int row = 1; row <= sheet->Rows; ++row)
                     if (sheet->Cell(row, kKeyColumn).Wide() == iKey)
                       AppendOnce(*oNames, sheet->Cell(row, kClassColumn));
                   return false;
                 });
    }
  } else {
    for (const std::wstring_view name : BuiltInClasses(standards.Name.Wide(), type))
      AppendOnce(*oNames, QEXUnicodeString(std::wstring(name)));
  }
  return oNames->IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QEXETPSToleranceGeneralValue::GetClassName(int iIndex, QEXUnicodeString* oName) {
  if (!oName || iIndex < 0 || iIndex >= kClassCount) return E_FAIL;
  *oName = QEXUnicodeString(std::wstring(kClassNames[iIndex]));
  return S_OK;
}

HRESULT QEXETPSToleranceGeneralValue::GetClassIndex(int* oIndex, const QEXUnicodeString& iName) {
  if (!oIndex) return E_FAIL;
  *oIndex = -1;
  const auto found = std::ranges::find(kClassNames, std::wstring_view(iName.Wide()));
  if (found == std::end(kClassNames)) return E_FAIL;
  *oIndex = static_cast<int>(found - std::begin(kClassNames));
  return S_OK;
}

// ---- The deviations

HRESULT QEXETPSToleranceGeneralValue::GetDeviations(double* oLower, double* oUpper) {
  if (!oLower || !oUpper) return E_FAIL;
  *oLower = 0.0;
  *oUpper = 0.0;
  Deviations deviations;
  if (Compute(deviations)) {
    *oLower = deviations.Lower;
    *oUpper = deviations.Upper;
  }
  return S_OK;
}

HRESULT QEXETPSToleranceGeneralValue::GetDeviationText(QEXUnicodeString* oText) {
  if (!oText) return E_FAIL;
  Deviations deviations;
  Compute(deviations);
  *oText = deviations.DeviationText;
  return oText->IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QEXETPSToleranceGeneralValue::GetFullText(QEXUnicodeString* oText) {
  if (!oText) return E_FAIL;
  Deviations deviations;
  Compute(deviations);
  *oText = deviations.FullText;
  return oText->IsEmpty() ? E_FAIL : S_OK;
}

bool QEXETPSToleranceGeneralValue::Compute(Deviations& oDeviations) {
  if (!IsBound() || !QEXITPSDimensionLimits_var(&Object())) return false;
  const QEXAttributes attributes = Attributes();
  int type = 0;
  attributes.Read(attr::DimensionType, type);
  int subType = 0;
  if (attributes.Holds(attr::LinearDimSubType)) attributes.Read(attr::LinearDimSubType, subType);
  QEXUnicodeString className;
  if (!attributes.Holds(attr::TolGeneralString) ||
      FAILED(attributes.Read(attr::TolGeneralString, className))) {
    BuiltInLookup(type, oDeviations);
    return true;
  }
  if (className.IsEmpty()) {
    oDeviations = {" ", " ", 0.0, 0.0};
    return true;
  }
  const double size = NominalSize(type);
  const Standards standards = StandardsOf(Object());
  const std::optional<Sheet> sheet = SheetOf(standards.Set.Get());
  if (!sheet) {
    BuiltInLookup(type, oDeviations);
    return true;
  }
  const SheetLookup lookup{*sheet, IsAngular(type), size, className, Object()};
  bool found = false;
  ForEachKey(
      standards.Name.Wide(), standards.FileName.Wide(), KindSuffix(type, subType),
      [&](const std::wstring& iKey) {
        for (int row = 1; row <= sheet->Rows && !found; ++row)
          if (sheet->Cell(row, kKeyColumn).Wide() == iKey && sheet->Cell(row, kClassColumn) == className)
            found = lookup.InRow(row, oDeviations);
        return found;
      });
  if (oDeviations.DeviationText.IsEmpty()) oDeviations = {" ", className, 0.0, 0.0};
  return true;
}

void QEXETPSToleranceGeneralValue::BuiltInLookup(int iDimensionType, Deviations& oDeviations) {
  const QEXAttributes attributes = Attributes();
  int index = -1;
  QEXUnicodeString className;
  if (attributes.Holds(attr::TolGeneralString)) attributes.Read(attr::TolGeneralString, className);
  if (attributes.Holds(attr::TolGeneral))
    attributes.Read(attr::TolGeneral, index);
  else if (attributes.Holds(attr::TolGeneralString))
    GetClassIndex(&index, className);
  const double size = NominalSize(iDimensionType);
  if (!BuiltInEntry(iDimensionType, index, size, oDeviations)) oDeviations = {" ", className, 0.0, 0.0};
}

double QEXETPSToleranceGeneralValue::NominalSize(int iDimensionType) {
  double size = 0.0;
  if (IsAngular(iDimensionType)) {
    MeasureAngleLegLength(&size);
    return size;
  }
  if (const QEXITPSDimensionLimits_var limits(&Object()); limits) limits->GetNominalValue(&size);
  return size;
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionGeneralTol(QEXBaseUnknown* iObject, const QEXIID&) {
  if (!iObject) return 0;
  const QEXAttributes attributes(iObject);
  int valueType = 0;
  if (!attributes.Holds(attr::ValueType) || FAILED(attributes.Read(attr::ValueType, valueType))) return 0;
  return valueType == kGeneralToleranceValueType ? 1 : 0;
}
