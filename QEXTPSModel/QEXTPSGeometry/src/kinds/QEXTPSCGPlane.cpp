/*
 * Builds a bounded plane and stores it as a centre point and four corners. Build sends the two
 * thread plane kinds to BuildThreadPlane, which sets a small square on one end of the thread's
 * axis, and the other kinds to BuildBoundedPlane. That one reads the overruns and angles, gets
 * plane, centre and half extents from ComputePlane, turns the plane and widens it. For cone and
 * torus planes ComputePlane relies on PositionOnCone, which also stores three diameters on the
 * feature. Both ways end in WriteCorners, which needs the corners in the order of kCorners.
 */
#include "kinds/QEXTPSCGPlane.h"

#include <cmath>

#include "QEXTPSGeometryAttributes.h"
#include "features/QEXISpecAttrAccess.h"
#include "geometry/QEXTolerance.h"
#include "kinds/QEXTPSCGComputation.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXUnits.h"
#include "math/QEXMathTransformation.h"
#include "services/QEXTPSCGGeometryServices.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBThread.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "tolerancing/QEXITPSThread.h"
#include "ttrs/QEXMathRGE.h"

namespace {
bool Is(int iGeomType, QEXGeomType iCode) {
  return iGeomType == static_cast<int>(iCode);
}

// Differences of lengths (and of extent parameters) below this are none.
constexpr double kNoDifference = 1.0e-6;
// A TTRS extent of no length is shown 10 mm long.
constexpr double kDegenerateHalf = 5.0;

// How a plane stands on its cone (its "Type").
enum class ConePositioning : int {
  // These numbers are compared with the integer held in the plane type attribute, so they must not
  // be renumbered. A stored value outside 0 to 3 matches no case in PositionOnCone and leaves the
  // plane at the apex.
  FromFirstReference = 0,
  BetweenReferences = 1,
  ByGaugeDiameter = 2,
  AtApex = 3,
};

// The corners of a rectangle in this order: left down, left up, right down, right up.
constexpr const Attribute<double>* kCorners[] = {&attr::LeftDownPoint, &attr::LeftUpPoint,
                                                 &attr::RightDownPoint, &attr::RightUpPoint};

// An extent's two ends along a direction, spread 5 mm either way of 0 when they meet.
void SpreadDegenerate(double& ioLow, double& ioHigh) {
  // Ends that both lie at 30 become -5 and 5, so the centre taken from them moves to 0 as well.
  if (std::abs(ioHigh - ioLow) > kNoDifference) return;
  ioLow = -kDegenerateHalf;
  ioHigh = kDegenerateHalf;
}

// The plane of the thread the TTRS carries can be built on it.
constexpr int kElementsThread = static_cast<int>(QEXGeomType::ElementsThread);
}  // namespace

HRESULT QEXTPSCGPlane::Build() {
  return RunBuild([this](QEXITTRS& iTTRS, int iGeomType) {
    if (Is(iGeomType, QEXGeomType::UpperThreadPlane) || Is(iGeomType, QEXGeomType::LowerThreadPlane))
      BuildThreadPlane(iTTRS, iGeomType);
    else
      BuildBoundedPlane(iTTRS, iGeomType);
  });
}

