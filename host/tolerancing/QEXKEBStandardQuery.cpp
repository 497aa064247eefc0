#include <array>
#include <string_view>

#include "QEXComponentRegistration.h"
#include "drafting/standards/QEXDraftingStandards.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecAttrKey.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXKEBBaseComponent0.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXTPSStandardConditions.h"
#include "ttrs/QEXITTRSGeometry.h"

namespace {
constexpr std::string_view kSetLateType = "QEXTPSSet";
constexpr const char* kStandardVersion = "StandardVersion";
// From this standard version on, a set offers the modifiers of the current standards.
constexpr int kNewerModifiersVersion = 4;
// The standard version of a set compliant with ISO 1101 and ISO 14405.
constexpr int kISO1101_14405Version = 5;

// The family each drafting standard belongs to: the ISO family, or else the ASME family.
struct StandardFamily {
  std::string_view Name;
  bool ISO;
};
constexpr std::array kStandardFamilies = {
    StandardFamily{"ANSI", false},
    StandardFamily{"ASME", false},
    StandardFamily{"ISO", true},
    StandardFamily{"JIS", true},
};

bool IsOfISOFamily(std::string_view iStandardName) {
  for (const StandardFamily& family : kStandardFamilies)
    if (family.Name == iStandardName) return family.ISO;
  return false;
}

// The set that an object is, lies below or is listed by; null for none.
QEXISpecObject_var SetOf(QEXBaseUnknown* iObject) {
  QEXISpecObject_var feature(iObject);
  while (!feature.IsNull()) {
    if (feature->IsAKindOf(kSetLateType)) return feature;
    feature = QEXISpecObject_var::Adopt(feature->GetFather());
  }
  const QEX_var<QEXITPS> annotation(iObject);
  QEX_var<QEXITPSSet> set;
  if (annotation.IsNull() || FAILED(annotation->GetSet(set.Out()))) return QEXISpecObject_var();
  return QEXISpecObject_var(set.Get());
}

// The set's "StandardVersion"; 0 when it holds none.
int StandardVersionOf(const QEXISpecObject_var& iSet) {
  const QEX_var<QEXISpecAttrAccess> access(iSet.Get());
  if (access.IsNull()) return 0;
  const QEXISpecAttrKey* key = access->GetAttrKey(kStandardVersion);
  if (!key || !access->HasValue(key)) return 0;
  return access->GetInteger(key);
}

struct StandardInfo {
  bool NewerModifiers = false;
  bool ISO = false;
  // The document's current drafting standard is of the ASME family.
  bool ASME = false;
  int Level = 0;
};

// The standard of the object's set: its version, and the family of its document's current drafting
// standard (not ISO while the document has none). E_FAIL for an object of no set.
HRESULT ReadStandardInfo(QEXBaseUnknown* iObject, StandardInfo& oInfo) {
  oInfo = StandardInfo();
  const QEXISpecObject_var set = SetOf(iObject);
  if (set.IsNull()) return E_FAIL;
  oInfo.Level = StandardVersionOf(set);
  oInfo.NewerModifiers = oInfo.Level >= kNewerModifiersVersion;
  QEXFeatureContainer* drafting = QEXDraftingContainerOf(set.Get());
  const QEXCompiledStandard* standard = drafting ? QEXCurrentStandard(*drafting) : nullptr;
  oInfo.ISO = standard && IsOfISOFamily(standard->Name);
  oInfo.ASME = standard && !oInfo.ISO;
  return S_OK;
}

HRESULT AnswerStandardInfo(QEXBaseUnknown* iObject, bool* oNewerModifiers, bool* oISO, int* oLevel) {
  if (!oNewerModifiers || !oISO || !oLevel) return E_INVALIDARG;
  StandardInfo info;
  const HRESULT read = iObject ? ReadStandardInfo(iObject, info) : E_INVALIDARG;
  *oNewerModifiers = info.NewerModifiers;
  *oISO = info.ISO;
  *oLevel = info.Level;
  return read;
}

// An object that stands as a whole for a TTRS geometry (QEXITTRSGeometry).
bool IsTTRSGeometry(QEXBaseUnknown* iObject) {
  return iObject && !QEX_var<QEXITTRSGeometry>(iObject).IsNull();
}

// Such an object whose body can be computed now: a TTRS can stand on it.
bool HasTTRSGeometryBody(QEXBaseUnknown* iObject) {
  const QEX_var<QEXITTRSGeometry> geometry(iObject);
  if (geometry.IsNull()) return false;
  QEXBody_var body;
  return geometry->GetBody(body.Out()) == S_OK && !body.IsNull();
}

class QEXKEBStandardQuery final : public QEXObjectWith<QEXKEBComponent0> {
 public:
  QEXKEBStandardQuery() : QEXObjectWith(QEXLateType::Declare("QEXKEBStandardQuery")) {}

