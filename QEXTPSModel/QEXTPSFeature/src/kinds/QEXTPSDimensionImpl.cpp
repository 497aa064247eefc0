/*
 * Translates a dimension's stored attributes into the limits, units and type interfaces that
 * callers exchange, and back. The kind decides the units: lengths are stored in metres and
 * exchanged in millimetres, while angles pass unchanged. The stored value type then decides where
 * GetLimits finds its numbers: limit parameters, a table, a single limit, a general tolerance or
 * the generated dimension. Limit values live in knowledge parameters that the attributes point to,
 * reached through Parameter, ReadLimit and WriteLimit. The remaining code picks elements of
 * patterns and oriented dimensions, applies a chosen direction to a drafting line, and answers the
 * exported condition functions.
 */
#include "kinds/QEXTPSDimensionImpl.h"

#include <cmath>

#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimLine.h"
#include "geometry/QEXTolerance.h"
#include "kinds/QEXTPSDimensionValues.h"
#include "kinds/QEXTPSToleranceTypes.h"
#include "knowledge/QEXICkeParm.h"
#include "math/QEXMathConstants.h"
#include "support/QEXNumberText.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPSDimVisu.h"
#include "tolerancing/QEXITPSGenerativeDimension.h"
#include "tolerancing/QEXITPSToleranceGeneralValue.h"
#include "tolerancing/QEXTPSStandardConditions.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "ttrs/QEXTTRSCodes.h"

namespace {
// The value type as the dimension stores it: the interface's code less one.
enum class StoredType : int {
  // These numbers are what the feature holds, so they must keep their values; an interface code of
  // 3 is written as 2.
  Numerical = 0,
  Tabulated = 1,
  SingleLimit = 2,
  Unlimited = 3,
  GeneralTolerance = 4,
  Reference = 5,
};

// What a dimension measures, by its "DimensionType", with its type interface.
enum class Kind : int {
  // Also stored values: an entry may be added but not renumbered, and it needs a row in kKinds to
  // be recognised.
  Linear = 1,
  Angular = 2,
  SecondLinear = 3,
  Chamfer = 4,
  OrientedLinear = 5,
  OrientedAngular = 6,
};
// Ties a kind to the interface it answers and to its unit. A kind without a row has no type
// interface, so SetLimits and GetLimits refuse it.
struct KindRow {
  Kind Code;
  const QEXIID* Type;
  bool Length;  // its limits are lengths
};
constexpr KindRow kKinds[] = {
    {Kind::Linear, &IID_QEXITPSLinearDimension, true},
    {Kind::Angular, &IID_QEXITPSAngularDimension, false},
    {Kind::SecondLinear, &IID_QEXITPSSecondLinearDim, true},
    {Kind::Chamfer, &IID_QEXITPSChamferDimension, true},
    {Kind::OrientedLinear, &IID_QEXITPSOrientedLinearDimension, true},
    {Kind::OrientedAngular, &IID_QEXITPSOrientedAngularDimension, false},
};

const KindRow* RowOf(const QEXAttributes& iAttributes) {
  int type = 0;
  if (FAILED(iAttributes.Read(attr::DimensionType, type))) return nullptr;
  for (const KindRow& row : kKinds)
    if (static_cast<int>(row.Code) == type) return &row;
  return nullptr;
}

// Lengths are stored in metres and exchanged in millimetres.
constexpr double kMetresPerMillimetre = 0.001;

// A single limit stands for a tolerance this wide on its other side, in the exchanged unit.
constexpr double kSingleLimitWidth = 0.1;

// From this data level on, a pattern's dimension is shown on its first element, before on its last.
constexpr int kFirstElementLevel = 51800;

// What a simple limit type codes: 1 a maximum, 0 a minimum.
constexpr int kStoredMaximum = 1;
// Readers start from this value, so a limit type that cannot be read counts as a minimum.
constexpr int kStoredMinimum = 0;

// The drafting dimension-line mode of a direction the user chose.
constexpr int kUserDefinedLine = static_cast<int>(QEXDrwDimLineOrientation::UserDefined);

// A pattern of equal cones makes an angular dimension apply to each of them.
constexpr unsigned kConePatternMask = QEXBits(QEXTTRSKindMask::ConePattern);
// The mask a TTRS is taken to have when it gives none.
constexpr unsigned kUnknownMask = QEXBits(QEXTTRSKindMask::Preset);

int ComponentCount(QEXITTRS& iTTRS) {
  QEXListValQEXBaseUnknown_var components;
  if (FAILED(iTTRS.GetComponents(components))) return 0;
  return components.Size();
}

// The component at a position from 1, as a TTRS.
HRESULT ComponentAt(QEXITTRS& iTTRS, int iPosition, QEXITTRS** oTTRS) {
  QEXListValQEXBaseUnknown_var components;
  // Value lists count from 1, so 0 and Size() + 1 are refused. The caller's pointer is not touched
  // on this path, which is why it has to be null beforehand.
  if (FAILED(iTTRS.GetComponents(components)) || iPosition < 1 || iPosition > components.Size())
    return E_FAIL;
  const QEXBaseUnknown_var& component = components[iPosition];
  if (!component) return E_FAIL;
  return component->QueryInterface(IID_QEXITTRS, reinterpret_cast<void**>(oTTRS));
}

int DataLevel(QEXBaseUnknown& iObject) {
  QEXITTRSVersionningServices_var services;
  // Level 0 stands when the service is missing, which puts the data below kFirstElementLevel and
  // so on the last element.
  int level = 0;
  if (SUCCEEDED(CreateQEXITTRSVersionningServices(services.Out())) && services)
    services->GetDataLevel(&iObject, &level, nullptr);
  return level;
}

// The element a pattern's dimension is shown on: its last, or its first from the level on. The
// versioning service keeps no flag that would hold the last on newer data.
int PatternElement(QEXBaseUnknown& iDimension, int iCount) {
  // For four elements, level 51799 gives position 4 and level 51800 gives position 1.
  return DataLevel(iDimension) >= kFirstElementLevel ? 1 : iCount;
}
}  // namespace

