/*
 * Builds the twelve text fields of a dimension and holds a test that tells objects that are not
 * dimension visualisations. The stored value type gives the keyword, the drafting side gives the
 * limits or the value with its deviations, and the two are joined where the keyword depends on
 * what is shown. Field positions are fixed, so a part that does not apply stays as an empty field.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "drafting/QEXIDftGraphicDimension.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimTolerance.h"
#include "drafting/QEXIDrwDimValue.h"
#include "presentation/contents/QEXTPSKindTextContents.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXITPSDimVisu.h"
#include "tolerancing/QEXTPSMarkers.h"

namespace {
constexpr int kFieldCount = 12;

// The fields of a dimension.
enum Field : int {
  kValueType = 0,
  kValueOrUpperLimit = 1,
  kLowerLimit = 2,
  kUpperDeviation = 3,
  kLowerDeviation = 4,
  kAbove = 5,
  kBelow = 6,
  kPrefix = 7,
  kSymbolBefore = 8,
  kSuffix = 9,
  kSymbolAfter = 10,
  kDesignation = 11,
};

// The keyword of each stored value type ("ValueType"), from 0; the one without a keyword of its own
// is told as tabulated where its limits differ.
constexpr const char* kValueTypeKeywords[] = {"NUM", "TAB", "SNG", "", "GEN", "REF"};
constexpr int kTabulated = 1;
// Its entry in the keyword table is empty: GetFields notes it and picks the keyword once it has
// the texts.
constexpr int kLimitsOfAClass = 3;
constexpr const char* kTabulatedKeyword = "TAB";

std::wstring_view Trimmed(std::wstring_view iText) {
  const std::size_t first = iText.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return iText.substr(first, iText.find_last_not_of(L' ') - first + 1);
}
}  // namespace

HRESULT QEXETPSDimensionTextContent::GetKind(QEXUnicodeString& oKind, int* oVersion) {
  return Kind("DIMENSION", oKind, oVersion);
}

HRESULT QEXETPSDimensionTextContent::GetFields(QEXUnicodeString** oFields, int* oCount) {
  std::unique_ptr<QEXUnicodeString[]> fields = NewFields(kFieldCount);
  QEXUnicodeString* field = fields.get();
  // Run as a lambda so that each early return still reaches HandOut: on failure the caller gets
  // twelve fields, filled as far as the reading went.
  const HRESULT result = [&]() -> HRESULT {
    int valueType = 0;
    bool heldTabulated = false;
    if (QEX_var<QEXITPSDimension>(&Object())) {
      const QEXAttributes attributes = Attributes();
      if (!check::HandleHeld(attributes.IsBound(), QEX_HERE)) return E_UNEXPECTED;
      if (!check::HandleHeld(attributes.Declares(attr::ValueType), QEX_HERE)) return E_UNEXPECTED;
      attributes.Read(attr::ValueType, valueType);
      if (valueType == kLimitsOfAClass)
        heldTabulated = true;
      else if (valueType >= 0 && valueType < static_cast<int>(std::size(kValueTypeKeywords)))
        field[kValueType] = kValueTypeKeywords[valueType];
      else
        check::Failure("Unexpected symbol", QEX_HERE);
    }
    const QEXIDrwDimDimension_var drafting(&Object());
    if (!check::Handle(drafting, QEX_HERE)) return E_UNEXPECTED;
    QEXIDrwDimValue_var value;
    drafting->GetValue(value.Out());
    if (!check::Handle(value, QEX_HERE)) return E_UNEXPECTED;
    const QEXIDftGraphicDimension_var graphic(&Object());
    if (!check::Handle(graphic, QEX_HERE)) return E_UNEXPECTED;
    DimensionTextFileds texts;
    const HRESULT read = graphic->GetTextFields(texts);
    // Text2 and Text3 change meaning with this flag: upper and lower limit when it is set,
    // deviations around Text1 when it is not.
    if (texts.LimitsShown) {
      field[kValueOrUpperLimit] = texts.Text2;
      field[kLowerLimit] = texts.Text3;
      if (heldTabulated && field[kValueOrUpperLimit] != field[kLowerLimit])
        field[kValueType] = kTabulatedKeyword;
    } else {
      field[kValueOrUpperLimit] = texts.Text1;
      field[kUpperDeviation] = texts.Text2;
      field[kLowerDeviation] = texts.Text3;
      // Deviations of blanks count as none: with a value of "10", " " and "" leave the keyword
      // empty, while " " and "0.1" make it TAB.
      if (heldTabulated && !field[kValueOrUpperLimit].IsEmpty() &&
          (!Trimmed(texts.Text2.Wide()).empty() || !Trimmed(texts.Text3.Wide()).empty()))
        field[kValueType] = kTabulatedKeyword;
    }
    field[kAbove] = texts.Text8;
    field[kBelow] = texts.Text9;
    field[kPrefix] = texts.Text4;
    field[kSymbolBefore] = texts.Text7;
    field[kSuffix] = texts.Text5;
    field[kSymbolAfter] = texts.Text6;
    // Tests the stored type, not the keyword: a dimension told as tabulated through its limits
    // keeps its deviations, while a stored 1 trades them for the designation.
    if (valueType == kTabulated && QEX_var<QEXITPSDimension>(&Object())) {
      field[kUpperDeviation] = QEXUnicodeString();
      field[kLowerDeviation] = QEXUnicodeString();
      QEXIDrwDimTolerance_var tolerance;
      value->GetTolerance(tolerance.Out());
      if (!check::Handle(tolerance, QEX_HERE)) return E_UNEXPECTED;
      if (const QEXIDrwDimToleranceAlphaNum_var designated(tolerance.Get()); designated)
        designated->GetDesignation(field[kDesignation]);
    }
    // A failed text read is told here, after the fields are filled, so it does not cut the steps
    // above short.
    return read;
  }();
  HandOut(std::move(fields), kFieldCount, oFields, oCount);
  return result;
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionNotDimVisu(QEXBaseUnknown* iObject, const QEXIID&) {
  return iObject && !QEXIKEBDimVisu_var(iObject) ? 1 : 0;
}
