/*
 * Switches the unit basis of a tolerance on and off and reads and writes its lengths, area form
 * and restrictive value. Flags and codes sit directly in the feature's attributes, while lengths
 * and restrictive values are separate parameters that the attributes link to. A tolerance without
 * these attributes gets them from EnsureUnitBasisBloc when SetUnitBasis switches the basis on, so
 * that call comes before the other setters, which fail or change nothing without them. The stored
 * restrictive type decides which linked parameter is meant, so it has to be set before the
 * parameter. The two value classes exchange lengths in millimetres, whereas the parameters hold
 * metres.
 */
#include "tolerance/QEXETPSUnitBasis.h"

#include "factories/QEXTPSCreationDefaults.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXICkeParmRange.h"
#include "knowledge/QEXIParmAsStored.h"
#include "knowledge/QEXParmDictionary.h"
#include "knowledge/QEXUnits.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXExport.h"
#include "support/QEXBlocWriter.h"
#include "support/QEXHeldAs.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTPSStandard.h"
#include "tolerancing/QEXITPS.h"
#include "visu/QEXTPSSemanticGDTAdvance.h"

namespace {
// Describes the data that EnsureUnitBasisBloc adds to a tolerance whose feature does not yet
// declare the unit-basis flag.
constexpr QEXBlocDecl kUnitBasisBloc{"UnitBasisBloc", "QEXTPSTolUnitBasisData", {1024, 1, 1}};

// The defaults an older tolerance receives with the bloc, in metres.
constexpr double kDefaultRestrictiveValue = 0.00005;
// Both sides start with this value: 0.02 m, which GetUnitBasisValues gives back as 20.
constexpr double kDefaultLength = 0.02;
// The step of the restrictive value, millimetres, where the editor's settings give none.
constexpr double kDefaultStep = 0.01;

// What the restrictive value is.
enum class RestrictiveType : int { Length = 0, Text = 1, Refused = 2 };

// Writes a flag or a code that the feature declares only when it changes.
template <class Value>
void WriteChanged(QEXAttributes& ioAttributes, const Attribute<Value>& iAttribute, const Value& iValue) {
  // A failed read, as for an attribute the feature lacks, counts as nothing to change. Callers
  // that must report a missing attribute therefore test Declares first.
  Value stored{};
  if (SUCCEEDED(ioAttributes.Read(iAttribute, stored)) && stored != iValue)
    ioAttributes.Write(iAttribute, iValue);
}

// Links the given parameter where the linked one is not of its type.
void RelinkUnlessOfType(QEXAttributes& ioAttributes, const Attribute<QEXISpecObject_var>& iAttribute,
                        QEXICkeParm& iGiven) {
  // The link is replaced only when a parameter is linked and its type does not fit the given one.
  // With a length linked and another length given, the old link stays and no value is carried
  // over; an empty link stays empty.
  const QEXICkeParm_var linked = HeldAs<QEXICkeParm>(ioAttributes, iAttribute);
  if (!linked || linked->GetType()->IsaKindOf(iGiven.GetType())) return;
  ioAttributes.Write(iAttribute, QEXISpecObject_var(&iGiven));
}

// The step of new values, the first of the editor's setting of semantic steps.
double SemanticStep() {
  // The default stands when there is no settings repository to read from.
  double step = kDefaultStep;
  if (const QEXSettingRepository* settings = creation::EditorSettings())
    creation::ReadOver(*settings, "TPS_ANNOT_SEMANTICSTEP_SETTING", step);
  return step;
}

// The attribute that holds the restrictive value of the type, and the type its parameter must be of.
struct RestrictiveAttribute {
  // Points to the attribute's shared definition, so the caller can read or relink through it
  // without a copy.
  const Attribute<QEXISpecObject_var>* Held;
  const QEXCkeType* Expected;
};
// Ties each type code to its attribute: 0 gives ResNumValue with a length, 1 gives ResTabValue
// with a string. Any other code gives nothing, which the callers turn into E_FAIL.
std::optional<RestrictiveAttribute> RestrictiveAttributeOf(int iType) {
  if (iType == static_cast<int>(RestrictiveType::Length))
    return RestrictiveAttribute{&attr::ResNumValue, QEXParmDictionary::LengthType()};
  if (iType == static_cast<int>(RestrictiveType::Text))
    return RestrictiveAttribute{&attr::ResTabValue, QEXParmDictionary::StringType()};
  return std::nullopt;
}

// 1 when the object's feature holds the flag true.
int HoldsTrue(QEXBaseUnknown* iObject, const Attribute<bool>& iFlag) {
  // A null object, a failed read and a stored false all give 0, so a feature without the attribute
  // counts as switched off.
  if (!iObject) return 0;
  const QEXAttributes attributes(iObject);
  bool on = false;
  return SUCCEEDED(attributes.Read(iFlag, on)) && on ? 1 : 0;
}
}  // namespace

