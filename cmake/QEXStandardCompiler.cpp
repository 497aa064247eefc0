// Compiles the drafting standards into a C++ source of the host, so that no standard is read from a
// file at run time and a standard's name never reaches the file system.
// Usage: QEXStandardCompiler <output.cpp> <standard file>...
//
// A standard file is made of sections. A line is blank, a comment starting with '#', a section header
// "[name]" or "key = value" within a section:
//   [standard]           name, file-name (letters, digits, '_', '-'), tolerance-display and
//                        dimension-display (numerical display codes: precision x 10000 + zero before x
//                        1000 + zero after x 100 + separator code, whose separator is ',' (6) or '.' (11))
//   [symbols]            TAG = U+XXXX ...: the characters of the symbol tag "<TAG>"
//   [tolerance-formats]  FORMAT = six separator codes from 0 to 18: TolSepar_1 TolSepar_2 TolSepTo_1
//                        TolSepTo_2 TolSepTo_3 TolFractLine
//   [styles]             path = text
//   [patterns]           NAME = kind (0 to 6), then each line family of the pattern as its angle (degrees),
//                        pitch (millimetres, above 0) and offset (millimetres); a name may hold blanks
// A malformed line, a key given twice, a missing key or a standard named twice stops the build,
// naming file and line.
#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "QEXCompilerText.h"

namespace {
using qex::compiler::IsName;
using qex::compiler::Literal;
using qex::compiler::Trimmed;

// Sizes the code arrays of Standard and of Accept. The error text in Accept spells out "six" on
// its own, so a change here needs the wording changed with it.
constexpr int kSeparatorCodes = 6;
// Both ends are allowed: Accept takes 0 and 18 and refuses 19. Its message also repeats the range
// as plain text.
constexpr int kLastSeparatorCode = 18;
// The separator codes of display codes: a decimal point (6, and 11 in the inch styles) or comma (12).
constexpr int kSeparatorsOfDisplayCodes[] = {6, 11, 12};
constexpr int kLastPatternKind = 6;

// A line family of an area-fill pattern: angle (degrees), pitch and offset (millimetres).
using LineFamily = std::array<double, 3>;
// Lines may stay empty: a value of just "1" gives kind 1 with no line family. The order of Lines
// is the order in the text, and Source writes them out in that order.
struct Pattern {
  int Kind = 0;
  std::vector<LineFamily> Lines;
};

// What StandardReader gathers from one file. Empty Name and FileName and negative display codes
// mean "not given yet". Duplicate detection and the final completeness check both rely on that, so
// an accepted value must never equal its initial one. The maps keep their keys sorted, which makes
// the generated source independent of the order of lines in the file.
struct Standard {
  std::string Name;
  std::string FileName;
  int ToleranceDisplay = -1;
  int DimensionDisplay = -1;
  std::map<std::string, std::string> Symbols;  // by tag, the text in UTF-8
  std::map<std::string, std::array<int, kSeparatorCodes>> ToleranceFormats;
  std::map<std::string, std::string> Styles;
  std::map<std::string, Pattern> Patterns;
};

// Splits at runs of blanks and tabs, trimming before each word so that no empty word comes out; an
// empty or blank text gives no words. The words are views into the caller's text and are valid
// only as long as it is.
std::vector<std::string_view> Words(std::string_view iText) {
  std::vector<std::string_view> words;
  while (!(iText = Trimmed(iText)).empty()) {
    const auto end = iText.find_first_of(" \t");
    words.push_back(iText.substr(0, end));
    iText = end == std::string_view::npos ? std::string_view() : iText.substr(end);
  }
  return words;
}

// The whole text must be the number: "12x", an empty text or a value too large for long gives
// none. from_chars takes a minus sign but no leading '+', blank or "0x", so callers check the
// lower bound themselves.
std::optional<long> Number(std::string_view iText, int iBase) {
  long value = 0;
  const auto [end, error] = std::from_chars(iText.data(), iText.data() + iText.size(), value, iBase);
  if (error != std::errc() || end != iText.data() + iText.size()) return std::nullopt;
  return value;
}

// As strict as Number about leftover characters. from_chars ignores the locale, so the decimal
// separator is '.' on every build machine.
std::optional<double> Decimal(std::string_view iText) {
  double value = 0;
  const auto [end, error] = std::from_chars(iText.data(), iText.data() + iText.size(), value);
  if (error != std::errc() || end != iText.data() + iText.size()) return std::nullopt;
  return value;
}

// The shortest text that reads back as the same number.
std::string Shortest(double iValue) {
  // The shortest form of a double needs at most 24 characters, so 32 leave room to spare.
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), iValue);
  return error == std::errc() ? std::string(text.data(), end) : std::string("0");
}

