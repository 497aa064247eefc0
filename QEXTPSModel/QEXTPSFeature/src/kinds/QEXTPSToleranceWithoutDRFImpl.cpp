#include "kinds/QEXTPSToleranceWithoutDRFImpl.h"

#include "features/QEXIEarlySpec.h"
#include "kinds/QEXTPSToleranceTypes.h"

namespace {
// The characteristic of each type code of a tolerance without a reference frame; 5 and 19 have none.
constexpr QEXToleranceTypeRow kTypes[] = {
    {0, 4, &IID_QEXITPSStraightness, &IID_QEXITPSForm},
    {6, 8, &IID_QEXITPSFlatness, &IID_QEXITPSForm},
    {9, 10, &IID_QEXITPSCircularity, &IID_QEXITPSForm},
    {11, 12, &IID_QEXITPSCylindricity, &IID_QEXITPSForm},
    {13, 14, &IID_QEXITPSProfileOfAnyLine, &IID_QEXITPSForm},
    {15, 16, &IID_QEXITPSProfileOfASurface, &IID_QEXITPSForm},
    {17, 18, &IID_QEXITPSPatternTruePos, &IID_QEXITPSForm},
    {20, 20, &IID_QEXITPSPatternTruePos, &IID_QEXITPSForm},
};

// The codes 2 and 8 apply to one feature whatever the geometry.
bool IsSingleFeatureType(int iType) {
  return iType == 2 || iType == 8;
}

constexpr const char* kToleranceBloc = "TolBloc";
constexpr int kTypeItem = 1;

// The type code the tolerance stores; none without its tolerance bloc, or once it is removed.
std::optional<int> StoredType(QEXBaseUnknown& iTolerance) {
  QEX_var<QEXIEarlySpec> blocs(&iTolerance);
  if (!blocs || FAILED(blocs->SelectBloc(kToleranceBloc))) return std::nullopt;
  return blocs->GetInteger(kTypeItem);
}
}  // namespace

std::optional<int> QEXTPSToleranceWithoutDRFImpl::ReadType() const {
  return StoredType(Target());
}

HRESULT QEXTPSToleranceWithoutDRFImpl::GetToleranceType(int* oType) {
  if (!oType) return E_INVALIDARG;
  if (!IsBound()) return E_FAIL;
  QEX_var<QEXIEarlySpec> blocs;
  const HRESULT query = Target().Query(IID_QEXIEarlySpec, blocs.OutVoid());
  if (FAILED(query)) return query;
  // Without its bloc there is no type to give: the caller's value stands.
  if (FAILED(blocs->SelectBloc(kToleranceBloc))) return E_FAIL;
  *oType = blocs->GetInteger(kTypeItem);
  return S_OK;
}

HRESULT QEXTPSToleranceWithoutDRFImpl::GetTolerancedFeatureKind(int* oKind) {
  const std::optional<int> type = ReadType();
  return tolerance::WriteFeatureKind(oKind, IsBound() ? &Object() : nullptr, type,
                                     type && IsSingleFeatureType(*type));
}

void QEXTPSToleranceWithoutDRFImpl::GetTypeIID(const QEXIID** oIID) {
  tolerance::WriteType(oIID, IsBound(), tolerance::RowOf(kTypes, ReadType()), false);
}

void QEXTPSToleranceWithoutDRFImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSForm;  // the family of every form tolerance, read or not
}

// Read as the private access reads it, without asking for it (see the tolerances with a frame).
extern "C" QEX_LIBRARY_API int QEXTPSConditionToleranceWithoutDRFType(QEXBaseUnknown* iObject,
                                                                      const QEXIID& iAsked) {
  return iObject && tolerance::RowAnswers(tolerance::RowOf(kTypes, StoredType(*iObject)), iAsked, false);
}
