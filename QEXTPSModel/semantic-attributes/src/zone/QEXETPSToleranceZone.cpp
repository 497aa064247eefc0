/*
 * Reads and writes the attributes that describe a tolerance's zone, and works out the zone form
 * from geometry. GetZoneForm gathers the tolerance type, the class and kind of the first TTRS, the
 * software level and, for a tolerance with a reference frame, the relation to the frame's TTRS,
 * then hands them to the rule tables. Changing the value type clears what the new type excludes,
 * releases the TTRS that were linked there and redraws the annotation. The numeric value is stored
 * in metres and passed in and out in millimetres, while a named parameter's value comes back as it
 * is stored.
 */
#include "zone/QEXETPSToleranceZone.h"

#include <memory>

#include "drafting/QEXDrwLeaderSymbol.h"
#include "drafting/QEXIDrwMarkupable.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "features/QEXISpecAttrAccess.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXFace.h"
#include "geometry/QEXLine.h"
#include "geometry/QEXPlane.h"
#include "geometry/QEXSurface.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXIParmAsStored.h"
#include "knowledge/QEXUnits.h"
#include "support/QEXFirstTTRS.h"
#include "support/QEXHeldAs.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTPSRedraw.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXITPSAssociativeVisu.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXKEBBaseComponent0.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXTPSComponent17.h"
#include "tolerancing/QEXTPSComponent26.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "tolerancing/QEXTPSZoneIndicators.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGETopology.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "ttrs/QEXMathComputeRGE.h"
#include "visu/QEX3DRep.h"
#include "visu/QEXFrmLayout.h"
#include "visu/QEXTPSSemanticGDTAdvance.h"

namespace {
constexpr std::string_view kWithoutFrame = "QEXTPSToleranceWithoutDRF";
constexpr std::string_view kWithFrame = "QEXTPSToleranceWithDRF";

// The range that SetZoneForm accepts. The rule tables give 0 to 21, so -1 can be written but is
// not computed.
constexpr int kFirstZoneForm = -1;
constexpr int kLastZoneForm = 21;
// The zone form of an axis's straightness without a perpendicular direction.
constexpr int kZoneWithoutDirection = 7;
// The presentation's indicator that asks for that form.
constexpr int kIndicatorOfZoneWithoutDirection = 1;

enum class ValueType : int { Plain = 0, NamedParameter = 1, NonUniform = 2 };

// The standard level from which a tolerance's leader shows the symbol of its zone.
constexpr int kLeaderSymbolLevel = 4;
// The type codes of a concentricity, the tolerance that may take the any-cross-section modifier.
constexpr int kFirstConcentricity = 14;
constexpr int kLastConcentricity = 15;

// The annotation's standard: whether it offers the newer modifiers and is of the ISO family, and its
// level. All false and 0 when no standard answers for it.
struct Standard {
  bool NewerModifiers = false;
  bool ISO = false;
  int Level = 0;
};
template <class Component, class Number>
Standard StandardOf(QEXBaseUnknown& iAnnotation, Number iNumber) {
  Standard standard;
  QEX_var<Component> component;
  if (FAILED(QEXInstantiate(iNumber, component.Out())) || !component) return standard;
  // The failed call may have filled some of the fields, so a fresh default goes back instead of a
  // half-read standard.
  if (FAILED(
          component->GetStandardInfo(&iAnnotation, &standard.NewerModifiers, &standard.ISO, &standard.Level)))
    return Standard();
  return standard;
}

// The direction of a cell: a line's direction, a plane's normal, an edge's tangent at its start, a
// face's normal at its interior point. Nothing for a cell that gives none.
std::optional<QEXMathVector> DirectionOf(QEXBaseUnknown& iCell) {
  // The first interface the cell answers to decides. If reading that geometry fails, the search
  // ends there and the later kinds are not tried.
  if (QEX_var<QEXLine> line(&iCell); line) {
    QEXMathLine geometry(QEXMathPoint{}, QEXMathVector{1, 0, 0});
    if (FAILED(line->GetLine(geometry))) return std::nullopt;
    return geometry.GetDirection();
  }
  if (QEX_var<QEXPlane> plane(&iCell); plane) {
    QEXMathPlane geometry;
    if (FAILED(plane->GetPlane(geometry))) return std::nullopt;
    return geometry.GetNormal();
  }
  if (QEX_var<QEXEdge> edge(&iCell); edge) {
    double start = 0;
    double end = 0;
    QEXCurve_var curve;
    QEXMathVector tangent;
    if (FAILED(edge->GetLimits(start, end)) || FAILED(edge->GetCurve(curve.Out())) || !curve ||
        FAILED(curve->EvalTangent(start, tangent)))
      return std::nullopt;
    return tangent;
  }
  if (QEX_var<QEXFace> face(&iCell); face) {
    QEXMathPoint2D parameters;
    QEXMathPoint point;
    QEXSurface_var surface;
    QEXMathDirection normal;
    if (FAILED(face->GetInteriorPoint(parameters, point)) || FAILED(face->GetSurface(surface.Out())) ||
        !surface || FAILED(surface->EvalNormal(parameters, normal)))
      return std::nullopt;
    return normal;
  }
  return std::nullopt;
}

// The direction of the first cell of the TTRS's first geometric element.
std::optional<QEXMathVector> DirectionOf(QEXITTRS& iTTRS) {
  QEXListValQEXBaseUnknown_var components;
  if (FAILED(iTTRS.GetComponents(components))) return std::nullopt;
  for (const QEXBaseUnknown_var& component : components) {
    // Null entries are passed over, but the first real component settles the result: if it has no
    // topology or no cells, later components are not tried.
    if (!component) continue;
    QEX_var<QEXIRGETopology> topology(component.Get());
    QEXListValQEXBaseUnknown_var cells;
    QEXListValQEXBaseUnknown_var bodies;
    // These lists count from 1, so cells[1] is the first cell and the size check must come before
    // it.
    if (!topology || FAILED(topology->GetCells(cells, bodies)) || cells.Size() == 0 || !cells[1])
      return std::nullopt;
    return DirectionOf(*cells[1]);
  }
  return std::nullopt;
}
}  // namespace

