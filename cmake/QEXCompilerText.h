#pragma once

// What the build's data compilers share: reading "key = value" texts and writing C++ string literals.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace qex::compiler {
inline std::string_view Trimmed(std::string_view iText) {
  const auto first = iText.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = iText.find_last_not_of(" \t");
  return iText.substr(first, last - first + 1);
}

// A name made of letters, digits, '_' and the characters also allowed.
inline bool IsName(std::string_view iText, std::string_view iAlsoAllowed) {
  if (iText.empty()) return false;
  for (const char character : iText) {
    const bool letterOrDigit = ('a' <= character && character <= 'z') ||
                               ('A' <= character && character <= 'Z') ||
                               ('0' <= character && character <= '9') || character == '_';
    if (!letterOrDigit && iAlsoAllowed.find(character) == std::string_view::npos) return false;
  }
  return true;
}

// A C++ string literal of the text: printable ASCII as it stands, every other byte as an octal escape.
inline std::string Literal(std::string_view iText) {
  std::string literal = "\"";
  for (const char character : iText) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte >= 0x20 && byte < 0x7F && character != '"' && character != '\\') {
      literal += character;
      continue;
    }
    literal += '\\';
    literal += static_cast<char>('0' + (byte >> 6));
    literal += static_cast<char>('0' + (byte >> 3 & 7));
    literal += static_cast<char>('0' + (byte & 7));
  }
  return literal + '"';
}

// Says on the error stream what is wrong with a file, and where ("<file>:<line>: <what>"; no line
// number for the file as a whole, line 0).
inline std::nullopt_t Report(const std::filesystem::path& iPath, int iLine, const std::string& iWhat) {
  std::cerr << iPath.string();
  if (iLine > 0) std::cerr << ':' << iLine;
  std::cerr << ": " << iWhat << '\n';
  return std::nullopt;
}

// Writes the generated source: the compiler's exit code, 0, or 1 after saying that it cannot.
inline int WriteSource(const char* iPath, const std::string& iSource) {
  std::ofstream output(iPath, std::ios::binary | std::ios::trunc);
  output << iSource;
  if (output) return 0;
  std::cerr << iPath << ": cannot be written\n";
  return 1;
}
}  // namespace qex::compiler
