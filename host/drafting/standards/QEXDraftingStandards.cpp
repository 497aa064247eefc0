/*
 * Looks up a compiled drafting standard and its symbols, patterns and tolerance formats by name,
 * and wraps a standard as a runtime object. The free find functions share one binary search over
 * the compiled tables and return pointers into those tables, or null. QEXStandardObject gives out
 * wrapper objects that read the same tables, so a standard must be found first and passed on by
 * reference.
 */
#include "QEXDraftingStandards.h"

#include <algorithm>
#include <vector>

#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"

namespace {
template <class Entry, class Key>
const Entry* FindSorted(std::span<const Entry> iEntries, std::string_view iKey, Key iKeyOf) {
  // Binary search, so each table must be sorted by this key in string_view order; an entry out of
  // order may not be found. The second test is needed because lower_bound stops at the first key
  // not less than the one sought, which may be a different one.
  const auto found = std::lower_bound(
      iEntries.begin(), iEntries.end(), iKey,
      [&](const Entry& iEntry, std::string_view iSought) { return iKeyOf(iEntry) < iSought; });
  return found != iEntries.end() && iKeyOf(*found) == iKey ? &*found : nullptr;
}

HRESULT HandOutText(std::string_view iText, wchar_t** oText) {
  if (!oText) return E_INVALIDARG;
  *oText = QEXUnicodeString(iText).NewWideCopy();
  return S_OK;
}

// A compiled standard as a runtime object.
class QEXDrwStandardObject final : public QEXObjectWith<QEXIDrwStandard> {
 public:
  explicit QEXDrwStandardObject(const QEXCompiledStandard& iStandard)
      : QEXObjectWith(QEXLateType::Declare("QEXDrwStandard")), _standard(iStandard) {
    KeepForTheRun();
  }

  HRESULT GetName(wchar_t** oName) override { return HandOutText(_standard.Name, oName); }
  HRESULT GetFileName(wchar_t** oName) override { return HandOutText(_standard.FileName, oName); }
  HRESULT GetStyleValue(const char* iPath, int, QEXUnicodeString* oValue) override {
    if (!iPath || !oValue) return E_INVALIDARG;
    const QEXCompiledStyle* style =
        FindSorted(_standard.Styles, iPath, [](const QEXCompiledStyle& iStyle) { return iStyle.Path; });
    // An unknown path fails and leaves oValue as it was.
    if (!style) return E_FAIL;
    *oValue = QEXUnicodeString(style->Value);
    return S_OK;
  }

 private:
  const QEXCompiledStandard& _standard;
};
}  // namespace

const QEXCompiledStandard* QEXFindStandard(std::string_view iName) {
  return FindSorted(QEXCompiledStandards(), iName,
                    [](const QEXCompiledStandard& iStandard) { return iStandard.Name; });
}

const QEXCompiledSymbol* QEXFindSymbol(const QEXCompiledStandard& iStandard, std::string_view iTag) {
  return FindSorted(iStandard.Symbols, iTag, [](const QEXCompiledSymbol& iSymbol) { return iSymbol.Tag; });
}

const QEXCompiledPattern* QEXFindPattern(const QEXCompiledStandard& iStandard, std::string_view iName) {
  return FindSorted(iStandard.Patterns, iName,
                    [](const QEXCompiledPattern& iPattern) { return iPattern.Name; });
}

const QEXCompiledToleranceFormat* QEXFindToleranceFormat(const QEXCompiledStandard& iStandard,
                                                         std::string_view iName) {
  // Only trailing blanks are dropped: "ABC  " is sought as "ABC", while " ABC" keeps its blank. A
  // name of blanks alone is sought as the empty name.
  const auto end = iName.find_last_not_of(' ');
  const std::string_view name = end == std::string_view::npos ? std::string_view() : iName.substr(0, end + 1);
  return FindSorted(iStandard.ToleranceFormats, name,
                    [](const QEXCompiledToleranceFormat& iFormat) { return iFormat.Name; });
}

QEXIDrwStandard* QEXStandardObject(const QEXCompiledStandard& iStandard) {
  // One object a standard, made on first demand and kept for the run, as the table of standards is.
  static auto* objects = new std::vector<QEXDrwStandardObject*>(QEXCompiledStandards().size(), nullptr);
  // The slot is the standard's index in the table, taken from its address, so iStandard must be an
  // element of QEXCompiledStandards() itself and not a copy.
  QEXDrwStandardObject*& object =
      (*objects)[static_cast<std::size_t>(&iStandard - QEXCompiledStandards().data())];
  if (!object) object = new QEXDrwStandardObject(iStandard);
  object->AddRef();
  return object;
}