HRESULT QEXETPSUnitBasisRefinement::SetUnitBasis(bool iOn) {
  QEXAttributes attributes = Attributes();
  if (!attributes.IsBound()) return E_FAIL;
  // A feature without the flag counts as off already: switching it off succeeds and adds nothing,
  // and only switching it on brings in the data.
  if (!attributes.Declares(attr::UnitBasis)) return iOn ? EnsureUnitBasisBloc() : S_OK;
  WriteChanged(attributes, attr::UnitBasis, iOn);
  // The restrictive value cannot stay on without its unit basis. The result is ignored because a
  // feature that lacks the restrictive flag has nothing to switch off. Linked parameters are kept,
  // so switching the basis on again finds the same lengths, but the restrictive value remains off.
  if (!iOn) SetRestrictiveValue(false);
  return S_OK;
}

HRESULT QEXETPSUnitBasisRefinement::EnsureUnitBasisBloc() {
  QEXAttributes attributes = Attributes();
  if (attributes.Declares(attr::UnitBasis)) return S_FALSE;
  // Everything the bloc needs, including the factory that makes the parameters, is obtained before
  // the bloc is added, so a failure up to that point leaves the feature unchanged.
  const QEXISpecObject_var feature(&Target());
  const QEX_var<QEXIEarlySpec> blocs(&Target());
  if (!attributes.IsBound() || !feature || !blocs) return E_FAIL;
  const auto container = QEX_var<QEXIContainer>::Adopt(feature->GetOwningContainer());
  const QEXICkeParmFactory_var parameters(container);
  if (!parameters) return E_FAIL;
  // From here on the feature can declare the new attributes, which is why the Declares tests below
  // must come after this call.
  QEXAddBloc(*blocs, kUnitBasisBloc);

  // A parameter that could not be created is skipped, so a null never goes into a link.
  const auto link = [&](const Attribute<QEXISpecObject_var>& iAttribute, const QEXICkeParm_var& iParameter) {
    if (iParameter) attributes.Write(iAttribute, QEXISpecObject_var(iParameter.Get()));
  };
  if (attributes.Declares(attr::ResValueType)) attributes.Write(attr::ResValueType, 0);
  if (attributes.Declares(attr::ResNumValue)) {
    const QEXICkeParm_var value = parameters->CreateLength("ResNumValue", kDefaultRestrictiveValue);
    // The range is set only when the parameter exists and has one. Zero itself is allowed as a
    // value, negative values are not.
    if (const QEXICkeParmRange_var range = value ? value->GetRangeAndStep() : QEXICkeParmRange_var(); range) {
      range->SetRange(0.0, QEXCkeBound::Inclusive, QEXMathInfinite, QEXCkeBound::Inclusive);
      range->SetStep(SemanticStep());
    }
    link(attr::ResNumValue, value);
  }
  if (attributes.Declares(attr::ResTabValue))
    link(attr::ResTabValue, parameters->CreateString("ResTabValue", ""));
  if (attributes.Declares(attr::UnitBasisLength1))
    link(attr::UnitBasisLength1, parameters->CreateLength("UnitBasisLength1", kDefaultLength));
  if (attributes.Declares(attr::UnitBasisLength2))
    link(attr::UnitBasisLength2, parameters->CreateLength("UnitBasisLength2", kDefaultLength));
  if (attributes.Declares(attr::RestrictiveValue)) attributes.Write(attr::RestrictiveValue, false);
  // Written directly because this is the flag whose absence led here; it makes the new unit basis
  // active at once.
  attributes.Write(attr::UnitBasis, true);
  if (attributes.Declares(attr::UnitBasisSquareArea)) attributes.Write(attr::UnitBasisSquareArea, false);
  if (attributes.Declares(attr::UnitBasisAreaRadio))
    attributes.Write(attr::UnitBasisAreaRadio, static_cast<int>(QEXTPSUnitBasisForm::SquareArea));
  return S_OK;
}

HRESULT QEXETPSUnitBasisRefinement::GetUnitBasis(bool* oOn) {
  if (!oOn) return E_FAIL;
  return Attributes().Read(attr::UnitBasis, *oOn);
}