// A pattern written "kind angle pitch offset ...": none for anything else.
std::optional<Pattern> PatternOf(std::string_view iValue) {
  const std::vector<std::string_view> words = Words(iValue);
  // After the kind, words must come in threes. "2 45 3 0 135 3 0" has 7 words, (7 - 1) % 3 is 0,
  // and it yields kind 2 with the families (45, 3, 0) and (135, 3, 0). Testing for empty first
  // keeps size() - 1 from wrapping around and makes front() valid.
  if (words.empty() || (words.size() - 1) % 3 != 0) return std::nullopt;
  const std::optional<long> kind = Number(words.front(), 10);
  if (!kind || *kind < 0 || *kind > kLastPatternKind) return std::nullopt;
  Pattern pattern{static_cast<int>(*kind), {}};
  for (std::size_t index = 1; index < words.size(); index += 3) {
    const std::optional<double> angle = Decimal(words[index]);
    const std::optional<double> pitch = Decimal(words[index + 1]);
    const std::optional<double> offset = Decimal(words[index + 2]);
    // Written as a negated comparison so that a pitch that is not a number is refused along with
    // zero and negative ones; "pitch <= 0" would let it through.
    if (!angle || !pitch || !offset || !(*pitch > 0)) return std::nullopt;
    pattern.Lines.push_back({*angle, *pitch, *offset});
  }
  return pattern;
}

// Appends one code point as one to four bytes: the lead byte carries the length and the top bits,
// each following byte six more bits. U+2300 takes the three-byte branch: 0xE0 | 2, 0x80 | 0x0C,
// 0x80 | 0 give E2 8C 80. It checks nothing itself; CodePoints has to keep out surrogates and
// values above 0x10FFFF.
void AppendUtf8(std::string& ioText, char32_t iCharacter) {
  if (iCharacter < 0x80) {
    ioText += static_cast<char>(iCharacter);
  } else if (iCharacter < 0x800) {
    ioText += static_cast<char>(0xC0 | iCharacter >> 6);
    ioText += static_cast<char>(0x80 | (iCharacter & 0x3F));
  } else if (iCharacter < 0x10000) {
    ioText += static_cast<char>(0xE0 | iCharacter >> 12);
    ioText += static_cast<char>(0x80 | (iCharacter >> 6 & 0x3F));
    ioText += static_cast<char>(0x80 | (iCharacter & 0x3F));
  } else {
    ioText += static_cast<char>(0xF0 | iCharacter >> 18);
    ioText += static_cast<char>(0x80 | (iCharacter >> 12 & 0x3F));
    ioText += static_cast<char>(0x80 | (iCharacter >> 6 & 0x3F));
    ioText += static_cast<char>(0x80 | (iCharacter & 0x3F));
  }
}

// The UTF-8 text of code points written "U+XXXX ..."; none for anything else or a surrogate.
std::optional<std::string> CodePoints(std::string_view iValue) {
  std::string text;
  const std::vector<std::string_view> words = Words(iValue);
  if (words.empty()) return std::nullopt;
  for (const std::string_view word : words) {
    // Length 6 to 8 means "U+" and four to six digits. The characters of several words are joined
    // with nothing between them.
    if (word.size() < 6 || word.size() > 8 || word.substr(0, 2) != "U+") return std::nullopt;
    // A sign can get this far: "U+-041" parses as -0x41, and the lower bound below turns it away.
    // That bound also excludes the control characters under 0x20.
    const std::optional<long> code = Number(word.substr(2), 16);
    if (!code || *code < 0x20 || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF))
      return std::nullopt;
    AppendUtf8(text, static_cast<char32_t>(*code));
  }
  return text;
}

