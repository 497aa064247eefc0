/*
 * Gives the one field of a text or a flag note as it is displayed. GetFields goes from the object
 * to its drafting text, reads the string and, when wrapping is on, asks the drafting services for
 * the displayed lines, from which MarkedWrapping places the break marks.
 */
#include "presentation/contents/QEXETPSTextTextContent.h"

#include <string>
#include <string_view>

#include "drafting/QEXDrwAnnotRepServices.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDrwText.h"
#include "tolerancing/QEXITPSDrawable.h"
#include "tolerancing/QEXITPSFlagNote.h"
#include "tolerancing/QEXITPSText.h"

namespace {
// The mark of a line break that wrapping makes.
constexpr std::wstring_view kWrapMarker = L"\\r";

}  // namespace

// Finds the lines one after the other in the text. With "ab cd" shown as "ab" and "cd", the second
// starts at 3, one blank after the end of the first, so the field is "ab \rcd"; with a newline in
// place of the blank, 3 is not 2 + 0 and no mark is added.
std::wstring QEXETPSTextTextContent::MarkedWrapping(const std::wstring& iText,
                                                    const QEXListValQEXUnicodeString& iLines) {
  std::wstring field;
  std::size_t searched = 0;
  std::size_t copied = 0;
  for (const QEXUnicodeString& item : iLines) {
    const std::wstring& line = item.Wide();
    // An empty line would be found at once where the search stands and could earn a mark of its
    // own.
    if (line.empty()) continue;
    const std::size_t start = iText.find(line, searched);
    if (start == std::wstring::npos) continue;
    std::size_t blanks = 0;
    if (start > searched && iText.find(L' ', searched) != std::wstring::npos) {
      const std::size_t lastBlank = iText.rfind(L' ', start - 1);
      if (lastBlank != std::wstring::npos && lastBlank >= copied) {
        blanks = lastBlank + 1 - copied;
        field.append(iText, copied, blanks);
        copied += blanks;
      }
    }
    const std::size_t end = start + line.size();
    if (start == searched + blanks && start > 0) field.append(kWrapMarker);
    field.append(DoubledBackslashes(std::wstring_view(iText).substr(copied, end - copied)));
    searched = end;
    copied = end;
  }
  // Whatever follows the last line found is kept, so with no lines the field is still the whole
  // text.
  field.append(DoubledBackslashes(std::wstring_view(iText).substr(copied)));
  return field;
}

HRESULT QEXETPSTextTextContent::GetKind(QEXUnicodeString& oKind, int* oVersion) {
  if (QEX_var<QEXITPSText>(&Object())) return Kind("TEXT", oKind, oVersion);
  if (QEX_var<QEXITPSFlagNote>(&Object())) return Kind("FLAG_NOTE", oKind, oVersion);
  return E_FAIL;
}

bool QEXETPSTextTextContent::IsRawField(int) {
  // Doubled again, the break mark \r would read as a plain backslash and an r.
  return true;
}

HRESULT QEXETPSTextTextContent::GetFields(QEXUnicodeString** oFields, int* oCount) {
  const QEX_var<QEXITPSDrawable> drawable(&Object());
  QEXIDftAnnotation_var annotation;
  if (!drawable || FAILED(drawable->GetAnnotation(annotation.Out())) || !annotation) return E_FAIL;
  const QEXIDrwText_var text(annotation.Get());
  if (!text) return E_FAIL;
  constexpr int kCount = 1;
  std::unique_ptr<QEXUnicodeString[]> fields = NewFields(kCount);
  QEXUnicodeString string;
  text->GetString(string);
  int wrapping = 0;
  text->GetWrappingMode(wrapping);
  HRESULT result = S_OK;
  if (wrapping == 0) {
    fields[0] = QEXUnicodeString(DoubledBackslashes(string.Wide()));
  } else {
    QEXListValQEXUnicodeString lines;
    result = QEXDrwAnnotRepServices::GetTextSubstringsAccordingToWrapping(text.Get(), lines);
    fields[0] = QEXUnicodeString(MarkedWrapping(string.Wide(), lines));
  }
  HandOut(std::move(fields), kCount, oFields, oCount);
  return result;
}
