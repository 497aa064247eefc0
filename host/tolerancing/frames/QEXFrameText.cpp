#include "QEXFrameText.h"

#include <algorithm>
#include <array>

#include "runtime/QEXBlank.h"
#include "runtime/QEXUnicodeString.h"

namespace frame_text {
namespace {
constexpr std::wstring_view kCommon = L"-";
constexpr std::wstring_view kOrientationOnly = L"><";
constexpr std::wstring_view kTranslation = L"▷";
constexpr std::wstring_view kVariableDistance = L"[DV]";
constexpr std::wstring_view kBasic = L"[BSC]";
constexpr std::wstring_view kBasicInFull = L"[BASIC]";
// Deeper nesting than any frame draws is taken for a mistake.
constexpr int kDeepestGroup = 8;

struct ConditionText {
  MaterialCondition Condition;
  std::wstring_view Text;
  std::wstring_view Symbol;
};
constexpr std::array kConditionTexts = {
    ConditionText{MaterialCondition::Maximum, L"(M)", L"Ⓜ"},
    ConditionText{MaterialCondition::Least, L"(L)", L"Ⓛ"},
};

struct SituationName {
  SituationFeature Situation;
  std::wstring_view Text;
};
constexpr std::array kSituationTexts = {
    SituationName{SituationFeature::Point, L"[PT]"},
    SituationName{SituationFeature::StraightLine, L"[SL]"},
    SituationName{SituationFeature::Plane, L"[PL]"},
};

bool IsSyntax(wchar_t iCharacter) {
  return std::wstring_view(L"()[]-<>▷").find(iCharacter) != std::wstring_view::npos;
}

std::optional<MaterialCondition> ConditionNamed(std::wstring_view iText) {
  for (const ConditionText& entry : kConditionTexts)
    if (entry.Text == iText) return entry.Condition;
  return std::nullopt;
}

std::optional<SituationFeature> SituationNamed(std::wstring_view iText) {
  for (const SituationName& entry : kSituationTexts)
    if (entry.Text == iText) return entry.Situation;
  return std::nullopt;
}

std::wstring_view ConditionTextOf(MaterialCondition iCondition, bool iSymbols) {
  for (const ConditionText& entry : kConditionTexts)
    if (entry.Condition == iCondition) return iSymbols ? entry.Symbol : entry.Text;
  return {};
}

// Right after a label, a group or a modifier, "(M)" and "(L)" are conditions; elsewhere, a blank
// between included, "(" opens a group, so that "(M)" alone, or set beside a datum, is the group of datum
// M.
bool FollowsSomethingModified(const std::vector<Token>& iTokens, bool iBlankBetween) {
  if (iTokens.empty() || iBlankBetween) return false;
  const TokenKind kind = iTokens.back().Kind;
  return kind == TokenKind::Label || kind == TokenKind::GroupClosing || kind == TokenKind::Bracketed ||
         kind == TokenKind::Modifier;
}

bool Lex(std::wstring_view iText, std::vector<Token>& oTokens, std::wstring& oError) {
  std::size_t at = 0;
  bool blankBetween = false;
  const auto push = [&](std::wstring iToken, TokenKind iKind) {
    oTokens.push_back({std::move(iToken), iKind});
    blankBetween = false;
  };
  while (at < iText.size()) {
    const wchar_t character = iText[at];
    const std::wstring_view rest = iText.substr(at);
    if (QEXIsBlank(character)) {
      blankBetween = true;
      ++at;
    } else if (rest.starts_with(kOrientationOnly)) {
      push(std::wstring(kOrientationOnly), TokenKind::Separator);
      at += kOrientationOnly.size();
    } else if (rest.starts_with(kCommon)) {
      push(std::wstring(kCommon), TokenKind::Separator);
      ++at;
    } else if (rest.starts_with(kTranslation)) {
      push(std::wstring(kTranslation), TokenKind::Modifier);
      at += kTranslation.size();
    } else if (character == L'(' && FollowsSomethingModified(oTokens, blankBetween) && rest.size() >= 3 &&
               ConditionNamed(rest.substr(0, 3))) {
      push(std::wstring(rest.substr(0, 3)), TokenKind::Modifier);
      at += 3;
    } else if (character == L'(') {
      push(L"(", TokenKind::GroupOpening);
      ++at;
    } else if (character == L')') {
      push(L")", TokenKind::GroupClosing);
      ++at;
    } else if (character == L'[') {
      const std::size_t closing = rest.find(L']');
      if (closing == std::wstring_view::npos ||
          rest.substr(1, closing - 1).find(L'[') != std::wstring_view::npos) {
        oError = L"a bracket that does not close";
        return false;
      }
      std::wstring bracketed;
      for (wchar_t inside : rest.substr(0, closing + 1))
        if (!QEXIsBlank(inside)) bracketed += inside;
      push(std::move(bracketed), TokenKind::Bracketed);
      at += closing + 1;
    } else if (IsSyntax(character)) {
      oError = std::wstring(L"an unexpected '") + character + L"'";
      return false;
    } else {
      std::size_t end = at;
      while (end < iText.size() && !IsSyntax(iText[end]) && !QEXIsBlank(iText[end])) ++end;
      push(std::wstring(iText.substr(at, end - at)), TokenKind::Label);
      at = end;
    }
  }
  return true;
}

// A recursive descent over the tokens, in the order of the grammar above.
class Reader {
 public:
  explicit Reader(std::vector<Token>& ioTokens) : _tokens(ioTokens) {}

