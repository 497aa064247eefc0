#include "validity/QEXETPSSemanticValidityAdapt.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "features/QEXISpecObject.h"
#include "geometry/QEXXHContext.h"
#include "runtime/QEXDictionary.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXIKEBMajorVersion.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"

namespace {
// The work modes whose TTRS are not to be judged: the status read answers that they are not ready.
constexpr int kVisualisationMode = 4;
constexpr int kUnjudgedMode = 8;

// The first TTRS data of tolerances whose stored status the present rules may trust.
constexpr int kTrustedDataLevel = 51804;
constexpr int kTrustedKindLevel = 4;

// The semantic attribute interfaces an object may answer, in the order they are listed. Each is known
// by its name once a loaded library declares it; one is known by its identifier alone.
constexpr QEXIID kUnnamedSemanticInterface = QEXParseIID("5A3F8C8B-FF1D-11D3-948F-0004AC96129F");
struct SemanticInterface {
  std::string_view Name;
  const QEXIID* Identifier;
};
constexpr SemanticInterface kSemanticInterfaces[] = {
    {"QEXITPSToleranceZone", nullptr},
    {"QEXITPSDimensionLimits", nullptr},
    {"QEXITPSAssociatedRefFrame", nullptr},
    {"QEXITPSAssociatedBasicDim", nullptr},
    {"QEXITPSReferenceFrame", nullptr},
    {"QEXITPSMaterialCondition", nullptr},
    {"QEXITPSFreeState", nullptr},
    {"QEXITPSEnvelopCondition", nullptr},
    {"QEXITPSCompositeTolerance", nullptr},
    {"QEXITPSShiftedProfileTolerance", nullptr},
    {"QEXITPSProjectedToleranceZone", nullptr},
    {"QEXITPSTolerancePerUnitBasisRestrictiveValue", nullptr},
    {"QEXITPSToleranceUnitBasisValue", nullptr},
    {"QEXITPSTangentPlane", nullptr},
    {"", &kUnnamedSemanticInterface},
    {"QEXITPSOrientedDimension", nullptr},
};
// The type and family identifiers come first.
constexpr std::size_t kListedInterfaces = 2 + std::size(kSemanticInterfaces);

const QEXIID* IdentifierOf(const SemanticInterface& iInterface) {
  return iInterface.Identifier ? iInterface.Identifier : QEXDictionary::FindInterface(iInterface.Name);
}

// Whether the feature's kind serves the interface and the feature answers it now. One it answers only
// through an object it delegates to says nothing of what the feature itself is.
bool ServesAsItsKind(QEXObject& iFeature, const QEXIID& iInterface) {
  if (iFeature.LateType().EntriesFor(iInterface).empty()) return false;
  QEX_var<IUnknown> answer;
  return SUCCEEDED(iFeature.Query(iInterface, answer.OutVoid())) && answer;
}

// Whether the object marks itself, or through what it relates to, as a major version.
bool IsMajorVersion(QEXBaseUnknown& iObject) {
  const QEX_var<QEXIKEBMajorVersion> version(&iObject);
  if (!version) return false;
  bool major = false;
  version->IsMajorVersion(&major, nullptr);  // the flag answers, not the result
  return major;
}
}  // namespace

HRESULT QEXETPSSemanticValidityAdapt::GetTypeIID(const QEXIID** oIID) {
  const QEX_var<QEXITPSPrivateAccess> access(&Target());
  if (!oIID || !access) return E_FAIL;
  *oIID = nullptr;
  access->GetTypeIID(oIID);
  return *oIID ? S_OK : E_FAIL;
}

HRESULT QEXETPSSemanticValidityAdapt::GetBaseTypeIID(const QEXIID** oIID) {
  const QEX_var<QEXITPSPrivateAccess> access(&Target());
  if (!oIID || !access) return E_FAIL;
  *oIID = nullptr;
  access->GetBaseTypeIID(oIID);
  return *oIID ? S_OK : E_FAIL;
}

HRESULT QEXETPSSemanticValidityAdapt::ListSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) {
  return GetSemanticInterfaces(oCount, oInterfaces);
}

HRESULT QEXETPSSemanticValidityAdapt::GetSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) {
  if (!oCount || !oInterfaces) return E_FAIL;
  auto* interfaces = static_cast<const QEXIID**>(std::calloc(kListedInterfaces, sizeof(const QEXIID*)));
  if (!interfaces) return E_OUTOFMEMORY;
  int count = 0;
  GetTypeIID(&interfaces[count++]);
  GetBaseTypeIID(&interfaces[count++]);
  for (const SemanticInterface& candidate : kSemanticInterfaces) {
    const QEXIID* identifier = IdentifierOf(candidate);
    if (identifier && ServesAsItsKind(Target(), *identifier)) interfaces[count++] = identifier;
  }
  *oCount = count;
  *oInterfaces = interfaces;
  return S_OK;
}