void QEXTPSCGPlane::BuildThreadPlane(QEXITTRS& iTTRS, int iGeomType) {
  const QEXITPSTTRSProperties_var properties(&iTTRS);
  bool computable = false;
  // The question is put for the thread element kind and not for the plane kind being built,
  // because both thread planes are derived from the thread's axis data.
  if (!properties || FAILED(properties->IsComputable(kElementsThread, &computable))) return;
  const QEX_var<QEXIKEBGeometry> geometry(&Geometry());
  double diameter = 0.0;
  double length = 0.0;
  double centre[3] = {};
  double direction[3] = {1.0, 0.0, 0.0};
  double lower[3] = {};
  double upper[3] = {};
  if (FAILED(QEXTPSCGGeometryServices::ComputeAxisData(geometry.Get(), &iTTRS, &diameter, &length, centre,
                                                       direction, lower, upper)))
    computable = false;
  if (!computable) return;
  // Points into one of the two arrays, so what the refinement changes there is what the origin is
  // read from.
  double* end = Is(iGeomType, QEXGeomType::UpperThreadPlane) ? upper : lower;
  // The geometry has no TTRS of its own before its first build: the end stays where the axis has it.
  QEXTPSCGGeometryServices::RefineAxisPoint(geometry.Get(), end, direction, &diameter);
  const QEXMathPoint origin = QEXTPSCGPointOf(end);
  const QEXMathPlane plane(origin, QEXMathVector{direction[0], direction[1], direction[2]});
  // Parameters of -1 and 1 give a square of side 2 centred on the axis end. The overruns, rotation
  // and angle of the feature play no part for a thread plane.
  const QEXMathPoint corners[4] = {plane.EvalPoint(-1, -1), plane.EvalPoint(-1, 1), plane.EvalPoint(1, -1),
                                   plane.EvalPoint(1, 1)};
  WriteCorners(origin, corners);
}

void QEXTPSCGPlane::BuildBoundedPlane(QEXITTRS& iTTRS, int iGeomType) {
  double up = 0.0;
  double down = 0.0;
  double left = 0.0;
  double right = 0.0;
  double rotation = 0.0;
  double angle = 0.0;
  // Each of the six must be readable, even the angle for a kind that does not use it. One failure
  // ends the build before anything is written.
  for (auto [name, value] : {std::pair{&attr::Up, &up},
                             {&attr::Down, &down},
                             {&attr::Left, &left},
                             {&attr::Right, &right},
                             {&attr::Rotation, &rotation},
                             {&attr::Angle, &angle}})
    if (FAILED(GetDoubleParameter(name->Name(), value))) return;
  bool computable = false;
  QEXMathPlane plane;
  QEXMathPoint origin;
  double halfU = 0.0;
  double halfV = 0.0;
  if (FAILED(ComputePlane(iTTRS, iGeomType, &angle, &computable, plane, origin, &halfU, &halfV)) ||
      !computable)
    return;
  // The rotation is converted from degrees and applied about the normal through the centre, so the
  // centre and the normal stay and only the two in-plane directions turn.
  const QEXMathTransformation turn(ToRadians(rotation), QEXMathLine(origin, plane.GetNormal()));
  const QEXMathPlane turned = turn * plane;
  const QEXMathDirection u(turned.GetFirstDirection());
  const QEXMathDirection v(turned.GetSecondDirection());
  // With half extents 20 and 10, left 3, right 5, down 1 and up 2, the corners lie at -23 and 25
  // along u, and at 11 (down) and -12 (up) along v. Each overrun moves one side only, so the
  // stored position need not be the middle of the rectangle.
  const QEXMathPoint corners[4] = {
      origin - u * (halfU + left) + v * (halfV + down),
      origin - u * (halfU + left) - v * (halfV + up),
      origin + u * (halfU + right) + v * (halfV + down),
      origin + u * (halfU + right) - v * (halfV + up),
  };
  WriteCorners(origin, corners);
}

// Stops at the first write that fails. Points written before it keep their new values, and the
// remaining corners keep their old ones.
void QEXTPSCGPlane::WriteCorners(const QEXMathPoint& iOrigin, const QEXMathPoint (&iCorners)[4]) {
  if (FAILED(WritePoint(attr::Position, iOrigin))) return;
  for (int corner = 0; corner < 4; ++corner)
    if (FAILED(WritePoint(*kCorners[corner], iCorners[corner]))) return;
}