// ---- Kind and units

const QEXIID* QEXTPSDimensionImpl::KindIID() const {
  const KindRow* row = IsBound() ? RowOf(Attributes()) : nullptr;
  return row ? row->Type : nullptr;
}

bool QEXTPSDimensionImpl::IsLengthKind() const {
  const KindRow* row = RowOf(Attributes());
  return row && row->Length;
}

double QEXTPSDimensionImpl::Exchanged(double iStored) const {
  // A stored 0.025 of a length comes out as 25; an angle is returned as stored. An unknown kind is
  // treated like an angle.
  return IsLengthKind() ? iStored / kMetresPerMillimetre : iStored;
}

double QEXTPSDimensionImpl::Stored(double iExchanged) const {
  return IsLengthKind() ? iExchanged * kMetresPerMillimetre : iExchanged;
}

double QEXTPSDimensionImpl::FromMeasured(double iMeasured) const {
  // Drafting measures angles in degrees; the limits of an angle are radians.
  return IsLengthKind() ? iMeasured : iMeasured * QEXDegreeToRadian;
}

std::optional<int> QEXTPSDimensionImpl::StoredValueType() const {
  int type = 0;
  // Nothing rather than a default, so that callers decide: SetLimits refuses, while GetLimits goes
  // on as for an unlimited dimension.
  if (FAILED(Attributes().Read(attr::ValueType, type))) return std::nullopt;
  return type;
}

QEX_var<QEXICkeParm> QEXTPSDimensionImpl::Parameter(const Attribute<QEXISpecObject_var>& iLimit) const {
  QEXISpecObject_var parameter;
  if (FAILED(Attributes().Read(iLimit, parameter))) return {};
  // Empty when the attribute cannot be read or holds something that is not a parameter; callers
  // must test it.
  return QEX_var<QEXICkeParm>(parameter.Get());
}

std::optional<double> QEXTPSDimensionImpl::ReadLimit(const Attribute<QEXISpecObject_var>& iLimit) const {
  const QEX_var<QEXICkeParm> parameter = Parameter(iLimit);
  double stored = 0.0;
  if (!parameter || FAILED(parameter->GetRealValue(stored))) return std::nullopt;
  return Exchanged(stored);
}

void QEXTPSDimensionImpl::WriteLimit(QEXICkeParm& iParameter, double iExchanged) const {
  // A value the parameter does not take leaves it as it was. Six significant digits would round a
  // size of more than six digits: the value is written whole.
  iParameter.SetValueText(QEXWholeNumberText(Stored(iExchanged)));
}