HRESULT QEXETPSSemanticValidityAdapt::ComputeSemanticStatus(wchar_t** /*ioKeys*/, int* /*oStatus*/,
                                                            QEXBaseUnknown* /*iTTRS*/) {
  return E_FAIL;
}

HRESULT QEXETPSSemanticValidityAdapt::GetSemanticStatus(int* oStatus) {
  if (!oStatus) return E_FAIL;
  *oStatus = static_cast<int>(QEXTPSSemanticStatus::None);
  HRESULT result = E_FAIL;
  int mode = static_cast<int>(QEXTTRSWorkMode::Design);
  if (const QEX_var<QEXITTRSWorkModeStatus> workMode(&Target()); workMode) workMode->GetWorkMode(&mode);
  if (mode == kVisualisationMode || mode == kUnjudgedMode) {
    *oStatus = static_cast<int>(QEXTPSSemanticStatus::TTRSNotReady);
    result = S_OK;
  } else if (IsStatusCacheValid()) {
    *oStatus = _cachedStatus;
    result = S_OK;
  } else {
    int stored = 0;
    if (IsStoredStatusTrusted() && CurrentStamp() != 0 && _cachedStamp != 0 &&
        SUCCEEDED(ReadStoredStatus(stored))) {
      *oStatus = stored;
      result = S_OK;
    } else {
      result = ComputeSemanticStatus(nullptr, oStatus, nullptr);
    }
    StoreStatusCache(*oStatus);
  }
  if (*oStatus == static_cast<int>(QEXTPSSemanticStatus::Valid) && IsMajorVersion(Target()))
    *oStatus = static_cast<int>(QEXTPSSemanticStatus::None);
  return result;
}

HRESULT QEXETPSSemanticValidityAdapt::ResetStatusCache() {
  ForgetCachedStatus();
  return S_OK;
}

bool QEXETPSSemanticValidityAdapt::IsStatusCacheValid() {
  if (_cachedStamp == kNothingCached) return false;
  const std::int64_t current = CurrentStamp();
  if (_cachedStamp != 0) return _cachedStamp == current;
  return current == 0 && _cachedStatus != 0;
}

HRESULT QEXETPSSemanticValidityAdapt::ReadStoredStatus(int& oStatus) const {
  oStatus = 0;
  if (const QEXAttributes attributes = Attributes(); attributes.Holds(attr::Status))
    attributes.Read(attr::Status, oStatus);
  return oStatus != 0 ? S_OK : E_FAIL;
}

void QEXETPSSemanticValidityAdapt::ClearStoredStatus() {
  QEXAttributes attributes = Attributes();
  if (attributes.Holds(attr::Status)) attributes.Write(attr::Status, 0);
}

void QEXETPSSemanticValidityAdapt::StoreStatusCache(int iStatus) {
  if (!IsBound() || !QEX_var<QEXISpecObject>(&Target())) return;
  const std::int64_t stamp = CurrentStamp();
  if (stamp == 0 && iStatus != static_cast<int>(QEXTPSSemanticStatus::Valid)) ClearStoredStatus();
  _cachedStamp = stamp;
  _cachedStatus = iStatus;
}

std::int64_t QEXETPSSemanticValidityAdapt::CurrentStamp() const {
  const QEX_var<QEXISpecObject> feature(&Target());
  return feature ? feature->GetChangeStamp() : kNothingCached;
}

bool QEXETPSSemanticValidityAdapt::IsStoredStatusTrusted() const {
  if (QEX_var<QEXITPSToleranceZone>(&Target())) {
    QEXITTRSVersionningServices_var services;
    int level = 0;
    int kindLevel = 0;
    if (FAILED(CreateQEXITTRSVersionningServices(services.Out())) || !services ||
        FAILED(services->GetDataLevel(&Target(), &level, &kindLevel)))
      return false;
    if (level < kTrustedDataLevel && kindLevel < kTrustedKindLevel) return false;
  }
  const QEX_var<QEXISpecObject> feature(&Target());
  if (!feature) return false;
  // A feature that cannot tell whether it is up to date is taken as out of date.
  bool upToDate = false;
  QEXXHContext frame("semantic status read");
  frame.Run([&] { upToDate = feature->IsUpToDate(); });
  return upToDate;
}
