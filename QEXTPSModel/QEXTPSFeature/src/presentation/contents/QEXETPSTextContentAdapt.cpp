/*
 * Assembles the one string that stands for an annotation's text: the kind, its version, then each
 * field behind a marker. GetContent asks the derived kind for its keyword and fields and decides
 * field by field whether to double backslashes; the symbol helpers serve the kinds while they fill
 * those fields. A field array travels from HandOut to GetContent, which owns and frees it.
 */
#include "presentation/contents/QEXETPSTextContentAdapt.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "drafting/QEXDrwSymbolList.h"
#include "support/ReportAssertionFailure.h"

namespace {
// The markers of a content: the version after the kind, each field after it.
constexpr std::wstring_view kVersionMarker = L"_V";
constexpr std::wstring_view kFieldMarker = L"\\w";

// The flatness symbol, which the platform's table may not hold.
constexpr std::wstring_view kFlatnessName = L"<FLATNESS>";
constexpr unsigned short kFlatnessCode = 0x23E5;
}  // namespace

// Doubling keeps a field's own backslash apart from the field marker: the text a\w is written
// a\\w.
std::wstring QEXETPSTextContentAdapt::DoubledBackslashes(std::wstring_view iText) {
  std::wstring doubled;
  doubled.reserve(iText.size());
  for (const wchar_t character : iText) {
    doubled.push_back(character);
    if (character == L'\\') doubled.push_back(L'\\');
  }
  return doubled;
}

HRESULT QEXETPSTextContentAdapt::GetContent(QEXUnicodeString& oContent) {
  QEXUnicodeString kind;
  int version = 0;
  if (FAILED(GetKind(kind, &version))) return E_FAIL;
  // A datum labelled A gives DATUM_V1\wA.
  std::wstring content = kind.Wide();
  content.append(kVersionMarker).append(std::to_wstring(version));
  QEXUnicodeString* fields = nullptr;
  int count = 0;
  const HRESULT result = GetFields(&fields, &count);
  // Takes the array whatever the result was, so a failed read does not leak it.
  const std::unique_ptr<QEXUnicodeString[]> owned(fields);
  // A kind that fails after making its fields still lists those it built.
  if (fields)
    for (int index = 0; index < count; ++index) {
      content.append(kFieldMarker);
      content.append(IsRawField(index) ? fields[index].Wide() : DoubledBackslashes(fields[index].Wide()));
    }
  oContent = QEXUnicodeString(std::move(content));
  return result;
}

bool QEXETPSTextContentAdapt::IsRawField(int) {
  return false;
}

HRESULT QEXETPSTextContentAdapt::CharacterFromCode(unsigned short iCode, QEXUnicodeString* oText) {
  if (!oText) return E_INVALIDARG;
  *oText = QEXUnicodeString(std::wstring(1, static_cast<wchar_t>(iCode)));
  return S_OK;
}

HRESULT QEXETPSTextContentAdapt::CharacterFromSymbolName(const QEXUnicodeString& iName,
                                                         QEXUnicodeString* oText) {
  if (iName.IsEmpty()) return S_FALSE;
  // Looked at before the table, so the flatness name never reaches the reported failure below.
  if (iName.Wide() == kFlatnessName) return CharacterFromCode(kFlatnessCode, oText);
  const std::string name = iName.ConvertToChar();
  const QEXDrwCstTxt* end = SymbolList + SymbolListSize;
  const QEXDrwCstTxt* found =
      std::find_if(SymbolList, end, [&](const QEXDrwCstTxt& iEntry) { return name == iEntry.Name; });
  if (!check::Condition(found != end, QEX_HERE)) return E_UNEXPECTED;
  return CharacterFromCode(found->Code, oText);
}

HRESULT QEXETPSTextContentAdapt::ReplaceSymbolName(QEXUnicodeString* ioText) {
  if (!ioText) return E_INVALIDARG;
  // One string can be both input and output: the name is read in full before the character is
  // written.
  return CharacterFromSymbolName(*ioText, ioText);
}

void QEXETPSTextContentAdapt::HandOut(std::unique_ptr<QEXUnicodeString[]> iFields, int iCount,
                                      QEXUnicodeString** oFields, int* oCount) {
  if (oCount) *oCount = iCount;
  // Without oFields nothing is released and the array is freed on return, though the count is
  // still given.
  if (oFields) *oFields = iFields.release();
}
