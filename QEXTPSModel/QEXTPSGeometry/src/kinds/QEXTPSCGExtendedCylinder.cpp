/*
 * Places a cylinder on a hole's axis, starting from a reference plane, and keeps the result in the
 * feature's attributes. Build reads the hole's and the plane's TTRS, ComputeExtendedCylinder turns
 * them into a foot point, radius and direction, and Store combines these with the offset and
 * length parameters into three points and a diameter. The accessors read and write the same
 * attributes, so a value set by hand lasts until a build stores over it. A separate path looks for
 * the hole's other end plane: GetSecondRelimitingPlane finds the pair of end planes, picks the one
 * that is not the reference, and for a threaded hole accepts it only if IsWithinThread finds the
 * thread long enough.
 */
#include "kinds/QEXTPSCGExtendedCylinder.h"

#include "QEXTPSGeometryAttributes.h"

#include <memory>
#include "documents/QEXIContainerOfDocument.h"
#include "documents/QEXILinkableObject.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXGeoFactory.h"
#include "kinds/QEXTPSCGComputation.h"
#include "kinds/QEXTPSCGCylinder.h"
#include "knowledge/QEXICkeParm.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBPlane.h"
#include "tolerancing/QEXIKEBThread.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXMathRGE.h"
#include "ttrs/QEXTTRSComputeCylinderRelimitingPln.h"
#include "ttrs/QEXTTRSStatus.h"

namespace {
// What the computation of an extended cylinder hands out past its extent: the radius, then the
// direction away from the plane (positions from 1).
constexpr int kRadiusValue = 3;
// The highest position read, so it also serves as the least number of values a computation must
// give before any of them is used.
constexpr int kDirectionValue = 4;
// A length up to this is no segment: nothing is stored.
constexpr double kNoLength = 1.0e-6;
// A cylinder has two relimiting planes, one at each end.
constexpr int kRelimitingPlanes = 2;

// The TTRS, when a computation may run on it.
bool IsComputable(QEXITTRS* iTTRS) {
  // A null TTRS and one whose status cannot be read both count as not computable, so Build can
  // pass on what its two getters left without checking their results.
  unsigned status = 0;
  return iTTRS && SUCCEEDED(iTTRS->GetStatus(status)) && !(status & QEXBits(QEXTTRSStatus::Blocking));
}
}  // namespace

// Does not go through RunBuild, because it needs two TTRS checked before it computes. When a
// check, the computation or the read of the geometry type fails, Store is skipped and the
// attributes keep their previous values.
HRESULT QEXTPSCGExtendedCylinder::Build() {
  QEX_var<QEXITTRS> hole;
  QEX_var<QEXITTRS> plane;
  GetRepresentedTTRS(hole.Out());
  GetReferencePlaneTTRS(plane.Out());
  if (IsComputable(hole.Get()) && IsComputable(plane.Get())) {
    int geomType = static_cast<int>(QEXGeomType::Undefined);
    bool computable = false;
    Foot foot;
    if (SUCCEEDED(GetIntegerAttribute(attr::GeomType.Name(), &geomType)) &&
        SUCCEEDED(ComputeExtendedCylinder(hole.Get(), plane.Get(), geomType, &computable, foot)) &&
        computable)
      Store(foot);
  }
  // Runs even when nothing was stored, and the build reports S_OK in both cases, so a caller
  // cannot tell from the result whether the cylinder was updated.
  cg_build::RefreshDependents(Geometry());
  return S_OK;
}

// Runs the computation on the hole, with the plane as its one input. Build holds both TTRS in
// smart pointers for the length of the call, which matters because the input list takes a raw
// pointer.
HRESULT QEXTPSCGExtendedCylinder::ComputeExtendedCylinder(QEXITTRS* iHole, QEXITTRS* iPlane, int iGeomType,
                                                          bool* oComputable, Foot& oFoot) {
  if (!iHole || !iPlane || !oComputable) return E_INVALIDARG;
  QEXRawCollPV input;
  input.Append(iPlane);
  const QEXTPSCGComputation computed(*iHole, iGeomType, &input);
  *oComputable = computed.Computable();
  // The computable flag is already written here, so the caller has it even when the result is a
  // failure. The foot is then still untouched.
  QEX_TRY(computed.Result());
  if (const double* point = computed.Point()) oFoot.Point = QEXTPSCGPointOf(point);
  // Radius and direction are taken together or not at all. With fewer than four values the radius
  // stays 0 and the direction keeps its default. The triple arrives as a point, and subtracting
  // the default point turns it into a vector.
  if (computed.ValueCount() >= kDirectionValue) {
    oFoot.Radius = computed.Real(kRadiusValue);
    oFoot.Direction = computed.Triple(kDirectionValue) - QEXMathPoint{};
  }
  return S_OK;
}