  HRESULT GetStandardInfo(QEXBaseUnknown* iObject, bool* oNewerModifiers, bool* oISO, int* oLevel) override {
    return AnswerStandardInfo(iObject, oNewerModifiers, oISO, oLevel);
  }

  // A TTRS geometry stands whole: its elements are split only on request.
  HRESULT GetSplitAdvice(QEXBaseUnknown* iLeaf, bool* ioSplitOnRequest) override {
    if (!iLeaf || !ioSplitOnRequest) return E_INVALIDARG;
    if (IsTTRSGeometry(iLeaf)) *ioSplitOnRequest = true;
    return S_OK;
  }

  // A TTRS geometry is taken as such when its body can be computed.
  HRESULT GetTTRSGeometryAdvice(QEXBaseUnknown* iLeaf, bool* ioAccepted) override {
    if (!iLeaf || !ioAccepted) return E_INVALIDARG;
    if (HasTTRSGeometryBody(iLeaf)) *ioAccepted = true;
    return S_OK;
  }

 private:
  ~QEXKEBStandardQuery() override = default;
};

class QEXKEBBaseStandardQuery final : public QEXObjectWith<QEXKEBBaseComponent0> {
 public:
  QEXKEBBaseStandardQuery() : QEXObjectWith(QEXLateType::Declare("QEXKEBBaseStandardQuery")) {}

  HRESULT GetStandardInfo(QEXBaseUnknown* iObject, bool* oNewerModifiers, bool* oISO, int* oLevel) override {
    return AnswerStandardInfo(iObject, oNewerModifiers, oISO, oLevel);
  }

  HRESULT GetStringTriples(QEXBaseUnknown* iSet, QEXListValQEXUnicodeString* ioList) override {
    if (!iSet || !ioList) return E_INVALIDARG;
    const QEXISpecObject_var set = SetOf(iSet);
    if (set.IsNull()) return E_FAIL;
    QEXFeatureContainer* drafting = QEXDraftingContainerOf(set.Get());
    const QEXCompiledStandard* standard = drafting ? QEXCurrentStandard(*drafting) : nullptr;
    if (!standard) return S_OK;
    for (const QEXCompiledSymbol& symbol : standard->Symbols) {
      ioList->Append(QEXUnicodeString(standard->Name));
      ioList->Append(QEXUnicodeString(symbol.Tag));
      ioList->Append(QEXUnicodeString(symbol.Text));
    }
    return S_OK;
  }

  // A TTRS geometry whose body can be computed gives its cells through that body.
  HRESULT GetTTRSGeometryTest(QEXBaseUnknown* iObject, int* ioAnswer) override {
    if (!iObject || !ioAnswer) return E_INVALIDARG;
    if (HasTTRSGeometryBody(iObject)) *ioAnswer = 1;
    return S_OK;
  }

 private:
  ~QEXKEBBaseStandardQuery() override = default;
};

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::StandardQuery, QEXKEBStandardQuery);
QEX_NUMBERED_COMPONENT(QEXKEBBaseComponentNumber::StandardQuery, QEXKEBBaseStandardQuery);
}  // namespace

int QEXTPSConditionIsISO1101_14405StandardCompliant(QEXBaseUnknown* iObject, const QEXIID&) {
  StandardInfo info;
  if (!iObject || FAILED(ReadStandardInfo(iObject, info))) return 0;
  return info.Level == kISO1101_14405Version ? 1 : 0;
}

int QEXTPSConditionIsASMEStandardApplied(QEXBaseUnknown* iObject, const QEXIID&) {
  StandardInfo info;
  if (!iObject || FAILED(ReadStandardInfo(iObject, info))) return 0;
  return info.ASME ? 1 : 0;
}

int QEXTPSConditionIsInternationalStandardApplied(QEXBaseUnknown* iObject, const QEXIID& iAsked) {
  if (!iObject) return 0;
  return QEXTPSConditionIsASMEStandardApplied(iObject, iAsked) ? 0 : 1;
}
