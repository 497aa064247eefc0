#include "kinds/QEXTPSToleranceWithDRFImpl.h"

#include "features/QEXISpecAttrAccess.h"
#include "kinds/QEXTPSToleranceTypes.h"

namespace {
// The characteristic of each type code of a tolerance with a reference frame.
constexpr QEXToleranceTypeRow kTypes[] = {
    {0, 2, &IID_QEXITPSAngularity, &IID_QEXITPSOrientation},
    {3, 5, &IID_QEXITPSPerpendicularity, &IID_QEXITPSOrientation},
    {6, 8, &IID_QEXITPSParallelism, &IID_QEXITPSOrientation},
    {9, 13, &IID_QEXITPSTruePosition, &IID_QEXITPSPosition},
    {14, 15, &IID_QEXITPSConcentricity, &IID_QEXITPSPosition},
    {16, 18, &IID_QEXITPSSymmetry, &IID_QEXITPSPosition},
    {19, 20, &IID_QEXITPSPositionOfAnyLine, &IID_QEXITPSPosition},
    {21, 22, &IID_QEXITPSPositionOfASurface, &IID_QEXITPSPosition},
    {23, 24, &IID_QEXITPSCircularRunOut, &IID_QEXITPSRunOut},
    {25, 26, &IID_QEXITPSTotalRunOut, &IID_QEXITPSRunOut},
    {27, 27, &IID_QEXITPSPerpendicularity, &IID_QEXITPSOrientation},
    {28, 28, &IID_QEXITPSParallelism, &IID_QEXITPSOrientation},
    {29, 30, &IID_QEXITPSTruePosition, &IID_QEXITPSPosition},
    {31, 31, &IID_QEXITPSAngularity, &IID_QEXITPSOrientation},
};
// The codes 2, 5, 8, 11 and 18 apply to one feature whatever the geometry.
constexpr unsigned kSingleFeatureTypes = 0x40924;
constexpr int kLastMaskedType = 18;

bool IsSingleFeatureType(int iType) {
  return iType >= 0 && iType <= kLastMaskedType && (kSingleFeatureTypes >> iType & 1u) != 0;
}

constexpr const char* kToleranceType = "ToleranceType";

// The type code the tolerance stores; none without its attribute, or once it is removed.
std::optional<int> StoredType(QEXBaseUnknown& iTolerance) {
  QEX_var<QEXISpecAttrAccess> access(&iTolerance);
  if (!access) return std::nullopt;
  const QEXISpecAttrKey* key = access->GetAttrKey(kToleranceType);
  if (!key || !access->IsValuated(key)) return std::nullopt;
  return access->GetInteger(key);
}
}  // namespace

std::optional<int> QEXTPSToleranceWithDRFImpl::ReadType() const {
  return StoredType(Target());
}

HRESULT QEXTPSToleranceWithDRFImpl::GetToleranceType(int* oType) {
  if (!oType) return E_INVALIDARG;
  if (!IsBound()) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access;
  const HRESULT query = Target().Query(IID_QEXISpecAttrAccess, access.OutVoid());
  if (FAILED(query)) return query;
  const QEXISpecAttrKey* key = access->GetAttrKey(kToleranceType);
  if (!key) return E_FAIL;  // no type to give: the caller's value stands
  if (!access->IsValuated(key)) return E_FAIL;
  *oType = access->GetInteger(key);
  return S_OK;
}

HRESULT QEXTPSToleranceWithDRFImpl::GetTolerancedFeatureKind(int* oKind) {
  const std::optional<int> type = ReadType();
  return tolerance::WriteFeatureKind(oKind, IsBound() ? &Object() : nullptr, type,
                                     type && IsSingleFeatureType(*type));
}

void QEXTPSToleranceWithDRFImpl::GetTypeIID(const QEXIID** oIID) {
  tolerance::WriteType(oIID, IsBound(), tolerance::RowOf(kTypes, ReadType()), false);
}

void QEXTPSToleranceWithDRFImpl::GetBaseTypeIID(const QEXIID** oIID) {
  tolerance::WriteType(oIID, IsBound(), tolerance::RowOf(kTypes, ReadType()), true);
}

// The conditions read the type code as the private access does, without asking for it: they run on
// every query of a marker, and naming reads the marker of every member of a set.
extern "C" QEX_LIBRARY_API int QEXTPSConditionToleranceWithDRFType(QEXBaseUnknown* iObject,
                                                                   const QEXIID& iAsked) {
  return iObject && tolerance::RowAnswers(tolerance::RowOf(kTypes, StoredType(*iObject)), iAsked, false);
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionToleranceWithDRFSuperType(QEXBaseUnknown* iObject,
                                                                        const QEXIID& iAsked) {
  return iObject && tolerance::RowAnswers(tolerance::RowOf(kTypes, StoredType(*iObject)), iAsked, true);
}