  bool ReadCompartment(Compartment& oCompartment) {
    if (_tokens.empty()) return true;
    if (!ReadSequence(oCompartment, 0)) return false;
    if (Next(kTranslation)) {
      oCompartment.Translation = true;
      ++_at;
    }
    if (Next(kOrientationOnly)) {
      oCompartment.OrientationOnly = true;
      ++_at;
    }
    if (_at < _tokens.size()) return Fail(L"an unexpected '" + _tokens[_at].Text + L"'");
    return true;
  }

  const std::wstring& Error() const { return _error; }

 private:
  bool Fail(std::wstring iError) {
    _error = std::move(iError);
    return false;
  }
  bool Next(std::wstring_view iText) const { return _at < _tokens.size() && _tokens[_at].Text == iText; }
  bool NextIs(TokenKind iKind) const { return _at < _tokens.size() && _tokens[_at].Kind == iKind; }
  bool StartsElement() const { return NextIs(TokenKind::Label) || NextIs(TokenKind::GroupOpening); }

  bool ReadSequence(Compartment& ioCompartment, int iDepth) {
    if (!ReadElement(ioCompartment, iDepth)) return false;
    while (true) {
      if (Next(kCommon)) {
        ++_at;
        if (!StartsElement()) return Fail(L"a \"-\" that no datum follows");
        ioCompartment.Separators.push_back(Separator::Common);
      } else if (StartsElement()) {
        ioCompartment.Separators.push_back(Separator::Juxtaposed);
      } else {
        return true;
      }
      if (!ReadElement(ioCompartment, iDepth)) return false;
    }
  }

  bool ReadElement(Compartment& ioCompartment, int iDepth) {
    if (NextIs(TokenKind::Label)) {
      Datum datum;
      datum.Label = _tokens[_at++].Text;
      ioCompartment.Datums.push_back(std::move(datum));
      return ReadDatumModifiers(ioCompartment.Datums.back());
    }
    if (!NextIs(TokenKind::GroupOpening))
      return Fail(_at < _tokens.size() ? L"an unexpected '" + _tokens[_at].Text + L"'" : L"a missing datum");
    if (iDepth >= kDeepestGroup) return Fail(L"groups nested too deeply");
    ++_at;
    Group group;
    group.First = static_cast<int>(ioCompartment.Datums.size());
    if (!ReadSequence(ioCompartment, iDepth + 1)) return false;
    if (!NextIs(TokenKind::GroupClosing)) return Fail(L"a group that does not close");
    group.Last = static_cast<int>(ioCompartment.Datums.size()) - 1;
    std::size_t mark = _at++;
    if (NextIs(TokenKind::Bracketed) || (NextIs(TokenKind::Modifier) && !Next(kTranslation))) mark = _at;
    _tokens[mark].GroupMark = true;
    if (!ReadGroupModifiers(group)) return false;
    ioCompartment.Groups.push_back(group);
    return true;
  }

