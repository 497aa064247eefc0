#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A 16-byte interface identifier.
struct QEXIID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::array<std::uint8_t, 8> Data4{};

  // Compared as two words: every query compares identifiers, and field by field the last eight bytes
  // would go through a call to memcmp.
  friend constexpr bool operator==(const QEXIID& iLeft, const QEXIID& iRight) {
    using Words = std::array<std::uint64_t, 2>;
    const Words left = std::bit_cast<Words>(iLeft);
    const Words right = std::bit_cast<Words>(iRight);
    return left[0] == right[0] && left[1] == right[1];
  }
};
using IID = QEXIID;

namespace qex::detail {
constexpr std::uint8_t HexDigit(char iCharacter) {
  if (iCharacter >= '0' && iCharacter <= '9') return static_cast<std::uint8_t>(iCharacter - '0');
  if (iCharacter >= 'a' && iCharacter <= 'f') return static_cast<std::uint8_t>(iCharacter - 'a' + 10);
  if (iCharacter >= 'A' && iCharacter <= 'F') return static_cast<std::uint8_t>(iCharacter - 'A' + 10);
  throw "not a hexadecimal digit";  // reached only in constant evaluation, where it stops the build
}
}  // namespace qex::detail

// Reads "F4A2D38F-3DDC-11D3-A929-006094B99C4B" (dashes optional) at compile time.
consteval QEXIID QEXParseIID(std::string_view iText) {
  std::array<std::uint8_t, 16> bytes{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < iText.size(); ++i) {
    if (iText[i] == '-') continue;
    if (count == 32 || i + 1 >= iText.size()) throw "an identifier has 32 hexadecimal digits";
    bytes[count / 2] =
        static_cast<std::uint8_t>(qex::detail::HexDigit(iText[i]) << 4 | qex::detail::HexDigit(iText[i + 1]));
    count += 2;
    ++i;
  }
  if (count != 32) throw "an identifier has 32 hexadecimal digits";
  QEXIID id;
  id.Data1 =
      std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
  id.Data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
  id.Data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
  for (std::size_t i = 0; i < 8; ++i) id.Data4[i] = bytes[8 + i];
  return id;
}

// The identifier as 32 lower-case hexadecimal digits: the base of default names.
inline std::string QEXTypeCodedIdentifier(const QEXIID& iID) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(32);
  auto put = [&](std::uint64_t iValue, int iDigits) {
    for (int shift = (iDigits - 1) * 4; shift >= 0; shift -= 4)
      text.push_back(kDigits[iValue >> shift & 0xF]);
  };
  put(iID.Data1, 8);
  put(iID.Data2, 4);
  put(iID.Data3, 4);
  for (std::uint8_t byte : iID.Data4) put(byte, 2);
  return text;
}

struct QEXIIDHash {
  std::size_t operator()(const QEXIID& iID) const noexcept {
    std::uint64_t low = 0;
    for (std::uint8_t byte : iID.Data4) low = low << 8 | byte;
    std::uint64_t high = std::uint64_t{iID.Data1} << 32 | std::uint64_t{iID.Data2} << 16 | iID.Data3;
    return static_cast<std::size_t>((high ^ (low * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull >> 7);
  }
};

// Records an interface's name with its identifier, so that members can be listed by interface name.
__attribute__((visibility("default"))) bool QEXNameInterface(const char* iName, const QEXIID& iIID);

// Declares an interface's identity inside its class: its identifier and its name, known to the runtime
// once a library that implements the interface is loaded.
#define QEX_INTERFACE(Name, Identifier)                   \
 public:                                                  \
  static constexpr QEXIID kIID = QEXParseIID(Identifier); \
  static constexpr const char* kInterfaceName = #Name;    \
  [[maybe_unused]] static inline const bool kNamed = QEXNameInterface(#Name, kIID)

// The conventional global spelling of an interface's identifier.
#define QEX_IID(Name) inline constexpr const QEXIID& IID_##Name = Name::kIID
