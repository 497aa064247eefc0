/*
 * Decides whether a tolerance applies to a collection of features, and reads or writes the flag
 * that shows its combined-zone modifier. The decision takes the toleranced TTRS, turns the
 * tolerance's interfaces into a bit set, and runs both through an ordered rule table until a rule
 * decides. Setter and getter first test the standard, then add the flag's bloc if the attribute is
 * missing, so even a read can change the feature. The exported conditions use the decision and the
 * standard, and do not read the stored flag.
 */
#include "tolerance/QEXETPSCZModifier.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "features/QEXIEarlySpec.h"
#include "runtime/QEXExport.h"
#include "support/QEXBlocWriter.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXWideText.h"
#include "tolerance/QEXTPSDatumRelation.h"
#include "tolerancing/QEXIKEBDefaultAnnotation.h"
#include "tolerancing/QEXIKEBSemanticGDT.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "ttrs/QEXIKEBTTRS.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
constexpr QEXBlocDecl kDisplayCZModifierBloc{
    "DisplayCZModifierBloc", "QEXTPSDisplayCZModifierData", {1024, 1, 1}};
constexpr int kDisplayItem = 1;

// The standards that have no combined-zone modifier.
constexpr std::wstring_view kWithoutCZ[] = {L"ASME", L"ANSI", L"JIS"};

// The characteristics the rules name, one bit each.
enum Characteristic : unsigned {
  // Each value is a separate bit, so one unsigned can hold several characteristics and a rule can
  // test them with a single &. A new one needs a free bit and an entry in kMarkers, or
  // CharacteristicsOf will not report it.
  Flatness = 1u << 0,
  Straightness = 1u << 1,
  Circularity = 1u << 2,
  Cylindricity = 1u << 3,
  LineProfile = 1u << 4,
  SurfaceProfile = 1u << 5,
  PatternPosition = 1u << 6,
  Position = 1u << 7,
  Concentricity = 1u << 8,
  Symmetry = 1u << 9,
  Parallelism = 1u << 10,
  Perpendicularity = 1u << 11,
  Angularity = 1u << 12,
  RunOut = 1u << 13,
  CircularRunOut = 1u << 14,
  LinePosition = 1u << 15,
  SurfacePosition = 1u << 16,
};
struct Marker {
  const QEXIID* IID;
  Characteristic Bit;
};
constexpr Marker kMarkers[] = {
    {&IID_QEXITPSFlatness, Flatness},
    {&IID_QEXITPSStraightness, Straightness},
    {&IID_QEXITPSCircularity, Circularity},
    {&IID_QEXITPSCylindricity, Cylindricity},
    {&IID_QEXITPSProfileOfAnyLine, LineProfile},
    {&IID_QEXITPSProfileOfASurface, SurfaceProfile},
    {&IID_QEXITPSPatternTruePos, PatternPosition},
    {&IID_QEXITPSTruePosition, Position},
    {&IID_QEXITPSConcentricity, Concentricity},
    {&IID_QEXITPSSymmetry, Symmetry},
    {&IID_QEXITPSParallelism, Parallelism},
    {&IID_QEXITPSPerpendicularity, Perpendicularity},
    {&IID_QEXITPSAngularity, Angularity},
    {&IID_QEXITPSRunOut, RunOut},
    {&IID_QEXITPSCircularRunOut, CircularRunOut},
    {&IID_QEXITPSPositionOfAnyLine, LinePosition},
    {&IID_QEXITPSPositionOfASurface, SurfacePosition},
};

// The type codes of tolerances with a reference frame that apply to one feature whatever the geometry.
constexpr int kSingleFeatureTypes[] = {2, 5, 8, 11, 18};

// What a matching characteristic makes of the tolerance: a collection, or a collection unless its
// type applies to one feature.
enum class Outcome { Collection, UnlessSingleFeatureType };
// Zero characteristics match nothing in Decide, so a default-built entry is harmless padding for
// the arrays below.
struct Consequence {
  unsigned Characteristics = 0;
  Outcome Result = Outcome::Collection;
};
// A relation of the toleranced TTRS to the frame's first TTRS, and what it makes of the characteristics.
constexpr int kNoCode = -1;
// Unused code slots hold -1. A group whose first Then has no characteristics marks the end of a
// rule's groups, so the filled groups, and the filled Then entries within them, must come first.
struct ByRelation {
  std::array<int, 9> Codes{kNoCode, kNoCode, kNoCode, kNoCode, kNoCode, kNoCode, kNoCode, kNoCode, kNoCode};
  std::array<Consequence, 2> Then{};
};

