#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of one compartment of a reference frame, read into what it says and written back. A
// compartment names datums by their labels, joined by "-" into a common datum or written side by side;
// parentheses group datums, nested or not. A datum may carry a material condition "(M)" or "(L)",
// followed by a material boundary "[]" or "[2.5]" (millimetres), or the basic location "[BSC]" (also
// read as "[BASIC]"); a group a material condition, "[DV]" and one of "[PT]", "[SL]", "[PL]". The
// translation modifier "▷" and then the orientation constraint only "><" close the compartment. Blanks
// are ignored, but a condition follows what it modifies directly: after a blank, "(M)" is the group of
// datum M, as datums set side by side are written. A label is any run of other characters.
namespace frame_text {

// The modifier of one datum, numbered as the frame stores it and as the frame expert offers it.
enum class DatumModifier : int {
  None = 0,
  Maximum = 1,
  MaximumBoundary = 2,
  Least = 3,
  LeastBoundary = 4,
  Basic = 5,
};
enum class MaterialCondition : int { None = 0, Maximum = 1, Least = 2 };
enum class SituationFeature : int { None = 0, Point = 1, StraightLine = 2, Plane = 3 };
// What follows a datum of a frame, as its frame data stores it.
enum class Separator : int { Juxtaposed = 0, NextCompartment = 1, Common = 2 };
enum class TokenKind : int {
  Label = 1,
  Bracketed = 2,
  GroupOpening = 3,
  GroupClosing = 4,
  Separator = 5,
  Modifier = 6,
};

struct Datum {
  std::wstring Label;
  DatumModifier Modifier = DatumModifier::None;
  // With a boundary modifier, the boundary value when the text gives one.
  std::optional<double> Boundary;
};

// Datums First to Last (positions in the compartment, from 0) in parentheses.
struct Group {
  int First = 0;
  int Last = 0;
  MaterialCondition Condition = MaterialCondition::None;
  bool VariableDistance = false;
  SituationFeature Situation = SituationFeature::None;

  bool HasModifiers() const {
    return Condition != MaterialCondition::None || VariableDistance || Situation != SituationFeature::None;
  }
};

struct Compartment {
  std::vector<Datum> Datums;
  // After each datum but the last: Common or Juxtaposed.
  std::vector<Separator> Separators;
  // In the order in which their notations close: an inner group before the one around it.
  std::vector<Group> Groups;
  bool Translation = false;
  bool OrientationOnly = false;
};

struct Token {
  std::wstring Text;
  TokenKind Kind = TokenKind::Label;
  // The token after which a group's modifiers stand: its first modifier, or its ")" without any.
  bool GroupMark = false;
};

struct Parsed {
  // Empty when the text is malformed; Error then says why.
  std::optional<Compartment> Read;
  std::vector<Token> Tokens;
  std::wstring Error;
};

Parsed Parse(std::wstring_view iText);

struct FormatOptions {
  // Material conditions as the circled letters rather than "(M)" and "(L)".
  bool Symbols = false;
  bool Modifiers = true;
  // Boundary values in their brackets, rather than empty brackets.
  bool BoundaryValues = true;
  // The translation modifier and "><".
  bool Constraints = true;
};

std::wstring Format(const Compartment& iCompartment, const FormatOptions& iOptions = {});
// A datum as the compartment writes it: its label and, with its modifiers, what follows it.
std::wstring DatumText(const Datum& iDatum, const FormatOptions& iOptions);
// "[PT]", "[SL]", "[PL]"; empty for none.
std::wstring_view SituationText(SituationFeature iSituation);

bool HasBoundary(DatumModifier iModifier);
MaterialCondition ConditionOf(DatumModifier iModifier);
// Whether the groups of a compartment nest within its datums: none crosses another or goes beyond.
bool GroupsNest(const Compartment& iCompartment);
}  // namespace frame_text