// ---- Limits

HRESULT QEXTPSDimensionImpl::SetValueType(int iType) {
  return Attributes().Write(attr::ValueType, iType - 1);
}

HRESULT QEXTPSDimensionImpl::GetValueType(int* oType) {
  const std::optional<int> stored = StoredValueType();
  if (!oType || !stored) return E_FAIL;
  const int type = *stored + 1;
  if (type < static_cast<int>(QEXTPSDimensionValueType::Numerical) ||
      type > static_cast<int>(QEXTPSDimensionValueType::Reference))
    return E_FAIL;
  *oType = type;
  return S_OK;
}

HRESULT QEXTPSDimensionImpl::SetLimits(double iLower, double iUpper) {
  if (!IsBound() || !KindIID()) return E_FAIL;
  const std::optional<int> stored = StoredValueType();
  // An unlimited or reference dimension has no limits of its own to set. Tabulated, single-limit
  // and general ones are accepted and become numerical below.
  if (!stored || *stored == static_cast<int>(StoredType::Unlimited) ||
      *stored == static_cast<int>(StoredType::Reference))
    return E_FAIL;
  // Both limits or neither: a dimension that lacks one keeps what it had.
  const QEX_var<QEXICkeParm> upper = Parameter(attr::UpperLimit);
  const QEX_var<QEXICkeParm> lower = Parameter(attr::LowerLimit);
  if (!upper || !lower) return E_FAIL;
  QEXAttributes attributes = Attributes();
  // The type is switched so that GetLimits reads the two parameters written below instead of the
  // former source.
  attributes.Write(attr::ValueType, static_cast<int>(StoredType::Numerical));
  // -0.1 and 0.1 add up to 0 and set the flag; -0.1 and 0.2 add up to 0.1 and clear it. When it is
  // set, GetLimits derives the lower limit from the upper one.
  attributes.Write(attr::SymetricLowerLimit, std::abs(iLower + iUpper) < QEXGetDefaultTolerance().Comparison);
  WriteLimit(*lower, iLower);
  WriteLimit(*upper, iUpper);
  return S_OK;
}

// The limits come from three inputs: the measured nominal size, the tolerance text of the
// parameter and the name of the standard; without any one of them there is no result.
HRESULT QEXTPSDimensionImpl::TabulatedLimits(double& oLower, double& oUpper) const {
  double nominal = 0.0;
  QEX_TRY(dimension::MeasuredValue(Object(), nominal));
  const QEX_var<QEXICkeParm> tabulated = Parameter(attr::TabulatedValue);
  QEXUnicodeString tolerance;
  if (!tabulated || FAILED(tabulated->GetValueText(tolerance))) return E_FAIL;
  QEXUnicodeString standard;
  QEX_TRY(dimension::StandardName(Object(), standard));
  return dimension::TabulatedLimits(nominal, tolerance, standard, oUpper, oLower);
}

