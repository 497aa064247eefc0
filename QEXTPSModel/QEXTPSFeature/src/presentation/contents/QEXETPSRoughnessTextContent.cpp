/*
 * Builds the nine fields of a roughness symbol by walking a table that says, for each field,
 * whether it is a text of the symbol, its kind or its mode. Kind and mode codes become one
 * character each through their own tables.
 */
#include <iterator>

#include "presentation/contents/QEXTPSKindTextContents.h"
#include "support/QEXWideText.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXITPSRoughness.h"

namespace {

// The fields, each a text of the symbol (by its position), its kind or its mode.
struct Content {
  enum class Source { Text, Kind, Mode } From;
  int Position;
};
// The order here is the order of the fields and differs from the order of the symbol's texts:
// field 3 shows text 7 and field 8 shows text 3.
constexpr Content kFields[] = {
    {Content::Source::Text, 1}, {Content::Source::Text, 2}, {Content::Source::Kind, 0},
    {Content::Source::Text, 7}, {Content::Source::Text, 4}, {Content::Source::Mode, 0},
    {Content::Source::Text, 5}, {Content::Source::Text, 6}, {Content::Source::Text, 3},
};
constexpr int kFieldCount = static_cast<int>(std::size(kFields));

// The characters of the process a symbol calls for, and of its drawing forms (the last for any other).
constexpr unsigned short kKindCharacters[] = {0xF001, 0xF002, 0xF003};
constexpr unsigned short kModeCharacters[] = {0xF010, 0xF011, 0xF012, 0xF013};
}  // namespace

HRESULT QEXETPSRoughnessTextContent::GetKind(QEXUnicodeString& oKind, int* oVersion) {
  return Kind("ROUGHNESS", oKind, oVersion);
}

HRESULT QEXETPSRoughnessTextContent::GetFields(QEXUnicodeString** oFields, int* oCount) {
  const QEX_var<QEXITPSRoughness> roughness(&Object());
  if (!roughness) return E_FAIL;
  std::unique_ptr<QEXUnicodeString[]> fields = NewFields(kFieldCount);
  for (int index = 0; index < kFieldCount; ++index) {
    const Content& content = kFields[index];
    QEXUnicodeString& field = fields[index];
    // Starts outside both tables, so a code that is not filled in counts as unknown rather than as
    // the first entry.
    int code = -1;
    switch (content.From) {
      case Content::Source::Text: {
        wchar_t* text = nullptr;
        roughness->GetText(content.Position, &text);
        field = QEXTakeWideText(text);
        break;
      }
      case Content::Source::Kind:
        roughness->GetSymbolKind(&code);
        if (code >= 0 && code < static_cast<int>(std::size(kKindCharacters)))
          CharacterFromCode(kKindCharacters[code], &field);
        else
          check::Failure("Unexpected symbol", QEX_HERE);
        break;
      case Content::Source::Mode: {
        roughness->GetSymbolMode(&code);
        // The last character is kept out of the known range: codes 0 to 2 take their own, while 3,
        // -1 and the rest take the last.
        const bool known = code >= 0 && code < static_cast<int>(std::size(kModeCharacters)) - 1;
        CharacterFromCode(kModeCharacters[known ? code : std::size(kModeCharacters) - 1], &field);
        break;
      }
    }
  }
  HandOut(std::move(fields), kFieldCount, oFields, oCount);
  return S_OK;
}
