/*
 * Computes a cylinder's axis and diameter from its represented TTRS and stores them as "Position",
 * "StartPoint", "EndPoint" and "Diameter". Build picks one of two computations by GeomType: a
 * thread cylinder is measured from axis data, other kinds from the TTRS's characteristic geometry.
 * Both fill an Axis and a computable flag, which Store's caller checks before anything is written.
 * The point and diameter accessors work on the same attributes.
 */
#include "kinds/QEXTPSCGCylinder.h"

#include "QEXTPSGeometryAttributes.h"
#include "kinds/QEXTPSCGComputation.h"
#include "services/QEXTPSCGGeometryServices.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBThread.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "tolerancing/QEXITPSThread.h"

namespace {
// What the computation of a cylinder hands out past its extent: the radius, then the two feet of the
// extent on the axis (positions from 1).
constexpr int kRadiusValue = 3;
constexpr int kStartValue = 4;
constexpr int kEndValue = 5;

// The foot of an extent end on the cylinder's axis, which runs through the centre parallel to the
// extent. The extent of a pattern is measured along one member's axis, away from the cylinder's.
QEXMathPoint OnAxis(const QEXMathPoint& iCentre, const QEXMathPoint& iEnd, const QEXMathPoint& iOtherEnd) {
  const QEXMathVector along = iOtherEnd - iEnd;
  // Coinciding ends give no direction to project along, so the end is returned where it is.
  if (along.SquareNorm() == 0.0) return iEnd;
  const QEXMathDirection direction(along);
  // The projection keeps the distance along the axis and drops the sideways offset. With centre
  // (0, 0, 0), end (5, 0, 2) and other end (5, 0, 10), the direction is (0, 0, 1), the dot product
  // 2 and the foot (0, 0, 2).
  return iCentre + direction * (iEnd - iCentre).Dot(direction);
}
}  // namespace

HRESULT QEXTPSCGCylinder::Build() {
  return RunBuild([this](QEXITTRS& iTTRS, int iGeomType) {
    bool computable = false;
    Axis axis;
    const HRESULT computed = iGeomType == static_cast<int>(QEXGeomType::ThreadCylinder)
                                 ? ComputeThreadCylinder(iTTRS, computable, axis)
                                 : ComputeCylinder(iTTRS, iGeomType, computable, axis);
    // A cylinder whose extent cannot be measured is reported computable by a failing computation:
    // its zeros must not replace the points it holds.
    if (SUCCEEDED(computed) && computable) Store(axis);
  });
}

HRESULT QEXTPSCGCylinder::ComputeCylinder(QEXITTRS& iTTRS, int iGeomType, bool& oComputable, Axis& oAxis) {
  QEXISpecObject_var referenced;
  // The referenced TTRS is optional: the result of this read is ignored, and without a reference
  // the computation gets no parameters.
  GetComponentAttribute(attr::ReferencedTTRS.Name(), referenced.Out(), 0);
  const QEX_var<QEXITTRS> reference(referenced.Get());
  QEXRawCollPV input;
  // The list holds untyped pointers, so the cast settles which interface pointer goes in. The
  // local reference stays in scope until the computation is done.
  if (reference) input.Append(static_cast<QEXITTRS*>(reference.Get()));
  const QEXTPSCGComputation computed(iTTRS, iGeomType, reference ? &input : nullptr);
  // Set before the result is tested, so the caller gets the flag from a failing computation as
  // well.
  oComputable = computed.Computable();
  QEX_TRY(computed.Result());
  // Not being computable is no error here; the cleared flag is what keeps Build from storing.
  if (!computed.Computable()) return S_OK;
  // The position must be set before the ends, because OnAxis projects them onto the axis through
  // it.
  if (const double* point = computed.Point()) oAxis.Position = QEXTPSCGPointOf(point);
  // The end value has the highest position used, so this one test covers the radius and both feet.
  // With fewer values the diameter and ends keep their initial values.
  if (computed.ValueCount() >= kEndValue) {
    oAxis.Diameter = 2.0 * computed.Real(kRadiusValue);
    oAxis.Start = OnAxis(oAxis.Position, computed.Triple(kStartValue), computed.Triple(kEndValue));
    oAxis.End = OnAxis(oAxis.Position, computed.Triple(kEndValue), computed.Triple(kStartValue));
  }
  return S_OK;
}