HRESULT QEXTPSCGPlane::ComputePlane(QEXITTRS& iTTRS, int iGeomType, const double* iAngle, bool* oComputable,
                                    QEXMathPlane& oPlane, QEXMathPoint& oOrigin, double* oHalfU,
                                    double* oHalfV) {
  if (!oComputable || !oHalfU || !oHalfV) return E_FAIL;
  // The angle plane takes its angle as the first parameter.
  QEXRawCollPV parameters;
  // A local copy, because the parameter list takes an address that must stay valid while the
  // computation runs.
  double angle = iAngle ? *iAngle : 0.0;
  if (Is(iGeomType, QEXGeomType::AnglePlane)) parameters.Append(&angle);
  const QEXTPSCGComputation computed(iTTRS, iGeomType, &parameters);
  *oComputable = computed.Computable();
  QEX_TRY(computed.Result());

  if (Is(iGeomType, QEXGeomType::ConePlane) || Is(iGeomType, QEXGeomType::TorusPlane)) {
    QEXMathPoint apex;
    QEXMathLine axis;
    // Point and line are used only when both came back. Otherwise the apex and the axis keep their
    // defaults.
    if (computed.Point() && computed.Line()) {
      apex = QEXTPSCGPointOf(computed.Point());
      axis = *computed.Line();
    }
    std::optional<ConeCircles> circles;
    // With fewer than six values the circles stay empty, which PositionOnCone answers with E_FAIL.
    // That check is also what allows the circles to be dereferenced after the call.
    if (computed.ValueCount() >= 6)
      circles = ConeCircles{.FirstOnCircle = computed.Triple(3),
                            .FirstCentre = computed.Triple(4),
                            .SecondOnCircle = computed.Triple(5),
                            .SecondCentre = computed.Triple(6),
                            .First = computed.Real(1),
                            .Second = computed.Real(2)};
    double diameter = 0.0;
    if (FAILED(PositionOnCone(circles, axis, apex, oOrigin, &diameter))) return E_FAIL;
    QEXMathVector normal = circles->SecondCentre - circles->FirstCentre;
    // The two circles of a torus can share one centre, and the difference of the centres then
    // gives no direction. The axis supplies the normal instead.
    if (Is(iGeomType, QEXGeomType::TorusPlane) && normal.SquareNorm() < kNoDifference)
      normal = axis.GetDirection();
    // Half the diameter is used both ways, so before the overruns the rectangle is the square
    // around the circle at that position. A diameter of 15 gives 7.5 on each side of the centre.
    oPlane = QEXMathPlane(oOrigin, normal);
    *oHalfU = diameter / 2;
    *oHalfV = diameter / 2;
    return S_OK;
  }

  if (Is(iGeomType, QEXGeomType::PassingPlane) || Is(iGeomType, QEXGeomType::MedianPlane) ||
      Is(iGeomType, QEXGeomType::AnglePlane)) {
    if (computed.Plane()) oPlane = *computed.Plane();
    double lowU = 0.0;
    double highU = 0.0;
    double lowV = 0.0;
    double highV = 0.0;
    if (computed.ValueCount() >= 4) {
      lowU = computed.Real(1);
      highU = computed.Real(2);
      lowV = computed.Real(3);
      highV = computed.Real(4);
    }
    SpreadDegenerate(lowU, highU);
    SpreadDegenerate(lowV, highV);
    *oHalfU = (highU - lowU) / 2;
    *oHalfV = (highV - lowV) / 2;
    // An extent from 10 to 50 gives a half extent of 20 and a centre at 30. The centre must be
    // evaluated after the spreading, so that it matches the half extents.
    oOrigin = oPlane.EvalPoint((lowU + highU) / 2, (lowV + highV) / 2);
    return S_OK;
  }
  // Reached by a kind that has no branch above, even if its computation succeeded.
  return E_FAIL;
}

// Gives the parameter along the axis where the referenced plane crosses it. The result is empty
// when the reference is absent, is not a plane, or does not meet the axis in exactly one point, as
// when the two are parallel.
std::optional<double> QEXTPSCGPlane::ReferenceCut(const Attribute<QEXISpecObject_var>& iReference,
                                                  const QEXMathLine& iAxis) {
  QEX_var<QEXITTRS> reference;
  if (FAILED(GetTTRSAttribute(iReference.Name(), reference.Out())) || !reference) return std::nullopt;
  std::unique_ptr<QEXMathRGE> element;
  QEXMathPlane plane;
  if (FAILED(reference->GetMathRGE(element)) || !element || FAILED(element->GetPlane(plane)))
    return std::nullopt;
  double parameter = 0.0;
  double u = 0.0;
  double v = 0.0;
  if (plane.Intersect(iAxis, parameter, u, v, QEXGetDefaultTolerance().Intersection) !=
      QEXMathIntersection::Single)
    return std::nullopt;
  return parameter;
}