  bool ReadDatumModifiers(Datum& ioDatum) {
    while (_at < _tokens.size() && !Next(kTranslation) &&
           (NextIs(TokenKind::Modifier) || NextIs(TokenKind::Bracketed))) {
      const std::wstring& text = _tokens[_at].Text;
      if (const std::optional<MaterialCondition> condition = ConditionNamed(text)) {
        if (ioDatum.Modifier != DatumModifier::None) return Fail(L"two modifiers on datum " + ioDatum.Label);
        ioDatum.Modifier =
            *condition == MaterialCondition::Maximum ? DatumModifier::Maximum : DatumModifier::Least;
      } else if (text == kBasic || text == kBasicInFull) {
        if (ioDatum.Modifier != DatumModifier::None) return Fail(L"two modifiers on datum " + ioDatum.Label);
        ioDatum.Modifier = DatumModifier::Basic;
      } else if (ioDatum.Modifier == DatumModifier::Maximum || ioDatum.Modifier == DatumModifier::Least) {
        if (!ReadBoundary(text, ioDatum)) return false;
      } else {
        return Fail(L"'" + text + L"' does not apply to datum " + ioDatum.Label);
      }
      ++_at;
    }
    return true;
  }

  bool ReadBoundary(const std::wstring& iText, Datum& ioDatum) {
    const std::wstring_view inside = std::wstring_view(iText).substr(1, iText.size() - 2);
    if (!inside.empty()) {
      const std::optional<double> value =
          QEXParseNumber(QEXUnicodeString(std::wstring(inside)).ConvertToChar());
      if (!value) return Fail(L"'" + iText + L"' is no boundary value");
      ioDatum.Boundary = *value;
    }
    ioDatum.Modifier = ioDatum.Modifier == DatumModifier::Maximum ? DatumModifier::MaximumBoundary
                                                                  : DatumModifier::LeastBoundary;
    return true;
  }

  bool ReadGroupModifiers(Group& ioGroup) {
    while (_at < _tokens.size() && !Next(kTranslation) &&
           (NextIs(TokenKind::Modifier) || NextIs(TokenKind::Bracketed))) {
      const std::wstring& text = _tokens[_at].Text;
      if (const std::optional<MaterialCondition> condition = ConditionNamed(text);
          condition && ioGroup.Condition == MaterialCondition::None) {
        ioGroup.Condition = *condition;
      } else if (const std::optional<SituationFeature> situation = SituationNamed(text);
                 situation && ioGroup.Situation == SituationFeature::None) {
        ioGroup.Situation = *situation;
      } else if (text == kVariableDistance && !ioGroup.VariableDistance) {
        ioGroup.VariableDistance = true;
      } else {
        return Fail(L"'" + text + L"' does not apply to a group here");
      }
      ++_at;
    }
    return true;
  }