// Both outputs are written once the first test has passed, even when the result is a failure: they
// then hold whatever was found, 0 where nothing was. A caller must go by the result, not by the
// values.
HRESULT QEXTPSDimensionImpl::GetLimits(double* oLower, double* oUpper) {
  if (!oLower || !oUpper || !IsBound() || !KindIID()) return E_FAIL;
  double lower = 0.0;
  double upper = 0.0;
  HRESULT result = E_FAIL;
  const std::optional<int> stored = StoredValueType();
  // A type that cannot be read is handled as Unlimited, which gives 0, 0 and E_FAIL.
  switch (static_cast<StoredType>(stored.value_or(static_cast<int>(StoredType::Unlimited)))) {
    case StoredType::Numerical: {
      const std::optional<double> read = ReadLimit(attr::UpperLimit);
      if (read) result = S_OK;
      upper = read.value_or(0.0);
      bool symmetric = false;
      Attributes().Read(attr::SymetricLowerLimit, symmetric);
      // A symmetric dimension mirrors the upper limit and does not look at the stored lower one,
      // so 0.1 gives -0.1.
      lower = symmetric ? -upper : ReadLimit(attr::LowerLimit).value_or(0.0);
      break;
    }
    case StoredType::Tabulated:
      result = TabulatedLimits(lower, upper);
      break;
    case StoredType::SingleLimit: {
      const std::optional<double> read = ReadLimit(attr::SimpleLimitValue);
      if (read) result = S_OK;
      const double value = read.value_or(0.0);
      int limitType = kStoredMinimum;
      Attributes().Read(attr::SimpleLimitType, limitType);
      // A maximum of 10 gives 9.9 to 10, a minimum of 10 gives 10 to 10.1.
      lower = limitType != kStoredMinimum ? value - kSingleLimitWidth : value;
      upper = limitType != kStoredMinimum ? value : value + kSingleLimitWidth;
      break;
    }
    case StoredType::GeneralTolerance:
      if (const QEXITPSToleranceGeneralValue_var general(&Object()); general) {
        general->GetDeviations(&lower, &upper);
        // A general tolerance counts as found only when its upper deviation is above the
        // comparison tolerance; deviations of 0 leave E_FAIL.
        if (upper > QEXGetDefaultTolerance().Comparison) result = S_OK;
      }
      break;
    case StoredType::Reference:
      // A reference dimension succeeds even without a generated dimension behind it; its limits
      // are then 0 and 0.
      result = S_OK;
      if (const QEXITPSGenerativeDimension_var generated(&Object()); generated) {
        bool angle = false;
        generated->GetParameterTolerance(&lower, &upper, &angle, nullptr);
      }
      break;
    case StoredType::Unlimited:
    default:
      break;
  }
  *oLower = lower;
  *oUpper = upper;
  return result;
}

// Also turns the dimension into a single-limit one. The value itself is written by
// SetSingleLimitValue, which leaves the type alone, so a caller needs both calls.
HRESULT QEXTPSDimensionImpl::SetSingleLimitType(int iType) {
  if (!IsBound()) return E_FAIL;
  const bool maximum = iType == static_cast<int>(QEXTPSSingleLimitType::Maximum);
  if (!maximum && iType != static_cast<int>(QEXTPSSingleLimitType::Minimum)) return S_FALSE;
  QEXAttributes attributes = Attributes();
  // Both attributes are checked before either is written, so a dimension that lacks one of them
  // keeps its former type.
  if (!attributes.Declares(attr::ValueType) || !attributes.Declares(attr::SimpleLimitType)) return E_FAIL;
  attributes.Write(attr::ValueType, static_cast<int>(StoredType::SingleLimit));
  return attributes.Write(attr::SimpleLimitType, maximum ? kStoredMaximum : kStoredMinimum);
}

HRESULT QEXTPSDimensionImpl::GetSingleLimitType(int* oType) {
  if (!oType || !IsBound()) return E_FAIL;
  *oType = static_cast<int>(QEXTPSSingleLimitType::None);
  const std::optional<int> stored = StoredValueType();
  if (!stored) return E_FAIL;
  if (*stored == static_cast<int>(StoredType::SingleLimit)) {
    int limitType = kStoredMinimum;
    Attributes().Read(attr::SimpleLimitType, limitType);
    *oType = static_cast<int>(limitType == kStoredMaximum ? QEXTPSSingleLimitType::Maximum
                                                          : QEXTPSSingleLimitType::Minimum);
    return S_OK;
  }
  // S_OK is kept for a real single limit; a reference is reported with S_FALSE, and other types
  // give None with S_FALSE.
  if (*stored == static_cast<int>(StoredType::Reference))
    *oType = static_cast<int>(QEXTPSSingleLimitType::Reference);
  return S_FALSE;
}

// Stores the text but does not switch the type: GetTabulatedValue and GetLimits use it only while
// the stored type is Tabulated.
HRESULT QEXTPSDimensionImpl::SetTabulatedValue(const wchar_t* iText) {
  const QEX_var<QEXICkeParm> tabulated = iText ? Parameter(attr::TabulatedValue) : QEX_var<QEXICkeParm>();
  if (!tabulated) return E_FAIL;
  tabulated->SetValueText(QEXUnicodeString(iText));
  return S_OK;
}

HRESULT QEXTPSDimensionImpl::GetTabulatedValue(wchar_t** oText) {
  const std::optional<int> stored = StoredValueType();
  if (!oText || !stored) return E_FAIL;
  *oText = nullptr;
  // Another type has no tabulated text: that is success with a null pointer, so callers must test
  // the text too.
  if (*stored != static_cast<int>(StoredType::Tabulated)) return S_OK;
  const QEX_var<QEXICkeParm> tabulated = Parameter(attr::TabulatedValue);
  QEXUnicodeString text;
  if (!tabulated || FAILED(tabulated->GetValueText(text))) return E_FAIL;
  *oText = text.NewWideCopy();
  return S_OK;
}