HRESULT QEXETPSToleranceZone::SetToleranceValue(double iValue, int /*iUnused*/) {
  const QEXICkeParm_var value = HeldAs<QEXICkeParm>(Attributes(), attr::TolNumValue);
  if (!value) return E_FAIL;
  // The parameter holds metres while callers speak millimetres: 0.2 is stored as 0.0002.
  return value->SetRealValue(ToMetres(iValue));
}

HRESULT QEXETPSToleranceZone::SetToleranceValue(double iValue) {
  return SetToleranceValue(iValue, 0);
}

HRESULT QEXETPSToleranceZone::GetToleranceValue(double* oValue, int /*iUnused*/) {
  if (!oValue) return E_FAIL;
  // The type decides where the value is. When it cannot be read, or is anything but a named
  // parameter, the number in the tolerance's own parameter is used.
  int type = 0;
  if (SUCCEEDED(GetValueType(&type)) && type == static_cast<int>(ValueType::NamedParameter))
    return GetNamedToleranceValue(*oValue);
  const QEXICkeParm_var value = HeldAs<QEXICkeParm>(Attributes(), attr::TolNumValue);
  double metres = 0;
  if (!value || FAILED(value->GetRealValue(metres))) return E_FAIL;
  *oValue = Millimetres(metres);
  return S_OK;
}

// Goes from the tolerance to the parameter's name, from the name to the parameter, and from there
// to its stored value. The output is written only after each step has succeeded.
HRESULT QEXETPSToleranceZone::GetNamedToleranceValue(double& oValue) {
  const QEX_var<QEXISpecAttrAccess> access(&Object());
  if (!access) return E_FAIL;
  QEXUnicodeString name;
  if (const HRESULT named = QEXTPSSemanticGDTAdvance::GetToleranceValue(access.Get(), name); FAILED(named))
    return named;
  QEXICkeParm_var parameter;
  if (FAILED(QEXTPSSemanticGDTAdvance::GetNamedParameter(access.Get(), name, parameter.Out())) || !parameter)
    return E_FAIL;
  // The parameter's own stored value, in the unit it keeps.
  const QEX_var<QEXIParmAsStored> stored(parameter);
  double value = 0;
  if (!stored || FAILED(stored->GetStoredValue(value))) return E_FAIL;
  oValue = value;
  return S_OK;
}

HRESULT QEXETPSToleranceZone::GetToleranceValue(double* oValue) {
  return GetToleranceValue(oValue, 0);
}

