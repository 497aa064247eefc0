/*
 * Gives the axis, lengths and basic dimensions of a projected tolerance zone from one of two
 * models, which IsISO1101Of2012() chooses anew in each public method. The newer model reads the
 * extended cylinders of the projected extension, the older one the tolerance's own attributes.
 * Both axis computations only find an axis line and a reference TTRS, then share CutAxis for the
 * geometry and Deliver for the output. The exported condition at the end tells whether there is
 * such a zone at all.
 */
#include "zone/QEXETPSProjectedToleranceZone.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "geometry/QEXTolerance.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXUnits.h"
#include "runtime/QEXEnvironment.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXIKEBProjectedExtension.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXMathRGE.h"

namespace {
// The standard levels of ISO 1101 of 2012: from the fourth on, and the third unless the standard query
// gives its second flag or the environment keeps the older rules (as the factory services decide).
constexpr int kISO1101Of2012Level = 4;
constexpr int kISO1101Of2012UnlessKeptLevel = 3;
constexpr const char* kKeepOlderISO1101 = "KEB_ISO1101_2012_NOT";

// A zone axis: where it starts and which way it goes.
struct ZoneAxis {
  // Meaningful only after CutAxis has succeeded; Direction may be set even when it has failed.
  QEXMathPoint Start;
  std::optional<QEXMathDirection> Direction;
};

// The characteristic line of a TTRS; none when it has none.
std::optional<QEXMathLine> LineOf(QEXITTRS& iTTRS) {
  std::unique_ptr<QEXMathRGE> description;
  QEXMathLine line;
  if (FAILED(iTTRS.GetMathRGE(description)) || !description || FAILED(description->GetLine(line)))
    return std::nullopt;
  return line;
}

// The axis cut by the plane of the reference TTRS, going the way of the reference's first face
// normal. The direction is given even when the plane does not cut the axis once.
HRESULT CutAxis(const QEXMathLine& iAxis, QEXITTRS* iReference, ZoneAxis& oAxis) {
  // Without a reference there is no plane to cut the axis: no zone start.
  if (!iReference) return E_FAIL;
  std::unique_ptr<QEXMathRGE> description;
  QEXMathPlane plane;
  if (FAILED(iReference->GetMathRGE(description)) || !description || FAILED(description->GetPlane(plane)))
    return E_FAIL;
  // The face data is optional: without this interface or a first normal, the direction stays empty
  // and the cut still goes on.
  if (const QEX_var<QEXITPSTTRSProperties> properties(iReference); properties) {
    QEXListPtrQEXMathPoint points;
    QEXListPtrQEXMathDirection normals;
    properties->GetFacePointsAndNormals(iReference, nullptr, &points, &normals);
    // The list counts from 1, so this is the first normal. It is copied by value because the loops
    // below free the objects the lists point to.
    if (!normals.IsEmpty() && normals[1]) oAxis.Direction = *normals[1];
    // The points are not used, but they come from the same call as the normals and are freed with
    // them.
    for (QEXMathPoint* point : points) std::free(point);
    for (QEXMathDirection* normal : normals) std::free(normal);
  }
  double parameter = 0.0;
  double u = 0.0;
  double v = 0.0;
  // An axis parallel to the plane or lying in it has no single meeting point, so it gives no
  // start.
  if (plane.Intersect(iAxis, parameter, u, v, QEXGetDefaultTolerance().Intersection) !=
      QEXMathIntersection::Single)
    return E_FAIL;
  // The parameter is the position along the axis; u and v, the position in the plane, are not
  // needed.
  oAxis.Start = iAxis.EvalPoint(parameter);
  return S_OK;
}

// The target must have room for three doubles.
void Write(const QEXMathPoint& iPoint, double* oCoordinates) {
  oCoordinates[0] = iPoint.X;
  oCoordinates[1] = iPoint.Y;
  oCoordinates[2] = iPoint.Z;
}

// Writes what the cut gave: the direction whenever it was found, the start only on success.
HRESULT Deliver(HRESULT iCut, const ZoneAxis& iAxis, double* oPoint, double* oDirection) {
  if (iAxis.Direction)
    Write(QEXMathPoint{iAxis.Direction->X, iAxis.Direction->Y, iAxis.Direction->Z}, oDirection);
  // For a plane the axis never cuts, the caller gets the failure with oDirection filled, if a
  // normal was found, and oPoint untouched.
  if (FAILED(iCut)) return iCut;
  Write(iAxis.Start, oPoint);
  return S_OK;
}

// The extended cylinders of the tolerance's projected extension, in order.
std::vector<QEXIKEBExtendedCylinder_var> ExtendedCylinders(QEXBaseUnknown& iTolerance) {
  std::vector<QEXIKEBExtendedCylinder_var> cylinders;
  const QEXIKEBProjectedExtension_var extension(&iTolerance);
  QEXListValQEXBaseUnknown_var geometries;
  // A tolerance without the extension and one whose geometries cannot be read both give an empty
  // list, so callers cannot tell the two apart.
  if (!extension || FAILED(extension->GetExtendedFeatureCG(geometries))) return cylinders;
  // Geometries of other kinds are left out and the order is kept, so the last entry is the last
  // cylinder even when another geometry follows it.
  for (const QEXBaseUnknown_var& geometry : geometries)
    if (QEXIKEBExtendedCylinder_var cylinder(geometry.Get()); cylinder) cylinders.push_back(cylinder);
  return cylinders;
}

// Appends an object to the list when it is a component of the annotation model.
void AppendComponent(QEXITPSList& ioList, QEXBaseUnknown* iObject) {
  if (const QEX_var<QEXITPSComponent> component(iObject); component)
    ioList.InsertItem(ioList.GetCount(), component.Get());
}
}  // namespace

