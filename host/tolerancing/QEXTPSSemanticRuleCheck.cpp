#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "QEXAnnotationLateTypes.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBSemanticGDT.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXITPSSemanticRuleCheck.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXTTRSStatus.h"
#include "visu/QEXConstructedGeometries.h"

namespace {
enum class RuleStatus : int {
  // Before the first run; never handed out.
  NotRun = -1,
  Undecided = 0,
  Held = 1,
  Violated = 2,
  // What the rule is checked on cannot be read now.
  NotReady = 3,
};

// The rules, in the order their keys are listed.
enum class Rule : int {
  ToleranceTypeUnknown,
  FlatnessNotOnPlane,
  CylindricityNotOnCylinder,
  OrientationWithoutDatum,
  GeometryTTRSUnclassified,
  GeometryTTRSLost,
  GeometryTTRSNotReady,
};

struct RuleKey {
  Rule Checked;
  std::string_view Key;
};
constexpr RuleKey kRuleKeys[] = {
    {Rule::ToleranceTypeUnknown, "TPSRuleToleranceTypeUnknown"},
    {Rule::FlatnessNotOnPlane, "TPSRuleFlatnessNotOnPlane"},
    {Rule::CylindricityNotOnCylinder, "TPSRuleCylindricityNotOnCylinder"},
    {Rule::OrientationWithoutDatum, "TPSRuleOrientationWithoutDatum"},
    {Rule::GeometryTTRSUnclassified, "TPSRuleGeometryTTRSUnclassified"},
    {Rule::GeometryTTRSLost, "TPSRuleGeometryTTRSLost"},
    {Rule::GeometryTTRSNotReady, "TPSRuleGeometryTTRSNotReady"},
};

std::string_view KeyOf(Rule iRule) {
  for (const RuleKey& entry : kRuleKeys)
    if (entry.Checked == iRule) return entry.Key;
  return {};
}

// A characteristic that holds only on a feature of one surface type.
struct SurfaceRule {
  const QEXIID* Characteristic;
  QEXTTRSSurfaceType Surface;
  Rule Violated;
};
constexpr SurfaceRule kSurfaceRules[] = {
    {&IID_QEXITPSFlatness, QEXTTRSSurfaceType::Plane, Rule::FlatnessNotOnPlane},
    {&IID_QEXITPSCylindricity, QEXTTRSSurfaceType::Cylinder, Rule::CylindricityNotOnCylinder},
};

bool Answers(QEXObject& iObject, const QEXIID& iIID) {
  QEXBaseUnknown_var answered;
  return SUCCEEDED(iObject.Query(iIID, answered.OutVoid()));
}

// The surface type of a TTRS from its last update; none for a removed one.
std::optional<QEXTTRSSurfaceType> SurfaceOf(QEXITTRS& iTTRS) {
  const QEX_var<QEXITTRSAdvanced> advanced(&iTTRS);
  QEXTTRSSurfaceType surface = QEXTTRSSurfaceType::Preset;
  if (advanced.IsNull() || FAILED(advanced->GetKindCode(surface))) return std::nullopt;
  return surface;
}

// The TTRS states that a geometry built on the TTRS cannot stand: an element of it is gone or
// invalid, or it cannot be read now.
constexpr unsigned kLostBits = QEXBits(QEXTTRSStatus::ComponentDestroyed) |
                               QEXBits(QEXTTRSStatus::ComponentInvalid) |
                               QEXBits(QEXTTRSStatus::RepresentedInvalid);
constexpr unsigned kNotReadyBits = QEXBits(QEXTTRSStatus::NotBuilt) | QEXBits(QEXTTRSStatus::Unresolved) |
                                   QEXBits(QEXTTRSStatus::VisualisationMode);

bool IsClassified(QEXITTRS& iTTRS) {
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  return SUCCEEDED(iTTRS.GetClass(ttrsClass)) && ttrsClass != QEXTTRSClass::Unset;
}

// The TTRS of an annotation in its order; none when it cannot give them.
std::optional<std::vector<QEX_var<QEXITTRS>>> TTRSOf(QEXITPS& iAnnotation) {
  QEX_var<QEXITTRSList> list;
  if (FAILED(iAnnotation.GetTTRS(list.Out())) || list.IsNull()) return std::nullopt;
  std::vector<QEX_var<QEXITTRS>> members;
  for (int position = 0; position < list->GetCount(); ++position) {
    QEX_var<QEXITTRS> member;
    if (SUCCEEDED(list->GetItem(position, member.Out())) && member) members.push_back(member);
  }
  return members;
}

bool HasReferenceFrame(QEXObject& iTolerance) {
  const QEX_var<QEXITPSAssociatedRefFrame> associated(&iTolerance);
  if (associated.IsNull()) return false;
  QEXITPSReferenceFrame_var frame;
  return SUCCEEDED(associated->GetReferenceFrame(frame.Out())) && frame;
}

// Rules as a set, one bit a rule: what a run keeps of those it found violated.
using RuleSet = unsigned;
static_assert(std::size(kRuleKeys) <= sizeof(RuleSet) * 8, "every rule has a bit of its own");
constexpr RuleSet BitOf(Rule iRule) {
  return 1u << static_cast<int>(iRule);
}
RuleSet SetOf(const std::vector<Rule>& iRules) {
  RuleSet set = 0;
  for (Rule rule : iRules) set |= BitOf(rule);
  return set;
}

// The violated rules in key order, each once, as the list handed out; null when there are none.
std::unique_ptr<QEXListValQEXString> KeysOf(RuleSet iViolated) {
  if (iViolated == 0) return nullptr;
  auto keys = std::make_unique<QEXListValQEXString>();
  for (const RuleKey& entry : kRuleKeys)
    if (iViolated & BitOf(entry.Checked)) keys->Append(QEXString(entry.Key));
  return keys;
}

void AppendKey(Rule iRule, QEXUnicodeString& ioKeys) {
  const std::wstring_view text = ioKeys.ConvertToWChar();
  if (!text.empty() && text.back() != L' ') ioKeys.Append(L" ");
  ioKeys.Append(QEXUnicodeString(KeyOf(iRule)));
}

// A rule that is violated makes the run violated, even beside one whose object cannot be read.
RuleStatus StatusOf(const std::vector<Rule>& iViolated) {
  if (iViolated.empty()) return RuleStatus::Held;
  const bool onlyNotReady =
      std::ranges::all_of(iViolated, [](Rule iRule) { return iRule == Rule::GeometryTTRSNotReady; });
  return onlyNotReady ? RuleStatus::NotReady : RuleStatus::Violated;
}

// The semantic rules of an annotation or a constructed geometry, read through the interfaces the
// object answers: its TTRS, its characteristic and its reference frame.
class QEXTPSSemanticRuleCheck final : public QEXExtension<QEXITPSSemanticRuleCheck> {
 public:
  HRESULT SetTTRS(QEXBaseUnknown* iTTRS) override {
    if (!iTTRS) {
      _limit = nullptr;
      return S_OK;
    }
    const QEX_var<QEXITTRS> ttrs(iTTRS);
    if (ttrs.IsNull()) return E_INVALIDARG;
    _limit = ttrs;
    return S_OK;
  }

