/*
 * Answers questions about a dimension by querying the annotation for other interfaces and
 * following them to its drafting value, its set's standard or its TTRS list. The functions keep no
 * state, and a missing interface or failed call ends a lookup at that step. The size and standard
 * name found here have the form the tabulated conversion takes as input. The kind is handled
 * separately, through the feature's attributes, and writing it may also extend the feature with a
 * bloc.
 */
#include "kinds/QEXTPSDimensionValues.h"

#include <algorithm>
#include <string>

#include "drafting/QEXDrwToleranceServices.h"
#include "drafting/QEXIDftStandardManager.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSSet.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// The fields the tabulated converter reads: so many characters of the text, blank-padded to one
// less, then a terminating zero.
constexpr std::size_t kClassCharacters = 5;
constexpr std::size_t kStandardCharacters = 4;

// Cuts long text and pads short text, so the result has either iCharacters - 1 or iCharacters
// characters. With a count of 5, "H7" becomes "H7" plus two blanks, and a six-character class
// loses its last character.
std::string Field(const QEXUnicodeString& iText, std::size_t iCharacters) {
  std::string field = iText.ConvertToChar().substr(0, iCharacters);
  if (field.size() < iCharacters - 1) field.resize(iCharacters - 1, ' ');
  return field;  // c_str() terminates it
}

constexpr int kOrientedKinds[] = {5, 6};
constexpr const char* kOrientBloc = "OrientBloc";
constexpr const char* kOrientBlocType = "QEXTPSDimOrientedData";
constexpr int kOrientFlagItem = 1;
}  // namespace

namespace dimension {
HRESULT MeasuredValue(QEXBaseUnknown& iAnnotation, double& oValue) {
  const QEXIDrwDimDimension_var dimension(&iAnnotation);
  QEXIDrwDimValue_var value;
  if (!dimension || FAILED(dimension->GetValue(value.Out())) || !value) return E_FAIL;
  return value->GetValue(oValue);
}

HRESULT StandardName(QEXBaseUnknown& iAnnotation, QEXUnicodeString& oName) {
  const QEX_var<QEXITPS> annotation(&iAnnotation);
  QEX_var<QEXITPSSet> set;
  if (!annotation || FAILED(annotation->GetSet(set.Out())) || !set) return E_FAIL;
  const QEXIKEBSet_var kebSet(set.Get());
  QEX_var<QEXIContainer> drafting;
  if (!kebSet || FAILED(kebSet->GetDrwContainer(drafting.Out())) || !drafting) return E_FAIL;
  const QEXIDftStandardManager_var manager(drafting.Get());
  wchar_t* current = nullptr;
  if (!manager || FAILED(manager->GetCurrentStandardName(&current))) return E_FAIL;
  const QEXUnicodeString currentName = QEXTakeWideText(current);
  QEXIDrwStandard_var standard;
  // The manager's current name serves only as the key here; the name handed back is the one the
  // standard object itself reports. oName is assigned last, so it keeps its old value on every
  // failure.
  if (FAILED(manager->GetStandard(currentName.Wide().c_str(), standard.Out())) || !standard) return E_FAIL;
  wchar_t* name = nullptr;
  if (FAILED(standard->GetName(&name))) return E_FAIL;
  oName = QEXTakeWideText(name);
  return S_OK;
}

// The upper deviation comes before the lower one. Both are plain double references, so swapped
// arguments would still compile.
HRESULT TabulatedLimits(double iNominal, const QEXUnicodeString& iClass, const QEXUnicodeString& iStandard,
                        double& oUpper, double& oLower) {
  const std::string tolerance = Field(iClass, kClassCharacters);
  const std::string standard = Field(iStandard, kStandardCharacters);
  return QEXDrwToleranceServices::ConvertTolerance(iNominal, tolerance.c_str(), standard.c_str(), oUpper,
                                                   oLower);
}

HRESULT ReadKind(const QEXAttributes& iAttributes, int* oType) {
  if (!oType) return E_FAIL;
  *oType = 0;
  return iAttributes.Read(attr::DimensionType, *oType);
}

HRESULT WriteKind(QEXBaseUnknown& iFeature, QEXAttributes iAttributes, int iType) {
  int current = 0;
  if (FAILED(ReadKind(iAttributes, &current)) || current == iType) return E_FAIL;
  QEX_TRY(iAttributes.Write(attr::DimensionType, iType));
  // The kind is already written at this point, and kinds other than 5 and 6 need nothing more.
  // Going from 5 to 6 finds the bloc in place and leaves its flag untouched; going back to another
  // kind does not remove it.
  if (std::ranges::find(kOrientedKinds, iType) == std::end(kOrientedKinds)) return S_OK;
  const QEX_var<QEXIEarlySpec> blocs(&iFeature);
  // The order matters: SetBoolean receives an item number but no bloc name, so the new bloc must
  // be selected first.
  if (blocs && !blocs->HasBloc(kOrientBloc) &&
      SUCCEEDED(blocs->AddBloc(kOrientBlocType, kOrientBloc, 1024, 1, 1)) &&
      SUCCEEDED(blocs->SelectBloc(kOrientBloc)))
    blocs->SetBoolean(false, kOrientFlagItem);
  return S_OK;
}

QEX_var<QEXITTRS> FirstTTRS(QEXBaseUnknown& iAnnotation) {
  const QEX_var<QEXITPS> annotation(&iAnnotation);
  QEX_var<QEXITTRSList> list;
  // An empty list is caught before item 0 is requested. If GetItem yields nothing, the result is
  // null as well, so callers must test it.
  if (!annotation || FAILED(annotation->GetTTRS(list.Out())) || !list || list->GetCount() == 0) return {};
  QEX_var<QEXITTRS> first;
  list->GetItem(0, first.Out());
  return first;
}
}  // namespace dimension