// With offset 2, length 10 and radius 3, the start lies 2 from the foot along the direction, the
// end 12, the middle 7, and the diameter is 6.
void QEXTPSCGExtendedCylinder::Store(const Foot& iFoot) {
  double offset = 0.0;
  double length = 0.0;
  GetDoubleParameter(attr::Offset.Name(), &offset);
  GetDoubleParameter(attr::CylinderLength.Name(), &length);
  // Comes before the first write, so a zero or negative length leaves the former points and
  // diameter in place instead of collapsing them.
  if (length <= kNoLength) return;
  const QEXMathPoint start = iFoot.Point + iFoot.Direction * offset;
  const QEXMathPoint end = iFoot.Point + iFoot.Direction * (offset + length);
  const QEXMathPoint middle = start + (end - start) / 2.0;
  // Each point stands on its own: one that cannot be written does not hold back the others.
  WritePoint(attr::Position, middle);
  WritePoint(attr::StartPoint, start);
  WritePoint(attr::EndPoint, end);
  const double diameter = 2.0 * iFoot.Radius;
  SetDoubleParameter(attr::Diameter.Name(), &diameter);
}

HRESULT QEXTPSCGExtendedCylinder::GetReferencedTTRS(QEXITTRS** oTTRS, bool* oFound) {
  if (!IsBound()) return E_FAIL;
  return QEXTPSCGCylinder::ReadReferencedTTRS(*this, oTTRS, oFound);
}

HRESULT QEXTPSCGExtendedCylinder::GetPosition(double oPoint[3]) {
  return ReadPoint(attr::Position, oPoint);
}

// Moves the middle alone. The start and end points are separate attributes and are not adjusted to
// match.
HRESULT QEXTPSCGExtendedCylinder::SetPosition(const double iPoint[3]) {
  return WritePoint(attr::Position, iPoint);
}

HRESULT QEXTPSCGExtendedCylinder::GetStartPoint(double oPoint[3]) {
  return ReadPoint(attr::StartPoint, oPoint);
}

HRESULT QEXTPSCGExtendedCylinder::SetStartPoint(const double iPoint[3]) {
  return WritePoint(attr::StartPoint, iPoint);
}

HRESULT QEXTPSCGExtendedCylinder::GetEndPoint(double oPoint[3]) {
  return ReadPoint(attr::EndPoint, oPoint);
}

HRESULT QEXTPSCGExtendedCylinder::SetEndPoint(const double iPoint[3]) {
  return WritePoint(attr::EndPoint, iPoint);
}

HRESULT QEXTPSCGExtendedCylinder::GetDiameter(double* oDiameter) {
  return GetDoubleParameter(attr::Diameter.Name(), oDiameter);
}

HRESULT QEXTPSCGExtendedCylinder::SetDiameter(const double& iDiameter) {
  return SetDoubleParameter(attr::Diameter.Name(), &iDiameter);
}

HRESULT QEXTPSCGExtendedCylinder::GetOffset(double* oOffset) {
  return GetDoubleParameter(attr::Offset.Name(), oOffset);
}

// Changes the parameter and no point. The new offset reaches the axis points when Build next gets
// as far as Store, and the same holds for SetLength.
HRESULT QEXTPSCGExtendedCylinder::SetOffset(const double& iOffset) {
  return SetDoubleParameter(attr::Offset.Name(), &iOffset);
}

HRESULT QEXTPSCGExtendedCylinder::GetLength(double* oLength) {
  return GetDoubleParameter(attr::CylinderLength.Name(), oLength);
}

HRESULT QEXTPSCGExtendedCylinder::SetLength(const double& iLength) {
  return SetDoubleParameter(attr::CylinderLength.Name(), &iLength);
}

// The output is cleared before the attribute is read, so it is null when that read fails. On
// success QueryInterface has added a reference, which the caller must release.
HRESULT QEXTPSCGExtendedCylinder::ReadTTRS(const Attribute<QEXISpecObject_var>& iName, QEXITTRS** oTTRS) {
  if (!oTTRS) return E_INVALIDARG;
  *oTTRS = nullptr;
  QEXISpecObject_var held;
  if (FAILED(GetComponentAttribute(iName.Name(), held.Out(), 0))) return E_FAIL;
  return held->QueryInterface(IID_QEXITTRS, reinterpret_cast<void**>(oTTRS));
}

HRESULT QEXTPSCGExtendedCylinder::GetReferencePlaneTTRS(QEXITTRS** oTTRS) {
  return ReadTTRS(attr::ReferencePlaneTTRS, oTTRS);
}

HRESULT QEXTPSCGExtendedCylinder::GetRepresentedTTRS(QEXITTRS** oTTRS) {
  return ReadTTRS(attr::RepresentedTTRS, oTTRS);
}