HRESULT QEXTPSCGCylinder::ComputeThreadCylinder(QEXITTRS& iTTRS, bool& oComputable, Axis& oAxis) {
  const QEXITPSTTRSProperties_var properties(&iTTRS);
  if (!properties) return E_FAIL;
  // Computability is asked for the thread's elements, not for the thread cylinder's own GeomType.
  QEX_TRY(properties->IsComputable(static_cast<int>(QEXGeomType::ElementsThread), &oComputable));
  const QEXIKEBGeometry_var geometry(&Geometry());
  double diameter = 0.0;
  double length = 0.0;
  double centre[3] = {};
  double direction[3] = {1.0, 0.0, 0.0};
  double start[3] = {};
  double end[3] = {};
  if (FAILED(QEXTPSCGGeometryServices::ComputeAxisData(geometry.Get(), &iTTRS, &diameter, &length, centre,
                                                       direction, start, end))) {
    // The query above may already have set the flag, so it is cleared along with the failure.
    oComputable = false;
    return E_FAIL;
  }
  // The geometry's "TTRS" is empty at its first build: the start is then kept as the axis data gives it.
  QEXTPSCGGeometryServices::RefineAxisPoint(geometry.Get(), start, direction, &diameter);
  // Copied only after the refinement, so that a start it moves is the one stored and the one the
  // centre is worked out from.
  oAxis.Start = QEXTPSCGPointOf(start);
  oAxis.End = QEXTPSCGPointOf(end);
  // Here the centre follows from the ends, the reverse of ComputeCylinder: a start at 2 and an end
  // at 10 along the axis put it at 2 + 8 / 2 = 6.
  oAxis.Position = oAxis.Start + (oAxis.End - oAxis.Start) / 2.0;
  oAxis.Diameter = diameter;
  return S_OK;
}

// The writes stop at the first failure, with the diameter last, so it changes only once all three
// points are stored.
void QEXTPSCGCylinder::Store(const Axis& iAxis) {
  if (FAILED(WritePoint(attr::Position, iAxis.Position))) return;
  if (FAILED(WritePoint(attr::StartPoint, iAxis.Start))) return;
  if (FAILED(WritePoint(attr::EndPoint, iAxis.End))) return;
  SetDoubleParameter(attr::Diameter.Name(), &iAxis.Diameter);
}

// There are three outcomes: no referenced object gives S_OK with a null TTRS and oFound false; an
// object that is not a TTRS gives the query's failure; a TTRS comes back with a reference the
// caller must release.
HRESULT QEXTPSCGCylinder::ReadReferencedTTRS(QEXTPSGeometryBase& iGeometry, QEXITTRS** oTTRS, bool* oFound) {
  if (!oTTRS || !oFound) return E_FAIL;
  *oTTRS = nullptr;
  *oFound = false;
  QEXISpecObject_var referenced;
  if (FAILED(iGeometry.GetComponentAttribute(attr::ReferencedTTRS.Name(), referenced.Out(), 0))) return S_OK;
  const HRESULT asked = referenced->QueryInterface(IID_QEXITTRS, reinterpret_cast<void**>(oTTRS));
  *oFound = SUCCEEDED(asked) && *oTTRS;
  return asked;
}

HRESULT QEXTPSCGCylinder::GetReferencedTTRS(QEXITTRS** oTTRS, bool* oFound) {
  if (!IsBound()) return E_FAIL;
  return ReadReferencedTTRS(*this, oTTRS, oFound);
}

HRESULT QEXTPSCGCylinder::GetPosition(double oPoint[3]) {
  return ReadPoint(attr::Position, oPoint);
}

HRESULT QEXTPSCGCylinder::SetPosition(const double iPoint[3]) {
  return WritePoint(attr::Position, iPoint);
}

HRESULT QEXTPSCGCylinder::GetStartPoint(double oPoint[3]) {
  return ReadPoint(attr::StartPoint, oPoint);
}

HRESULT QEXTPSCGCylinder::SetStartPoint(const double iPoint[3]) {
  return WritePoint(attr::StartPoint, iPoint);
}

HRESULT QEXTPSCGCylinder::GetEndPoint(double oPoint[3]) {
  return ReadPoint(attr::EndPoint, oPoint);
}

HRESULT QEXTPSCGCylinder::SetEndPoint(const double iPoint[3]) {
  return WritePoint(attr::EndPoint, iPoint);
}

HRESULT QEXTPSCGCylinder::GetDiameter(double* oDiameter) {
  return GetDoubleParameter(attr::Diameter.Name(), oDiameter);
}

HRESULT QEXTPSCGCylinder::SetDiameter(const double& iDiameter) {
  return SetDoubleParameter(attr::Diameter.Name(), &iDiameter);
}

HRESULT QEXTPSCGCylinder::GetThread(QEXIKEBThread** oThread) {
  // The identifier must match the pointer's type, since the cast lets the compiler check nothing.
  // The overload below differs only in the interface asked for.
  return HoldingThread(QEXIKEBThread::kIID, reinterpret_cast<void**>(oThread));
}

HRESULT QEXTPSCGCylinder::GetThread(QEXITPSThread** oThread) {
  return HoldingThread(QEXITPSThread::kIID, reinterpret_cast<void**>(oThread));
}
