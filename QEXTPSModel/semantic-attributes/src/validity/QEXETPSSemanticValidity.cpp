/*
 * Computes the semantic status of a tolerancing annotation and gathers the keys of the rules it
 * breaks. ComputeSemanticStatus drops the cached status, lets Compute fill a local key list and
 * hands that list out as text. Compute asks a proxy first, then sends restricted areas and default
 * annotations through a loop over their TTRS, and other annotations through an ordered chain in
 * which a failed check ends the run. The checks share the status and the keys, both passed by
 * reference, and the closing rules come last because they need a status that is still Valid.
 */
#include "validity/QEXETPSSemanticValidity.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "drafting/QEXIAnn3DLeader.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwLeader.h"
#include "geometry/QEXTolerance.h"
#include "math/QEXMathPlane.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXIKEBStandardSwitched.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDatumTarget.h"
#include "tolerancing/QEXITPSDefaultAnnotation.h"
#include "tolerancing/QEXITPSRestrictedArea.h"
#include "tolerancing/QEXITPSSemanticRuleCheck.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSComponent25.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTPSComponent31.h"
#include "tolerancing/QEXTPSComponent37.h"
#include "tolerancing/QEXTPSComponent7.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXTTRSStatus.h"

namespace {
using Status = QEXTPSSemanticStatus;

constexpr int Code(Status iStatus) {
  return static_cast<int>(iStatus);
}

// The keys of the rules the checks find violated.
namespace key {
constexpr std::string_view AnnotationPlane = "TPSRuleAnnotationPlane";
constexpr std::string_view LeaderNotConnected = "TPSRuleLeaderAssocNotConnected";
constexpr std::string_view SwitchedAsmeToIso = "TPSRuleStandardSwAsmeToIso";
constexpr std::string_view SwitchedIsoToAsme = "TPSRuleStandardSwIsoToAsme";
constexpr std::string_view GeneratedStandard = "TPSGeneratedAnnotStandard";
constexpr std::string_view AreaDisjoined = "TPSRuleRestrictedAreaDisjoined";
constexpr std::string_view AreaInContact = "TPSRuleRestrictedAreaInContact";
constexpr std::string_view ComponentDestroyed = "TPSRuleTTRSDestroyedComp";
constexpr std::string_view TTRSNotPresent = "TPSRuleTTRSNotPresent";
}  // namespace key

// The key each bit of a TTRS's status word adds, in the order keys are appended.
struct DiagnosisKey {
  QEXTTRSStatus Bit;
  std::string_view Key;
};
constexpr DiagnosisKey kDiagnosisKeys[] = {
    {QEXTTRSStatus::ComponentDestroyed, key::ComponentDestroyed},
    {QEXTTRSStatus::ClassChanged, "TPSRuleTTRSModifClass"},
    {QEXTTRSStatus::AssociationCaseChanged, "TPSRuleTTRSModifAssocCase"},
    {QEXTTRSStatus::FeatureOfSizeChanged, "TPSRuleTTRSModifFoS"},
    {QEXTTRSStatus::CanonicityChanged, "TPSRuleTTRSModifSurfCanonicity"},
    {QEXTTRSStatus::ComponentInvalid, "TPSRuleTTRSInvalidComp"},
    {QEXTTRSStatus::RepresentedInvalid, "TPSRuleTTRSInvalidRepresented"},
    {QEXTTRSStatus::NotBuilt, "TPSRuleTTRSNotBuild"},
    {QEXTTRSStatus::Unresolved, "TPSRuleTTRSUnresolved"},
    {QEXTTRSStatus::VisualisationMode, "TPSRuleTTRSVisuMode"},
    {QEXTTRSStatus::NotPresent, key::TTRSNotPresent},
};

// The groups of bits that decide the status, in the order they are tested: what makes a TTRS
// invalid, what keeps it from being ready, and changes that leave it valid (0x40 has no key).
struct DiagnosisGroup {
  unsigned Bits;
  Status Decided;
};
// One set bit is enough to match a row, and the first matching row wins. For 0x410, the mask
// 0x1208 gives 0 and 0xC02 gives 0x400, so the status is TTRSNotReady, although 0x10 alone would
// reach the third row and be Valid. Reordering the rows would change the status of such mixed
// words.
constexpr DiagnosisGroup kDiagnosisGroups[] = {
    {0x1208, Status::TTRSInvalid},
    {0xC02, Status::TTRSNotReady},
    {0x1F0, Status::Valid},
};

// Each set bit with an entry adds its key, so one status word can yield several keys while
// StatusOfDiagnosis settles on a single status.
void AppendTTRSDiagnosisKeys(unsigned iBits, QEXTPSRuleKeys& ioKeys) {
  for (const DiagnosisKey& entry : kDiagnosisKeys)
    if (iBits & QEXBits(entry.Bit)) ioKeys.Append(entry.Key);
}

// The status a diagnosis decides; the one handed in when no group of it is set.
int StatusOfDiagnosis(unsigned iBits, int iStatus) {
  // Sound is compared with the whole word, not masked like the groups below.
  if (iBits == QEXBits(QEXTTRSStatus::Sound)) return Code(Status::Valid);
  for (const DiagnosisGroup& group : kDiagnosisGroups)
    if (iBits & group.Bits) return Code(group.Decided);
  // Bits outside the groups leave the caller's status standing: Valid when called from the chain,
  // the carried-over one when called from CheckEachTTRS.
  return iStatus;
}

// The masks of an assembly-level proxy whose links to its twin are broken.
constexpr std::string_view kBrokenLinkMasks[] = {"I_Mask_PROXY_LinksBroken",
                                                 "I_Mask_PROXY_LinksBrokenRemote"};
// The icon masks are asked for in this mode.
constexpr int kLinkMaskMode = 1;

// How a restricted area lies on its support, and the key it adds. One that lies on it adds none.
struct AreaRelationKey {
  QEXTPSAreaRelation Relation;
  std::string_view Key;
};
constexpr AreaRelationKey kAreaRelationKeys[] = {
    {QEXTPSAreaRelation::None, key::ComponentDestroyed},
    {QEXTPSAreaRelation::Apart, key::AreaDisjoined},
    {QEXTPSAreaRelation::Touching, key::AreaInContact},
};

void AppendRestrictedAreaKey(int iRelation, QEXTPSRuleKeys& ioKeys) {
  for (const AreaRelationKey& entry : kAreaRelationKeys)
    if (static_cast<int>(entry.Relation) == iRelation) ioKeys.Append(entry.Key);
}

// The status a relation decides; the one handed in for a relation the component does not name.
int StatusOfRelation(int iRelation, int iStatus) {
  // The relation arrives as a plain int and may match no case. Without a default label such a
  // value reaches the final return and changes nothing.
  switch (static_cast<QEXTPSAreaRelation>(iRelation)) {
    case QEXTPSAreaRelation::None:
    case QEXTPSAreaRelation::Apart:
    case QEXTPSAreaRelation::Touching:
      return Code(Status::TTRSInvalid);
    case QEXTPSAreaRelation::OnSupport:
      return Code(Status::Valid);
  }
  return iStatus;
}

// A leader ends on its geometry within the display's accuracy, and never closer than this (mm).
constexpr double kLeaderEndTolerance = 0.2;

double LeaderEndTolerance() {
  // The accuracy is doubled in single precision before it is widened.
  const float accuracy = 2.0F * QEXGet3DFixedAccuracy();
  // An accuracy of 0.01 doubles to 0.02, so 0.2 is used; an accuracy of 0.15 doubles to about 0.3,
  // which then replaces the minimum.
  return std::max(kLeaderEndTolerance, static_cast<double>(accuracy));
}

// The TTRS a leader is attached to; null for another kind of leader, or one attached to no TTRS.
QEX_var<QEXITTRS> AttachmentOf(QEXBaseUnknown& iLeader) {
  // The drafting leader is tried first and the 3D one only when that query fails. The results of
  // both GetAssociativePosition calls are ignored because the null test on position below covers a
  // call that gave nothing.
  QEX_var<QEXIDrwAssociativePosition> position;
  if (const QEX_var<QEXIDrwLeader> leader(&iLeader); leader)
    leader->GetAssociativePosition(position.Out());
  else if (const QEX_var<QEXIAnn3DLeader> spatial(&iLeader); spatial)
    spatial->GetAssociativePosition(position.Out());
  QEXBaseUnknown_var element;
  if (!position || FAILED(position->GetElement(element.Out()))) return QEX_var<QEXITTRS>();
  return QEX_var<QEXITTRS>(element);
}

// The TTRS another TTRS was made to represent; null for one of faces.
QEX_var<QEXITTRS> RelatedTTRSOf(QEXITTRS& iTTRS) {
  QEXBaseUnknown_var related;
  // Compared with S_OK instead of tested with FAILED, so another success code such as S_FALSE also
  // counts as having no related TTRS.
  if (iTTRS.GetRelatedObject(related) != S_OK) return QEX_var<QEXITTRS>();
  return QEX_var<QEXITTRS>(related);
}

// The item of the list at the position; null when it gives none.
QEX_var<QEXITTRS> ItemOf(QEXITTRSList& iList, int iPosition) {
  QEX_var<QEXITTRS> item;
  if (FAILED(iList.GetItem(iPosition, item.Out()))) return QEX_var<QEXITTRS>();
  return item;
}

// The TTRS of an annotation; null when it has none or they cannot be read.
QEX_var<QEXITTRSList> TTRSOf(QEXBaseUnknown& iAnnotation) {
  const QEX_var<QEXITPS> annotation(&iAnnotation);
  QEX_var<QEXITTRSList> list;
  if (!annotation || FAILED(annotation->GetTTRS(list.Out()))) return QEX_var<QEXITTRSList>();
  return list;
}

// The drafting standard of the annotation's set; empty when it cannot be read.
QEXUnicodeString StandardOfSet(QEXITPS& iAnnotation) {
  QEX_var<QEXITPSSet> set;
  wchar_t* name = nullptr;
  // The name is freed on the failure path as well, in case GetStandardName filled it before
  // failing.
  if (FAILED(iAnnotation.GetSet(set.Out())) || !set || FAILED(set->GetStandardName(&name))) {
    QEXFreeWideText(name);
    return QEXUnicodeString();
  }
  return QEXTakeWideText(name);
}
}  // namespace