// The plane is stored as a feature, so an object that does not offer QEXISpecObject is refused
// with E_FAIL. ReadTTRS later asks the stored feature for its TTRS interface.
HRESULT QEXTPSCGExtendedCylinder::SetReferencePlaneTTRS(QEXBaseUnknown* iTTRS) {
  if (!iTTRS) return E_INVALIDARG;
  const QEXISpecObject_var plane(iTTRS);
  if (!plane || !IsBound()) return E_FAIL;
  QEXAttributes attributes = Attributes();
  // A feature that cannot hold the plane keeps none: the caller must hear of it.
  if (!attributes.Declares(attr::ReferencePlaneTTRS)) return E_FAIL;
  return attributes.Write(attr::ReferencePlaneTTRS, plane);
}

// Fails only for a null output or a parameter that cannot be had. If the parameter gives no text,
// the result is still S_OK and the caller's string keeps what it held, so a caller can preset a
// fallback.
HRESULT QEXTPSCGExtendedCylinder::ParameterText(const Attribute<QEXISpecObject_var>& iName,
                                                QEXUnicodeString* ioText) {
  if (!ioText) return E_FAIL;
  QEXICkeParm_var parameter;
  QEX_TRY(GetCkeParm(iName.Name(), parameter.Out()));
  QEXUnicodeString text;
  if (SUCCEEDED(parameter->GetValueText(text))) *ioText = text;
  return S_OK;
}

HRESULT QEXTPSCGExtendedCylinder::GetOffsetText(QEXUnicodeString* ioText) {
  return ParameterText(attr::Offset, ioText);
}

HRESULT QEXTPSCGExtendedCylinder::GetLengthText(QEXUnicodeString* ioText) {
  return ParameterText(attr::CylinderLength, ioText);
}

// Performs the whole search and drops the plane it finds, so a caller that needs the plane as well
// should call GetSecondRelimitingPlane directly.
bool QEXTPSCGExtendedCylinder::HasSecondRelimitingPlane() {
  QEX_var<QEXITTRS> plane;
  return SUCCEEDED(GetSecondRelimitingPlane(plane)) && plane;
}

// Finds the end plane opposite the reference plane. The output is assigned only at the very end,
// so each failure leaves the caller's variable as it was.
HRESULT QEXTPSCGExtendedCylinder::GetSecondRelimitingPlane(QEX_var<QEXITTRS>& oTTRS) {
  QEX_var<QEXITTRS> hole;
  GetRepresentedTTRS(hole.Out());
  const QEX_var<QEXITTRSAdvanced> advanced(hole.Get());
  if (!advanced) return E_FAIL;
  QEXTTRSSurfaceType type = QEXTTRSSurfaceType::Preset;
  QEX_TRY(advanced->GetKindCode(type));
  // A threaded hole's planes are those of the cylinder the thread is cut in.
  QEX_var<QEXITTRS> inner;
  const bool threaded = type == QEXTTRSSurfaceType::ThreadCylinder;
  if (threaded && (FAILED(advanced->GetInnerTTRS(inner.Out())) || !inner)) return E_FAIL;
  QEXListValQEXBaseUnknown_var planes;
  QEXList<QEXMathPlane> placed;
  QEX_TRY(QEXTTRSComputeCylinderRelimitingPln::GetPlanePossibility(threaded ? inner.Get() : hole.Get(),
                                                                   planes, placed));
  // The choice of the other plane below works by elimination, which needs exactly two candidates.
  if (planes.Size() != kRelimitingPlanes) return E_FAIL;
  QEX_var<QEXITTRS> reference;
  QEX_TRY(GetReferencePlaneTTRS(reference.Out()));
  // List positions count from 1, so 0 is free to mean that the reference plane is not among the
  // hole's ends. In that case there is no opposite end to name and the method fails.
  int place = 0;
  for (int position = 1; position <= planes.Size() && place == 0; ++position)
    if (QEXComCmp(planes[position].Get(), reference.Get())) place = position;
  if (place == 0) return E_FAIL;
  // A reference at position 1 selects 2, and one at position 2 selects 1.
  const QEX_var<QEXITTRS> other(planes[place == 1 ? 2 : 1].Get());
  if (!other) return E_FAIL;
  // The far end bounds the cylinder only where the thread reaches it.
  if (threaded && !IsWithinThread(hole.Get(), planes)) return E_FAIL;
  oTTRS = other;
  return S_OK;
}