// When the standard cannot be queried, the tolerance is treated as following the older model. With
// the answer in hand, level 2 gives false and level 4 true whatever the flag or environment; only
// level 3 looks at them.
bool QEXETPSProjectedToleranceZone::IsISO1101Of2012() const {
  QEXKEBComponent0_var standard;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, standard.Out())) || !standard) return false;
  bool newerModifiers = false;
  bool iso = false;
  int level = 0;
  if (FAILED(standard->GetStandardInfo(&Object(), &newerModifiers, &iso, &level))) return false;
  if (level >= kISO1101Of2012Level) return true;
  return level == kISO1101Of2012UnlessKeptLevel && !iso && !QEXGetEnv(kKeepOlderISO1101);
}

HRESULT QEXETPSProjectedToleranceZone::GetZoneAxis(double* oPoint, double* oDirection) {
  if (!oPoint || !oDirection || !IsBound()) return E_FAIL;
  return IsISO1101Of2012() ? ComputeZoneAxisFromCylinder(oPoint, oDirection)
                           : ComputeZoneAxisFromReference(oPoint, oDirection);
}

HRESULT QEXETPSProjectedToleranceZone::ComputeZoneAxisFromReference(double* oPoint,
                                                                    double* oDirection) const {
  const QEX_var<QEXITPS> tolerance(&Object());
  QEX_var<QEXITTRSList> list;
  QEX_var<QEXITTRS> first;
  // Only the first TTRS of the tolerance is looked at, so an empty list ends the computation here.
  if (!tolerance || FAILED(tolerance->GetTTRS(list.Out())) || !list || list->GetCount() <= 0 ||
      FAILED(list->GetItem(0, first.Out())) || !first)
    return E_FAIL;
  QEXListValQEXBaseUnknown_var components;
  if (FAILED(first->GetComponents(components)) || components.IsEmpty()) return E_FAIL;
  // The axis of the last component, when it is a TTRS itself.
  QEX_var<QEXITTRS> axisTTRS(components[components.Size()].Get());
  // When the last component is no TTRS, the first TTRS supplies the axis itself.
  if (!axisTTRS) axisTTRS = first;
  const std::optional<QEXMathLine> axis = LineOf(*axisTTRS);
  if (!axis) return E_FAIL;
  QEXISpecObject_var held;
  // The result of the read is not tested: a reference that is no TTRS becomes null, and CutAxis
  // answers E_FAIL for it.
  Attributes().Read(attr::ProjTolZoneReference, held);
  const QEX_var<QEXITTRS> reference(held);
  ZoneAxis zone;
  // Deliver takes zone by reference, and CutAxis has run to its end before Deliver starts, so
  // Deliver sees the filled zone.
  return Deliver(CutAxis(*axis, reference.Get(), zone), zone, oPoint, oDirection);
}

HRESULT QEXETPSProjectedToleranceZone::ComputeZoneAxisFromCylinder(double* oPoint, double* oDirection) const {
  if (!QEXIKEBProjectedExtension_var(&Object())) return E_FAIL;
  const std::vector<QEXIKEBExtendedCylinder_var> cylinders = ExtendedCylinders(Object());
  if (cylinders.empty()) return E_FAIL;
  const QEXIKEBExtendedCylinder_var& cylinder = cylinders.back();
  QEX_var<QEXITTRS> represented;
  if (FAILED(cylinder->GetRepresentedTTRS(represented.Out())) || !represented) return E_FAIL;
  const std::optional<QEXMathLine> axis = LineOf(*represented);
  if (!axis) return E_FAIL;
  QEX_var<QEXITTRS> reference;
  // As in the older model, a missing reference plane is left for CutAxis to turn down.
  cylinder->GetReferencePlaneTTRS(reference.Out());
  ZoneAxis zone;
  return Deliver(CutAxis(*axis, reference.Get(), zone), zone, oPoint, oDirection);
}