  HRESULT Run() override {
    const QEX_var<QEXITTRS> limit = std::exchange(_limit, nullptr);
    _lastRun = Outcome{RuleStatus::Undecided, 0};
    if (Removed()) return E_FAIL;
    std::vector<QEX_var<QEXITTRS>> checked;
    const QEX_var<QEXITPS> annotation(&Target());
    if (limit) {
      checked.push_back(limit);
    } else if (annotation) {
      std::optional<std::vector<QEX_var<QEXITTRS>>> members = TTRSOf(*annotation);
      if (!members) return E_FAIL;
      checked = std::move(*members);
    }
    const std::vector<Rule> violated = annotation ? AnnotationRules(checked) : GeometryRules(checked);
    _lastRun = Outcome{StatusOf(violated), SetOf(violated)};
    return S_OK;
  }

  HRESULT GetFailedRules(std::unique_ptr<QEXListValQEXString>& oRules) override {
    oRules = KeysOf(_lastRun.Violated);
    return S_OK;
  }

  HRESULT GetStatus(int& ioStatus) override {
    if (_lastRun.Status == RuleStatus::NotRun) return E_FAIL;
    ioStatus = static_cast<int>(_lastRun.Status);
    return S_OK;
  }

  HRESULT CheckPreconditions(std::unique_ptr<QEXListValQEXString>& oRules, int& ioStatus) override {
    if (Removed()) return E_FAIL;
    std::vector<Rule> violated;
    const QEX_var<QEXIKEBSemanticGDT> tolerance(&Target());
    int type = 0;
    if (tolerance && FAILED(tolerance->GetToleranceType(&type)))
      violated.push_back(Rule::ToleranceTypeUnknown);
    oRules = KeysOf(SetOf(violated));
    ioStatus = static_cast<int>(StatusOf(violated));
    return S_OK;
  }