HRESULT QEXETPSSemanticValidity::ComputeSemanticStatus(wchar_t** ioKeys, int* oStatus,
                                                       QEXBaseUnknown* iTTRS) {
  if (!oStatus) return E_FAIL;
  // The new result is not stored here; GetSemanticStatus does that after its own call.
  ForgetCachedStatus();
  *oStatus = Code(Status::None);
  QEXTPSRuleKeys keys;
  const HRESULT result = Compute(keys, *oStatus, iTTRS);
  // GetSemanticStatus passes null for the keys because it needs the status alone.
  if (!ioKeys) return result;
  // With no key gathered, the caller's text is left as it came in. The pointer must therefore be
  // initialised before the call, since its old text is freed when there is something to replace
  // it.
  if (!keys.IsEmpty()) {
    QEXFreeWideText(*ioKeys);
    *ioKeys = keys.Text().NewWideCopy();
  }
  // A failed computation hands out no text, not even one written just above, while oStatus keeps
  // what was found up to then.
  if (FAILED(result)) QEXFreeWideText(*ioKeys);
  return result;
}

HRESULT QEXETPSSemanticValidity::Compute(QEXTPSRuleKeys& ioKeys, int& ioStatus, QEXBaseUnknown* iTTRS) {
  if (!QEX_var<QEXITPS>(&Target())) return E_FAIL;
  const HRESULT proxy = CheckProxy(ioKeys, ioStatus);
  // The status, not the result, tells whether the proxy decided. A proxy that answers S_OK but
  // leaves None goes on to the checks below, and its result is kept for the early returns.
  if (ioStatus != Code(Status::None)) return S_OK;
  const QEX_var<QEXITTRSList> list = TTRSOf(Target());
  // An annotation whose TTRS cannot be read ends with the status None: as a failure when it is no
  // proxy, as a success when it is a proxy whose own status was None.
  if (!list) return proxy;
  // There is nothing to loop over here, so CheckTTRSState applies its missing-TTRS rule: Valid for
  // a default annotation, TTRSInvalid with a key for a semantic one that is not a default
  // annotation. The closing rules then run only in the Valid case.
  if (list->GetCount() == 0) {
    if (FAILED(CheckTTRSState(ioKeys, ioStatus, nullptr))) return E_FAIL;
    return CheckClosingRules(ioKeys, ioStatus);
  }
  if (IsRestrictedArea() || IsDefaultAnnotation()) return CheckEachTTRS(ioKeys, ioStatus, *list, iTTRS);
  // Only restricted areas and default annotations are checked one TTRS at a time.
  if (iTTRS) return proxy;
  return CheckInChain(ioKeys, ioStatus);
}