HRESULT QEXTPSDimensionImpl::GetNominalValue(double* oValue) {
  if (!oValue || !IsBound()) return E_FAIL;
  double measured = 0.0;
  QEX_TRY(dimension::MeasuredValue(Object(), measured));
  *oValue = FromMeasured(measured);
  return S_OK;
}

// Changes the flag alone; the lower-limit parameter keeps its value and counts again once the flag
// is cleared.
HRESULT QEXTPSDimensionImpl::SetSymetricLowerLimit(bool iSymmetric) {
  return Attributes().Write(attr::SymetricLowerLimit, iSymmetric);
}

HRESULT QEXTPSDimensionImpl::GetSymetricLowerLimit(bool* oSymmetric) {
  if (!oSymmetric) return E_FAIL;
  return Attributes().Read(attr::SymetricLowerLimit, *oSymmetric);
}

HRESULT QEXTPSDimensionImpl::SetSingleLimitValue(double iValue) {
  if (!IsBound() || !KindIID()) return E_FAIL;
  const QEX_var<QEXICkeParm> single = Parameter(attr::SimpleLimitValue);
  if (!single) return E_FAIL;
  WriteLimit(*single, iValue);
  return S_OK;
}

HRESULT QEXTPSDimensionImpl::GetSingleLimitValue(double* oValue) {
  if (!oValue || !IsBound() || !KindIID()) return E_FAIL;
  // An unread type is an empty optional, which differs from any number, so it is refused here too.
  if (StoredValueType() != static_cast<int>(StoredType::SingleLimit)) return E_FAIL;
  const std::optional<double> value = ReadLimit(attr::SimpleLimitValue);
  if (!value) return E_FAIL;
  *oValue = *value;
  return S_OK;
}

HRESULT QEXTPSDimensionImpl::GetGeneralToleranceString(QEXUnicodeString& oText) {
  // Set first, so that a caller has this text when no general tolerance is found.
  oText = "Standard Undefined";
  const QEXITPSToleranceGeneralValue_var general(IsBound() ? &Object() : nullptr);
  if (!general) return E_FAIL;
  if (Attributes().Declares(attr::TolGeneralString)) return general->GetGeneralToleranceText(&oText);
  int index = -1;
  // -1 marks that no class was given; class numbers from 0 are turned into a name.
  general->GetGeneralToleranceClass(&index);
  if (index < 0) return E_FAIL;
  return general->GetClassName(index, &oText);
}

// ---- Envelope

HRESULT QEXTPSDimensionImpl::SetEnvelopCondition(int iMode) {
  if (iMode > 1 || !IsBound()) return E_FAIL;
  return Attributes().Write(attr::EnvelopCondition, iMode == 1);
}

HRESULT QEXTPSDimensionImpl::GetEnvelopCondition(int* oMode) {
  bool envelope = false;
  if (!oMode || !IsBound() || FAILED(Attributes().Read(attr::EnvelopCondition, envelope))) return E_FAIL;
  *oMode = envelope ? 1 : 0;
  return S_OK;
}

// ---- Pattern

HRESULT QEXTPSDimensionImpl::GetPatternCount(int* oCount) {
  if (!oCount || !IsBound()) return E_FAIL;
  // The pattern is the first TTRS; its components are counted, and a count of 0 is still S_OK.
  const QEX_var<QEXITTRS> first = dimension::FirstTTRS(Object());
  if (!first) return E_FAIL;
  *oCount = ComponentCount(*first);
  return S_OK;
}

HRESULT QEXTPSDimensionImpl::GetPatternTTRS(QEXITTRS** oTTRS) {
  if (!oTTRS) return E_FAIL;
  *oTTRS = nullptr;
  const QEX_var<QEXITTRS> first = IsBound() ? dimension::FirstTTRS(Object()) : QEX_var<QEXITTRS>();
  const int count = first ? ComponentCount(*first) : 0;
  if (count == 0) return E_FAIL;
  // The same choice of element as in QEXTPSConditionsDimensionPattern: keep the two in step.
  return ComponentAt(*first, PatternElement(Object(), count), oTTRS);
}

