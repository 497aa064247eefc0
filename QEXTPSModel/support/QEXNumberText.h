#pragma once

#include <array>
#include <charconv>
#include <string>

// A number as "%g" writes it (six significant digits, the shorter of fixed and exponent notation),
// whatever the locale: "0.0123457", "2e-05".
inline std::string QEXSixDigitText(double iValue) {
  std::array<char, 32> text{};
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), iValue, std::chars_format::general, 6);
  return std::string(text.data(), written.ptr);
}

// A number as "%g" writes it where six significant digits hold it ("2e-05", "0.01"), and otherwise with
// the digits it takes to read back as the same value ("1.2345678"), whatever the locale: the text a
// stored value is kept in.
inline std::string QEXWholeNumberText(double iValue) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), iValue);
  return std::string(text.data(), written.ptr);
}

// A number as "%f" writes it (six decimals), whatever the locale: "15.000000", "-0.500000".
inline std::string QEXSixDecimalText(double iValue) {
  std::array<char, 352> text{};
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), iValue, std::chars_format::fixed, 6);
  return std::string(text.data(), written.ptr);
}