// The kind code a rule asks of the TTRS.
enum class KindTest { Any, Is, IsNot };
// Packs class numbers into bits: Classes({3, 5}) gives 8 | 32 = 40, which Guards tests against 1
// << class. Each number must lie between 0 and 31.
constexpr unsigned Classes(std::initializer_list<int> iClasses) {
  unsigned bits = 0;
  for (int ttrsClass : iClasses) bits |= 1u << ttrsClass;
  return bits;
}

// A rule of the classification: its guard on the TTRS, what makes a collection without a reference
// frame, and with one: first by characteristic, then by relation to the frame.
struct Rule {
  unsigned Mask;     // any of these kind-mask bits
  unsigned Classes;  // one of these classes
  KindTest Kind;
  int KindCode;
  // A tolerance without a frame is a collection if it has any of these; its type code is not
  // consulted.
  unsigned WithoutFrame;
  Consequence WithFrame;
  std::array<ByRelation, 4> Relations{};
  // The last rule decides whenever its guard holds.
  bool Final = false;
};

constexpr unsigned kProfiles = LineProfile | SurfaceProfile;
constexpr unsigned kPositions = LinePosition | SurfacePosition;
constexpr unsigned kRunOuts = RunOut | CircularRunOut;

// The order counts: the first rule that reaches a decision ends the search. A rule whose guard
// holds but whose characteristics do not match passes the TTRS on to the next, unless it is Final.
constexpr Rule kRules[] = {
    {0x4,
     Classes({0}),
     KindTest::Is,
     2,
     kProfiles | Circularity,
     {kPositions},
     {ByRelation{{110, 120, 130, 150, 151, 160, 170}, {Consequence{Position | kRunOuts}}},
      ByRelation{{111, 121, 131}, {Consequence{Concentricity | kRunOuts | Position}}}}},
    {0x4,
     Classes({2}),
     KindTest::IsNot,
     10,
     Flatness | kProfiles | Straightness,
     {kPositions},
     {ByRelation{{120, 121, 221, 222, 231, 232, 260, 262, 270},
                 {Consequence{Position | Symmetry | Parallelism | Perpendicularity | Angularity,
                              Outcome::UnlessSingleFeatureType},
                  Consequence{kRunOuts}}},
      ByRelation{{223, 233, 253, 263},
                 {Consequence{Position | Perpendicularity | Angularity, Outcome::UnlessSingleFeatureType},
                  Consequence{kRunOuts}}},
      ByRelation{{0, 220, 230}, {Consequence{Angularity | Position, Outcome::UnlessSingleFeatureType}}}}},
    {0x4,
     Classes({1}),
     KindTest::Any,
     0,
     Straightness | Cylindricity | kProfiles | Circularity,
     {kPositions},
     {ByRelation{{130, 131, 331, 351, 352, 362},
                 {Consequence{Concentricity | Position | Parallelism | kRunOuts | Symmetry | Angularity |
                              Perpendicularity}}},
      ByRelation{{231, 232, 332},
                 {Consequence{Position | Symmetry | Parallelism | Angularity | Perpendicularity}}},
      ByRelation{{230, 334, 350, 360, 370},
                 {Consequence{Position | Angularity | Symmetry | Perpendicularity}}},
      ByRelation{{233, 333, 335}, {Consequence{Position | Perpendicularity | Symmetry}}}}},
    {0x4,
     Classes({4}),
     KindTest::Any,
     0,
     kProfiles | Circularity | Straightness,
     {kPositions},
     {ByRelation{
          {150, 151, 253},
          {Consequence{Position | Perpendicularity | Parallelism | Angularity | Concentricity | kRunOuts}}},
      ByRelation{{250, 350, 352, 550, 552, 560, 562, 570},
                 {Consequence{Position | Parallelism | Angularity | Concentricity | kRunOuts}}},
      ByRelation{{351, 551}, {Consequence{Position | Concentricity | Parallelism | kRunOuts}}}}},
    {0x4, Classes({3, 5}), KindTest::Any, 0, kProfiles, {kPositions}},
    {0x8, Classes({0, 4, 5}), KindTest::Any, 0, PatternPosition | kProfiles, {Position}},
    {0x10 | 0x40,
     Classes({2, 3, 5}),
     KindTest::Any,
     0,
     PatternPosition | kProfiles,
     {Position, Outcome::UnlessSingleFeatureType}},
    {0x80 | 0x200 | 0x400, Classes({1, 3, 5}), KindTest::Any, 0, PatternPosition | kProfiles, {Position}},
    {0x1000, Classes({4, 5}), KindTest::Any, 0, PatternPosition | kProfiles, {Position}},
    {0x800 | 0x100, Classes({3, 5}), KindTest::Any, 0, PatternPosition | kProfiles, {Position}, {}, true},
};