// Reads one standard file, line by line, and stops at the first error, which is reported with the
// current line number. The section, line count and partial standard live in members and are never
// reset, so an object serves for a single Read.
class StandardReader {
 public:
  explicit StandardReader(std::filesystem::path iPath) : _path(std::move(iPath)) {}

  std::optional<Standard> Read() {
    std::ifstream file(_path, std::ios::binary);
    // No line has been counted yet, so the message names the file alone.
    if (!file) return Fail("cannot be read");
    std::string line;
    while (std::getline(file, line)) {
      // Counted before anything is checked, blank lines and comments included, so that errors
      // point at the line an editor shows.
      ++_line;
      // The file is opened in binary mode, so a CRLF ending leaves its '\r' on the line. Trimmed
      // strips only blanks and tabs, and the '\r' would otherwise end up in the value or hide the
      // closing ']'.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::string_view content = Trimmed(line);
      if (content.empty() || content.front() == '#') continue;
      if (content.front() == '[') {
        if (content.back() != ']') return Fail("a section header is \"[name]\"");
        // The name is taken as it stands, without trimming or checking. An unknown section is
        // noticed only when its first key reaches Accept.
        _section = std::string(content.substr(1, content.size() - 2));
        continue;
      }
      // Splits at the first '=', so a value may contain further ones. A '#' after the start of the
      // line is not a comment but part of the key or value.
      const auto equals = content.find('=');
      if (equals == std::string_view::npos) return Fail("expected \"key = value\"");
      const std::string key(Trimmed(content.substr(0, equals)));
      const std::string_view value = Trimmed(content.substr(equals + 1));
      if (!Accept(key, value)) return std::nullopt;
    }
    _line = 0;
    if (_standard.Name.empty()) return Fail("names no standard (\"name\" in [standard])");
    if (_standard.FileName.empty()) return Fail("gives no \"file-name\" in [standard]");
    if (_standard.ToleranceDisplay < 0) return Fail("gives no \"tolerance-display\" in [standard]");
    if (_standard.DimensionDisplay < 0) return Fail("gives no \"dimension-display\" in [standard]");
    return _standard;
  }

 private:
  // Checks one entry by the rules of the current section and stores it; false means that the error
  // has already been reported. The value is a view into Read's line buffer, which the next line
  // overwrites, so whatever is kept is copied. emplace leaves an existing entry alone and returns
  // false in second, which Unique turns into the "given twice" error.
  bool Accept(const std::string& iKey, std::string_view iValue) {
    if (_section == "standard") return AcceptStandard(iKey, iValue);
    if (_section == "symbols") {
      if (!IsName(iKey, "")) return Failed("a symbol tag is made of letters, digits and '_'");
      const std::optional<std::string> text = CodePoints(iValue);
      if (!text) return Failed("a symbol is written as code points \"U+XXXX ...\"");
      // The key is stored with its brackets: a line "DIAM = U+2300" becomes the entry "<DIAM>".
      return Unique(_standard.Symbols.emplace("<" + iKey + ">", *text).second, iKey);
    }
    if (_section == "tolerance-formats") {
      if (!IsName(iKey, ".")) return Failed("a format is named with letters, digits, '_' and '.'");
      const std::vector<std::string_view> words = Words(iValue);
      std::array<int, kSeparatorCodes> codes{};
      if (words.size() != codes.size()) return Failed("a format gives six separator codes");
      for (std::size_t index = 0; index < codes.size(); ++index) {
        const std::optional<long> code = Number(words[index], 10);
        if (!code || *code < 0 || *code > kLastSeparatorCode) return Failed("a separator code is 0 to 18");
        codes[index] = static_cast<int>(*code);
      }
      return Unique(_standard.ToleranceFormats.emplace(iKey, codes).second, iKey);
    }
    if (_section == "styles") {
      if (!IsName(iKey, ".") || iValue.empty()) return Failed("a style is \"path = text\"");
      return Unique(_standard.Styles.emplace(iKey, iValue).second, iKey);
    }
    if (_section == "patterns") {
      if (!IsName(iKey, " ")) return Failed("a pattern is named with letters, digits, '_' and blanks");
      const std::optional<Pattern> pattern = PatternOf(iValue);
      if (!pattern)
        return Failed(
            "a pattern is its kind (0 to 6), then angle, pitch (above 0) and offset of each line family");
      return Unique(_standard.Patterns.emplace(iKey, *pattern).second, iKey);
    }
    return Failed(
        "\"key = value\" outside the sections standard, symbols, tolerance-formats, styles, patterns");
  }