HRESULT QEXETPSUnitBasisRefinement::SetUnitBasisAreaRadio(int iForm) {
  if (iForm == static_cast<int>(QEXTPSUnitBasisForm::Area)) {
    // An area of two sides is a form of the ASME kind of standards alone.
    const QEXTPSStandard standard =
        QEX_var<QEXITPS>(&Object()) ? QEXTPSStandardOf(Object()) : QEXTPSStandard();
    // Area needs a standard that is not ISO and has the newer modifiers. The refusal comes before
    // any attribute is touched, and the other forms skip this test.
    if (standard.ISO || !standard.NewerModifiers) return E_FAIL;
  }
  QEXAttributes attributes = Attributes();
  // WriteChanged passes silently over a missing attribute, so without this test the call would
  // report success and store nothing.
  if (!attributes.Declares(attr::UnitBasisAreaRadio)) return E_FAIL;
  WriteChanged(attributes, attr::UnitBasisAreaRadio, iForm);
  // Follows the form just written: true for SquareArea, false for every other form.
  WriteChanged(attributes, attr::UnitBasisSquareArea,
               iForm == static_cast<int>(QEXTPSUnitBasisForm::SquareArea));
  return S_OK;
}

HRESULT QEXETPSUnitBasisRefinement::GetUnitBasisAreaRadio(int* oForm) {
  if (!oForm) return E_FAIL;
  return Attributes().Read(attr::UnitBasisAreaRadio, *oForm);
}

HRESULT QEXETPSUnitBasisRefinement::SetUnitBasisLengths(QEXICkeParm_var& iLength1,
                                                        QEXICkeParm_var& iLength2) {
  QEXAttributes attributes = Attributes();
  if (!attributes.IsBound()) return E_FAIL;
  // An empty handle leaves its side alone, so one length can be given without the other. S_OK does
  // not mean that a link changed, since a linked parameter of a fitting type is kept.
  if (iLength1) RelinkUnlessOfType(attributes, attr::UnitBasisLength1, *iLength1);
  if (iLength2) RelinkUnlessOfType(attributes, attr::UnitBasisLength2, *iLength2);
  return S_OK;
}

HRESULT QEXETPSUnitBasisRefinement::GetUnitBasisLengths(QEXICkeParm_var& oLength1,
                                                        QEXICkeParm_var& oLength2) {
  // Both handles are emptied first so that no earlier parameter remains in them when a read fails.
  oLength1 = QEXICkeParm_var();
  oLength2 = QEXICkeParm_var();
  const QEXAttributes attributes = Attributes();
  oLength1 = HeldAs<QEXICkeParm>(attributes, attr::UnitBasisLength1);
  if (!oLength1) return E_FAIL;
  // A feature may declare one length only. That is a success with the second handle null, so
  // callers test it before use.
  if (!attributes.Declares(attr::UnitBasisLength2)) return S_OK;
  oLength2 = HeldAs<QEXICkeParm>(attributes, attr::UnitBasisLength2);
  return oLength2 ? S_OK : E_FAIL;
}

HRESULT QEXETPSUnitBasisRefinement::SetRestrictiveValue(bool iOn) {
  QEXAttributes attributes = Attributes();
  // SetUnitBasis ignores this failure, while a direct caller learns that the tolerance has no
  // restrictive value to switch.
  if (!attributes.Declares(attr::RestrictiveValue)) return E_FAIL;
  WriteChanged(attributes, attr::RestrictiveValue, iOn);
  return S_OK;
}

HRESULT QEXETPSUnitBasisRefinement::GetRestrictiveValue(bool* oOn) {
  if (!oOn) return E_FAIL;
  return Attributes().Read(attr::RestrictiveValue, *oOn);
}

HRESULT QEXETPSUnitBasisRefinement::SetRestrictiveValueType(int iType) {
  // Code 2 is turned away before the feature is read, so the stored type stays as it was.
  if (iType == static_cast<int>(RestrictiveType::Refused)) return E_FAIL;
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::ResValueType)) return E_FAIL;
  WriteChanged(attributes, attr::ResValueType, iType);
  return S_OK;
}

HRESULT QEXETPSUnitBasisRefinement::GetRestrictiveValueType(int* oType) {
  if (!oType) return E_FAIL;
  return Attributes().Read(attr::ResValueType, *oType);
}

HRESULT QEXETPSUnitBasisRefinement::SetRestrictiveParameter(QEXICkeParm_var& iParameter) {
  if (!iParameter) return S_FALSE;
  int type = 0;
  // The stored type, not the parameter, decides which attribute is meant, so
  // SetRestrictiveValueType has to come first.
  if (const HRESULT read = GetRestrictiveValueType(&type); FAILED(read)) return read;
  const std::optional<RestrictiveAttribute> restrictive = RestrictiveAttributeOf(type);
  // The parameter must fit the stored type: with type 0 a string parameter is refused, with type 1
  // a length is.
  if (!restrictive || !iParameter->GetType()->IsaKindOf(restrictive->Expected)) return E_FAIL;
  QEXAttributes attributes = Attributes();
  if (!attributes.IsBound()) return E_FAIL;
  RelinkUnlessOfType(attributes, *restrictive->Held, *iParameter);
  return S_OK;
}