// The classification of a TTRS as the rules read it.
struct Classification {
  bool Composite = false;
  int Class = static_cast<int>(QEXTTRSClass::Unset);
  unsigned Mask = 0;
  int Kind = 0;
};

// A class outside 0 to 31 is turned away before the shift, which would otherwise be undefined.
// Example: mask 0x4, class 2 and kind 10 fail the second rule, since it asks for a kind other than
// 10; kind 3 passes.
bool Guards(const Rule& iRule, const Classification& iTTRS) {
  if ((iTTRS.Mask & iRule.Mask) == 0 || iTTRS.Class < 0 || iTTRS.Class > 31 ||
      (iRule.Classes & (1u << iTTRS.Class)) == 0)
    return false;
  if (iRule.Kind == KindTest::Is) return iTTRS.Kind == iRule.KindCode;
  if (iRule.Kind == KindTest::IsNot) return iTTRS.Kind != iRule.KindCode;
  return true;
}

// The characteristics the tolerance answers for.
unsigned CharacteristicsOf(QEXBaseUnknown& iTolerance) {
  unsigned bits = 0;
  for (const Marker& marker : kMarkers) {
    QEXBaseUnknown_var answered;
    // Success of the query is all that counts. Several queries may succeed, so the bits add up.
    if (SUCCEEDED(iTolerance.QueryInterface(*marker.IID, answered.OutVoid()))) bits |= marker.Bit;
  }
  return bits;
}

// Whether the tolerance's type code, read where it has one, applies to more than one feature.
bool CheckToleranceType(QEXBaseUnknown& iTolerance) {
  int type = -1;
  // A tolerance with no readable type code counts as applying to more than one feature, so it
  // stays a collection.
  if (FAILED(QEXAttributes(&iTolerance).Read(attr::ToleranceType, type))) return true;
  return std::ranges::find(kSingleFeatureTypes, type) == std::end(kSingleFeatureTypes);
}

// What a matching consequence decides; nothing when the characteristics do not match it.
std::optional<bool> Decide(const Consequence& iConsequence, unsigned iCharacteristics,
                           QEXBaseUnknown& iTolerance) {
  // No value and false differ: no value lets the caller try the next consequence, while false ends
  // the whole classification.
  if ((iConsequence.Characteristics & iCharacteristics) == 0) return std::nullopt;
  return iConsequence.Result == Outcome::Collection || CheckToleranceType(iTolerance);
}

bool IsClassifiedAsCollection(QEXBaseUnknown& iTolerance, QEXITTRS& iTTRS) {
  const QEX_var<QEXIKEBTTRS> classified(&iTTRS);
  if (!classified) return false;
  QEXTTRSComposition composition = QEXTTRSComposition::Elementary;
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  unsigned mask = 0;
  QEXTTRSSurfaceType kind = QEXTTRSSurfaceType::Preset;
  classified->GetClassification(composition, ttrsClass, mask, kind);
  const Classification ttrs{composition == QEXTTRSComposition::Composite, static_cast<int>(ttrsClass), mask,
                            static_cast<int>(kind)};
  if (!ttrs.Composite) return false;
  const QEX_var<QEXIKEBSemanticGDT> semantic(&iTolerance);
  const bool withFrame = semantic && semantic->IsWithDRF();
  const unsigned characteristics = CharacteristicsOf(iTolerance);
  // Worked out on first need and kept for the remaining rules, as it depends on the tolerance
  // alone.
  std::optional<int> relation;
  for (const Rule& rule : kRules) {
    if (!Guards(rule, ttrs)) continue;
    if (!withFrame) {
      if ((rule.WithoutFrame & characteristics) != 0) return true;
      // Later rules are cut off here: one added after a Final rule would not be tried for a TTRS
      // that the final guard accepts.
      if (rule.Final) return false;
      continue;
    }
    // The characteristics that decide under any relation come first, so a match here saves
    // computing the relation. A match may also decide false: with mask 0x10 and class 3, Position
    // with type 8 ends here as no collection.
    if (const std::optional<bool> decided = Decide(rule.WithFrame, characteristics, iTolerance))
      return *decided;
    for (const ByRelation& group : rule.Relations) {
      if (group.Then[0].Characteristics == 0) break;
      // A relation without a code becomes 0, which the class 2 rule lists with 220 and 230: there
      // Position or Angularity still gives a collection, unless the type applies to one feature.
      if (!relation) relation = QEXTPSDatumRelationCode(iTolerance).value_or(0);
      if (std::ranges::find(group.Codes, *relation) == group.Codes.end()) continue;
      // The consequences are tried in order. With class 2, relation 120 and RunOut alone, the
      // first does not match and the second gives true; with Position and type 5 the first gives
      // false and the second is not reached.
      for (const Consequence& consequence : group.Then)
        if (const std::optional<bool> decided = Decide(consequence, characteristics, iTolerance))
          return *decided;
    }
    if (rule.Final) return false;
  }
  return false;
}
}  // namespace