// Chooses the plane's centre on the cone axis and the cone's diameter there. The three inputs are
// read before anything is stored, so a failed read leaves the feature's diameters unchanged.
HRESULT QEXTPSCGPlane::PositionOnCone(const std::optional<ConeCircles>& iCircles, const QEXMathLine& iAxis,
                                      const QEXMathPoint& iApex, QEXMathPoint& oOrigin, double* oDiameter) {
  if (!iCircles || !oDiameter) return E_FAIL;
  int type = 0;
  double offset = 0.0;
  int direction = 0;
  QEX_TRY(GetIntegerAttribute(attr::PlaneType.Name(), &type));
  QEX_TRY(GetDoubleParameter(attr::Offset.Name(), &offset));
  QEX_TRY(GetIntegerAttribute(attr::OffsetDirection.Name(), &direction));

  const ConeCircles& circles = *iCircles;
  const double firstDiameter = 2 * circles.FirstOnCircle.DistanceTo(circles.FirstCentre);
  const double secondDiameter = 2 * circles.SecondOnCircle.DistanceTo(circles.SecondCentre);
  const double diameterChange = secondDiameter - firstDiameter;
  const double along = circles.Second - circles.First;
  const auto positioning = static_cast<ConePositioning>(type);
  double gauge = 0.0;
  // Without a readable diameter, or for a plane at the apex, the mean of the two circles stands
  // in: diameters 10 and 20 give 15.
  if (FAILED(GetDoubleParameter(attr::Diameter.Name(), &gauge)) || positioning == ConePositioning::AtApex)
    gauge = (firstDiameter + secondDiameter) / 2;

  // The apex is the fallback as well as a choice of its own. When a needed reference gives no cut,
  // the centre stays here, the gauge keeps the value chosen above, and the method still succeeds.
  oOrigin = iApex;
  if (positioning == ConePositioning::ByGaugeDiameter) {
    // The diameter changes linearly between the two measured circles, whichever way the cone opens.
    double parameter = 0.0;
    // With diameter 10 at parameter 0 and 20 at 40, a gauge of 15 gives 0 + 5 / 10 * 40 = 20.
    // Equal diameters would divide by zero, so the parameter then stays 0.
    if (std::abs(diameterChange) > kNoDifference)
      parameter = circles.First + (gauge - firstDiameter) / diameterChange * along;
    oOrigin = iAxis.EvalPoint(parameter);
  } else if (positioning == ConePositioning::FromFirstReference ||
             positioning == ConePositioning::BetweenReferences) {
    // The diameter per unit of distance from the apex, the same for every truncation of the cone.
    double slope = 0.0;
    // Diameters 10 and 20 at a distance of 40 give a slope of 0.25, so a point 60 from the apex
    // has diameter 15. Absolute values make the result independent of which circle comes first.
    if (std::abs(diameterChange) > kNoDifference && std::abs(along) > kNoDifference)
      slope = std::abs(diameterChange) / std::abs(along);
    if (const std::optional<double> first = ReferenceCut(attr::FirstReference, iAxis); first) {
      if (positioning == ConePositioning::FromFirstReference) {
        const QEXMathPoint cut = iAxis.EvalPoint(*first);
        // From a reference through the apex, away from the apex is into the cone, where it is measured.
        QEXMathVector fromApex = cut - iApex;
        // A cut on the apex leaves no vector to take a direction from. The midpoint between the
        // two circle centres lies on the cone's material side and supplies one.
        if (fromApex.Norm() <= QEXGetDefaultTolerance().Distance)
          fromApex = circles.FirstCentre + (circles.SecondCentre - circles.FirstCentre) / 2.0 - iApex;
        const QEXMathDirection away(fromApex);
        // The sign of the stored direction decides the side: a positive value moves the centre
        // away from the apex, a negative one towards it, and 0 keeps it on the reference.
        oOrigin = cut + away * (direction * offset);
        gauge = iApex.DistanceTo(oOrigin) * slope;
      } else if (const std::optional<double> second = ReferenceCut(attr::SecondReference, iAxis); second) {
        // Cuts at 10 and 30 put the centre at 20. Their order does not matter.
        oOrigin = iAxis.EvalPoint((*first + *second) / 2);
        gauge = iApex.DistanceTo(oOrigin) * slope;
      }
    }
  }

  // The first circle goes to the down diameter and the second to the up diameter. The output is
  // set after these writes, so a failed one makes ComputePlane fail and no corners are written.
  QEX_TRY(SetDoubleParameter(attr::DownDiameter.Name(), &firstDiameter));
  QEX_TRY(SetDoubleParameter(attr::UpDiameter.Name(), &secondDiameter));
  QEX_TRY(SetDoubleParameter(attr::InterDiameter.Name(), &gauge));
  *oDiameter = gauge;
  return S_OK;
}

