/*
 * Decides the zone form of a tolerance by running its inputs down an ordered table of rules, one
 * table for tolerances without a reference frame and one for those with. The first rule whose
 * conditions hold gives the form, and 0 comes back when none does, so narrow rules must stand
 * above the broad ones they refine. Type codes and TTRS classes are tested as bits of a mask,
 * which limits them to 0 to 31. A separate function tells whether a software level predates the
 * present zone rules; its answer is one of the inputs.
 */
#include "zone/QEXTPSZoneForm.h"

#include <array>
#include <initializer_list>
#include <span>

namespace {
// A condition on a flag: either value, set or clear.
enum class Flag : char { Any, Set, Clear };

constexpr int kAny = -1;
// Each bit is set, yet IsIn still turns away a class outside 0 to 31, so a negative class fails
// even a rule that names no class.
constexpr unsigned kAnyClass = ~0u;

// A set of small codes (tolerance types, TTRS classes) as bits.
constexpr unsigned Codes(std::initializer_list<int> iCodes) {
  unsigned bits = 0;
  // Codes({3, 4}) gives 8 + 16 = 24. The shift is on an unsigned 1, so code 31 still fits; 32
  // would not compile in these constant tables.
  for (int code : iCodes) bits |= 1u << code;
  return bits;
}
constexpr unsigned Range(int iFirst, int iLast) {
  unsigned bits = 0;
  for (int code = iFirst; code <= iLast; ++code) bits |= 1u << code;
  return bits;
}

// One rule: the form it gives when the tolerance meets each of its conditions. Rules are read in
// order and the first that holds decides; when none holds, there is no form.
struct Rule {
  // The tables name the fields in designated initialisers, which must follow the order of
  // declaration, so moving a field here breaks them. Types and Form have no default and belong in
  // each rule: Types left at 0 would match no tolerance.
  unsigned Types;
  int Form;
  unsigned Classes = kAnyClass;
  int SurfaceType = kAny;
  // At least one of these bits of the kind mask; none asked when 0.
  unsigned KindMask = 0;
  Flag Perpendicular = Flag::Any;
  // Set when the tolerance's software level predates the present rules. RefinedRules is worked out
  // only in that case, so it splits the old levels in two.
  Flag OldRules = Flag::Any;
  Flag RefinedRules = Flag::Any;
  int FixedTranslations = kAny;
  int FixedRotations = kAny;
  // One of these relations; any when all are 0.
  std::array<int, 4> Relations{};
};

bool Holds(Flag iCondition, bool iValue) {
  return iCondition == Flag::Any || (iCondition == Flag::Set) == iValue;
}
bool Holds(int iCondition, int iValue) {
  return iCondition == kAny || iCondition == iValue;
}
bool IsIn(unsigned iCodes, int iCode) {
  // The range is checked first, because shifting a 32-bit number by a negative count, or by 32 and
  // more, is undefined.
  return iCode >= 0 && iCode < 32 && (iCodes >> iCode & 1u) != 0;
}

bool Holds(const Rule& iRule, const QEXTPSZoneFormInputs& iInputs) {
  if (!IsIn(iRule.Types, iInputs.ToleranceType) || !IsIn(iRule.Classes, iInputs.Class)) return false;
  if (!Holds(iRule.SurfaceType, iInputs.SurfaceType)) return false;
  // One shared bit is enough: a rule with 0x50 holds for 0x40 as well as for 0x10, and fails for
  // 0x80.
  if (iRule.KindMask != 0 && (iRule.KindMask & iInputs.KindMask) == 0) return false;
  if (!Holds(iRule.Perpendicular, iInputs.Perpendicular) || !Holds(iRule.OldRules, iInputs.OldRules) ||
      !Holds(iRule.RefinedRules, iInputs.RefinedRules))
    return false;
  if (!Holds(iRule.FixedTranslations, iInputs.FixedTranslations) ||
      !Holds(iRule.FixedRotations, iInputs.FixedRotations))
    return false;
  if (iRule.Relations == std::array<int, 4>{}) return true;
  // A shorter list is padded with zeros: {151} is kept as {151, 0, 0, 0}. Those slots are skipped,
  // or an input relation of 0 would match them.
  for (int relation : iRule.Relations)
    if (relation != 0 && relation == iInputs.Relation) return true;
  return false;
}

int FormOf(std::span<const Rule> iRules, const QEXTPSZoneFormInputs& iInputs) {
  for (const Rule& rule : iRules)
    if (Holds(rule, iInputs)) return rule.Form;
  // Some rules give 0 as well, so the caller cannot tell an unmatched tolerance from one that a
  // rule leaves without a form.
  return 0;
}

constexpr Flag Set = Flag::Set;
constexpr Flag Clear = Flag::Clear;

// TTRS classes.
constexpr unsigned kSpherical = Codes({0});
// The bit positions must agree with the numbers of the TTRS class enumeration, since
// ReadZoneFormInputs casts that value straight to int.
constexpr unsigned kCylindrical = Codes({1});
constexpr unsigned kPlanar = Codes({2});
constexpr unsigned kPrismatic = Codes({3});
constexpr unsigned kRevolution = Codes({4});
constexpr unsigned kComplex = Codes({5});

// clang-format off

// Tolerances without a reference frame, by type code.
constexpr unsigned kStraightness = Codes({0, 1, 2});
constexpr unsigned kAxisStraightness = Codes({3, 4});
constexpr unsigned kFlatness = Codes({6, 7, 8});
constexpr unsigned kCircularity = Codes({9, 10});
constexpr unsigned kCylindricity = Codes({11, 12});
constexpr unsigned kLineProfile = Codes({13, 14});
constexpr unsigned kSurfaceProfile = Codes({15, 16});
// Codes 5 and 19 are in none of these sets, so a tolerance without a frame that carries one of
// them gets form 0.
constexpr unsigned kPatternPosition = Codes({17, 18, 20});

// Only type, class, surface type, kind mask and the perpendicular flag are tested here, so the
// relation to a frame and the software level have no effect. Order decides: type 3 with a
// direction gives 16, and without one falls through to 7. Rules with form 0 stop the search: a
// line profile of cylindrical class with surface type 20 would otherwise reach the next rule and
// get 5.
constexpr Rule kWithoutFrame[] = {
    {.Types = kStraightness, .Form = 4},
    {.Types = kAxisStraightness, .Form = 16, .Perpendicular = Set},
    {.Types = kAxisStraightness, .Form = 7},
    {.Types = kFlatness, .Form = 9},
    {.Types = kCircularity, .Form = 3},
    {.Types = kCylindricity, .Form = 8},

    {.Types = kLineProfile, .Form = 3, .Classes = kSpherical, .SurfaceType = 2},
    {.Types = kLineProfile, .Form = 0, .Classes = kSpherical},
    {.Types = kLineProfile, .Form = 0, .Classes = kCylindrical, .SurfaceType = 20},
    {.Types = kLineProfile, .Form = 5, .Classes = kCylindrical},
    {.Types = kLineProfile, .Form = 4, .Classes = kPlanar, .SurfaceType = 7},
    {.Types = kLineProfile, .Form = 0, .Classes = kPlanar, .SurfaceType = 10},
    {.Types = kLineProfile, .Form = 5, .Classes = kPlanar},
    {.Types = kLineProfile, .Form = 0, .Classes = kPrismatic, .SurfaceType = 11},
    {.Types = kLineProfile, .Form = 5, .Classes = kPrismatic},
    {.Types = kLineProfile, .Form = 3, .Classes = kRevolution, .SurfaceType = 3},
    {.Types = kLineProfile, .Form = 5, .Classes = kRevolution | kComplex},

    {.Types = kSurfaceProfile, .Form = 3, .Classes = kRevolution, .SurfaceType = 3},
    {.Types = kSurfaceProfile, .Form = 8, .Classes = kCylindrical, .SurfaceType = 8},
    {.Types = kSurfaceProfile, .Form = 14, .Classes = kSpherical, .SurfaceType = 2},
    {.Types = kSurfaceProfile, .Form = 9, .Classes = kPlanar, .SurfaceType = 7},
    {.Types = kSurfaceProfile, .Form = 10},

    {.Types = kPatternPosition, .Form = 21, .Classes = kPrismatic | kComplex, .KindMask = 0x20100},
    {.Types = kPatternPosition, .Form = 16, .Classes = kPrismatic | kComplex, .KindMask = 0x800},
    {.Types = kPatternPosition, .Form = 16, .Classes = kPlanar | kPrismatic | kComplex, .KindMask = 0x50},
    {.Types = kPatternPosition, .Form = 19, .Classes = kRevolution | kComplex, .KindMask = 0x1000,
     .Perpendicular = Set},
    {.Types = kPatternPosition, .Form = 17, .Classes = kRevolution | kComplex, .KindMask = 0x1000},
    {.Types = kPatternPosition, .Form = 16, .Classes = kCylindrical | kPrismatic | kComplex,
     .KindMask = 0x680, .Perpendicular = Set},
    {.Types = kPatternPosition, .Form = 20, .Classes = kCylindrical | kPrismatic | kComplex,
     .KindMask = 0x680},
    {.Types = kPatternPosition, .Form = 17, .Classes = kSpherical | kComplex, .KindMask = 0x8,
     .Perpendicular = Set},
    {.Types = kPatternPosition, .Form = 18, .Classes = kSpherical | kComplex, .KindMask = 0x8},
    {.Types = kPatternPosition, .Form = 19, .Classes = kRevolution, .KindMask = 0x8},
};

// Tolerances with a reference frame, by type code.
constexpr unsigned kOrientation = Range(0, 8) | Codes({27, 28, 31});
// The six sets share out the codes 0 to 31 without overlap, so a tolerance with a frame can match
// the rules of one group alone. The numbering differs from the one without a frame: code 14 is a
// location here and a line profile there.
constexpr unsigned kLocation = Range(9, 18) | Codes({29, 30});
// The rules for this set and the three below test class and surface type alone, so neither a
// perpendicular direction nor the relation to the frame changes their form.
constexpr unsigned kLinePosition = Codes({19, 20});
constexpr unsigned kSurfacePosition = Codes({21, 22});
constexpr unsigned kCircularRunOut = Codes({23, 24});
constexpr unsigned kTotalRunOut = Codes({25, 26});

// Location rules use this list together with one fixed translation and one fixed rotation. With
// RefinedRules set, type 12 of cylindrical class, without a direction and with no bit of 0x680,
// gets form 7 for relation 334. Type 16 with the same inputs gets 9, because the rule for types 16
// to 18 stands above.
constexpr std::array<int, 4> kAlongOrAcross{330, 333, 334, 335};

// Broad rules stand as fallbacks under narrow ones. Orientation of a cylindrical class without a
// direction gives 7 at once unless RefinedRules is set; with it, one fixed rotation gives 9, two
// give 7 and any other count gives 0. For a revolution class OldRules decides: clear gives 7 at
// once, set goes on to the counts, and a count other than 1 or 2 matches nothing.
constexpr Rule kWithFrame[] = {
    // Orientation, no perpendicular direction.
    {.Types = kOrientation, .Form = 9, .Classes = kPlanar, .Perpendicular = Clear},
    {.Types = kOrientation, .Form = 9, .Classes = kPrismatic, .SurfaceType = 11, .Perpendicular = Clear},
    {.Types = kOrientation, .Form = 15, .Classes = kPrismatic, .Perpendicular = Clear},
    {.Types = kOrientation, .Form = 7, .Classes = kCylindrical, .Perpendicular = Clear,
     .RefinedRules = Clear},
    {.Types = kOrientation, .Form = 9, .Classes = kCylindrical, .Perpendicular = Clear, .FixedRotations = 1},
    {.Types = kOrientation, .Form = 7, .Classes = kCylindrical, .Perpendicular = Clear, .FixedRotations = 2},
    {.Types = kOrientation, .Form = 0, .Classes = kCylindrical, .Perpendicular = Clear},
    {.Types = kOrientation, .Form = 7, .Classes = kRevolution, .Perpendicular = Clear, .OldRules = Clear},
    {.Types = kOrientation, .Form = 9, .Classes = kRevolution, .Perpendicular = Clear, .FixedRotations = 1},
    {.Types = kOrientation, .Form = 7, .Classes = kRevolution, .Perpendicular = Clear, .FixedRotations = 2},
    // Orientation with a perpendicular direction.
    {.Types = kOrientation, .Form = 9, .Classes = kCylindrical | kRevolution, .Perpendicular = Set,
     .FixedRotations = 2},
    {.Types = kOrientation, .Form = 0, .Classes = kCylindrical | kRevolution, .Perpendicular = Set,
     .OldRules = Set},
    {.Types = kOrientation, .Form = 9, .Classes = kCylindrical | kRevolution, .Perpendicular = Set},

    // Location, no perpendicular direction.
    {.Types = kLocation, .Form = 18, .Classes = kSpherical | kRevolution | kComplex, .KindMask = 0x8,
     .Perpendicular = Clear},
    {.Types = kLocation, .Form = 20, .Classes = kCylindrical | kPrismatic | kComplex, .KindMask = 0x680,
     .Perpendicular = Clear},
    {.Types = kLocation, .Form = 17, .Classes = kRevolution | kComplex, .KindMask = 0x1000,
     .Perpendicular = Clear},
    {.Types = kLocation, .Form = 9, .Classes = kPlanar, .Perpendicular = Clear},
    {.Types = kLocation, .Form = 9, .Classes = kPrismatic, .SurfaceType = 11, .Perpendicular = Clear},
    {.Types = Codes({29}), .Form = 15, .Classes = kPrismatic | kComplex, .KindMask = 0x50,
     .Perpendicular = Clear},
    {.Types = kLocation, .Form = 16, .Classes = kPrismatic | kComplex, .KindMask = 0x50,
     .Perpendicular = Clear},
    {.Types = kLocation, .Form = 21, .Classes = kPrismatic | kComplex, .KindMask = 0x20100,
     .Perpendicular = Clear},
    {.Types = kLocation, .Form = 16, .Classes = kPrismatic | kComplex, .KindMask = 0x800,
     .Perpendicular = Clear},
    {.Types = kLocation, .Form = 15, .Classes = kPrismatic, .Perpendicular = Clear},
    {.Types = kLocation, .Form = 1, .Classes = kSpherical, .Perpendicular = Clear, .FixedTranslations = 1},
    {.Types = kLocation, .Form = 2, .Classes = kSpherical, .Perpendicular = Clear, .FixedTranslations = 2},
    {.Types = kLocation, .Form = 11, .Classes = kSpherical, .Perpendicular = Clear, .FixedTranslations = 3},
    {.Types = kLocation, .Form = 0, .Classes = kSpherical, .Perpendicular = Clear},
    {.Types = kLocation, .Form = 7, .Classes = kCylindrical, .Perpendicular = Clear, .RefinedRules = Clear},
    {.Types = Codes({16, 17, 18}), .Form = 9, .Classes = kCylindrical, .Perpendicular = Clear,
     .Relations = {334, 335}},
    {.Types = kLocation, .Form = 7, .Classes = kCylindrical, .Perpendicular = Clear, .FixedTranslations = 2},
    {.Types = kLocation, .Form = 7, .Classes = kCylindrical, .Perpendicular = Clear, .FixedRotations = 2},
    {.Types = kLocation, .Form = 7, .Classes = kCylindrical, .Perpendicular = Clear, .FixedTranslations = 1,
     .FixedRotations = 1, .Relations = kAlongOrAcross},
    {.Types = kLocation, .Form = 9, .Classes = kCylindrical, .Perpendicular = Clear},
    {.Types = kLocation, .Form = 7, .Classes = kRevolution, .Perpendicular = Clear, .OldRules = Clear},
    {.Types = kLocation, .Form = 11, .Classes = kRevolution, .Perpendicular = Clear, .Relations = {151}},
    {.Types = kLocation, .Form = 9, .Classes = kRevolution, .Perpendicular = Clear, .Relations = {253}},
    {.Types = kLocation, .Form = 7, .Classes = kRevolution, .Perpendicular = Clear,
     .Relations = {351, 352, 562}},
    {.Types = kLocation, .Form = 1, .Classes = kRevolution, .Perpendicular = Clear,
     .Relations = {150, 250, 350}},
    {.Types = kLocation, .Form = 11, .Classes = kRevolution, .Perpendicular = Clear, .Relations = {551, 570}},
    {.Types = kLocation, .Form = 2, .Classes = kRevolution, .Perpendicular = Clear,
     .Relations = {550, 552, 560}},
    // Location with a perpendicular direction.
    {.Types = kLocation, .Form = 17, .Classes = kSpherical | kRevolution | kComplex, .KindMask = 0x8,
     .Perpendicular = Set},
    {.Types = kLocation, .Form = 16, .Classes = kCylindrical | kPrismatic | kComplex, .KindMask = 0x680,
     .Perpendicular = Set},
    {.Types = kLocation, .Form = 19, .Classes = kRevolution | kComplex, .KindMask = 0x1000,
     .Perpendicular = Set},
    {.Types = kLocation, .Form = 1, .Classes = kSpherical, .Perpendicular = Set, .FixedTranslations = 2},
    {.Types = kLocation, .Form = 2, .Classes = kSpherical, .Perpendicular = Set, .FixedTranslations = 3},
    {.Types = kLocation, .Form = 9, .Classes = kCylindrical, .Perpendicular = Set, .FixedTranslations = 2},
    {.Types = kLocation, .Form = 9, .Classes = kCylindrical, .Perpendicular = Set, .FixedRotations = 2},
    {.Types = kLocation, .Form = 9, .Classes = kCylindrical, .Perpendicular = Set, .FixedTranslations = 1,
     .FixedRotations = 1, .Relations = kAlongOrAcross},
    {.Types = kLocation, .Form = 0, .Classes = kCylindrical, .Perpendicular = Set, .OldRules = Set},
    {.Types = kLocation, .Form = 9, .Classes = kCylindrical, .Perpendicular = Set},
    {.Types = kLocation, .Form = 9, .Classes = kRevolution, .Perpendicular = Set, .OldRules = Clear},
    {.Types = kLocation, .Form = 3, .Classes = kRevolution, .Perpendicular = Set,
     .Relations = {151, 351, 352, 562}},
    {.Types = kLocation, .Form = 12, .Classes = kRevolution, .Perpendicular = Set, .Relations = {551, 570}},
    {.Types = kLocation, .Form = 1, .Classes = kRevolution, .Perpendicular = Set,
     .Relations = {550, 552, 560}},

    // Profiles of a line.
    {.Types = kLinePosition, .Form = 3, .Classes = kSpherical, .SurfaceType = 2},
    {.Types = kLinePosition, .Form = 0, .Classes = kSpherical, .SurfaceType = 19},
    {.Types = kLinePosition, .Form = 5, .Classes = kSpherical},
    {.Types = kLinePosition, .Form = 3, .Classes = kRevolution, .SurfaceType = 3},
    {.Types = kLinePosition, .Form = 5, .Classes = kRevolution},
    {.Types = kLinePosition, .Form = 4, .Classes = kPlanar, .SurfaceType = 7},
    {.Types = kLinePosition, .Form = 5, .Classes = kPlanar},
    {.Types = kLinePosition, .Form = 4, .Classes = kCylindrical, .SurfaceType = 20},
    {.Types = kLinePosition, .Form = 5, .Classes = kCylindrical | kPrismatic | kComplex},

    // Profiles of a surface.
    {.Types = kSurfacePosition, .Form = 3, .Classes = kRevolution, .SurfaceType = 3},
    {.Types = kSurfacePosition, .Form = 10, .Classes = kRevolution},
    {.Types = kSurfacePosition, .Form = 8, .Classes = kCylindrical, .SurfaceType = 8},
    {.Types = kSurfacePosition, .Form = 0, .Classes = kCylindrical, .SurfaceType = 20},
    {.Types = kSurfacePosition, .Form = 10, .Classes = kCylindrical},
    {.Types = kSurfacePosition, .Form = 14, .Classes = kSpherical, .SurfaceType = 2},
    {.Types = kSurfacePosition, .Form = 0, .Classes = kSpherical, .SurfaceType = 19},
    {.Types = kSurfacePosition, .Form = 10, .Classes = kSpherical},
    {.Types = kSurfacePosition, .Form = 9, .Classes = kPlanar, .SurfaceType = 7},
    {.Types = kSurfacePosition, .Form = 0, .Classes = kPlanar, .SurfaceType = 10},
    {.Types = kSurfacePosition, .Form = 10, .Classes = kPlanar | kPrismatic | kComplex},

    // Run-outs.
    {.Types = kCircularRunOut, .Form = 3, .Classes = kSpherical, .SurfaceType = 2},
    {.Types = kCircularRunOut, .Form = 3, .Classes = kCylindrical, .SurfaceType = 8},
    {.Types = kCircularRunOut, .Form = 3, .Classes = kRevolution},
    {.Types = kCircularRunOut, .Form = 12, .Classes = kPlanar, .SurfaceType = 7},
    {.Types = kTotalRunOut, .Form = 8, .Classes = kCylindrical, .SurfaceType = 8},
    {.Types = kTotalRunOut, .Form = 9, .Classes = kPlanar, .SurfaceType = 7},
    {.Types = kTotalRunOut, .Form = 10, .Classes = kSpherical, .SurfaceType = 2},
    {.Types = kTotalRunOut, .Form = 0, .Classes = kRevolution, .SurfaceType = 3},
    {.Types = kTotalRunOut, .Form = 10, .Classes = kRevolution},
};
// clang-format on
}  // namespace

int ZoneFormWithoutFrame(const QEXTPSZoneFormInputs& iInputs) {
  return FormOf(kWithoutFrame, iInputs);
}

int ZoneFormWithFrame(const QEXTPSZoneFormInputs& iInputs) {
  return FormOf(kWithFrame, iInputs);
}

// True for a level older than the present rules. A level of 0 in each part, as when none could be
// read, passes the fix level test, is below version 6 and so counts as old.
bool IsBeforeZoneRules(int iVersion, int iRelease, int iServicePack, int iFixLevel) {
  // A fix level of 10 or more counts as new whatever the version and release.
  if (iFixLevel >= 10) return false;
  if (iVersion == 5) {
    // Service pack 4 of release 22 is still before the rules, although pack 3 is not. Release 23
    // with pack 2 gives true and with pack 3 false; from release 24 on the pack does not matter.
    const bool packOfRelease22 = iServicePack == 3 || iServicePack >= 5;
    return iRelease < 22 || (iRelease == 22 && !packOfRelease22) || (iRelease == 23 && iServicePack < 3);
  }
  if (iVersion < 6) return true;
  // From version 6 on the release alone decides: 215 is before the rules, 216 is not.
  return iRelease < 216;
}