std::vector<QEX_var<QEXITTRS>> QEXETPSCZModifier::GetTolerancedTTRS(QEXBaseUnknown& iObject) {
  std::vector<QEX_var<QEXITTRS>> tolerated;
  const QEX_var<QEXITPS> annotation(&iObject);
  QEX_var<QEXITTRSList> list;
  if (!annotation || FAILED(annotation->GetTTRS(list.Out())) || !list) return tolerated;
  int count = list->GetCount();
  // With three TTRS, a plain tolerance yields the first and a default annotation all three. If a
  // plain tolerance's first item cannot be fetched, the second does not take its place.
  if (count > 1 && !QEX_var<QEXIKEBDefaultAnnotation>(&iObject)) count = 1;
  for (int position = 0; position < count; ++position) {
    QEX_var<QEXITTRS> ttrs;
    if (SUCCEEDED(list->GetItem(position, ttrs.Out())) && ttrs) tolerated.push_back(ttrs);
  }
  return tolerated;
}

bool QEXETPSCZModifier::StandardAllowsCZ(QEXBaseUnknown& iObject) {
  const QEX_var<QEXITPS> annotation(&iObject);
  QEX_var<QEXITPSSet> set;
  wchar_t* name = nullptr;
  // An unnamed standard counts as not allowing the modifier, so the setter and getter fail for it.
  if (!annotation || FAILED(annotation->GetSet(set.Out())) || !set || FAILED(set->GetStandardName(&name)) ||
      !name)
    return false;
  const QEXUnicodeString standard = QEXTakeWideText(name);
  // The whole name must match, case included: "ASME" is refused, while "ISO" is allowed.
  return std::ranges::find(kWithoutCZ, std::wstring_view(standard.Wide())) == std::end(kWithoutCZ);
}

bool QEXETPSCZModifier::IsCollectionOfFeatures(QEXBaseUnknown* iObject) {
  if (!iObject) return false;
  return std::ranges::any_of(GetTolerancedTTRS(*iObject), [iObject](const QEX_var<QEXITTRS>& iTTRS) {
    return IsClassifiedAsCollection(*iObject, *iTTRS);
  });
}

bool QEXETPSCZModifier::EnsureDisplayCZModifierBloc() {
  const QEXAttributes attributes = Attributes();
  const QEX_var<QEXIEarlySpec> blocs(&Target());
  // An attribute already declared is left alone, whatever its value. False therefore covers both
  // that case and a feature that cannot take the bloc.
  if (!attributes.IsBound() || !blocs || attributes.Declares(attr::DisplayCZModifier)) return false;
  QEXAddBloc(*blocs, kDisplayCZModifierBloc);
  blocs->SetBoolean(true, kDisplayItem);
  return true;
}

HRESULT QEXETPSCZModifier::SetDisplayCZModifier(bool iDisplay) {
  if (!StandardAllowsCZ(Object())) return E_FAIL;
  // A new flag is on: nothing more to write to show the modifier.
  if (EnsureDisplayCZModifierBloc() && iDisplay) return S_OK;
  // Reached when no bloc was added, or when one was but the flag should be off, since a new flag
  // starts on.
  QEXAttributes attributes = Attributes();
  if (!attributes.IsBound()) return E_FAIL;
  if (attributes.Declares(attr::DisplayCZModifier)) attributes.Write(attr::DisplayCZModifier, iDisplay);
  return S_OK;
}

HRESULT QEXETPSCZModifier::GetDisplayCZModifier(bool* oDisplay) {
  if (!oDisplay) return E_FAIL;
  *oDisplay = false;
  if (!StandardAllowsCZ(Object())) return E_FAIL;
  if (EnsureDisplayCZModifierBloc()) {
    *oDisplay = true;
    return S_OK;
  }
  const QEXAttributes attributes = Attributes();
  if (!attributes.IsBound()) return E_FAIL;
  attributes.Read(attr::DisplayCZModifier, *oDisplay);
  return S_OK;
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionCollectionOfFeatures(QEXBaseUnknown* iObject, const QEXIID&) {
  return QEXETPSCZModifier::IsCollectionOfFeatures(iObject) ? 1 : 0;
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionDisplayCZModifier(QEXBaseUnknown* iObject, const QEXIID&) {
  // The null test must come first, since StandardAllowsCZ takes a reference. The standard is
  // tested before the longer classification.
  return iObject && QEXETPSCZModifier::StandardAllowsCZ(*iObject) &&
                 QEXETPSCZModifier::IsCollectionOfFeatures(iObject)
             ? 1
             : 0;
}