HRESULT QEXTPSDimensionImpl::GetLinearDimSubType(int* oSubType) {
  if (!oSubType || !IsBound()) return E_FAIL;
  return Attributes().Read(attr::LinearDimSubType, *oSubType);
}

// ---- Orientation

HRESULT QEXTPSDimensionImpl::GetOrientationTTRS(QEXITTRS** oTTRS) {
  if (!oTTRS) return E_FAIL;
  *oTTRS = nullptr;
  QEXISpecObject_var orientation;
  if (!IsBound() || FAILED(Attributes().Read(attr::OrientedBaseTTRS, orientation)) || !orientation)
    return E_FAIL;
  return orientation->QueryInterface(IID_QEXITTRS, reinterpret_cast<void**>(oTTRS));
}

// Gives the one of the two measured elements that is not the orientation. With elements A and B,
// orientation A gives B, while orientation B, or none, gives A.
HRESULT QEXTPSDimensionImpl::GetOrientedTTRS(QEXITTRS** oTTRS) {
  if (!oTTRS) return E_FAIL;
  *oTTRS = nullptr;
  const QEX_var<QEXITTRS> first = IsBound() ? dimension::FirstTTRS(Object()) : QEX_var<QEXITTRS>();
  constexpr int kMeasuredElements = 2;
  if (!first || ComponentCount(*first) != kMeasuredElements) return E_FAIL;
  QEX_var<QEXITTRS> firstElement;
  ComponentAt(*first, 1, firstElement.Out());
  QEX_var<QEXITTRS> orientation;
  GetOrientationTTRS(orientation.Out());
  if (firstElement && orientation && QEXComCmp(firstElement.Get(), orientation.Get()))
    return ComponentAt(*first, 2, oTTRS);
  if (!firstElement) return E_FAIL;
  *oTTRS = firstElement.Detach();
  return S_OK;
}

HRESULT QEXTPSDimensionImpl::SetOrientationTTRS(QEXBaseUnknown* iTTRS) {
  const QEXISpecObject_var feature(iTTRS);
  if (!feature || !IsBound()) return E_FAIL;
  return Attributes().Write(attr::OrientedBaseTTRS, feature);
}

// ---- Kind

HRESULT QEXTPSDimensionImpl::GetDimensionType(int* oType) {
  if (!IsBound()) return E_FAIL;
  return dimension::ReadKind(Attributes(), oType);
}

HRESULT QEXTPSDimensionImpl::SetDimensionType(int iType) {
  if (!IsBound()) return E_FAIL;
  return dimension::WriteKind(Target(), Attributes(), iType);
}

void QEXTPSDimensionImpl::GetTypeIID(const QEXIID** oIID) {
  if (const QEXIID* kind = oIID ? KindIID() : nullptr; kind) *oIID = kind;
}

void QEXTPSDimensionImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSDimension;
}

// ---- The direction the user chose

HRESULT QEXETPSDimUserDefined::GetDirectionTTRS(QEXITTRS** oTTRS) {
  if (!oTTRS) return E_INVALIDARG;
  QEXISpecObject_var direction;
  if (FAILED(Attributes().Read(attr::DirectionTTRS, direction)) || !direction) return E_FAIL;
  return direction->QueryInterface(IID_QEXITTRS, reinterpret_cast<void**>(oTTRS));
}

HRESULT QEXETPSDimUserDefined::ApplyDirection(QEXIDrwDimLine* iLine) {
  if (!iLine) return E_INVALIDARG;
  QEX_var<QEXITTRS> direction;
  if (FAILED(GetDirectionTTRS(direction.Out())) || !direction) return E_FAIL;
  // Parallel is the mode to use if GetOrientation gives none; otherwise the line's present mode
  // goes back in unchanged and only the direction is new. The angle is read because the call asks
  // for it, and is not used.
  int mode = static_cast<int>(QEXDrwDimLineOrientation::Parallel);
  double angle = 0.0;
  iLine->GetOrientation(mode, nullptr, angle);
  return iLine->SetOrientation(mode, direction.Get());
}

