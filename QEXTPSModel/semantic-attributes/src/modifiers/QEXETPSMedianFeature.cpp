/*
 * Keeps the on/off state of the median-feature modifier on a tolerance and decides whether a
 * tolerance may carry it. The state is a boolean attribute; the setter and the getter both call
 * EnsureMedianFeatureBloc first, so even a read can add the attribute to a tolerance that lacks
 * it. The decision starts in QEXTPSConditionMedianFeature, which checks the standard and then
 * picks the candidate test with or without a reference frame. Both tests gather their facts into
 * an Inputs and match it against constant rules, where one firing rule is enough.
 */
#include "modifiers/QEXETPSMedianFeature.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "features/QEXIEarlySpec.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerance/QEXTPSDatumRelation.h"
#include "tolerancing/QEXIKEBSemanticGDT.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "tolerancing/semantic/QEXITPSParticularTolElem.h"
#include "ttrs/QEXIKEBTTRS.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
constexpr const char* kMedianFeatureBlocType = "QEXTPSTolMedianFeatureData";
constexpr const char* kMedianFeatureBloc = "MedianFeatureBloc";
// The standard level from which tolerances offer the modifier.
constexpr int kMedianFeatureLevel = 4;

// The tolerance types the decisions tell apart, as bits.
enum Type : unsigned {
  // The values are separate bits, so a tolerance can have several types and a rule can name
  // several, tested with one AND.
  Concentricity = 0x1,
  TruePosition = 0x2,
  Symmetry = 0x4,
  Parallelism = 0x8,
  Perpendicularity = 0x10,
  Angularity = 0x20,
  PatternTruePos = 0x40,
  Straightness = 0x80,
};
// The six types of a tolerance with a reference frame that may qualify.
constexpr unsigned kWithFrameTypes =
    Concentricity | TruePosition | Symmetry | Parallelism | Perpendicularity | Angularity;
constexpr unsigned kCoaxialTypes = Concentricity | TruePosition | Parallelism;

// Asks for every interface without stopping at the first match, so the result may hold several
// bits, or 0 when none matches.
unsigned TypesOf(QEXBaseUnknown& iTolerance) {
  unsigned types = 0;
  if (QEX_var<QEXITPSConcentricity>(&iTolerance)) types |= Concentricity;
  if (QEX_var<QEXITPSTruePosition>(&iTolerance)) types |= TruePosition;
  if (QEX_var<QEXITPSSymmetry>(&iTolerance)) types |= Symmetry;
  if (QEX_var<QEXITPSParallelism>(&iTolerance)) types |= Parallelism;
  if (QEX_var<QEXITPSPerpendicularity>(&iTolerance)) types |= Perpendicularity;
  if (QEX_var<QEXITPSAngularity>(&iTolerance)) types |= Angularity;
  if (QEX_var<QEXITPSPatternTruePos>(&iTolerance)) types |= PatternTruePos;
  if (QEX_var<QEXITPSStraightness>(&iTolerance)) types |= Straightness;
  return types;
}

// A set of codes; empty for any code.
struct Codes {
  // Room for twelve codes; the longest list in the tables below has eleven, so a list of more than
  // twelve needs a larger array.
  std::array<int, 12> Values{};
  std::size_t Count = 0;
  constexpr Codes() = default;
  constexpr Codes(std::initializer_list<int> iValues) : Count(iValues.size()) {
    std::ranges::copy(iValues, Values.begin());
  }
  // The search stops at Count because the unused slots hold 0, which is itself a code in use:
  // without that bound, a set built from {4} would also admit 0.
  constexpr bool Admits(int iCode) const {
    return Count == 0 ||
           std::ranges::find(Values.begin(), Values.begin() + Count, iCode) != Values.begin() + Count;
  }
};

// What the decisions read of the tolerance.
struct Inputs {
  // The defaults stand for whatever could not be read. With Mask at 0 no rule that asks for a bit
  // can fire, and with ToleranceType at -1 a rule that asks for type 12 fails.
  unsigned Types = 0;
  bool Composite = false;
  int Class = static_cast<int>(QEXTTRSClass::Unset);
  unsigned Mask = 0;
  int Kind = 0;
  int Relation = 0;
  int ToleranceType = -1;
  int Particular = 0;
};

// The bit that tells a TTRS of one feature in a rule: that of a composite that is no pattern when the
// TTRS is made of TTRS, that of a single feature otherwise.
constexpr unsigned kFeatureBit = 0;
// Used for ToleranceType and Particular only; the code sets express the same by being empty.
constexpr int kAny = -1;