HRESULT QEXETPSToleranceZone::SetZoneForm(int iForm) {
  if (iForm < kFirstZoneForm || iForm > kLastZoneForm) return E_FAIL;
  return Attributes().Write(attr::ToleranceZoneForm, iForm);
}

HRESULT QEXETPSToleranceZone::GetZoneForm(int* oForm) {
  if (!oForm) return E_FAIL;
  *oForm = 0;
  QEXTPSZoneFormInputs inputs;
  // An unbound extension or unreadable geometry is not an error here: the answer is S_OK with form
  // 0, the same as when no rule fits. The form is computed afresh, so what SetZoneForm wrote is
  // not read back.
  if (!IsBound() || !ReadZoneFormInputs(inputs)) return S_OK;
  if (Target().IsAKindOf(kWithoutFrame))
    *oForm = ZoneFormWithoutFrame(inputs);
  else if (Target().IsAKindOf(kWithFrame))
    *oForm = ZoneFormWithFrame(inputs);
  return S_OK;
}

// Collects what the rule tables test, stopping with false at the first missing piece of geometry.
// The results of the attribute reads and of the kind queries are not checked, so a failure there
// does not stop the computation.
bool QEXETPSToleranceZone::ReadZoneFormInputs(QEXTPSZoneFormInputs& oInputs) const {
  const QEXAttributes attributes = Attributes();
  attributes.Read(attr::ToleranceType, oInputs.ToleranceType);
  attributes.Read(attr::PerpendicularDirectionValuated, oInputs.Perpendicular);
  ReadRuleLevels(oInputs);

  const QEX_var<QEXITTRS> first = FirstTTRS();
  if (!first) return false;
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  if (FAILED(first->GetClass(ttrsClass))) return false;
  oInputs.Class = static_cast<int>(ttrsClass);
  QEX_var<QEXITTRSAdvanced> advanced(first);
  if (!advanced) return false;
  QEXTTRSSurfaceType surfaceType = QEXTTRSSurfaceType::Preset;
  advanced->GetKindCode(surfaceType);
  oInputs.SurfaceType = static_cast<int>(surfaceType);
  advanced->GetKindMask(oInputs.KindMask);

  // The rules without a frame ask nothing about a relation, so the frame is read only for the kind
  // that has one; if it is missing there, the form stays 0.
  if (Target().IsAKindOf(kWithFrame)) return ReadFrameRelation(*first, oInputs);
  return true;
}

void QEXETPSToleranceZone::ReadRuleLevels(QEXTPSZoneFormInputs& ioInputs) const {
  QEXITTRSVersionningServices_var services;
  if (FAILED(CreateQEXITTRSVersionningServices(services.Out())) || !services) return;
  // A level that cannot be read counts as made before the present rules.
  int version = 0;
  int release = 0;
  int servicePack = 0;
  int fixLevel = 0;
  services->GetFeatureLevel(&Target(), &version, &release, &servicePack, &fixLevel);
  ioInputs.OldRules = IsBeforeZoneRules(version, release, servicePack, fixLevel);
  // Version 5, release 21 is before the present rules, so OldRules is set and the refined test
  // below is made. At version 5, release 24, OldRules is clear and the method ends here.
  if (!ioInputs.OldRules) return;
  if (version == 5) ioInputs.RefinedRules = services->TestLevel(&Target(), 5, 23, 0);
  if (version == 6) ioInputs.RefinedRules = services->TestLevel(&Target(), 6, 214, 0);
}

bool QEXETPSToleranceZone::ReadFrameRelation(QEXITTRS& iToleranced, QEXTPSZoneFormInputs& ioInputs) const {
  const QEX_var<QEXITTRS> reference = FrameTTRS();
  if (!reference) return false;
  std::unique_ptr<QEXMathRGE> toleranced;
  std::unique_ptr<QEXMathRGE> datum;
  if (FAILED(iToleranced.GetMathRGE(toleranced)) || FAILED(reference->GetMathRGE(datum))) return false;
  int freeTranslations = 0;
  int freeRotations = 0;
  std::unique_ptr<QEXMathRGE> composed;
  QEXMathComputeRGE::ComputeRGE(toleranced.get(), datum.get(), ioInputs.Relation, ioInputs.FixedTranslations,
                                ioInputs.FixedRotations, freeTranslations, freeRotations, composed);
  return true;
}

