#pragma once

#include <optional>

// A numerical display code, as the property "TPSTolNumDisplay" of an annotation holds it: precision
// x 10000 + zero before x 1000 + zero after x 100 + separator code. 21006 writes 0.05 "0.05" and 0.1
// "0.1"; 20111 writes them ".05" and ".10"; 21012 writes "0,05".
struct QEXNumericalDisplay {
  // The separator codes: a decimal point in the metric styles (6) and the inch styles (11), a decimal
  // comma (12).
  static constexpr int kPoint = 6;
  static constexpr int kInchPoint = 11;
  static constexpr int kComma = 12;
  // The code the annotation factory writes when no setting says otherwise: two decimals, a zero before
  // the separator, no trailing zeros, a decimal point.
  static constexpr int kDefaultCode = 21006;

  int Precision = 2;       // decimals written at most (exactly, with ZeroAfter)
  bool ZeroBefore = true;  // "0.05" rather than ".05"
  bool ZeroAfter = false;  // "0.10" rather than "0.1": trailing zeros kept up to the precision
  int Separator = kPoint;  // one of the separator codes

  // The display of a code; none for a negative code, a zero-before or zero-after digit other than 0
  // and 1, or a separator that is no decimal separator.
  static constexpr std::optional<QEXNumericalDisplay> Decode(int iCode) {
    if (iCode < 0) return std::nullopt;
    const int zeroBefore = iCode / 1000 % 10;
    const int zeroAfter = iCode / 100 % 10;
    const int separator = iCode % 100;
    if (zeroBefore > 1 || zeroAfter > 1 || !IsSeparator(separator)) return std::nullopt;
    return QEXNumericalDisplay{iCode / 10000, zeroBefore == 1, zeroAfter == 1, separator};
  }
  static constexpr bool IsSeparator(int iCode) {
    return iCode == kPoint || iCode == kInchPoint || iCode == kComma;
  }
  // The character the separator code writes.
  constexpr char SeparatorCharacter() const { return Separator == kComma ? ',' : '.'; }
  constexpr int Code() const {
    return Precision * 10000 + (ZeroBefore ? 1000 : 0) + (ZeroAfter ? 100 : 0) + Separator;
  }
};