  bool AcceptStandard(const std::string& iKey, std::string_view iValue) {
    if (iKey == "name" || iKey == "file-name") {
      // IsName refuses an empty text, which keeps "empty" free to mean "not given yet". The name
      // is also pasted into C++ identifiers by Source, so allowing '-' or '.' in it would break
      // the generated code.
      if (!IsName(iValue, iKey == "name" ? "" : "-"))
        return Failed("a standard is named with letters, digits and '_' (its file name also with '-')");
      std::string& name = iKey == "name" ? _standard.Name : _standard.FileName;
      // exchange stores the new text and returns the old one; an old text that is not empty means
      // the key was already given.
      return Unique(std::exchange(name, std::string(iValue)).empty(), iKey);
    }
    if (iKey == "tolerance-display" || iKey == "dimension-display") {
      const std::optional<long> code = Number(iValue, 10);
      // The last two digits are the separator. 20106 splits into precision 2, zero before 0, zero
      // after 1 and separator 06, and passes; 22106 has 2 as its zero-before digit and is refused.
      const long separator = code ? *code % 100 : -1;
      if (!code || *code < 0 || *code / 1000 % 10 > 1 || *code / 100 % 10 > 1 ||
          std::find(std::begin(kSeparatorsOfDisplayCodes), std::end(kSeparatorsOfDisplayCodes), separator) ==
              std::end(kSeparatorsOfDisplayCodes))
        return Failed(
            "a display code is precision, zero before (0, 1), zero after (0, 1), separator (06, 11, 12)");
      int& display = iKey == "tolerance-display" ? _standard.ToleranceDisplay : _standard.DimensionDisplay;
      // Accepted codes are never negative, so a previous value below zero shows that this is the
      // first one.
      return Unique(std::exchange(display, static_cast<int>(*code)) < 0, iKey);
    }
    return Failed("[standard] holds name, file-name, tolerance-display and dimension-display");
  }

  // Passes a successful insertion through; otherwise reports the repeated key and returns false.
  bool Unique(bool iInserted, const std::string& iKey) {
    return iInserted || Failed("\"" + iKey + "\" is given twice");
  }
  // Fail for the methods that answer with bool, while Read returns Fail's nullopt directly as its
  // empty result.
  bool Failed(const std::string& iWhat) {
    Fail(iWhat);
    return false;
  }
  std::nullopt_t Fail(const std::string& iWhat) const { return qex::compiler::Report(_path, _line, iWhat); }

  std::filesystem::path _path;
  int _line = 0;
  std::string _section;
  Standard _standard;
};