// Compares two lengths: the distance between the hole's end planes and the distance between the
// thread's own planes. Anything that cannot be found or measured on the way gives false, so the
// far plane is then not reported.
bool QEXTPSCGExtendedCylinder::IsWithinThread(QEXITTRS* iTTRS, const QEXListValQEXBaseUnknown_var& iPlanes) {
  if (!iTTRS || iPlanes.Size() != kRelimitingPlanes) return false;
  QEX_var<QEXTPSComponent1> ttrsElements;
  QEXBaseUnknown_var found;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSElements, ttrsElements.Out())) || !ttrsElements ||
      FAILED(ttrsElements->GetThreadOfTTRS(iTTRS, found.Out())))
    return false;
  const QEXIKEBThread_var thread(found.Get());
  QEXIKEBPlane_var first;
  QEXIKEBPlane_var second;
  if (!thread || FAILED(thread->GetFirstPlane(first.Out())) || !first ||
      FAILED(thread->GetSecondPlane(second.Out())) || !second)
    return false;
  QEXListValQEXBaseUnknown_var threadPlanes;
  // Each thread plane is a geometry, while GetPlaneDistance works on TTRS, so each is replaced by
  // the first TTRS it stands as. Both must have one, since the distance needs a pair.
  for (IUnknown* plane : {static_cast<IUnknown*>(first.Get()), static_cast<IUnknown*>(second.Get())}) {
    const QEXIKEBGeometry_var geometry(plane);
    QEXITTRSList* listed = nullptr;
    if (!geometry || FAILED(geometry->GetTTRS(&listed)) || !listed) return false;
    // Adopt takes over the reference that GetTTRS handed out, so the list is released on every way
    // out of the loop body.
    const auto ttrsList = QEX_var<QEXITTRSList>::Adopt(listed);
    QEX_var<QEXITTRS> planeTTRS;
    // This list counts from 0, unlike the QEXList positions used elsewhere in these methods.
    if (ttrsList->GetCount() < 1 || FAILED(ttrsList->GetItem(0, planeTTRS.Out())) || !planeTTRS) return false;
    threadPlanes.Append(QEXBaseUnknown_var(planeTTRS.Get()));
  }
  const double holeLength = GetPlaneDistance(iPlanes);
  const double threadLength = GetPlaneDistance(threadPlanes);
  // QEXdoubleMax marks a distance that could not be measured. Without this test a failed thread
  // measurement would pass the final comparison as an extremely long thread.
  if (holeLength == QEXdoubleMax || threadLength == QEXdoubleMax) return false;
  double resolution = QEXdoubleMax;
  // With a hole of 20 and a resolution of 0.001, a thread of 19.9995 passes because the limit is
  // 19.999, while a thread of 15 does not.
  if (FAILED(GetModelResolution(&resolution)) || resolution == QEXdoubleMax) return false;
  // A thread that runs the length of the hole reaches its far end, up to the model's resolution.
  return threadLength >= holeLength - resolution;
}

double QEXTPSCGExtendedCylinder::GetPlaneDistance(const QEXListValQEXBaseUnknown_var& iPlanes) {
  if (iPlanes.Size() != kRelimitingPlanes) return QEXdoubleMax;
  QEXMathPlane planes[kRelimitingPlanes];
  for (int position = 1; position <= kRelimitingPlanes; ++position) {
    // The list counts from 1 and the local array from 0, hence the shift by one when the plane is
    // stored.
    const QEX_var<QEXITTRS> ttrs(iPlanes[position].Get());
    QEXTTRSClass kind = QEXTTRSClass::Unset;
    if (!ttrs || FAILED(ttrs->GetClass(kind)) || kind != QEXTTRSClass::Planar) return QEXdoubleMax;
    QEXListValQEXBaseUnknown_var rges;
    if (FAILED(ttrs->GetComponents(rges)) || rges.Size() < 1) return QEXdoubleMax;
    const QEX_var<QEXIRGE> rge(rges[1].Get());
    std::unique_ptr<QEXMathRGE> represented;
    if (!rge || FAILED(rge->GetMathRGE(represented)) || !represented ||
        FAILED(represented->GetPlane(planes[position - 1])))
      return QEXdoubleMax;
  }
  // Measures from one plane to a single point of the other, which gives the distance between the
  // planes when they are parallel.
  return planes[0].DistanceTo(planes[1].GetOrigin());
}

// Goes from the feature to its document, then to the document's result container, and asks that
// container as a geometry factory. The output is written only when each of these steps succeeds.
HRESULT QEXTPSCGExtendedCylinder::GetModelResolution(double* oResolution) {
  if (!oResolution) return E_FAIL;
  const QEXILinkableObject_var linkable(GeometryFeature());
  // A feature that is not linkable gives a null document here, which the test below turns into
  // E_FAIL.
  const QEXIContainerOfDocument_var document(linkable ? linkable->GetDocument() : nullptr);
  QEXBaseUnknown_var container;
  if (!document || FAILED(document->GetResultContainer(container.Out()))) return E_FAIL;
  const QEXGeoFactory_var factory(container.Get());
  if (!factory) return E_FAIL;
  *oResolution = factory->GetLengthResolution(0);
  return S_OK;
}