QEX_var<QEXITTRS> QEXETPSToleranceZone::FrameTTRS() const {
  const QEX_var<QEXITPSAssociatedRefFrame> associated(&Object());
  QEX_var<QEXITPSReferenceFrame> frame;
  if (!associated || FAILED(associated->GetReferenceFrame(frame.Out())) || !frame) return QEX_var<QEXITTRS>();
  return QEXFirstTTRSOf(frame.Get());
}

QEX_var<QEXITTRS> QEXETPSToleranceZone::FirstTTRS() const {
  return QEXFirstTTRSOf(&Object());
}

// Gives back the TTRS that holds the direction, along with three coordinates. The query adds a
// reference that the caller must release. The coordinates are written only when the TTRS's first
// cell yields a direction; otherwise the array keeps the caller's values although the call
// succeeds.
HRESULT QEXETPSToleranceZone::GetPerpendicularDirection(double* oDirection, QEXITTRS** oTTRS) {
  if (!oDirection || !oTTRS) return E_FAIL;
  QEXISpecObject_var held;
  if (FAILED(Attributes().Read(attr::PerpendicularDirection, held)) || !held) return E_FAIL;
  const HRESULT result = held->QueryInterface(IID_QEXITTRS, reinterpret_cast<void**>(oTTRS));
  if (FAILED(result) || !*oTTRS) return E_FAIL;
  if (const std::optional<QEXMathVector> direction = DirectionOf(**oTTRS)) {
    oDirection[0] = direction->X;
    oDirection[1] = direction->Y;
    oDirection[2] = direction->Z;
  }
  return result;
}

// Stores the type first, then drops what belongs to the other types: a plain or named value has no
// boundaries, and a non-uniform zone has neither a perpendicular direction nor a shift. Other
// numbers are stored without clearing anything.
HRESULT QEXETPSToleranceZone::SetValueType(int iType) {
  QEXAttributes attributes = Attributes();
  if (FAILED(attributes.Write(attr::TolValueType, iType))) return E_FAIL;
  if (iType == static_cast<int>(ValueType::Plain) || iType == static_cast<int>(ValueType::NamedParameter)) {
    ClearTTRSLink(attr::NonUniformMMBoundry);
    ClearTTRSLink(attr::NonUniformLMBoundry);
  } else if (iType == static_cast<int>(ValueType::NonUniform)) {
    ClearPerpendicularDirection();
    ClearShiftedProfile();
  }
  RedrawAnnotation(Object());
  return S_OK;
}

HRESULT QEXETPSToleranceZone::GetValueType(int* oType) {
  if (!oType || !QEX_var<QEXITPS>(&Object())) return E_FAIL;
  return Attributes().Read(attr::TolValueType, *oType);
}

HRESULT QEXETPSToleranceZone::SetNonUniformBoundaries(QEXITTRS* iMM, QEXITTRS* iLM) {
  if (!iMM || !iLM) return E_INVALIDARG;
  SetValueType(static_cast<int>(ValueType::NonUniform));
  const HRESULT first = SetTTRSLink(attr::NonUniformMMBoundry, iMM);
  if (FAILED(first)) return first;
  return SetTTRSLink(attr::NonUniformLMBoundry, iLM);
}

HRESULT QEXETPSToleranceZone::GetNonUniformBoundaries(QEXITTRS** oMM, QEXITTRS** oLM) {
  if (!oMM || !oLM) return E_INVALIDARG;
  *oMM = nullptr;
  *oLM = nullptr;
  if (!IsBound() || !QEX_var<QEXITPS>(&Object())) return E_FAIL;
  int type = 0;
  GetValueType(&type);
  const Standard standard = StandardOf<QEXKEBComponent0>(Object(), QEXKEBComponentNumber::StandardQuery);
  if (!standard.NewerModifiers || type != static_cast<int>(ValueType::NonUniform)) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  *oMM = HeldAs<QEXITTRS>(attributes, attr::NonUniformMMBoundry).Detach();
  *oLM = HeldAs<QEXITTRS>(attributes, attr::NonUniformLMBoundry).Detach();
  // Detach hands the references to the caller. S_FALSE means that at least one boundary is
  // missing, so the other may still be set and needs releasing.
  return *oMM && *oLM ? S_OK : S_FALSE;
}