// Writes the tables of each standard as constexpr arrays named after it, such as kISOSymbols for a
// standard "ISO", then one table that refers to them all. The leading 'k' keeps the identifier
// valid even if the name starts with a digit. Texts go through Literal, so quotes, backslashes and
// UTF-8 bytes cannot disturb the generated source.
std::string Source(const std::map<std::string, Standard>& iStandards) {
  std::ostringstream source;
  source
      << "// Generated by QEXStandardCompiler from resources/drafting: edit the standards, not this file.\n"
      << "#include \"drafting/standards/QEXCompiledStandards.h\"\n\nnamespace {\n";
  for (const auto& [name, standard] : iStandards) {
    source << "constexpr std::array<QEXCompiledSymbol, " << standard.Symbols.size() << "> k" << name
           << "Symbols{{\n";
    for (const auto& [tag, text] : standard.Symbols)
      source << "    {" << Literal(tag) << ", " << Literal(text) << "},\n";
    source << "}};\nconstexpr std::array<QEXCompiledToleranceFormat, " << standard.ToleranceFormats.size()
           << "> k" << name << "ToleranceFormats{{\n";
    for (const auto& [format, codes] : standard.ToleranceFormats) {
      source << "    {" << Literal(format) << ", {";
      for (const int code : codes) source << code << ", ";
      source << "}},\n";
    }
    source << "}};\nconstexpr std::array<QEXCompiledStyle, " << standard.Styles.size() << "> k" << name
           << "Styles{{\n";
    for (const auto& [path, text] : standard.Styles)
      source << "    {" << Literal(path) << ", " << Literal(text) << "},\n";
    // The array's type states its size, so the families of all patterns are counted before any is
    // written.
    std::size_t lineCount = 0;
    for (const auto& entry : standard.Patterns) lineCount += entry.second.Lines.size();
    // Every pattern's line families in one table, each pattern a run of it.
    source << "}};\nconstexpr std::array<QEXCompiledLineFamily, " << lineCount << "> k" << name
           << "PatternLines{{\n";
    for (const auto& entry : standard.Patterns)
      for (const LineFamily& line : entry.second.Lines)
        source << "    {" << Shortest(line[0]) << ", " << Shortest(line[1]) << ", " << Shortest(line[2])
               << "},\n";
    source << "}};\nconstexpr std::array<QEXCompiledPattern, " << standard.Patterns.size() << "> k" << name
           << "Patterns{{\n";
    // Index of the pattern's first family in the shared table. With one family in the first
    // pattern and two in the second, the runs are subspan(0, 1) and subspan(1, 2). This holds
    // because the loop visits the map in the same order as the one that wrote the families.
    std::size_t first = 0;
    for (const auto& [pattern, definition] : standard.Patterns) {
      source << "    {" << Literal(pattern) << ", " << definition.Kind << ", std::span(k" << name
             << "PatternLines).subspan(" << first << ", " << definition.Lines.size() << ")},\n";
      first += definition.Lines.size();
    }
    source << "}};\n";
  }
  // Comes after the loop because its rows name the arrays, which must be declared before use.
  source << "constexpr QEXCompiledStandard kStandards[] = {\n";
  for (const auto& [name, standard] : iStandards)
    source << "    {" << Literal(name) << ", " << Literal(standard.FileName) << ", "
           << standard.ToleranceDisplay << ", " << standard.DimensionDisplay << ", k" << name << "Symbols, k"
           << name << "ToleranceFormats, k" << name << "Styles, k" << name << "Patterns},\n";
  // The unnamed namespace closes before the function, which gives the function external linkage
  // while the tables stay private to the generated file.
  source << "};\n}  // namespace\n\n"
         << "std::span<const QEXCompiledStandard> QEXCompiledStandards() {\n  return kStandards;\n}\n";
  return source.str();
}
}  // namespace

// Reads every standard before opening the output, so an error in any of them leaves an existing
// output file untouched. Exit codes: 2 for wrong usage, 1 for a failed read, a repeated standard
// or a failed write, 0 for success.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: QEXStandardCompiler <output.cpp> <standard file>...\n";
    return 2;
  }
  std::map<std::string, Standard> standards;  // sorted by name, as the host looks them up
  for (int argument = 2; argument < argc; ++argument) {
    const std::filesystem::path path = argv[argument];
    std::optional<Standard> standard = StandardReader(path).Read();
    // The reader has already reported what is wrong.
    if (!standard) return 1;
    // Copied because the standard is moved from in the next statement, possibly even when the
    // insertion fails, and the message still needs the name.
    const std::string name = standard->Name;
    if (!standards.emplace(name, std::move(*standard)).second) {
      std::cerr << path.string() << ": the standard \"" << name << "\" is given twice\n";
      return 1;
    }
  }
  return qex::compiler::WriteSource(argv[1], Source(standards));
}
