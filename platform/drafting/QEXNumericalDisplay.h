#pragma once

#include <optional>

// A numerical display code, as the property "TPSTolNumDisplay" of an annotation holds it: precision
// x 10000 + zero before x 1000 + zero after x 100 + separator code. 21006 writes 0.05 "0,05" and 0.1
// "0,1"; 20111 writes them ".05" and ".10".
struct QEXNumericalDisplay {
  // The separator codes of a decimal comma and a decimal point (the codes of the drafting standards'
  // separator table).
  static constexpr int kComma = 6;
  static constexpr int kPoint = 11;
  // The code the annotation factory writes when no setting says otherwise: two decimals, a zero before
  // the separator, no trailing zeros, a decimal comma.
  static constexpr int kDefaultCode = 21006;

  int Precision = 2;       // decimals written at most (exactly, with ZeroAfter)
  bool ZeroBefore = true;  // "0.05" rather than ".05"
  bool ZeroAfter = false;  // "0.10" rather than "0.1": trailing zeros kept up to the precision
  int Separator = kComma;  // kComma or kPoint

  // The display of a code; none for a negative code, a zero-before or zero-after digit other than 0
  // and 1, or a separator that is no decimal separator.
  static constexpr std::optional<QEXNumericalDisplay> Decode(int iCode) {
    if (iCode < 0) return std::nullopt;
    const int zeroBefore = iCode / 1000 % 10;
    const int zeroAfter = iCode / 100 % 10;
    const int separator = iCode % 100;
    if (zeroBefore > 1 || zeroAfter > 1 || (separator != kComma && separator != kPoint)) return std::nullopt;
    return QEXNumericalDisplay{iCode / 10000, zeroBefore == 1, zeroAfter == 1, separator};
  }
  constexpr int Code() const {
    return Precision * 10000 + (ZeroBefore ? 1000 : 0) + (ZeroAfter ? 100 : 0) + Separator;
  }
};