HRESULT QEXETPSSemanticValidity::CheckProxy(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  const QEX_var<QEXIKEBMCXProxy> proxy(&Target());
  if (!proxy || !proxy->IsProxy()) return E_FAIL;
  QEXUnicodeString mask;
  // Broken links are tested before the stored status, so they win even when the proxy still
  // carries a readable one.
  if (SUCCEEDED(proxy->GetIconMask(&mask, kLinkMaskMode)) &&
      std::ranges::find(kBrokenLinkMasks, mask.ConvertToChar()) != std::end(kBrokenLinkMasks)) {
    ioStatus = Code(Status::ProxyLinksBroken);
    return S_OK;
  }
  if (!proxy->IsAnnotationReference() || !Attributes().Declares(attr::Status)) return E_FAIL;
  // The stored value is a fallback: CheckGeneratedAnnotation overwrites it when the source
  // annotation can be reached and gives its own status.
  Attributes().Read(attr::Status, ioStatus);
  CheckGeneratedAnnotation(ioKeys, ioStatus);
  return S_OK;
}

HRESULT QEXETPSSemanticValidity::CheckEachTTRS(QEXTPSRuleKeys& ioKeys, int& ioStatus, QEXITTRSList& iList,
                                               QEXBaseUnknown* iTTRS) {
  // Kept apart from ioStatus so that each step can test the state of the current TTRS while
  // ioStatus gathers the result over the whole list.
  int local = Code(Status::None);
  HRESULT last = RunRuleCheckPreconditions(ioKeys, local);
  if (FAILED(last) || local != Code(Status::Valid)) return S_OK;
  const bool semantic = IsSemantic();
  const bool restricted = IsRestrictedArea();
  // The local status carries over from one TTRS to the next, and so do the keys.
  for (int position = 0; position < iList.GetCount(); ++position) {
    const QEX_var<QEXITTRS> ttrs = ItemOf(iList, position);
    // A given TTRS narrows the loop to the matching item; the others are passed over without
    // touching local or the keys.
    if (!ttrs || (iTTRS && !QEXComCmp(ttrs.Get(), iTTRS))) continue;
    last = CheckTTRSState(ioKeys, local, ttrs.Get());
    if (SUCCEEDED(last) && local == Code(Status::Valid)) last = CheckLeaders(ioKeys, local, ttrs.Get());
    // Restricted areas are left out here because their rule concerns the pair of TTRS and is
    // checked once, after the loop.
    if (SUCCEEDED(last) && local == Code(Status::Valid) && semantic && !restricted)
      last = RunRuleCheckOnTTRS(Target(), ioKeys, local, ttrs.Get());
    // The highest code seen is kept, so the numeric order of the QEXTPSSemanticStatus values
    // matters. It has to be gathered at each turn because CheckTTRSState sets local back to Valid
    // when a later TTRS is sound.
    ioStatus = std::max(ioStatus, local);
  }
  if (SUCCEEDED(last) && local == Code(Status::Valid) && semantic) {
    if (restricted) {
      last = CheckRestrictedArea(ioKeys, local);
      ioStatus = std::max(ioStatus, local);
    }
    if (SUCCEEDED(last) && local == Code(Status::Valid)) {
      // An annotation that does not answer this interface ends here, before the closing rules.
      // CheckStandardSwitch writes to ioStatus directly, which is what CheckClosingRules tests
      // next.
      if (!QEX_var<QEXIKEBStandardSwitched>(&Target())) return S_OK;
      CheckStandardSwitch(ioKeys, ioStatus);
    }
  }
  // A failed step is not reported as a failed computation: the status and keys gathered so far
  // stand, and ComputeSemanticStatus would free the keys on a failure.
  if (FAILED(last)) return S_OK;
  return CheckClosingRules(ioKeys, ioStatus);
}