  std::vector<Token>& _tokens;
  std::size_t _at = 0;
  std::wstring _error;
};

// A group without modifiers that repeats the datums of another says nothing.
bool IsRepeated(const Compartment& iCompartment, std::size_t iGroup) {
  const Group& group = iCompartment.Groups[iGroup];
  if (group.HasModifiers()) return false;
  for (std::size_t other = 0; other < iCompartment.Groups.size(); ++other) {
    const Group& candidate = iCompartment.Groups[other];
    if (other == iGroup || candidate.First != group.First || candidate.Last != group.Last) continue;
    if (candidate.HasModifiers() || other < iGroup) return true;
  }
  return false;
}

std::wstring GroupModifiersText(const Group& iGroup, const FormatOptions& iOptions) {
  std::wstring text(ConditionTextOf(iGroup.Condition, iOptions.Symbols));
  if (iGroup.VariableDistance) text += kVariableDistance;
  text += SituationText(iGroup.Situation);
  return text;
}
}  // namespace

Parsed Parse(std::wstring_view iText) {
  Parsed parsed;
  if (!Lex(iText, parsed.Tokens, parsed.Error)) {
    parsed.Tokens.clear();
    return parsed;
  }
  Compartment compartment;
  Reader reader(parsed.Tokens);
  if (!reader.ReadCompartment(compartment)) {
    parsed.Error = reader.Error();
    parsed.Tokens.clear();
    return parsed;
  }
  if (compartment.Datums.empty() && (compartment.Translation || compartment.OrientationOnly)) {
    parsed.Error = L"a modifier without a datum";
    parsed.Tokens.clear();
    return parsed;
  }
  parsed.Read = std::move(compartment);
  return parsed;
}

std::wstring_view SituationText(SituationFeature iSituation) {
  for (const SituationName& entry : kSituationTexts)
    if (entry.Situation == iSituation) return entry.Text;
  return {};
}

bool HasBoundary(DatumModifier iModifier) {
  return iModifier == DatumModifier::MaximumBoundary || iModifier == DatumModifier::LeastBoundary;
}

MaterialCondition ConditionOf(DatumModifier iModifier) {
  switch (iModifier) {
    case DatumModifier::Maximum:
    case DatumModifier::MaximumBoundary:
      return MaterialCondition::Maximum;
    case DatumModifier::Least:
    case DatumModifier::LeastBoundary:
      return MaterialCondition::Least;
    default:
      return MaterialCondition::None;
  }
}

std::wstring DatumText(const Datum& iDatum, const FormatOptions& iOptions) {
  std::wstring text = iDatum.Label;
  if (!iOptions.Modifiers) return text;
  if (iDatum.Modifier == DatumModifier::Basic) return text.append(kBasic);
  text += ConditionTextOf(ConditionOf(iDatum.Modifier), iOptions.Symbols);
  if (!HasBoundary(iDatum.Modifier)) return text;
  text += L'[';
  if (iOptions.BoundaryValues && iDatum.Boundary)
    text += QEXUnicodeString(QEXFormatNumber(*iDatum.Boundary)).Wide();
  return text.append(L"]");
}

bool GroupsNest(const Compartment& iCompartment) {
  const int count = static_cast<int>(iCompartment.Datums.size());
  for (const Group& group : iCompartment.Groups) {
    if (group.First < 0 || group.Last >= count || group.First > group.Last) return false;
    for (const Group& other : iCompartment.Groups) {
      const bool crosses =
          (other.First < group.First && other.Last >= group.First && other.Last < group.Last) ||
          (other.First > group.First && other.First <= group.Last && other.Last > group.Last);
      if (crosses) return false;
    }
  }
  return true;
}

std::wstring Format(const Compartment& iCompartment, const FormatOptions& iOptions) {
  std::vector<std::size_t> shown;
  for (std::size_t group = 0; group < iCompartment.Groups.size(); ++group)
    if (!IsRepeated(iCompartment, group)) shown.push_back(group);
  std::wstring text;
  const int count = static_cast<int>(iCompartment.Datums.size());
  for (int position = 0; position < count; ++position) {
    // Outer groups open first: the later closing of two that start together.
    for (auto group = shown.rbegin(); group != shown.rend(); ++group)
      if (iCompartment.Groups[*group].First == position) text += L'(';
    text += DatumText(iCompartment.Datums[static_cast<std::size_t>(position)], iOptions);
    for (std::size_t group : shown) {
      if (iCompartment.Groups[group].Last != position) continue;
      text += L')';
      if (iOptions.Modifiers) text += GroupModifiersText(iCompartment.Groups[group], iOptions);
    }
    const std::size_t separator = static_cast<std::size_t>(position);
    if (separator >= iCompartment.Separators.size()) continue;
    // Datums side by side keep a blank between them, or their labels would run into one.
    text += iCompartment.Separators[separator] == Separator::Common ? kCommon : std::wstring_view(L" ");
  }
  if (!iOptions.Constraints) return text;
  if (iCompartment.Translation) text += kTranslation;
  if (iCompartment.OrientationOnly) text += kOrientationOnly;
  return text;
}
}  // namespace frame_text