// One rule of a decision: it fires when the tolerance is of one of its types (any when 0), its kind
// mask has one of its bits (the feature bit when kFeatureBit, none asked when the rule names no bit),
// and each code is admitted.
struct Rule {
  unsigned Types = 0;
  // An empty optional and kFeatureBit differ: std::nullopt skips the mask test, while kFeatureBit
  // is replaced in Fires by the bit the caller passes. A rule that leaves Bits out gets the
  // second.
  std::optional<unsigned> Bits = kFeatureBit;
  Codes Kind{};
  Codes Relation{};
  Codes Class{};
  int ToleranceType = kAny;
  int Particular = kAny;

  constexpr bool Fires(const Inputs& iInputs, unsigned iFeatureBit) const {
    // One shared bit is enough, so a tolerance with further types still satisfies a rule that
    // names only one of them.
    if (Types != 0 && !(iInputs.Types & Types)) return false;
    if (Bits && !(iInputs.Mask & (*Bits == kFeatureBit ? iFeatureBit : *Bits))) return false;
    if (ToleranceType != kAny && iInputs.ToleranceType != ToleranceType) return false;
    if (Particular != kAny && iInputs.Particular != Particular) return false;
    return Kind.Admits(iInputs.Kind) && Relation.Admits(iInputs.Relation) && Class.Admits(iInputs.Class);
  }
};

bool AnyFires(std::span<const Rule> iRules, const Inputs& iInputs, unsigned iFeatureBit) {
  return std::ranges::any_of(iRules, [&](const Rule& iRule) { return iRule.Fires(iInputs, iFeatureBit); });
}

constexpr unsigned kHoleOrPinPatterns = QEXBits(QEXTTRSKindMask::HolePattern) |
                                        QEXBits(QEXTTRSKindMask::ThreadPattern) |
                                        QEXBits(QEXTTRSKindMask::PinPattern);
constexpr unsigned kSpheres = QEXBits(QEXTTRSKindMask::SpherePattern);
constexpr unsigned kCircles = QEXBits(QEXTTRSKindMask::CirclePattern);
constexpr unsigned kOblongHoles = QEXBits(QEXTTRSKindMask::OblongHolePattern);
// The type code of a position of a pattern of holes or pins.
constexpr int kPatternPositionType = 12;

// Tolerances with a reference frame: the rules in the order they are tried, cut where the decision
// steps in between.
constexpr Rule kFrameRulesFirst[] = {
    {.Types = Concentricity, .Kind = {2}, .Relation = {111, 121, 131}, .Class = {0}},
    {.Types = TruePosition, .Kind = {2}, .Relation = {110, 120, 130, 150, 151, 160, 170}, .Class = {0}},
};
constexpr Rule kSpherePositionRule{.Types = TruePosition, .Bits = kSpheres, .Class = {0, 4, 5}};
constexpr Rule kFrameRulesCylindrical[] = {
    {.Relation = {130, 131, 230, 231, 232, 233, 332}, .Class = {1}},
    {.Types = kCoaxialTypes, .Kind = {8, 12, 13}, .Relation = {331, 351}, .Class = {1}},
    {.Relation = {330, 333, 334, 335, 350, 351, 352, 360, 362, 370}, .Class = {1}},
};
constexpr Rule kPatternPositionRule{.Types = TruePosition,
                                    .Bits = kHoleOrPinPatterns,
                                    .Class = {1, 3, 5},
                                    .ToleranceType = kPatternPositionType};
constexpr Rule kFrameRulesRevolution[] = {
    {.Types = TruePosition, .Relation = {150, 151}, .Class = {4}},
    {.Types = kCoaxialTypes, .Kind = {3, 4, 5, 6}, .Relation = {351, 551}, .Class = {4}},
};
// An angularity with relation 550 and class 4 can fire only here, because the revolution table
// does not list that type.
constexpr Rule kOrientedRevolutionRule{.Types = kCoaxialTypes | Angularity,
                                       .Relation = {350, 351, 352, 550, 551, 552, 560, 562, 570},
                                       .Class = {4}};
// The second rule names neither a type nor a bit, so kind, relation and class alone decide. It
// relies on being tried only for composites that have a frame type other than symmetry.
constexpr Rule kFrameRulesLast[] = {
    {.Types = TruePosition, .Bits = kCircles, .Class = {4, 5}},
    {.Bits = std::nullopt,
     .Kind = {9, 15, 16, 17},
     .Relation = {160, 260, 262, 263, 360, 362, 560, 562, 660, 662, 670},
     .Class = {3}},
};
constexpr Rule kOblongPositionRule{.Types = TruePosition, .Bits = kOblongHoles, .Class = {3, 5}};