HRESULT QEXETPSSemanticValidity::CheckInChain(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  // Both halves are needed. CheckDimensionPlane, for example, answers S_OK while setting
  // OutOfPlane, and a checker may fail without changing the status.
  const auto holds = [&](HRESULT iResult) { return SUCCEEDED(iResult) && ioStatus == Code(Status::Valid); };
  // The plane comes first, before any check has found the annotation valid.
  if (FAILED(CheckViewPlane(ioKeys, ioStatus))) return S_OK;
  if (!holds(RunRuleCheckPreconditions(ioKeys, ioStatus))) return S_OK;
  if (!holds(CheckTTRSState(ioKeys, ioStatus, nullptr))) return S_OK;
  if (IsSemantic()) {
    if (!holds(RunRuleCheckOnTTRS(Target(), ioKeys, ioStatus, nullptr))) return S_OK;
    if (!holds(CheckDimensionPlane(ioKeys, ioStatus))) return S_OK;
    if (!holds(RunRuleCheckOnTTRS(Target(), ioKeys, ioStatus, nullptr))) return S_OK;
    // Returns nothing, so the status is tested on its own instead of through holds.
    CheckStandardSwitch(ioKeys, ioStatus);
    if (ioStatus != Code(Status::Valid)) return S_OK;
  } else if (!holds(CheckDimensionPlane(ioKeys, ioStatus))) {
    return S_OK;
  }
  // What the leaders find decides the status, not whether the closing rules are checked.
  CheckLeaders(ioKeys, ioStatus, nullptr);
  // Only the result of CheckLeaders is ignored. If it set LeaderNotConnected, CheckClosingRules
  // returns at once and the rules are not run.
  return CheckClosingRules(ioKeys, ioStatus);
}