HRESULT QEXETPSToleranceZone::SetACS(bool iACS) {
  bool applicable = false;
  if (!IsBound() || FAILED(IsACSApplicable(&applicable)) || !applicable) return E_FAIL;
  if (FAILED(Attributes().Write(attr::ACS, iACS))) return E_FAIL;
  RedrawAnnotation(Object());
  return S_OK;
}

HRESULT QEXETPSToleranceZone::GetACS(bool* oACS) {
  if (!oACS || !IsBound()) return E_FAIL;
  return Attributes().Read(attr::ACS, *oACS);
}

// There is no S_OK with false: a tolerance that may not take the modifier gives E_FAIL, with false
// already written if the pointer is valid. The tests run from the annotation's interfaces, over
// the standard and the type, to the class of the first TTRS.
HRESULT QEXETPSToleranceZone::IsACSApplicable(bool* oApplicable) {
  if (!oApplicable) return E_FAIL;
  *oApplicable = false;
  // Only a tolerance that can be associated with a reference frame takes the modifier.
  if (!QEX_var<QEXITPS>(&Object()) || !QEX_var<QEXITPSAssociatedRefFrame>(&Object())) return E_FAIL;
  const Standard standard = StandardOf<QEXKEBComponent0>(Object(), QEXKEBComponentNumber::StandardQuery);
  if (!standard.NewerModifiers || !standard.ISO) return E_FAIL;
  int type = -1;
  // These codes are read as numbered for tolerances with a frame. Without one, the rule tables
  // take code 14 for a profile of a line, so the number alone would not do and the interface test
  // above is needed.
  if (FAILED(Attributes().Read(attr::ToleranceType, type)) || type < kFirstConcentricity ||
      type > kLastConcentricity)
    return E_FAIL;
  const QEX_var<QEXITTRS> first = FirstTTRS();
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  if (!first || FAILED(first->GetClass(ttrsClass))) return E_FAIL;
  if (ttrsClass != QEXTTRSClass::Cylindrical && ttrsClass != QEXTTRSClass::Revolution) return E_FAIL;
  *oApplicable = true;
  return S_OK;
}

HRESULT QEXETPSToleranceZone::SetLeaderSymbol(QEXBaseUnknown_var iLeader) {
  if (!IsBound()) return E_FAIL;
  const Standard standard =
      QEX_var<QEXITPS>(&Object())
          ? StandardOf<QEXKEBBaseComponent0>(Object(), QEXKEBBaseComponentNumber::StandardQuery)
          : Standard();
  if (standard.Level < kLeaderSymbolLevel) return E_FAIL;
  // A tolerance attached to a markup shows no zone symbol on its leader.
  const QEXITPSAssociativeVisu_var visu(&Object());
  if (!visu) return E_FAIL;
  QEXIDrwMarkupable_var target;
  bool onAnnotation = false;
  bool onLeader = false;
  if (SUCCEEDED(visu->GetMarkupTarget(target.Out(), &onAnnotation, &onLeader)) && target) return E_FAIL;
  QEXIKEBDrwAnnLeader_var leader;
  // A leader passed in is taken as it is: when it is not an annotation leader, the call fails
  // instead of falling back to the annotation's own.
  if (iLeader) {
    leader = QEXIKEBDrwAnnLeader_var(iLeader.Get());
  } else if (QEXIKEBDrwAnnEltWithLeader_var element(&Object()); element) {
    // With no leader passed, the last of the annotation's leaders is taken; the list counts from
    // 1, so the last index equals the size.
    QEXListValQEXBaseUnknown_var leaders;
    if (SUCCEEDED(element->GetLeaders(leaders)) && leaders.Size() > 0)
      leader = QEXIKEBDrwAnnLeader_var(leaders[leaders.Size()].Get());
  }
  if (!leader) return E_FAIL;
  const QEXDrwLeaderSymbol symbol =
      leader->GetAssociativeOrientation() ? QEXDrwLeaderSymbol::FilledDot : QEXDrwLeaderSymbol::Contour;
  leader->SetLeaderSymbol(static_cast<int>(symbol));
  return S_OK;
}