// Tolerances without a reference frame.
constexpr unsigned kComposite = QEXBits(QEXTTRSKindMask::Composite);
constexpr int kStraightLine = 20;
// Straightness of kind 20 fires whatever Particular is; the other straightness rules here also
// need Particular to be 1.
constexpr Rule kFreeRulesOfComposites[] = {
    {.Types = PatternTruePos, .Bits = kSpheres, .Class = {0, 4, 5}},
    {.Types = Straightness, .Bits = kComposite, .Kind = {kStraightLine}, .Class = {1}},
    {.Types = Straightness, .Bits = kComposite, .Kind = {1, 8, 12}, .Class = {1}, .Particular = 1},
    {.Types = PatternTruePos, .Bits = kHoleOrPinPatterns, .Class = {1, 3, 5}},
    {.Types = Straightness, .Bits = kComposite, .Kind = {4, 5, 13}, .Class = {4}, .Particular = 1},
    {.Types = PatternTruePos, .Bits = kCircles, .Class = {4, 5}},
};
constexpr unsigned kSingleFeature = QEXBits(QEXTTRSKindMask::SingleFeature);
// Kind 13 appears twice under different conditions: in class 1 it fires whatever Particular is, in
// class 4 only when Particular is 1.
constexpr Rule kFreeRulesOfSingleFeatures[] = {
    {.Types = Straightness, .Bits = kSingleFeature, .Kind = {8}, .Class = {1}, .Particular = 1},
    {.Types = Straightness, .Bits = kSingleFeature, .Kind = {13}, .Class = {1}},
    {.Types = Straightness, .Bits = kSingleFeature, .Kind = {12}, .Class = {1}, .Particular = 1},
    {.Types = Straightness, .Bits = kSingleFeature, .Kind = {4, 5, 13}, .Class = {4}, .Particular = 1},
};

// The classification of the tolerance's TTRS, read only when it has exactly one.
void ReadClassification(QEXBaseUnknown& iTolerance, Inputs& ioInputs) {
  const QEX_var<QEXITPS> annotation(&iTolerance);
  QEX_var<QEXITTRSList> list;
  // With zero or several TTRS ioInputs keeps its defaults, whose Mask of 0 keeps the tolerance
  // from qualifying in either candidate test.
  if (!annotation || FAILED(annotation->GetTTRS(list.Out())) || !list || list->GetCount() != 1) return;
  QEX_var<QEXITTRS> first;
  list->GetItem(0, first.Out());
  const QEX_var<QEXIKEBTTRS> ttrs(first);
  QEXTTRSComposition composition = QEXTTRSComposition::Elementary;
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  unsigned mask = 0;
  QEXTTRSSurfaceType kind = QEXTTRSSurfaceType::Preset;
  if (!ttrs || FAILED(ttrs->GetClassification(composition, ttrsClass, mask, kind))) return;
  // Nothing is copied before GetClassification has succeeded, so ioInputs holds either a complete
  // classification or none.
  ioInputs.Composite = composition == QEXTTRSComposition::Composite;
  ioInputs.Class = static_cast<int>(ttrsClass);
  ioInputs.Mask = mask;
  ioInputs.Kind = static_cast<int>(kind);
}
}  // namespace

// True only when this call added the attribute. False covers an attribute already declared, a
// missing interface, unbound attributes and a failed block call alike, so callers must look at the
// attribute again themselves.
bool QEXETPSMedianFeature::EnsureMedianFeatureBloc() {
  QEX_var<QEXIEarlySpec> blocs(&Object());
  QEXAttributes attributes = Attributes();
  if (!blocs || !attributes.IsBound() || attributes.Declares(attr::MedianFeature)) return false;
  if (FAILED(blocs->AddBloc(kMedianFeatureBlocType, kMedianFeatureBloc, 1024, 1, 1)) ||
      FAILED(blocs->SelectBloc(kMedianFeatureBloc)))
    return false;
  blocs->SetBoolean(true, 1);
  return true;
}

HRESULT QEXETPSMedianFeature::SetMedianFeature(bool iOn) {
  // A block added just now is already on, so only switching off goes on to the write: the
  // attribute is then created as true and overwritten with false.
  if (EnsureMedianFeatureBloc() && iOn) return S_OK;
  QEXAttributes attributes = Attributes();
  if (!attributes.IsBound()) return E_FAIL;
  // A tolerance that still does not declare the attribute is left unchanged, and the call answers
  // S_OK.
  if (attributes.Declares(attr::MedianFeature)) attributes.Write(attr::MedianFeature, iOn);
  return S_OK;
}

HRESULT QEXETPSMedianFeature::GetMedianFeature(bool* oOn) {
  if (!oOn) return E_FAIL;
  *oOn = false;
  // The first read of an older tolerance modifies it and answers true without reading back, since
  // the new block is created switched on.
  if (EnsureMedianFeatureBloc()) {
    *oOn = true;
    return S_OK;
  }
  const QEXAttributes attributes = Attributes();
  if (!attributes.IsBound()) return E_FAIL;
  // Without the attribute *oOn keeps the false set at the start, and the answer is still S_OK.
  if (attributes.Declares(attr::MedianFeature)) attributes.Read(attr::MedianFeature, *oOn);
  return S_OK;
}