HRESULT QEXETPSUnitBasisRefinement::GetRestrictiveParameter(QEXICkeParm_var& oParameter) {
  int type = 0;
  if (const HRESULT read = GetRestrictiveValueType(&type); FAILED(read)) return read;
  const std::optional<RestrictiveAttribute> restrictive = RestrictiveAttributeOf(type);
  if (!restrictive) return E_FAIL;
  // Read into a local first, so the caller's handle changes only on success.
  const QEXICkeParm_var parameter = HeldAs<QEXICkeParm>(Attributes(), *restrictive->Held);
  if (!parameter) return E_FAIL;
  oParameter = parameter;
  return S_OK;
}

HRESULT QEXETPSToleranceUnitBasisValue::SetUnitBasisValues(double iLength1, double iLength2) {
  const QEXAttributes attributes = Attributes();
  // The lengths are handled in order and the first failure ends the loop. Only the values of the
  // linked parameters change, not the links: 20 is written as 0.02.
  for (const auto& [length, millimetres] :
       {std::pair{&attr::UnitBasisLength1, iLength1}, std::pair{&attr::UnitBasisLength2, iLength2}}) {
    const QEXICkeParm_var parameter = HeldAs<QEXICkeParm>(attributes, *length);
    if (!parameter) return E_FAIL;
    if (const HRESULT written = parameter->SetRealValue(ToMetres(millimetres)); FAILED(written))
      return written;
  }
  return S_OK;
}

HRESULT QEXETPSToleranceUnitBasisValue::GetUnitBasisValues(double* oLength1, double* oLength2) {
  // Both pointers are checked before the loop, since it writes through them in turn.
  if (!oLength1 || !oLength2 || !IsBound()) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  for (const auto& [length, millimetres] :
       {std::pair{&attr::UnitBasisLength1, oLength1}, std::pair{&attr::UnitBasisLength2, oLength2}}) {
    const QEXICkeParm_var parameter = HeldAs<QEXICkeParm>(attributes, *length);
    double metres = 0;
    if (!parameter || FAILED(parameter->GetRealValue(metres))) return E_FAIL;
    *millimetres = Millimetres(metres);
  }
  return S_OK;
}

HRESULT QEXETPSTolerancePerUnitBasisRestrictiveValue::GetRestrictiveValue(double* oValue) {
  if (!oValue) return E_FAIL;
  // The flag and the type come through the object's refinement interface, whose
  // GetRestrictiveValue gives the on/off flag, while the method here gives the number.
  const QEXITPSUnitBasisRefinement_var refinement(&Object());
  bool given = false;
  int type = 0;
  // A value that is switched off is reported as E_FAIL, even if a parameter is still linked.
  if (!refinement || FAILED(refinement->GetRestrictiveValue(&given)) || !given ||
      FAILED(refinement->GetRestrictiveValueType(&type)))
    return E_FAIL;
  // For a text the number lies in another parameter: its name is looked up first, then the
  // parameter of that name.
  if (type == static_cast<int>(RestrictiveType::Text)) {
    const QEX_var<QEXISpecAttrAccess> access(&Target());
    QEXUnicodeString name;
    QEXICkeParm_var parameter;
    if (!access || FAILED(QEXTPSSemanticGDTAdvance::GetUnitBasisValueRef(access.Get(), name)) ||
        FAILED(QEXTPSSemanticGDTAdvance::GetNamedParameter(access.Get(), name, parameter.Out())))
      return E_FAIL;
    // The parameter's own stored value, in the unit it keeps.
    const QEX_var<QEXIParmAsStored> stored(parameter);
    // No conversion to millimetres here, unlike the length below.
    return stored ? stored->GetStoredValue(*oValue) : E_FAIL;
  }
  if (type != static_cast<int>(RestrictiveType::Length)) return E_FAIL;
  // A length is held in metres, so the default 0.00005 comes back as 0.05.
  const QEXICkeParm_var value = HeldAs<QEXICkeParm>(Attributes(), attr::ResNumValue);
  double metres = 0;
  if (!value || FAILED(value->GetRealValue(metres))) return E_FAIL;
  *oValue = Millimetres(metres);
  return S_OK;
}

// Answers from the stored flag at each call, so the result follows SetUnitBasis at once; the
// interface identifier is not used.
extern "C" QEX_LIBRARY_API int QEXTPSConditionUnitBasisValue(QEXBaseUnknown* iObject, const QEXIID&) {
  return HoldsTrue(iObject, attr::UnitBasis);
}

// Also turns to 0 when the unit basis is switched off, because SetUnitBasis then clears this flag
// too.
extern "C" QEX_LIBRARY_API int QEXTPSConditionUnitBasisRef(QEXBaseUnknown* iObject, const QEXIID&) {
  return HoldsTrue(iObject, attr::RestrictiveValue);
}
