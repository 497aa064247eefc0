#pragma once

#include <array>
#include <cstdint>

// The integer "MaterialCondition" of a tolerance, which holds the material conditions (0 none,
// 1 maximum, 2 least material, 3 the circled S) of its value and of its datums. It is one of:
// - 0, nothing stored yet, or -1, unset;
// - the packed form, marked by bit 27: bits 0-2, 3-5 and 6-8 the conditions of compartments 1 to 3 of
//   the reference frame, bit 9 + i set once a condition was set for the datum at position i (0 to 14)
//   of the frame's datum list, bits 24-26 the tolerance's own condition;
// - the older decimal form, any other value: its four digits are the tolerance's own condition
//   (9 for none, so that there are always four) and the conditions of compartments 1 to 3 (0 for
//   none). A value of another length reads as "9000". It is rewritten in that form.
class QEXTPSMaterialConditionValue {
 public:
  static constexpr int kUnset = -1;
  // The datums of a frame's list, from the first, that the packed form can flag.
  static constexpr int kFlaggedPositions = 15;

  constexpr explicit QEXTPSMaterialConditionValue(int iStored) : _stored(iStored) {}

  constexpr int Stored() const { return _stored; }
  constexpr bool IsUnset() const { return _stored == kUnset; }
  constexpr bool IsDecimal() const { return _stored != 0 && !IsUnset() && (Bits() & kMarker) == 0; }

  // The tolerance's own condition, 0 for none.
  constexpr int Tolerance() const {
    if (IsDecimal()) return Decimal()[0] == kDecimalNone ? 0 : Decimal()[0];
    if (IsUnset()) return 0;
    return static_cast<int>((Bits() & kToleranceMask) >> kToleranceShift);
  }
  // The condition of compartment iBox (1 to 3).
  constexpr int Compartment(int iBox) const {
    if (IsDecimal()) return Decimal()[static_cast<std::size_t>(iBox)];
    if (IsUnset()) return 0;
    return static_cast<int>((Bits() >> FieldShift(iBox)) & kFieldMask);
  }
  // Whether a condition was set for the datum at the position; never in the decimal form.
  constexpr bool Flagged(int iPosition) const {
    if (IsDecimal() || IsUnset() || iPosition < 0 || iPosition >= kFlaggedPositions) return false;
    return (Bits() & FlagBit(iPosition)) != 0;
  }

  // With the tolerance's own condition (0 to 3), or, for -1, with every compartment's condition and
  // datum flag cleared.
  constexpr QEXTPSMaterialConditionValue WithTolerance(int iCondition) const {
    if (IsDecimal()) {
      std::array<int, 4> digits = Decimal();
      if (iCondition == kUnset)
        digits = {digits[0], 0, 0, 0};
      else
        digits[0] = iCondition == 0 ? kDecimalNone : iCondition;
      return FromDecimal(digits);
    }
    const std::uint32_t bits = PackedBits();
    if (iCondition == kUnset) return FromBits(bits & (kMarker | kToleranceMask));
    return FromBits((bits & ~kToleranceMask) | (static_cast<std::uint32_t>(iCondition) << kToleranceShift));
  }
  // With compartment iBox's (1 to 3) condition (0 to 3).
  constexpr QEXTPSMaterialConditionValue WithCompartment(int iBox, int iCondition) const {
    if (IsDecimal()) {
      std::array<int, 4> digits = Decimal();
      digits[static_cast<std::size_t>(iBox)] = iCondition;
      return FromDecimal(digits);
    }
    const std::uint32_t shift = FieldShift(iBox);
    return FromBits((PackedBits() & ~(kFieldMask << shift)) |
                    (static_cast<std::uint32_t>(iCondition) << shift));
  }
  // With the datum flag of the position (0 to 14) set or cleared; the decimal form has none.
  constexpr QEXTPSMaterialConditionValue WithFlag(int iPosition, bool iSet) const {
    if (IsDecimal()) return *this;
    const std::uint32_t bits = PackedBits();
    return FromBits(iSet ? bits | FlagBit(iPosition) : bits & ~FlagBit(iPosition));
  }

 private:
  static constexpr std::uint32_t kMarker = 0x8000000;
  static constexpr std::uint32_t kToleranceMask = 0x7000000;
  static constexpr std::uint32_t kToleranceShift = 24;
  static constexpr std::uint32_t kFieldMask = 0x7;
  static constexpr std::uint32_t kFieldBits = 3;
  static constexpr std::uint32_t kFirstFlag = 9;
  static constexpr int kDecimalNone = 9;
  static constexpr std::array<int, 4> kDecimalNothing = {kDecimalNone, 0, 0, 0};

  constexpr std::uint32_t Bits() const { return static_cast<std::uint32_t>(_stored); }
  // The packed bits, nothing stored and unset being the bare marker.
  constexpr std::uint32_t PackedBits() const { return _stored == 0 || IsUnset() ? kMarker : Bits(); }
  static constexpr std::uint32_t FieldShift(int iBox) {
    return static_cast<std::uint32_t>(iBox - 1) * kFieldBits;
  }
  static constexpr std::uint32_t FlagBit(int iPosition) {
    return std::uint32_t{1} << (kFirstFlag + static_cast<std::uint32_t>(iPosition));
  }
  static constexpr QEXTPSMaterialConditionValue FromBits(std::uint32_t iBits) {
    return QEXTPSMaterialConditionValue(static_cast<int>(iBits));
  }

  // The four digits of the decimal form.
  constexpr std::array<int, 4> Decimal() const {
    if (_stored < 1000 || _stored > 9999) return kDecimalNothing;
    return {_stored / 1000, _stored / 100 % 10, _stored / 10 % 10, _stored % 10};
  }
  static constexpr QEXTPSMaterialConditionValue FromDecimal(const std::array<int, 4>& iDigits) {
    return QEXTPSMaterialConditionValue(iDigits[0] * 1000 + iDigits[1] * 100 + iDigits[2] * 10 + iDigits[3]);
  }

  int _stored;
};

// The values the data of older tolerances hold.
static_assert(QEXTPSMaterialConditionValue(0).WithTolerance(1).Stored() == 0x9000000);
static_assert(QEXTPSMaterialConditionValue(-1).WithTolerance(1).Stored() == 0x9000000);
static_assert(QEXTPSMaterialConditionValue(0x9000611).WithTolerance(-1).Stored() == 0x9000000);
static_assert(QEXTPSMaterialConditionValue(9123).WithTolerance(2).Stored() == 2123);
static_assert(QEXTPSMaterialConditionValue(2123).WithTolerance(-1).Stored() == 2000);
static_assert(QEXTPSMaterialConditionValue(9000).Compartment(1) == 0);
static_assert(QEXTPSMaterialConditionValue(9123).Compartment(2) == 2);