HRESULT QEXETPSSemanticValidity::CheckClosingRules(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  if (ioStatus != Code(Status::Valid)) return S_OK;
  // The postconditions may lower the status, so it is tested again before the complements run. The
  // complements can still change the status and the keys, but the result handed back is that of
  // the postconditions.
  const HRESULT result = RunRuleCheckPostconditions(ioKeys, ioStatus);
  if (ioStatus == Code(Status::Valid)) RunRuleCheckComplements(ioKeys, ioStatus);
  return result;
}

HRESULT QEXETPSSemanticValidity::CheckViewPlane(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  const QEXIKEBDrawable_var drawable(&Target());
  QEX_var<QEXITPSView> view;
  QEX_var<QEXIDftView> viewsDrafting;
  QEX_var<QEXIDftView> ownDrafting;
  // When a link between annotation, view and drafting view is missing there is nothing to compare,
  // and the annotation passes rather than being called out of plane.
  if (!drawable || FAILED(drawable->GetView(view.Out())) || !view ||
      FAILED(view->GetDftView(viewsDrafting.Out())) || !viewsDrafting ||
      FAILED(drawable->GetDftView(ownDrafting.Out())) || !ownDrafting)
    return S_OK;
  if (QEXComCmp(viewsDrafting.Get(), ownDrafting.Get())) return S_OK;
  // The failure code is what stops CheckInChain, since a sound annotation still has the status
  // None at this point and cannot be told apart by testing for Valid.
  ioStatus = Code(Status::OutOfPlane);
  ioKeys.Replace(key::AnnotationPlane);
  return E_FAIL;
}

HRESULT QEXETPSSemanticValidity::CheckDimensionPlane(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  if (ioStatus != Code(Status::Valid)) return E_FAIL;
  // Annotations without a drafting dimension have no measure to look at and pass unchanged.
  if (!QEX_var<QEXIDrwDimDimension>(&Target())) return S_OK;
  const QEX_var<QEXITPS> annotation(&Target());
  QEXTPSComponent7_var check;
  if (!annotation || FAILED(QEXInstantiate(QEXTPSComponentNumber::DimensionPlane, check.Out())) || !check)
    return E_FAIL;
  check->SetAnnotation(annotation.Get());
  QEXMathPoint middle;
  // Starts as the X axis, so the direction is defined even if GetMeasureDirection, whose result is
  // ignored, writes nothing.
  QEXMathDirection direction(1, 0, 0);
  check->GetMeasureMiddle(middle);
  check->GetMeasureDirection(1, direction);
  const QEXIKEBDrawable_var drawable(&Target());
  QEX_var<QEXITPSView> view;
  QEX_var<QEXIDftView> drafting;
  if (!drawable || FAILED(drawable->GetView(view.Out())) || !view ||
      FAILED(view->GetDftView(drafting.Out())) || !drafting)
    return E_FAIL;
  // GetMathPlane hands over a plane that the caller must delete, hence the unique_ptr. Starting
  // from null lets a call that gives nothing show up in the test below, and such a view passes.
  QEXMathPlane* given = nullptr;
  view->GetMathPlane(&given);
  const std::unique_ptr<QEXMathPlane> plane(given);
  if (!plane) return S_OK;
  int kind = 1;
  // Reset on failure, in case the call changed kind before failing.
  if (FAILED(drafting->GetScale(kind))) kind = 1;
  check->SetPlane(*plane, kind);
  check->Compute();
  // Starts false, so a component that gives no answer leaves the dimension counted as out of
  // plane.
  bool seen = false;
  check->IsSeenInPlane(&seen);
  if (!seen) {
    ioStatus = Code(Status::OutOfPlane);
    ioKeys.Replace(key::AnnotationPlane);
  }
  return S_OK;
}