HRESULT QEXETPSDimUserDefined::ApplyDirectionReference(QEXIDrwDimLine* iLine) {
  if (!iLine) return E_INVALIDARG;
  QEX_var<QEXITTRS> direction;
  if (FAILED(GetDirectionTTRS(direction.Out())) || !direction) return E_FAIL;
  return iLine->SetOrientationReference(direction.Get());
}

// ---- Conditions

extern "C" QEX_LIBRARY_API int QEXTPSConditionCFDimension(QEXBaseUnknown* iObject, const QEXIID& iAsked) {
  if (!iObject || !QEXTPSConditionIsASMEStandardApplied(iObject, iAsked)) return 0;
  const QEX_var<QEXITTRS> first = dimension::FirstTTRS(*iObject);
  // Holds for one elementary TTRS made up of several components, under an ASME standard; a
  // composite is refused even with several.
  return first && first->IsComposite() == QEXTTRSComposition::Elementary && ComponentCount(*first) > 1 ? 1
                                                                                                       : 0;
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionsDimensionOriented(QEXBaseUnknown* iObject, const QEXIID&) {
  const KindRow* row = iObject ? RowOf(QEXAttributes(iObject)) : nullptr;
  return row && (row->Code == Kind::OrientedLinear || row->Code == Kind::OrientedAngular) ? 1 : 0;
}

// Answers 1 for a composite TTRS that amounts to a pattern, on an object without QEXITPSDimVisu. A
// chosen element that is itself composite settles it; otherwise the kind, the linear subtype and
// the TTRS mask decide.
extern "C" QEX_LIBRARY_API int QEXTPSConditionsDimensionPattern(QEXBaseUnknown* iObject, const QEXIID&) {
  const QEX_var<QEXITTRS> first = iObject ? dimension::FirstTTRS(*iObject) : QEX_var<QEXITTRS>();
  const int count = first ? ComponentCount(*first) : 0;
  if (!first || first->IsComposite() != QEXTTRSComposition::Composite || count == 0) return 0;
  bool candidate = false;
  QEX_var<QEXITTRS> element;
  const int position = DataLevel(*iObject) >= kFirstElementLevel ? 1 : count;
  if (SUCCEEDED(ComponentAt(*first, position, element.Out())) && element &&
      element->IsComposite() == QEXTTRSComposition::Composite) {
    candidate = true;
  } else {
    const QEXAttributes attributes(iObject);
    int kind = 0;
    // -1 is not 0, so a linear dimension whose subtype cannot be read still passes as a pattern.
    int subType = -1;
    attributes.Read(attr::DimensionType, kind);
    attributes.Read(attr::LinearDimSubType, subType);
    unsigned mask = kUnknownMask;
    if (const QEX_var<QEXITTRSAdvanced> advanced(first.Get()); advanced) advanced->GetKindMask(mask);
    switch (static_cast<Kind>(kind)) {
      case Kind::Linear:
      case Kind::OrientedLinear:
        candidate = subType != 0;
        break;
      case Kind::Angular:
        candidate = (mask & kConePatternMask) != 0;
        break;
      case Kind::Chamfer:
      case Kind::OrientedAngular:
        break;
      // Includes SecondLinear and a kind that could not be read, which is 0 here.
      default:
        candidate = true;
    }
  }
  return candidate && !QEXITPSDimVisu_var(iObject) ? 1 : 0;
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionsDimensionType(QEXBaseUnknown* iObject, const QEXIID& iAsked) {
  return tolerance::IsOfType(iObject, iAsked, false);
}

extern "C" QEX_LIBRARY_API int QEXTPSNotConditionVisualizationDimension(QEXBaseUnknown* iObject,
                                                                        const QEXIID&) {
  return iObject && !QEXITPSDimVisu_var(iObject) ? 1 : 0;
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionDirectionalDim(QEXBaseUnknown* iObject, const QEXIID&) {
  const QEXIDrwDimDimension_var dimension(iObject);
  QEXIDrwDimLine_var line;
  if (!dimension || FAILED(dimension->GetDimLine(line.Out())) || !line) return 0;
  int mode = 0;
  double angle = 0.0;
  if (FAILED(line->GetOrientation(mode, nullptr, angle))) return 0;
  // A missing line or an orientation that cannot be read has already given 0, so this compares a
  // mode the line really reported.
  return mode == kUserDefinedLine ? 1 : 0;
}
