// Reads arbitrary bytes as the runtime's texts and numbers are read: as UTF-8, as wide characters, and
// as a number. Every text written as UTF-8 is valid UTF-8 and reads back to the same characters, and a
// number read is finite and written so that it reads back the same.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/QEXUnicodeString.h"

namespace {
void Require(bool iHolds, const char* iWhat) {
  if (iHolds) return;
  std::fprintf(stderr, "%s\n", iWhat);
  std::abort();
}

// Well-formed UTF-8 of code points up to U+10FFFF, the surrogates let through as the runtime reads
// them.
bool IsUtf8(std::string_view iText) {
  for (std::size_t at = 0; at < iText.size();) {
    const auto lead = static_cast<unsigned char>(iText[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > iText.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
      const auto continuation = static_cast<unsigned char>(iText[at + next]);
      if ((continuation & 0xC0) != 0x80) return false;
      code = code << 6 | (continuation & 0x3F);
    }
    if (code > 0x10FFFF) return false;
    at += length;
  }
  return true;
}

void CheckWide(const std::wstring& iWide) {
  const std::string written = QEXUtf8FromWide(iWide);
  Require(IsUtf8(written), "wide text written as malformed UTF-8");
  const std::wstring readBack = QEXWideFromUtf8(written);
  Require(QEXUtf8FromWide(readBack) == written, "UTF-8 that reads back otherwise");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
  const std::string_view bytes(reinterpret_cast<const char*>(iData), iSize);
  CheckWide(QEXWideFromUtf8(bytes));

  std::wstring wide(iSize / sizeof(wchar_t), L'\0');
  std::memcpy(wide.data(), iData, wide.size() * sizeof(wchar_t));
  CheckWide(wide);

  if (const std::optional<double> number = QEXParseNumber(bytes)) {
    Require(std::isfinite(*number), "a number read that is not finite");
    const std::optional<double> readBack = QEXParseNumber(QEXFormatNumber(*number));
    Require(readBack && std::memcmp(&*readBack, &*number, sizeof(double)) == 0, "a number written otherwise");
  }
  return 0;
}