HRESULT QEXTPSCGPlane::GetPosition(double oPoint[3]) {
  return ReadPoint(attr::Position, oPoint);
}
// Writes this one point. The corners do not follow, and a later successful build replaces the
// value, as it does for the corner setters below.
HRESULT QEXTPSCGPlane::SetPosition(const double iPoint[3]) {
  return WritePoint(attr::Position, iPoint);
}
HRESULT QEXTPSCGPlane::GetLeftDownPoint(double oPoint[3]) {
  return ReadPoint(attr::LeftDownPoint, oPoint);
}
HRESULT QEXTPSCGPlane::SetLeftDownPoint(const double iPoint[3]) {
  return WritePoint(attr::LeftDownPoint, iPoint);
}
HRESULT QEXTPSCGPlane::GetLeftUpPoint(double oPoint[3]) {
  return ReadPoint(attr::LeftUpPoint, oPoint);
}
HRESULT QEXTPSCGPlane::SetLeftUpPoint(const double iPoint[3]) {
  return WritePoint(attr::LeftUpPoint, iPoint);
}
HRESULT QEXTPSCGPlane::GetRightDownPoint(double oPoint[3]) {
  return ReadPoint(attr::RightDownPoint, oPoint);
}
HRESULT QEXTPSCGPlane::SetRightDownPoint(const double iPoint[3]) {
  return WritePoint(attr::RightDownPoint, iPoint);
}
HRESULT QEXTPSCGPlane::GetRightUpPoint(double oPoint[3]) {
  return ReadPoint(attr::RightUpPoint, oPoint);
}
HRESULT QEXTPSCGPlane::SetRightUpPoint(const double iPoint[3]) {
  return WritePoint(attr::RightUpPoint, iPoint);
}

HRESULT QEXTPSCGPlane::GetAngle(double* oAngle) {
  if (!oAngle) return E_FAIL;
  QEXICkeParm_var parameter;
  if (FAILED(GetCkeParm(attr::Angle.Name(), parameter.Out())) || !parameter) return E_FAIL;
  // The parameter's own real value: radians, as callers of the angle expect.
  double value = 0.0;
  QEX_TRY(parameter->GetRealValue(value));
  *oAngle = value;
  return S_OK;
}

// Takes the same unit that GetAngle returns, since both go straight to the parameter's real value.
// The corners change only when the plane is built again.
HRESULT QEXTPSCGPlane::SetAngle(const double* iAngle) {
  if (!iAngle) return E_FAIL;
  QEXICkeParm_var parameter;
  if (FAILED(GetCkeParm(attr::Angle.Name(), parameter.Out())) || !parameter) return E_FAIL;
  return parameter->SetRealValue(*iAngle);
}

// Both overloads run the same search for the holding thread and differ only in the interface they
// ask it for.
HRESULT QEXTPSCGPlane::GetThread(QEXIKEBThread** oThread) {
  return HoldingThread(QEXIKEBThread::kIID, reinterpret_cast<void**>(oThread));
}

HRESULT QEXTPSCGPlane::GetThread(QEXITPSThread** oThread) {
  return HoldingThread(QEXITPSThread::kIID, reinterpret_cast<void**>(oThread));
}