HRESULT QEXETPSSemanticValidity::CheckLeaders(QEXTPSRuleKeys& ioKeys, int& ioStatus, QEXITTRS* iTTRS) {
  if (ioStatus != Code(Status::Valid)) return E_FAIL;
  QEXTPSComponent28_var leaderServices;
  // If the leaders cannot be listed there is nothing to judge, and the status stays Valid. The
  // early returns below follow the same rule for no leaders, no plane and no reference TTRS.
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Leaders, leaderServices.Out())) || !leaderServices)
    return S_OK;
  QEXListValQEXBaseUnknown_var leaders;
  leaderServices->GetLeaders(&Target(), leaders);
  if (leaders.Size() == 0) return S_OK;
  const QEXIKEBDrawable_var drawable(&Target());
  QEXMathPlane* given = nullptr;
  if (!drawable || FAILED(drawable->GetPlane(&given))) return S_OK;
  const std::unique_ptr<QEXMathPlane> plane(given);
  if (!plane) return S_OK;
  QEX_var<QEXITTRS> reference(iTTRS);
  if (!iTTRS) {
    const QEX_var<QEXITTRSList> list = TTRSOf(Target());
    if (list && list->GetCount() > 0) reference = ItemOf(*list, 0);
  }
  // While the leaders of the annotation's geometry are being processed, they are between two places.
  bool skipped = false;
  if (QEXTPSComponent25_var placement;
      SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::Placement, placement.Out())) && placement)
    placement->IsLeaderCheckSkipped(QEX_var<QEXITPS>(&Target()).Get(), &skipped);
  if (!reference || skipped) return S_OK;

  int counted = 0;
  int connected = 0;
  bool allConnected = false;
  const QEX_var<QEXITPS> annotation(&Target());
  for (const QEXBaseUnknown_var& leader : leaders) {
    if (!leader) continue;
    const QEX_var<QEXITTRS> attachment = AttachmentOf(*leader);
    // Leaders attached to another TTRS are not counted at all, so they can neither pass nor fail
    // this check.
    if (!attachment || !QEXComCmp(attachment.Get(), reference.Get())) continue;
    ++counted;
    QEXTPSComponent31_var connection;
    if (SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::LeaderConnection, connection.Out())) && connection &&
        annotation) {
      connection->SetAnnotation(annotation.Get());
      connection->AreLeadersConnected(&allConnected);
    }
    // The component answers for all leaders of the annotation at once. On a yes, connected is set
    // equal to counted, which makes the final comparison pass without measuring the remaining
    // leaders.
    if (allConnected) {
      connected = counted;
      break;
    }
    // Without the all-connected answer the leader is measured by itself, first on the reference
    // and then on the TTRS which the reference was made to represent. With no connection component
    // both tries miss and the leader counts as unconnected.
    if (IsLeaderOnTTRS(*leader, *plane, connection.Get(), *reference)) {
      ++connected;
    } else if (const QEX_var<QEXITTRS> related = connection ? RelatedTTRSOf(*reference) : nullptr;
               related && IsLeaderOnTTRS(*leader, *plane, connection.Get(), *related)) {
      ++connected;
    }
  }
  // With three leaders, two attached to the reference and one of these ending on it, counted is 2
  // and connected is 1, so the status changes. If none is attached, 0 equals 0 and the check
  // passes.
  if (counted != connected) {
    ioStatus = Code(Status::LeaderNotConnected);
    ioKeys.Replace(key::LeaderNotConnected);
  }
  return S_OK;
}

bool QEXETPSSemanticValidity::IsLeaderOnTTRS(QEXBaseUnknown& iLeader, const QEXMathPlane& iPlane,
                                             QEXTPSComponent31* iConnection, QEXITTRS& iTTRS) {
  if (!iConnection) return false;
  // The end of a 2D leader is given in plane coordinates, so EvalPoint turns it into a space point
  // before the distance is computed. The component must already hold the annotation, which
  // CheckLeaders sets beforehand.
  if (const QEX_var<QEXIDrwLeader> leader(&iLeader); leader) {
    QEXMathPoint2D end;
    if (FAILED(leader->GetPoint(1, end))) return false;
    iConnection->SetPoint(iPlane.EvalPoint(end.X, end.Y));
    iConnection->Compute();
    double distance = 0.0;
    return SUCCEEDED(iConnection->GetDistance(&distance)) && distance <= LeaderEndTolerance();
  }
  const QEX_var<QEXIAnn3DLeader> spatial(&iLeader);
  QEXMathPoint end;
  QEXTPSComponent27_var markups;
  if (!spatial || FAILED(spatial->GetPoint(1, end)) ||
      FAILED(QEXInstantiate(QEXTPSComponentNumber::Markups, markups.Out())) || !markups)
    return false;
  QEXMathPoint projection;
  // The end of a 3D leader is already a space point, so iPlane is not used. Any result but S_OK
  // counts as no projection, and the distance is held to the default length tolerance, not to
  // LeaderEndTolerance.
  if (markups->ProjectOnTTRS(end, QEXMathPlane(), &iTTRS, 1, 0.0, 1, nullptr, projection) != S_OK)
    return false;
  return end.DistanceTo(projection) <= QEXGetDefaultTolerance().Length;
}