HRESULT QEXETPSProjectedToleranceZone::CylinderLength(bool iOffset, double& oLength) const {
  const QEXIKEBProjectedExtension_var extension(&Object());
  // The flags start at the values that lead to E_FAIL, so a length is given only when the
  // extension itself reports data that is present and uniform.
  bool missing = true;
  bool uniform = false;
  double offset = 0.0;
  double length = 0.0;
  if (!extension ||
      FAILED(extension->GetExtendedFeatureData(&missing, &uniform, &offset, &length, nullptr)) || missing ||
      !uniform)
    return E_FAIL;
  oLength = iOffset ? offset : length;
  return S_OK;
}

HRESULT QEXETPSProjectedToleranceZone::GetFirstLength(double* oLength) {
  if (!oLength || !IsBound()) return E_FAIL;
  if (IsISO1101Of2012()) return CylinderLength(false, *oLength);
  return ReadLength(attr::ProjZoneLength1, *oLength);
}

HRESULT QEXETPSProjectedToleranceZone::GetSecondLength(double* oLength) {
  if (!oLength || !IsBound()) return E_FAIL;
  // Under the newer standard the second length is the offset of the cylinders, not another length.
  if (IsISO1101Of2012()) return CylinderLength(true, *oLength);
  return ReadLength(attr::ProjZoneLength2, *oLength);
}

HRESULT QEXETPSProjectedToleranceZone::ReadLength(const Attribute<QEXISpecObject_var>& iLength,
                                                  double& oLength) const {
  QEXISpecObject_var held;
  const QEXAttributes attributes = Attributes();
  if (!attributes.Holds(iLength) || FAILED(attributes.Read(iLength, held))) return E_FAIL;
  const QEXICkeParm_var parameter(held);
  double metres = 0.0;
  if (!parameter || FAILED(parameter->GetRealValue(metres))) return E_FAIL;
  // A parameter of 0.025 metres gives 25. The output is written only here, so a failed read leaves
  // the caller's value as it was.
  oLength = Millimetres(metres);
  return S_OK;
}

HRESULT QEXETPSProjectedToleranceZone::GetLengthDimensions(QEXITPSList** ioDimensions) {
  if (!ioDimensions || !IsBound()) return E_FAIL;
  // A list the caller brings is kept and added to at its end; only a null pointer gets a new list.
  if (!*ioDimensions) *ioDimensions = QEXCreateQEXITPSList();
  if (!*ioDimensions) return E_FAIL;
  QEXITPSList& dimensions = **ioDimensions;
  if (IsISO1101Of2012()) {
    for (const QEXIKEBExtendedCylinder_var& cylinder : ExtendedCylinders(Object())) {
      const QEXITPSAssociatedBasicDim_var associated(cylinder);
      QEXITPSList_var own;
      // A cylinder without readable basic dimensions is passed over, so the others still add
      // theirs.
      if (!associated || FAILED(associated->GetBasicDimensions(own.Out())) || !own) continue;
      for (int index = 0; index < own->GetCount(); ++index) {
        QEX_var<QEXITPSComponent> dimension;
        if (SUCCEEDED(own->GetItem(index, dimension.Out())) && dimension)
          dimensions.InsertItem(dimensions.GetCount(), dimension.Get());
      }
    }
    // Finding no dimension is not a failure: the list is then handed back as it was, with S_OK.
    return S_OK;
  }
  const QEXAttributes attributes = Attributes();
  // The fixed order puts the first dimension ahead of the second; either may be missing without
  // affecting the other.
  for (const auto* attribute : {&attr::Dimension1, &attr::Dimension2}) {
    QEXISpecObject_var held;
    if (attributes.Holds(*attribute) && SUCCEEDED(attributes.Read(*attribute, held)))
      AppendComponent(dimensions, held.Get());
  }
  return S_OK;
}

// Whether the tolerance has a projected zone: its extension, or on an older tolerance its projected
// zone, is on.
extern "C" QEX_LIBRARY_API int QEXTPSConditionProjTolZone(QEXBaseUnknown* iObject, const QEXIID&) {
  const QEXIKEBProjectedExtension_var extension(iObject);
  bool on = false;
  // A missing extension or a failed query counts as no projected zone and gives 0.
  if (!iObject || !extension || FAILED(extension->GetExtendedFeature(&on))) return 0;
  return on ? 1 : 0;
}