  HRESULT CheckPostconditions(QEXUnicodeString& ioKeys, int& ioStatus) override {
    if (Removed()) return E_FAIL;
    if (!Answers(Target(), IID_QEXITPSOrientation) || HasReferenceFrame(Target())) return S_OK;
    AppendKey(Rule::OrientationWithoutDatum, ioKeys);
    ioStatus = static_cast<int>(RuleStatus::Violated);
    return S_OK;
  }

  HRESULT CheckComplements(QEXUnicodeString&, int&) override { return Removed() ? E_FAIL : S_OK; }

  void ReleaseCaches() override { _limit = nullptr; }

 private:
  // The status of the last run, NotRun before the first, and the rules it found violated, which are
  // listed in key order whatever the order they were found in.
  struct Outcome {
    RuleStatus Status;
    RuleSet Violated;
  };

  bool Removed() const { return Target().IsRemoved(); }

  // What the annotation's characteristic asks of each feature it stands on.
  std::vector<Rule> AnnotationRules(const std::vector<QEX_var<QEXITTRS>>& iChecked) const {
    std::vector<Rule> violated;
    for (const SurfaceRule& rule : kSurfaceRules) {
      if (!Answers(Target(), *rule.Characteristic)) continue;
      for (const QEX_var<QEXITTRS>& ttrs : iChecked)
        if (SurfaceOf(*ttrs) != rule.Surface) {
          violated.push_back(rule.Violated);
          break;
        }
    }
    return violated;
  }

  // Each TTRS a geometry is built on must stand and be classified.
  static std::vector<Rule> GeometryRules(const std::vector<QEX_var<QEXITTRS>>& iChecked) {
    std::vector<Rule> violated;
    const auto note = [&](Rule iRule) {
      if (std::ranges::find(violated, iRule) == violated.end()) violated.push_back(iRule);
    };
    for (const QEX_var<QEXITTRS>& ttrs : iChecked) {
      unsigned state = QEXBits(QEXTTRSStatus::Sound);
      ttrs->GetStatus(state);
      if (state & kLostBits)
        note(Rule::GeometryTTRSLost);
      else if (state & kNotReadyBits)
        note(Rule::GeometryTTRSNotReady);
      else if (!IsClassified(*ttrs))
        note(Rule::GeometryTTRSUnclassified);
    }
    return violated;
  }

  QEX_var<QEXITTRS> _limit;
  Outcome _lastRun{RuleStatus::NotRun, 0};
};
}  // namespace

QEX_TIE(QEXTPSSemanticRuleCheck, QEXITPSSemanticRuleCheck, kQEXAnnotationLateTypes);
QEX_TIE_MORE(QEXTPSSemanticRuleCheck, QEXITPSSemanticRuleCheck, kQEXConstructedGeometryLateTypes);