HRESULT QEXETPSSemanticValidity::CheckTTRSState(QEXTPSRuleKeys& ioKeys, int& ioStatus, QEXITTRS* iTTRS) {
  if (!QEX_var<QEXITPS>(&Target())) return E_FAIL;
  const QEX_var<QEXITTRSList> list = TTRSOf(Target());
  QEX_var<QEXITTRS> diagnosed;
  if (list) {
    const int count = list->GetCount();
    // A restricted area and a datum target stand on two TTRS, or on none that can be judged.
    constexpr int kPairedCount = 2;
    const bool paired = IsDatumTarget() || IsRestrictedArea();
    // A datum target with one TTRS, or with three, leaves diagnosed null even when iTTRS was
    // given, and so falls under the missing-TTRS rule below.
    if (!paired || count == kPairedCount) diagnosed = iTTRS ? QEX_var<QEXITTRS>(iTTRS) : ItemOf(*list, 0);
  }
  unsigned bits = 0;
  if (!diagnosed || FAILED(diagnosed->GetStatus(bits))) {
    // A status word that cannot be read is treated like a missing TTRS. A default annotation
    // passes in any case, a non-semantic one only if it is not a restricted area.
    if (IsDefaultAnnotation() || (!IsRestrictedArea() && !IsSemantic())) {
      ioStatus = Code(Status::Valid);
    } else {
      ioStatus = Code(Status::TTRSInvalid);
      ioKeys.Append(key::TTRSNotPresent);
    }
    return S_OK;
  }
  ioStatus = StatusOfDiagnosis(bits, ioStatus);
  // A word that decides Valid adds no keys, even when bits of the third group, such as 0x10, are
  // set.
  if (ioStatus != Code(Status::Valid)) AppendTTRSDiagnosisKeys(bits, ioKeys);
  return S_OK;
}

HRESULT QEXETPSSemanticValidity::CheckRestrictedArea(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  // None is also the answer for every early way out of the lambda. A list with three TTRS, or a
  // component that cannot be made, therefore adds the ComponentDestroyed key below.
  int relation = static_cast<int>(QEXTPSAreaRelation::None);
  const HRESULT result = [&] {
    const QEX_var<QEXITTRSList> list = TTRSOf(Target());
    if (!list) return E_FAIL;
    constexpr int kAreaAndSupport = 2;
    if (list->GetCount() != kAreaAndSupport) {
      ioStatus = Code(Status::TTRSInvalid);
      return S_OK;
    }
    // The order in the list is fixed: the support comes first and the area second. Swapping them
    // would hand the component the wrong roles.
    const QEX_var<QEXITTRS> support = ItemOf(*list, 0);
    const QEX_var<QEXITTRS> area = ItemOf(*list, 1);
    QEXTPSComponent37_var component;
    if (!support || !area || FAILED(QEXInstantiate(QEXTPSComponentNumber::RestrictedArea, component.Out())) ||
        !component)
      return E_FAIL;
    if (FAILED(component->SetArea(area.Get())) || FAILED(component->SetSupport(support.Get())) ||
        FAILED(component->Compute()) || FAILED(component->GetRelation(&relation)))
      return E_FAIL;
    ioStatus = StatusOfRelation(relation, ioStatus);
    return S_OK;
  }();
  AppendRestrictedAreaKey(relation, ioKeys);
  return result;
}

