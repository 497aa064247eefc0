// Reads arbitrary bytes, as UTF-8, as the text of a reference frame's compartment. A text is either
// refused with a reason and nothing read, or read into datums, separators and groups that hold
// together; what is read is written back into a text that reads the same again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "QEXFrameText.h"
#include "runtime/QEXBlank.h"
#include "runtime/QEXUnicodeString.h"

namespace {
void Require(bool iHolds, const char* iWhat, std::wstring_view iText) {
  if (iHolds) return;
  std::fprintf(stderr, "%s, for the text \"%s\"\n", iWhat, QEXUtf8FromWide(iText).c_str());
  std::abort();
}

// What a compartment says, modifiers aside: its labels, separators and where its groups stand.
bool SameDatums(const frame_text::Compartment& iFirst, const frame_text::Compartment& iSecond) {
  if (iFirst.Datums.size() != iSecond.Datums.size() || iFirst.Separators != iSecond.Separators) return false;
  for (std::size_t datum = 0; datum < iFirst.Datums.size(); ++datum)
    if (iFirst.Datums[datum].Label != iSecond.Datums[datum].Label) return false;
  return true;
}

bool IsLabel(std::wstring_view iLabel) {
  if (iLabel.empty()) return false;
  for (wchar_t character : iLabel)
    if (QEXIsBlank(character) || std::wstring_view(L"()[]-<>▷").find(character) != std::wstring_view::npos)
      return false;
  return true;
}

void CheckRead(const frame_text::Compartment& iRead, std::wstring_view iText) {
  const std::size_t datums = iRead.Datums.size();
  Require(iRead.Separators.size() == (datums == 0 ? 0 : datums - 1), "a separator count off its datums",
          iText);
  Require(frame_text::GroupsNest(iRead), "groups that do not nest", iText);
  for (const frame_text::Datum& datum : iRead.Datums)
    Require(IsLabel(datum.Label), "a label that is none", iText);
  Require(datums > 0 || (!iRead.Translation && !iRead.OrientationOnly), "a modifier without a datum", iText);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
  const std::wstring text = QEXWideFromUtf8(std::string_view(reinterpret_cast<const char*>(iData), iSize));
  const frame_text::Parsed parsed = frame_text::Parse(text);
  if (!parsed.Read) {
    Require(!parsed.Error.empty(), "a text refused without a reason", text);
    Require(parsed.Tokens.empty(), "a refused text that keeps its tokens", text);
    return 0;
  }
  Require(parsed.Error.empty(), "a text read with an error", text);
  CheckRead(*parsed.Read, text);

  // Written back, with its modifiers and without, the compartment reads the same.
  const std::wstring written = frame_text::Format(*parsed.Read);
  const frame_text::Parsed again = frame_text::Parse(written);
  Require(again.Read.has_value(), "a written text that does not read back", written);
  Require(SameDatums(*parsed.Read, *again.Read), "a written text that names other datums", text);
  Require(frame_text::Format(*again.Read) == written, "a written text that reads back otherwise", text);

  frame_text::FormatOptions bare;
  bare.Modifiers = false;
  const std::wstring labels = frame_text::Format(*parsed.Read, bare);
  const frame_text::Parsed labelsAgain = frame_text::Parse(labels);
  Require(labelsAgain.Read.has_value(), "a text of labels that does not read back", labels);
  Require(SameDatums(*parsed.Read, *labelsAgain.Read), "a text of labels that names other datums", text);
  return 0;
}