HRESULT QEXETPSToleranceZone::SetTTRSLink(const Attribute<QEXISpecObject_var>& iAttribute, QEXITTRS* iTTRS) {
  if (!iTTRS) return E_INVALIDARG;
  QEXAttributes attributes = Attributes();
  QEXISpecObject_var feature(iTTRS);
  if (!attributes.Declares(iAttribute) || !feature) return E_FAIL;
  const HRESULT result = attributes.Write(iAttribute, feature);
  if (FAILED(result)) return result;
  // The record is told only after the link is written. Its absence does not undo the link or
  // change the result.
  if (QEXTPSComponent26_var record;
      SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::TTRSContext, record.Out())))
    record->TTRSLinked(iTTRS);
  return result;
}

HRESULT QEXETPSToleranceZone::ClearTTRSLink(const Attribute<QEXISpecObject_var>& iAttribute) {
  QEXAttributes attributes = Attributes();
  // Holds a reference to the TTRS across the emptying of the attribute, since both the record and
  // the release below still need it.
  const QEX_var<QEXITTRS> linked = HeldAs<QEXITTRS>(attributes, iAttribute);
  QEXTPSComponent17_var services;
  // The services are obtained before anything is changed, so a missing component leaves the link
  // as it was.
  if (!QEX_var<QEXITPS>(&Object()) || !linked ||
      FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSServices, services.Out())))
    return E_FAIL;
  // The order matters: the release lets a TTRS go when nothing else uses it, so the link has to be
  // empty first, or it might still count as a user.
  attributes.Write(iAttribute, QEXISpecObject_var());
  if (QEXTPSComponent26_var record;
      SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::TTRSContext, record.Out())))
    record->TTRSUnlinked(linked.Get());
  services->ReleaseTTRS(linked.Get());
  return S_OK;
}

void QEXETPSToleranceZone::ClearPerpendicularDirection() {
  QEXAttributes attributes = Attributes();
  if (attributes.Declares(attr::PerpendicularDirection)) {
    const QEX_var<QEXITTRS> linked = HeldAs<QEXITTRS>(attributes, attr::PerpendicularDirection);
    attributes.Write(attr::PerpendicularDirection, QEXISpecObject_var());
    QEXTPSComponent17_var services;
    if (linked && SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::TTRSServices, services.Out())))
      services->ReleaseTTRS(linked.Get());
  }
  // This flag, not the link, is what the zone rules read as their perpendicular input, so it must
  // be cleared along with the link or the form would still count a direction.
  attributes.Write(attr::PerpendicularDirectionValuated, false);
  int indicator = 0;
  // Two interfaces can give the indicator; the second is tried only when the first is not there.
  // With neither, 0 remains and the stored form is left alone.
  if (QEXITPSZoneIndicator_var presentation(&Object()); presentation)
    indicator = presentation->GetZoneIndicator();
  else if (QEXITPSZoneIndicatorBase_var base(&Object()); base)
    indicator = base->GetZoneIndicator();
  // With the direction gone, the tables give an axis's straightness form 7 where they gave 16
  // before; the stored form is brought into line when the presentation asks for it.
  if (indicator == kIndicatorOfZoneWithoutDirection) SetZoneForm(kZoneWithoutDirection);
}

void QEXETPSToleranceZone::ClearShiftedProfile() {
  QEXAttributes attributes = Attributes();
  bool shifted = false;
  if (FAILED(attributes.Read(attr::ShiftedProf, shifted)) || !shifted) return;
  attributes.Write(attr::ShiftedProf, false);
  RefreshViewer();
}

HRESULT QEXETPSToleranceZone::RefreshViewer() {
  QEXTPSComponent27_var markups;
  const QEX_var<QEXITPS> annotation(&Object());
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Markups, markups.Out())) || !markups || !annotation)
    return E_FAIL;
  QEX3DRep_var rep;
  if (FAILED(markups->CreateTemporaryRep(annotation.Get(), rep.Out())) || !rep) return E_FAIL;
  HRESULT result = E_FAIL;
  QEXFrmLayout* layout = QEXFrmLayout::GetCurrentLayout();
  QEXFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  // Each link from layout to viewer may be null, and a null one leaves the result at E_FAIL; the
  // representation is emptied either way.
  if (QEXViewer* viewer = window ? window->GetViewer() : nullptr) {
    viewer->DrawTemporary(*rep);
    result = S_OK;
  }
  rep->Empty();  // a temporary representation shows nothing once drawn
  return result;
}
