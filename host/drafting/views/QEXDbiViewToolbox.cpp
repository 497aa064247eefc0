/*
 * Reads, writes and copies the names of drafting views through the objects that own them, and
 * converts between letter identifiers and numbers. Each name operation first gets the owner's
 * QEXIViewName from NameOf, then works on four values passed in a fixed order: prefix, identifier,
 * suffix, title. The two conversions at the end use no object and undo each other for positive
 * numbers.
 */
#include "drafting/QEXDbiViewToolbox.h"

#include <algorithm>
#include <climits>
#include <cwctype>
#include <string>

#include "drafting/QEXIViewNameOwner.h"

namespace {
constexpr int kLetters = 26;

// The owner's view name; E_INVALIDARG for no owner, E_FAIL for one without a name.
HRESULT NameOf(QEXBaseUnknown* iOwner, QEXIViewName_var& oName) {
  if (!iOwner) return E_INVALIDARG;
  const QEXIViewNameOwner_var owner(iOwner);
  if (owner.IsNull()) return E_FAIL;
  oName = owner->GetViewName();
  return oName.IsNull() ? E_FAIL : S_OK;
}

// Whether the identifier part of an alias is a type code: 32 hexadecimal digits, alone or followed by
// the eight letters of a view's kind.
bool IsTypeCode(const std::wstring& iIdent) {
  constexpr std::size_t kCodeLength = 32;
  constexpr std::size_t kViewCodeLength = kCodeLength + 8;
  // This test also keeps the range below valid, since it reads 32 characters from the start. Only
  // those 32 are checked as digits; the last eight of a 40-character identifier are not looked at.
  if (iIdent.size() != kCodeLength && iIdent.size() != kViewCodeLength) return false;
  return std::all_of(iIdent.begin(), iIdent.begin() + kCodeLength,
                     [](wchar_t iDigit) { return std::iswxdigit(iDigit); });
}
}  // namespace

HRESULT QEXDbiViewToolbox::GetViewNameValues(QEXBaseUnknown* iOwner, QEXUnicodeString& oPrefix,
                                             QEXUnicodeString& oIdent, QEXUnicodeString& oSuffix,
                                             QEXUnicodeString& oTitle, QEXUnicodeString& oName) {
  QEXIViewName_var name;
  QEX_TRY(NameOf(iOwner, name));
  QEX_TRY(name->GetValues(oPrefix, oIdent, oSuffix, oTitle));
  return name->GetText(oName);
}

HRESULT QEXDbiViewToolbox::SetViewName(QEXBaseUnknown* iOwner, const QEXUnicodeString& iPrefix,
                                       const QEXUnicodeString& iIdent, const QEXUnicodeString& iSuffix,
                                       const QEXUnicodeString& iTitle) {
  QEXIViewName_var name;
  QEX_TRY(NameOf(iOwner, name));
  return name->SetValues(iPrefix, iIdent, iSuffix, iTitle);
}

HRESULT QEXDbiViewToolbox::CopyViewName(QEXBaseUnknown* iSource, QEXBaseUnknown* iTarget) {
  if (!iSource || !iTarget) return E_INVALIDARG;
  QEXIViewName_var source;
  QEXIViewName_var target;
  QEX_TRY(NameOf(iSource, source));
  QEX_TRY(NameOf(iTarget, target));
  // All four source values are read before the target is written, so an owner given as both source
  // and target keeps its values.
  QEXUnicodeString values[4];
  QEX_TRY(source->GetValues(values[0], values[1], values[2], values[3]));
  return target->SetValues(values[0], values[1], values[2], values[3]);
}

HRESULT QEXDbiViewToolbox::GetAliasFromViewNameOwner(QEXBaseUnknown* iOwner, QEXUnicodeString& ioAlias,
                                                     QEXBaseUnknown*) {
  QEXIViewName_var name;
  QEX_TRY(NameOf(iOwner, name));
  QEXUnicodeString shown;
  QEX_TRY(name->GetText(shown));
  // An empty name leaves the caller's alias as it was and still answers S_OK, so the caller can
  // pass in a default.
  if (!shown.IsEmpty()) ioAlias = shown;
  return S_OK;
}

// Splits the alias at its first point and keeps the stored prefix and title: "A.1" gives
// identifier "A" and suffix ".1", while "Front" gives identifier "Front" and clears the suffix.
HRESULT QEXDbiViewToolbox::SetAliasInViewNameOwner(QEXBaseUnknown* iOwner, const QEXUnicodeString& iAlias) {
  QEXIViewName_var name;
  QEX_TRY(NameOf(iOwner, name));
  QEXUnicodeString values[4];
  QEX_TRY(name->GetValues(values[0], values[1], values[2], values[3]));
  const std::wstring& alias = iAlias.Wide();
  const std::size_t point = alias.find(L'.');
  const std::wstring ident = alias.substr(0, point);
  // S_FALSE leaves the name untouched. A type code without a point after it is not refused and
  // becomes the identifier.
  if (point != std::wstring::npos && IsTypeCode(ident)) return S_FALSE;
  const std::wstring suffix = point == std::wstring::npos ? std::wstring() : alias.substr(point);
  return name->SetValues(values[0], ident, suffix, values[3]);
}

int QEXDbiViewToolbox::ConvertIdent(const QEXUnicodeString& iIdent) {
  const std::wstring& ident = iIdent.Wide();
  if (ident.empty()) return 0;
  long long number = 0;
  for (const wchar_t letter : ident) {
    if (letter < L'A' || letter > L'Z') return 0;
    // Letters count from 1, not 0, so "Z" is 26, "AA" is 27 and "BC" is 2 * 26 + 3 = 55. That
    // leaves 0 free to mean no identifier.
    number = number * kLetters + (letter - L'A' + 1);
    // An identifier beyond what a number holds is no identifier.
    if (number > INT_MAX) return 0;
  }
  return static_cast<int>(number);
}

QEXUnicodeString QEXDbiViewToolbox::ConvertToIdent(int iNumber) {
  std::wstring ident;
  // Taking one off before dividing makes up for the missing zero digit: 55 gives 54 % 26 = 2, "C",
  // then 54 / 26 = 2 gives "B", hence "BC". Zero and negative numbers give an empty identifier.
  for (int number = iNumber; number > 0; number = (number - 1) / kLetters)
    ident.insert(ident.begin(), static_cast<wchar_t>(L'A' + (number - 1) % kLetters));
  return QEXUnicodeString(ident);
}