void QEXETPSSemanticValidity::CheckGeneratedAnnotation(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  const QEX_var<QEXITPS> annotation(&Target());
  const QEX_var<QEXIKEBMCXProxy> proxy(&Target());
  if (!annotation || !proxy || !proxy->IsAnnotationReference()) return;
  QEXBaseUnknown_var related;
  QEXBaseUnknown_var context;
  if (FAILED(proxy->GetRelatedMCX(related.Out(), context.Out(), false))) return;
  const QEX_var<QEXITPS> source(related);
  if (!source) return;
  // The source's own status replaces the one read from the proxy's attribute; without this
  // interface the value handed in stays.
  if (const QEX_var<QEXITPSSemanticValidity> validity(source); validity)
    validity->GetSemanticStatus(&ioStatus);
  // Two standards that both cannot be read are empty and compare equal, so no rule is broken. If
  // just one is unreadable they differ, and GeneratedStandard overrides the source's status.
  if (StandardOfSet(*source) == StandardOfSet(*annotation)) return;
  ioKeys.Append(key::GeneratedStandard);
  ioStatus = Code(Status::GeneratedStandard);
}

void QEXETPSSemanticValidity::CheckStandardSwitch(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  const QEX_var<QEXIKEBStandardSwitched> switched(&Target());
  if (!switched) return;
  // Starts as Valid, which matches neither branch, so an annotation without a pending switch keeps
  // its status and keys.
  int switchStatus = Code(Status::Valid);
  switched->GetSwitchStatus(switchStatus);
  if (switchStatus == Code(Status::SwitchedAsmeToIso)) {
    ioKeys.Append(key::SwitchedAsmeToIso);
    ioStatus = switchStatus;
  } else if (switchStatus == Code(Status::SwitchedIsoToAsme)) {
    ioKeys.Append(key::SwitchedIsoToAsme);
    ioStatus = switchStatus;
  }
}

HRESULT QEXETPSSemanticValidity::RunRuleCheckPreconditions(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  const QEX_var<QEXITPSSemanticRuleCheck> checker(&Target());
  if (!checker) return E_FAIL;
  std::unique_ptr<QEXListValQEXString> rules;
  const HRESULT result = checker->CheckPreconditions(rules, ioStatus);
  // The keys are taken over before the result is returned, so rules reported by a failing call are
  // kept too.
  ioKeys.AppendJoined(rules);
  return result;
}

HRESULT QEXETPSSemanticValidity::RunRuleCheckOnTTRS(QEXBaseUnknown& iObject, QEXTPSRuleKeys& ioKeys,
                                                    int& ioStatus, QEXITTRS* iTTRS) {
  const QEX_var<QEXITPSSemanticRuleCheck> checker(&iObject);
  if (!checker) return E_FAIL;
  // The TTRS has to be set before Run, and the status and failed rules are read only afterwards.
  if (iTTRS) checker->SetTTRS(iTTRS);
  checker->Run();
  checker->GetStatus(ioStatus);
  std::unique_ptr<QEXListValQEXString> rules;
  checker->GetFailedRules(rules);
  ioKeys.AppendJoined(rules);
  return S_OK;
}

HRESULT QEXETPSSemanticValidity::RunRuleCheckPostconditions(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  const QEX_var<QEXITPSSemanticRuleCheck> checker(&Target());
  if (!checker) return E_FAIL;
  // The checker works on the gathered text itself here, instead of returning a list to be joined
  // as the preconditions do.
  return checker->CheckPostconditions(ioKeys.Text(), ioStatus);
}

HRESULT QEXETPSSemanticValidity::RunRuleCheckComplements(QEXTPSRuleKeys& ioKeys, int& ioStatus) {
  if (const QEX_var<QEXITPSSemanticRuleCheck> checker(&Target()); checker)
    checker->CheckComplements(ioKeys.Text(), ioStatus);
  return S_OK;
}

bool QEXETPSSemanticValidity::IsSemantic() const {
  // An annotation is semantic unless it answers the non-semantic interface.
  return !QEX_var<QEXITPSNonSemantic>(&Target());
}

bool QEXETPSSemanticValidity::IsRestrictedArea() const {
  return static_cast<bool>(QEX_var<QEXITPSRestrictedArea>(&Target()));
}

bool QEXETPSSemanticValidity::IsDefaultAnnotation() const {
  return static_cast<bool>(QEX_var<QEXITPSDefaultAnnotation>(&Target()));
}

bool QEXETPSSemanticValidity::IsDatumTarget() {
  const QEXIID* type = nullptr;
  // Decided by the annotation's own type identifier, not by asking for the interface. GetTypeIID
  // succeeds only with a non-null identifier, so type can be dereferenced after the test.
  return SUCCEEDED(GetTypeIID(&type)) && *type == IID_QEXITPSDatumTarget;
}