void QEXETPSMedianFeature::GetDatumRelationCode(QEXBaseUnknown& iTolerance, int* oCode) {
  if (!oCode) return;
  // A caller's preset survives when there is no code. The 0 preset in Inputs is in no rule's
  // relation list, so rules that ask for a relation then fail.
  if (const std::optional<int> code = QEXTPSDatumRelationCode(iTolerance); code) *oCode = *code;
}

// Tries the rule groups from top to bottom and stops at the first that decides. For example, a
// true position on a single feature, with the matching mask bit, class 4 and relation 150, misses
// the first group (class 0) and the cylindrical one (class 1) and fires in the revolution group.
bool QEXETPSMedianFeature::IsWithDRFMedianCandidate(QEXIKEBSemanticGDT* iTolerance, QEXBaseUnknown* iObject) {
  if (!iTolerance || !iObject) return false;
  Inputs inputs;
  inputs.Types = TypesOf(*iObject);
  ReadClassification(*iObject, inputs);
  GetDatumRelationCode(*iObject, &inputs.Relation);
  iTolerance->GetToleranceType(&inputs.ToleranceType);
  const unsigned feature =
      inputs.Composite ? QEXBits(QEXTTRSKindMask::Composite) : QEXBits(QEXTTRSKindMask::SingleFeature);
  if (AnyFires(kFrameRulesFirst, inputs, feature)) return true;
  if (inputs.Composite && kSpherePositionRule.Fires(inputs, feature)) return true;
  // This test must come before the cylindrical rules, because two of them name no type and would
  // fire for other tolerances as well.
  if (!(inputs.Types & kWithFrameTypes)) return false;
  if (AnyFires(kFrameRulesCylindrical, inputs, feature)) return true;
  if (inputs.Composite && kPatternPositionRule.Fires(inputs, feature)) return true;
  if (AnyFires(kFrameRulesRevolution, inputs, feature)) return true;
  // One of the six frame types is known to be set by now, so having none of the other five means
  // symmetry.
  const bool symmetryAlone = !(inputs.Types & (kWithFrameTypes & ~Symmetry));
  if (!inputs.Composite) return kOrientedRevolutionRule.Fires(inputs, feature);
  if (symmetryAlone) return kOblongPositionRule.Fires(inputs, feature);
  return kOrientedRevolutionRule.Fires(inputs, feature) || AnyFires(kFrameRulesLast, inputs, feature) ||
         kOblongPositionRule.Fires(inputs, feature);
}

bool QEXETPSMedianFeature::IsWithoutDRFMedianCandidate(QEXBaseUnknown& iTolerance) {
  // Relation and ToleranceType stay at their defaults, since no rule without a frame asks for
  // them. Particular stays 0 when the interface is missing, which blocks the rules that want 1.
  Inputs inputs;
  inputs.Types = TypesOf(iTolerance);
  if (const QEXITPSParticularTolElem_var particular(&iTolerance); particular)
    particular->GetParticularTolElem(&inputs.Particular);
  ReadClassification(iTolerance, inputs);
  if (inputs.Composite) return AnyFires(kFreeRulesOfComposites, inputs, kComposite);
  return AnyFires(kFreeRulesOfSingleFeatures, inputs, kSingleFeature);
}

// Whether the tolerance offers the modifier: under the newer standards of the ISO family, for the
// tolerance types and toleranced features that have a median feature.
extern "C" QEX_LIBRARY_API int QEXTPSConditionMedianFeature(QEXBaseUnknown* iObject, const QEXIID&) {
  if (!iObject || !QEX_var<QEXITPS>(iObject)) return 0;
  QEXKEBComponent0_var standard;
  bool newerModifiers = false;
  bool iso = false;
  int level = 0;
  // A failed query answers 0, just like an unsuitable standard. Level 4 itself passes, level 3
  // does not.
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, standard.Out())) || !standard ||
      FAILED(standard->GetStandardInfo(iObject, &newerModifiers, &iso, &level)) ||
      level < kMedianFeatureLevel || !iso)
    return 0;
  const QEX_var<QEXIKEBSemanticGDT> tolerance(iObject);
  if (!tolerance) return 0;
  const bool candidate = tolerance->IsWithDRF()
                             ? QEXETPSMedianFeature::IsWithDRFMedianCandidate(tolerance.Get(), iObject)
                             : QEXETPSMedianFeature::IsWithoutDRFMedianCandidate(*iObject);
  return candidate ? 1 : 0;
}
