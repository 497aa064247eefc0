#pragma once

#include <array>
#include <span>
#include <string_view>

// The drafting standards of resources/drafting, compiled into the host by the build: no file is read at
// run time. Texts are UTF-8.

// A symbol tag, brackets included ("<FLATNESS>"), and the characters it stands for.
struct QEXCompiledSymbol {
  std::string_view Tag;
  std::string_view Text;
};

// The separator codes that a tolerance format writes, in the order TolSepar_1, TolSepar_2, TolSepTo_1,
// TolSepTo_2, TolSepTo_3, TolFractLine. A format is named without the blanks that pad it.
struct QEXCompiledToleranceFormat {
  std::string_view Name;
  std::array<int, 6> Separators;
};

struct QEXCompiledStyle {
  std::string_view Path;
  std::string_view Value;
};

// A line family of an area-fill pattern: lines at an angle to the view's first direction (degrees),
// a pitch apart, the first an offset from the origin (millimetres).
struct QEXCompiledLineFamily {
  double Degrees;
  double Pitch;
  double Offset;
};

// An area-fill pattern of a standard, by name ("STD 5"): its kind code and its line families.
struct QEXCompiledPattern {
  std::string_view Name;
  int Kind;
  std::span<const QEXCompiledLineFamily> Lines;
};

struct QEXCompiledStandard {
  std::string_view Name;
  std::string_view FileName;
  int ToleranceDisplay;                        // the numerical display code of tolerance values
  int DimensionDisplay;                        // the numerical display code of dimension values
  std::span<const QEXCompiledSymbol> Symbols;  // sorted by tag
  std::span<const QEXCompiledToleranceFormat> ToleranceFormats;  // sorted by name
  std::span<const QEXCompiledStyle> Styles;                      // sorted by path
  std::span<const QEXCompiledPattern> Patterns;                  // sorted by name
};

// Every standard, sorted by name.
std::span<const QEXCompiledStandard> QEXCompiledStandards();
