#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "runtime/QEXUnicodeString.h"

namespace {
// The last code point; a wide character above it, or below 0, is none.
constexpr char32_t kLastCodePoint = 0x10FFFF;
}  // namespace

std::wstring QEXWideFromUtf8(std::string_view iText) {
  std::wstring wide;
  wide.reserve(iText.size());
  for (std::size_t i = 0; i < iText.size();) {
    const auto lead = static_cast<unsigned char>(iText[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || i + length > iText.size()) {
      wide.push_back(L'\uFFFD');  // a broken sequence reads as the replacement character
      ++i;
      continue;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(iText[i + k]);
      valid = valid && (next & 0xC0) == 0x80;
      code = code << 6 | (next & 0x3F);
    }
    // A sequence of four bytes can say more than a code point: it reads as one replacement character.
    wide.push_back(valid && code <= kLastCodePoint ? static_cast<wchar_t>(code) : L'\uFFFD');
    i += valid ? length : 1;
  }
  return wide;
}

std::string QEXUtf8FromWide(std::wstring_view iText) {
  std::string text;
  text.reserve(iText.size());
  for (const wchar_t character : iText) {
    // A wide character that is no code point is written as the replacement character, so that the text
    // stays well-formed.
    const char32_t code =
        static_cast<char32_t>(character) <= kLastCodePoint ? static_cast<char32_t>(character) : U'\uFFFD';
    if (code < 0x80) {
      text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      text.push_back(static_cast<char>(0xC0 | code >> 6));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      text.push_back(static_cast<char>(0xE0 | code >> 12));
      text.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xF0 | code >> 18));
      text.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return text;
}

std::string QEXFormatNumber(double iValue) {
  // The "%g" form with the fewest digits that read back to the same value.
  char buffer[64];
  for (int precision = 1; precision <= 17; ++precision) {
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, iValue, std::chars_format::general, precision);
    if (error != std::errc()) return std::string();
    double readBack = 0;
    std::from_chars(buffer, end, readBack);
    if (readBack == iValue || precision == 17) return std::string(buffer, end);
  }
  return std::string();
}

std::string QEXFormatNumber(long long iValue) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, iValue);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

namespace {
std::string_view Trimmed(std::string_view iText) {
  while (!iText.empty() && (iText.front() == ' ' || iText.front() == '\t')) iText.remove_prefix(1);
  while (!iText.empty() && (iText.back() == ' ' || iText.back() == '\t')) iText.remove_suffix(1);
  return iText;
}
// A finite number written in full: one optional sign, no "nan" or "inf".
template <class Number>
std::optional<Number> Parsed(std::string_view iText) {
  std::string_view text = Trimmed(iText);
  // One sign at most; the reader itself takes only a minus.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  const std::string_view digits = !plus && !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'))
    return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}
}  // namespace

std::optional<double> QEXParseNumber(std::string_view iText) {
  return Parsed<double>(iText);
}
std::optional<long long> QEXParseInteger(std::string_view iText) {
  return Parsed<long long>(iText);
}

wchar_t* QEXNewWideString(std::wstring_view iText) {
  auto* copy = static_cast<wchar_t*>(std::malloc((iText.size() + 1) * sizeof(wchar_t)));
  if (!copy) return nullptr;
  std::wmemcpy(copy, iText.data(), iText.size());
  copy[iText.size()] = L'\0';
  return copy;
}
