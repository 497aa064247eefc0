/*
 * Computes and stores an intersecting circle from its represented TTRS, and answers for a gauge
 * circle's plane and diameter from the associated plane. Build writes "Position", "Diameter" and
 * "UpPoint"; GetCirclePlane later rebuilds a plane from the two stored points, while
 * GetAssociatedPlane reads the corners of the "AssocPlane" feature. GetDiameter chooses its source
 * by GeomType.
 */
#include "kinds/QEXTPSCGCircle.h"

#include "QEXTPSGeometryAttributes.h"
#include "kinds/QEXTPSCGComputation.h"
#include "services/QEXTPSCGGeometryServices.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXITPSPlane.h"

namespace {
constexpr int kIntersectingCircle = static_cast<int>(QEXGeomType::IntersectingCircle);
}  // namespace

HRESULT QEXTPSCGCircle::Build() {
  return RunBuild([this](QEXITTRS& iTTRS, int iGeomType) {
    // A gauge circle follows its plane, which its own build keeps current.
    if (iGeomType != kIntersectingCircle) return;
    const QEXTPSCGComputation computed(iTTRS, iGeomType);
    if (!computed.Succeeded()) return;
    // Values the computation does not give stay 0.
    QEXMathPoint centre;
    if (computed.Point()) centre = QEXTPSCGPointOf(computed.Point());
    double diameter = 0.0;
    QEXMathPoint up;
    // Value 1 is stored as the diameter without doubling, and value 2 is the axis point. They are
    // taken together, so a computation giving a single value leaves both at 0.
    if (computed.ValueCount() >= 2) {
      diameter = computed.Real(1);
      up = computed.Triple(2);
    }
    // The writes stop at the first failure, and what was written before it stays.
    if (FAILED(WritePoint(attr::Position, centre))) return;
    if (FAILED(SetDoubleParameter(attr::Diameter.Name(), &diameter))) return;
    WritePoint(attr::UpPoint, up);
  });
}

HRESULT QEXTPSCGCircle::GetPosition(double oPoint[3]) {
  return ReadPoint(attr::Position, oPoint);
}

HRESULT QEXTPSCGCircle::SetPosition(const double iPoint[3]) {
  return WritePoint(attr::Position, iPoint);
}

HRESULT QEXTPSCGCircle::GetUpPoint(double oPoint[3]) {
  return ReadPoint(attr::UpPoint, oPoint);
}

QEXISpecObject_var QEXTPSCGCircle::AssocPlane() {
  QEXISpecObject_var plane;
  GetComponentAttribute(attr::AssocPlane.Name(), plane.Out(), 0);
  return plane;
}

HRESULT QEXTPSCGCircle::GetAssociatedPlane(QEXMathPlane* oPlane) {
  if (!oPlane) return E_FAIL;
  const QEXITPSPlane_var plane(AssocPlane().Get());
  if (!plane) return E_FAIL;
  double position[3] = {};
  double leftDown[3] = {};
  double leftUp[3] = {};
  double rightDown[3] = {};
  QEX_TRY(plane->GetPosition(position));
  QEX_TRY(plane->GetLeftDownPoint(leftDown));
  QEX_TRY(plane->GetLeftUpPoint(leftUp));
  QEX_TRY(plane->GetRightDownPoint(rightDown));
  // The three corners fix the plane's orientation; the origin is then moved to the plane's own
  // position. The caller's plane is assigned last, so a failure on the way leaves it untouched.
  QEXMathPlane through;
  QEX_TRY(through.Set(QEXTPSCGPointOf(leftDown), QEXTPSCGPointOf(leftUp), QEXTPSCGPointOf(rightDown)));
  through.SetOrigin(QEXTPSCGPointOf(position));
  *oPlane = through;
  return S_OK;
}

HRESULT QEXTPSCGCircle::GetDiameter(double* oDiameter) {
  if (!oDiameter) return E_FAIL;
  int geomType = static_cast<int>(QEXGeomType::Undefined);
  QEX_TRY(GetIntegerAttribute(attr::GeomType.Name(), &geomType));
  if (geomType == kIntersectingCircle) return GetDoubleParameter(attr::Diameter.Name(), oDiameter);
  // A gauge circle has the diameter its plane was positioned at.
  const QEXISpecObject_var plane = AssocPlane();
  return QEXTPSCGGeometryServices::GetDoubleParameter(plane.Get(), attr::InterDiameter.Name(), oDiameter);
}

HRESULT QEXTPSCGCircle::GetCirclePlane(QEXMathPlane* oPlane) {
  if (!oPlane) return E_FAIL;
  // The vector from the centre to the axis point serves as the normal: centre (0, 0, 5) and axis
  // point (0, 0, 6) give (0, 0, 1).
  QEXMathPoint centre;
  QEXMathPoint up;
  QEX_TRY(ReadPoint(attr::Position, centre));
  QEX_TRY(ReadPoint(attr::UpPoint, up));
  *oPlane = QEXMathPlane(centre, up - centre);
  return S_OK;
}
