/*
 * Builds the bodies that show constructed tolerancing geometry: vertices, segments, arcs, swept
 * faces, splines and the thread symbol. A ComputeBody calls InitContainer, gives up with E_FAIL
 * without a container or a needed interface, and then enters Construct, whose lambda makes the
 * body from the Construction it is given and stores it. Planes, circles and cylinders read their
 * geometry type first, because thread and cone variants take a separate route. The helpers in the
 * unnamed namespace hold the shared steps: reading points, making vertices, storing arcs or swept
 * circles, and finding a thread's axis. A thread stores no body itself but updates its components.
 */
#include "bodies/QEXETTRSGeometryCGKinds.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "QEXTPSGeometryAttributes.h"
#include "features/QEXAttributes.h"
#include "geometry/QEXTopOperator.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathLine.h"
#include "services/QEXTPSCGGeometryServices.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSCurve.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSPoint.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSThread.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSGeometryUpdate.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// ReadGeomType fills a plain int, so the enumerators are cast to int before they are compared with
// it.
constexpr int Code(QEXGeomType iType) {
  return static_cast<int>(iType);
}

// The end parameters of the arcs: an open circle, and a thread's circle drawn whole or in three
// quarters.
constexpr double kOpenCircleEnd = QEX2PI * kOpenCircleTurn;
// A circle that is not full ends at 1.5 pi, 270 degrees from its start, so the last quarter turn
// stays undrawn.
constexpr double kThreadCircleEnd(bool iFull) {
  return iFull ? QEX2PI : QEX2PI * 0.75;
}

// Written as a point plus half a vector, since two points are not added directly: (0, 4, 0) and
// (10, 4, 0) give (5, 4, 0).
QEXMathPoint Middle(const QEXMathPoint& iFirst, const QEXMathPoint& iSecond) {
  return iFirst + (iSecond - iFirst) * 0.5;
}

// Normalize works in place, so a copy is normalized and the caller's vector keeps its length.
QEXMathVector Unit(const QEXMathVector& iVector) {
  QEXMathVector unit = iVector;
  unit.Normalize();
  return unit;
}

// A point read through an operation of the feature's interface; none when it fails.
template <class Interface>
std::optional<QEXMathPoint> Read(Interface& iInterface, HRESULT (Interface::*iRead)(double[3])) {
  QEXMathPoint point;
  // The operation writes three doubles from the address of X onwards, which relies on X, Y and Z
  // lying next to each other in the point.
  if (FAILED((iInterface.*iRead)(&point.X))) return std::nullopt;
  return point;
}

// The vertices at the points, in order; none when one cannot be made.
std::optional<std::vector<QEXBody_var>> Vertices(const QEXETTRSGeometryCG::Construction& iMade,
                                                 std::initializer_list<QEXMathPoint> iPoints) {
  std::vector<QEXBody_var> vertices;
  for (const QEXMathPoint& point : iPoints) {
    QEXBody_var vertex = iMade.Vertex(point);
    // One missing vertex rejects the whole set, so callers may index the result by a point's place
    // in the list without testing single entries.
    if (!vertex) return std::nullopt;
    vertices.push_back(vertex);
  }
  return vertices;
}

// The arc through the three circle points from 0 to iEnd, stored; null arcs and missing vertices
// or wire factory fail with nothing stored.
HRESULT StoreArc(const QEXETTRSGeometryCG::Construction& iMade, const QEXCirclePoints& iCircle, double iEnd) {
  const auto vertices = Vertices(iMade, {iCircle.First, iCircle.Second, iCircle.Third});
  const QEX_var<QEXIBasicBodyFactory> wires = iMade.Wires();
  if (!vertices || !wires) return E_FAIL;
  // The three points fix the circle and where it starts; iEnd alone decides how much of it is
  // drawn. The same points therefore serve a full circle, an open one or three quarters.
  return iMade.Store(
      iMade.Arc(*wires, (*vertices)[0].Get(), (*vertices)[1].Get(), (*vertices)[2].Get(), iEnd));
}

// The open circle swept along the axis between the two offsets, stored.
HRESULT StoreSweptCircle(const QEXETTRSGeometryCG::Construction& iMade, const QEXCirclePoints& iCircle,
                         const QEXMathVector& iAxis, double iStart, double iEnd) {
  // Both offsets are distances from the circle along iAxis, negative on the side the axis comes
  // from. A circle at the middle of a cylinder 10 long is swept from -5 to 5.
  const auto vertices = Vertices(iMade, {iCircle.First, iCircle.Second, iCircle.Third});
  const QEX_var<QEXIBasicBodyFactory> wires = iMade.Wires();
  if (!vertices || !wires) return E_FAIL;
  const QEXBody_var arc =
      iMade.Arc(*wires, (*vertices)[0].Get(), (*vertices)[1].Get(), (*vertices)[2].Get(), kOpenCircleEnd);
  // The arc is just the profile of the sweep and is not stored itself, so a null one has to be
  // stopped here, before it reaches StorePrism.
  if (!arc) return E_FAIL;
  return iMade.StorePrism(arc.Get(), iAxis, iStart, iEnd);
}

// A plane's position and corners, read in this order.
enum Corner : std::size_t { Position, LeftDown, LeftUp, RightDown, RightUp };
// The Corner enumerators index this array, so their order has to match the order of the getters in
// the loop. Adding or moving one means changing the enumeration, the loop and the array size
// together.
std::optional<std::array<QEXMathPoint, 5>> CornersOf(QEXITPSPlane& iPlane) {
  std::array<QEXMathPoint, 5> corners;
  std::size_t index = 0;
  for (auto read :
       {&QEXITPSPlane::GetPosition, &QEXITPSPlane::GetLeftDownPoint, &QEXITPSPlane::GetLeftUpPoint,
        &QEXITPSPlane::GetRightDownPoint, &QEXITPSPlane::GetRightUpPoint}) {
    const std::optional<QEXMathPoint> point = Read(iPlane, read);
    // A single unreadable point rejects the plane; callers do not get a partly filled array.
    if (!point) return std::nullopt;
    corners[index++] = *point;
  }
  return corners;
}

// The full-circle flag of a thread's component, as the geometry services give it; false without them.
bool IsFullCircle(QEXIKEBGeometry& iGeometry) {
  QEXKEBComponent40_var services;
  // Starts false, so without the services a thread's circle is drawn in three quarters.
  bool full = false;
  if (SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out())) && services)
    services->GetFullCircle(&full, &iGeometry);
  return full;
}

// The first TTRS the geometry stands for.
QEX_var<QEXITTRS> RepresentedTTRS(QEXIKEBGeometry& iGeometry) {
  // Items count from 0 and further entries are ignored. The result is null when the list or its
  // first item cannot be had, and callers turn that into E_FAIL before they build anything.
  QEX_var<QEXITTRSList> represented;
  QEX_var<QEXITTRS> first;
  if (FAILED(iGeometry.GetRepresentedTTRS(represented.Out())) || !represented ||
      FAILED(represented->GetItem(0, first.Out())))
    return nullptr;
  return first;
}

// The axis of a thread's component: its diameter, length, middle and unit direction.
struct ThreadAxis {
  double Diameter = 0.0;
  double Length = 0.0;
  QEXMathPoint Position;
  // ThreadAxisOf reads a zero direction as one that has not been set yet, so fill this only with a
  // real direction.
  QEXMathVector Direction;
};

// The thread's length and direction from the positions of its two planes.
HRESULT AlongThreadPlanes(QEXITPSThread& iThread, ThreadAxis& ioAxis) {
  // Sets the length and the direction and leaves the diameter and position alone; the fallbacks
  // that call this take those from the cylinder beforehand.
  QEX_var<QEXITPSPlane> first;
  QEX_var<QEXITPSPlane> second;
  if (FAILED(iThread.GetFirstPlane(first.Out())) || !first || FAILED(iThread.GetSecondPlane(second.Out())) ||
      !second)
    return E_FAIL;
  QEXMathPoint upper;
  QEXMathPoint lower;
  first->GetPosition(&upper.X);
  second->GetPosition(&lower.X);
  ioAxis.Length = upper.DistanceTo(lower);
  // The direction runs from the second plane to the first, which makes the first one the upper
  // plane. With positions at z = 8 and z = 2 the length is 6 and the direction (0, 0, 1).
  ioAxis.Direction = Unit(upper - lower);
  return S_OK;
}

// The axis of a thread's component from the geometry services, else from the fallback; a direction
// that is still zero then takes the services' (unit) direction.
template <class Fallback>
HRESULT ThreadAxisOf(QEXIKEBGeometry& iGeometry, QEXITTRS& iTTRS, ThreadAxis& ioAxis, Fallback&& iFallback) {
  // The X direction is a last resort: it counts when neither the services nor the fallback supply
  // another one. The start and end points below are received because the call asks for them and
  // are not used further.
  double direction[3] = {1.0, 0.0, 0.0};
  double start[3] = {};
  double end[3] = {};
  // The fallback runs only when the services fail, and the axis is given up only when both fail.
  // The services write the diameter, length and position straight into ioAxis, but the direction
  // into a separate array.
  if (FAILED(QEXTPSCGGeometryServices::ComputeAxisData(&iGeometry, &iTTRS, &ioAxis.Diameter, &ioAxis.Length,
                                                       &ioAxis.Position.X, direction, start, end)) &&
      FAILED(iFallback(ioAxis)))
    return E_FAIL;
  // This carries the direction over after a successful call, since ioAxis.Direction has not been
  // written by then. A direction that the fallback took from the planes is not zero and is kept.
  if (ioAxis.Direction.SquareNorm() == 0.0)
    ioAxis.Direction = Unit({direction[0], direction[1], direction[2]});
  return S_OK;
}

// The thread circle's three points about the position, in the plane normal to the axis.
QEXCirclePoints ThreadCircle(const QEXMathPoint& iPosition, const ThreadAxis& iAxis) {
  // The position is passed apart from the axis because a thread plane's circle is moved away from
  // the axis's own position. The axis holds a diameter and the circle needs a radius, so 12
  // becomes 6.
  return QEXCirclePointsAbout(iPosition, iAxis.Direction, iAxis.Diameter / 2.0);
}
}  // namespace

HRESULT QEXETTRSGeometryCGPoint::ComputeBody() {
  // InitContainer has to come before the test of GetContainer. The other kinds open in the same
  // way, so none of them starts a body without a container.
  InitContainer();
  const QEX_var<QEXITPSPoint> point(&Target());
  if (!GetContainer() || !point) return E_FAIL;
  const std::optional<QEXMathPoint> position = Read(*point, &QEXITPSPoint::GetPosition);
  if (!position) return E_FAIL;
  // The position has been read by now, so a feature that cannot give it fails before any
  // construction is started.
  return Construct([&](const Construction& iMade) {
    QEXBody_var vertex = iMade.Vertex(*position);
    return vertex ? iMade.Store(vertex) : E_FAIL;
  });
}

HRESULT QEXETTRSGeometryCGLine::ComputeBody() {
  InitContainer();
  const QEX_var<QEXITPSLine> line(&Target());
  if (!GetContainer() || !line) return E_FAIL;
  const std::optional<QEXMathPoint> start = Read(*line, &QEXITPSLine::GetStartPoint);
  // The end is read only once the start has been, so the single test of the end below covers both
  // points.
  const std::optional<QEXMathPoint> end = start ? Read(*line, &QEXITPSLine::GetEndPoint) : std::nullopt;
  if (!end) return E_FAIL;
  return Construct([&](const Construction& iMade) {
    const auto vertices = Vertices(iMade, {*start, *end});
    const QEX_var<QEXIBasicBodyFactory> wires = iMade.Wires();
    if (!vertices || !wires) return E_FAIL;
    return iMade.Store(iMade.Segment(*wires, (*vertices)[0].Get(), (*vertices)[1].Get()));
  });
}

HRESULT QEXETTRSGeometryCGPlane::ComputeBody() {
  InitContainer();
  if (!GetContainer()) return E_FAIL;
  int geomType = Code(QEXGeomType::Undefined);
  if (FAILED(ReadGeomType(geomType))) return E_FAIL;
  // Thread planes leave before the corners are read: their circle is placed from the thread's axis
  // and does not need the rectangle.
  if (geomType == Code(QEXGeomType::UpperThreadPlane) || geomType == Code(QEXGeomType::LowerThreadPlane))
    return ComputeThreadPlaneBody(geomType);
  const QEX_var<QEXITPSPlane> plane(&Target());
  if (!plane) return E_FAIL;
  const auto corners = CornersOf(*plane);
  if (!corners) return E_FAIL;
  const QEXMathPoint& position = (*corners)[Position];
  // The middles of the four edges. Corners at (0, 0), (0, 4), (10, 0) and (10, 4) give upper (5,
  // 4), lower (5, 0), left (0, 2) and right (10, 2).
  const QEXMathPoint upper = Middle((*corners)[RightUp], (*corners)[LeftUp]);
  const QEXMathPoint lower = Middle((*corners)[RightDown], (*corners)[LeftDown]);
  const QEXMathPoint left = Middle((*corners)[LeftUp], (*corners)[LeftDown]);
  const QEXMathPoint right = Middle((*corners)[RightUp], (*corners)[RightDown]);
  return Construct([&](const Construction& iMade) {
    const auto vertices = Vertices(iMade, {upper, lower});
    const QEX_var<QEXIBasicBodyFactory> wires = iMade.Wires();
    if (!vertices || !wires) return E_FAIL;
    // Entry 0 is the upper point and entry 1 the lower one, so the profile runs upwards.
    const QEXBody_var profile = iMade.Segment(*wires, (*vertices)[1].Get(), (*vertices)[0].Get());
    if (!profile) return E_FAIL;
    // The profile sweeps from the left edge to the right one, through the position's place on it.
    const QEXMathPoint onProfile = QEXMathLine(upper, lower).Project(position);
    // The position is moved onto the profile first and then onto the line between left and right,
    // so that both offsets are measured along the sweep.
    const QEXMathPoint across = QEXMathLine(right, left).Project(onProfile);
    // Offsets start from the profile, which stands midway, so the left one is negative. In the
    // example above a position of (3, 2) projects to (5, 2) and the sweep runs from -5 to 5,
    // covering x from 0 to 10.
    return iMade.StorePrism(profile.Get(), right - left, -left.DistanceTo(across), across.DistanceTo(right));
  });
}

// Expects one of the two thread plane types: whatever is not the upper plane is placed as the
// lower one.
HRESULT QEXETTRSGeometryCGPlane::ComputeThreadPlaneBody(int iGeomType) {
  const QEX_var<QEXITPSPlane> plane(&Target());
  const QEXIKEBGeometry_var geometry(&Target());
  if (!GetContainer() || !plane || !geometry) return E_FAIL;
  ThreadAxis axis;
  // The plane's own position is a first value; the services, or the thread's cylinder in the
  // fallback, may replace it.
  if (FAILED(plane->GetPosition(&axis.Position.X))) return E_FAIL;
  const QEX_var<QEXITTRS> ttrs = RepresentedTTRS(*geometry);
  if (!ttrs) return E_FAIL;
  const HRESULT found = ThreadAxisOf(*geometry, *ttrs, axis, [&plane](ThreadAxis& ioAxis) {
    QEX_var<QEXITPSThread> thread;
    if (FAILED(plane->GetThread(thread.Out())) || !thread) return E_FAIL;
    // The cylinder is optional here, unlike the thread and its two planes: without it the axis
    // keeps the position it already has.
    if (QEX_var<QEXITPSCylinder> cylinder; SUCCEEDED(thread->GetCylinder(cylinder.Out())) && cylinder) {
      cylinder->GetDiameter(&ioAxis.Diameter);
      cylinder->GetPosition(&ioAxis.Position.X);
    }
    return AlongThreadPlanes(*thread, ioAxis);
  });
  if (FAILED(found)) return E_FAIL;
  // The upper plane carries the circle half the thread's length up its axis, the lower one down.
  const double half = iGeomType == Code(QEXGeomType::UpperThreadPlane) ? 0.5 : -0.5;
  // With the axis position at z = 10, a length of 6 and a direction of +Z, the upper circle is
  // centred at z = 13 and the lower one at z = 7.
  const QEXMathPoint centre = axis.Position + axis.Direction * (axis.Length * half);
  const bool full = IsFullCircle(*geometry);
  return Construct([&](const Construction& iMade) {
    return StoreArc(iMade, ThreadCircle(centre, axis), kThreadCircleEnd(full));
  });
}

HRESULT QEXETTRSGeometryCGCurve::ComputeBody() {
  InitContainer();
  const QEXIKEBGeometry_var geometry(&Target());
  if (!GetContainer() || !geometry) return E_FAIL;
  const QEX_var<QEXITTRS> ttrs = RepresentedTTRS(*geometry);
  if (!ttrs) return E_FAIL;
  return Construct([&](const Construction& iMade) {
    const QEX_var<QEXITPSCurve> curve(&Target());
    if (!curve) return E_FAIL;
    QEXBody_var spline;
    // The spline is built with the container and topology data of this construction, which are at
    // hand only inside the lambda.
    QEXTPSCGGeometryServices::CreateSplineBody(curve.Get(), ttrs.Get(), &iMade.Container, &iMade.TopData,
                                               spline.Out());
    return iMade.Store(spline);
  });
}

HRESULT QEXETTRSGeometryCGThread::ComputeBody() {
  InitContainer();
  const QEX_var<QEXITPSThread> thread(&Target());
  if (!GetContainer() || !thread) return E_FAIL;
  // The construction goes unnamed because nothing is stored through it; the lambda's result just
  // tells whether the components could be updated.
  return Construct([&](const Construction&) {
    QEX_var<QEXITPSPlane> first;
    QEX_var<QEXITPSPlane> second;
    QEX_var<QEXITPSCylinder> cylinder;
    // The results of these three calls need no test: a component that is missing stays null, is
    // not counted below and so makes the whole update fail.
    thread->GetFirstPlane(first.Out());
    thread->GetSecondPlane(second.Out());
    thread->GetCylinder(cylinder.Out());
    int done = 0;
    // The casts give the three different interfaces one common type, which the loop's list needs.
    for (IUnknown* component : {static_cast<IUnknown*>(first.Get()), static_cast<IUnknown*>(second.Get()),
                                static_cast<IUnknown*>(cylinder.Get())}) {
      QEXITTRSGeometryUpdate_var update;
      if (component) component->QueryInterface(QEXITTRSGeometryUpdate::kIID, update.OutVoid());
      // A component that cannot be updated is passed over rather than ending the loop, so the
      // remaining ones are still brought up to date.
      if (!update || FAILED(update->Update())) continue;
      const QEXITTRSGeometry_var geometry(update.Get());
      QEXBody_var body;
      // An update alone is not enough: the component counts once it can also hand out its body.
      if (geometry && SUCCEEDED(geometry->GetBody(body.Out()))) ++done;
    }
    // Success needs both planes and the cylinder. If the cylinder is missing, done ends at 2 and
    // the result is E_FAIL, though the two planes have been updated.
    return done == 3 ? S_OK : E_FAIL;
  });
}

HRESULT QEXETTRSGeometryCGCircle::ComputeBody() {
  InitContainer();
  if (!GetContainer()) return E_FAIL;
  int geomType = Code(QEXGeomType::Undefined);
  if (FAILED(ReadGeomType(geomType))) return E_FAIL;
  if (geomType == Code(QEXGeomType::ConeCircle)) return ComputeConeCircleBody();
  const QEX_var<QEXITPSCircle> circle(&Target());
  if (!circle) return E_FAIL;
  const std::optional<QEXMathPoint> centre = Read(*circle, &QEXITPSCircle::GetPosition);
  double diameter = 0.0;
  if (!centre || FAILED(circle->GetDiameter(&diameter))) return E_FAIL;
  const std::optional<QEXMathPoint> up = Read(*circle, &QEXITPSCircle::GetUpPoint);
  if (!up) return E_FAIL;
  // The up point gives the direction the circle faces and is not a point on its rim: its offset
  // from the centre goes in where the thread circle passes its axis. Centre (0, 0, 0), up point
  // (0, 0, 1) and diameter 8 give a circle of radius 4 in the XY plane.
  const QEXCirclePoints points = QEXCirclePointsAbout(*centre, *up - *centre, diameter / 2.0);
  return Construct([&](const Construction& iMade) { return StoreArc(iMade, points, kOpenCircleEnd); });
}

HRESULT QEXETTRSGeometryCGCircle::ComputeConeCircleBody() {
  QEX_var<QEXITPSPlane> plane;
  if (!GetContainer() || FAILED(GetAssocPlane(plane.Out()))) return E_FAIL;
  const auto corners = CornersOf(*plane);
  if (!corners) return E_FAIL;
  double diameter = 0.0;
  // The diameter is read from the associated plane, not from the circle itself; the factory gives
  // a circle its own diameter only when it is an intersecting one.
  if (FAILED(GetAssocPlaneParameter(attr::InterDiameter.Name(), &diameter))) return E_FAIL;
  const QEXMathPoint& centre = (*corners)[Position];
  const double radius = diameter / 2.0;
  // Both directions are made unit vectors, so the points lie on the circle whatever the size of
  // the rectangle. Centre (0, 0), up +Y, right +X and diameter 10 give (0, 5), (5, 0) and (-5, 0).
  const QEXMathVector up = Unit(Middle((*corners)[RightUp], (*corners)[LeftUp]) - centre);
  const QEXMathVector right = Unit(Middle((*corners)[RightUp], (*corners)[RightDown]) - centre);
  const QEXCirclePoints points{centre + up * radius, centre + right * radius, centre - right * radius};
  return Construct([&](const Construction& iMade) { return StoreArc(iMade, points, kOpenCircleEnd); });
}

HRESULT QEXETTRSGeometryCGCircle::GetAssocPlane(QEXITPSPlane** oPlane) {
  if (!oPlane) return E_FAIL;
  *oPlane = nullptr;
  QEXISpecObject_var associated;
  // A link that reads without error but is empty counts as a failure too, which keeps the query
  // below off a null object.
  if (FAILED(QEXAttributes(&Target()).Read(attr::AssocPlane, associated)) || !associated) return E_FAIL;
  // QueryInterface hands over a reference that the caller has to release; the callers here receive
  // it in a QEX_var.
  return associated->QueryInterface(IID_QEXITPSPlane, reinterpret_cast<void**>(oPlane));
}

HRESULT QEXETTRSGeometryCGCircle::GetAssocPlaneParameter(const char* iName, double* oValue) {
  QEX_var<QEXITPSPlane> plane;
  if (!oValue || FAILED(GetAssocPlane(plane.Out()))) return E_FAIL;
  QEXBaseUnknown_var feature;
  // The parameter is looked up on the feature behind the plane, so the plane interface is first
  // exchanged for the base one.
  plane->QueryInterface(IID_QEXBaseUnknown, feature.OutVoid());
  return QEXTPSCGGeometryServices::GetDoubleParameter(feature.Get(), iName, oValue);
}

HRESULT QEXETTRSGeometryCGCylinder::ComputeBody() {
  InitContainer();
  if (!GetContainer()) return E_FAIL;
  int geomType = Code(QEXGeomType::Undefined);
  if (FAILED(ReadGeomType(geomType))) return E_FAIL;
  if (geomType == Code(QEXGeomType::ThreadCylinder)) return ComputeThreadCylinderBody();
  const QEX_var<QEXITPSCylinder> cylinder(&Target());
  if (!cylinder) return E_FAIL;
  const std::optional<QEXMathPoint> start = Read(*cylinder, &QEXITPSCylinder::GetStartPoint);
  const std::optional<QEXMathPoint> end =
      start ? Read(*cylinder, &QEXITPSCylinder::GetEndPoint) : std::nullopt;
  const std::optional<QEXMathPoint> centre =
      end ? Read(*cylinder, &QEXITPSCylinder::GetPosition) : std::nullopt;
  double diameter = 0.0;
  double startExtension = 0.0;
  double endExtension = 0.0;
  // The three points are read in a chain, so testing the centre covers them all, and the
  // parameters are not asked for when a point is missing.
  if (!centre ||
      FAILED(QEXTPSCGGeometryServices::GetDoubleParameter(&Target(), attr::Diameter.Name(), &diameter)) ||
      FAILED(QEXTPSCGGeometryServices::GetDoubleParameter(&Target(), attr::Start.Name(), &startExtension)) ||
      FAILED(QEXTPSCGGeometryServices::GetDoubleParameter(&Target(), attr::End.Name(), &endExtension)))
    return E_FAIL;
  const QEXMathVector axis = *end - *start;
  const double half = start->DistanceTo(*end) / 2.0;
  const QEXCirclePoints points = QEXCirclePointsAbout(*centre, axis, diameter / 2.0);
  return Construct([&](const Construction& iMade) {
    // The circle stands at the position, which therefore has to be midway between the ends. Ends
    // at z = 0 and z = 10 with extensions 1 and 2 give offsets -6 and 7, so the face runs from z =
    // -1 to z = 12.
    return StoreSweptCircle(iMade, points, axis, -(half + startExtension), half + endExtension);
  });
}

HRESULT QEXETTRSGeometryCGCylinder::ComputeThreadCylinderBody() {
  const QEX_var<QEXITPSCylinder> cylinder(&Target());
  const QEXIKEBGeometry_var geometry(&Target());
  if (!GetContainer() || !cylinder || !geometry) return E_FAIL;
  const QEX_var<QEXITTRS> ttrs = RepresentedTTRS(*geometry);
  if (!ttrs) return E_FAIL;
  ThreadAxis axis;
  // The target is the cylinder itself, so the fallback reads the diameter and position directly
  // and needs the thread just for the length and direction.
  const HRESULT found = ThreadAxisOf(*geometry, *ttrs, axis, [&cylinder](ThreadAxis& ioAxis) {
    cylinder->GetDiameter(&ioAxis.Diameter);
    cylinder->GetPosition(&ioAxis.Position.X);
    QEX_var<QEXITPSThread> thread;
    if (FAILED(cylinder->GetThread(thread.Out())) || !thread) return E_FAIL;
    return AlongThreadPlanes(*thread, ioAxis);
  });
  if (FAILED(found)) return E_FAIL;
  const bool full = IsFullCircle(*geometry);
  // This plane stands across the axis and supplies the two directions in which the circle's points
  // are laid out.
  const QEXMathPlane normal(axis.Position, axis.Direction);
  const double radius = axis.Diameter / 2.0;
  const QEXMathVector half = axis.Direction * (axis.Length / 2.0);
  // With radius 4 and directions +X and +Y, first is (4, 0) and second is (0, 4). Third is (0, -4)
  // on a three-quarter circle, where the arc stops, and (-4, 0) on a full one.
  const QEXMathPoint first = axis.Position + normal.GetFirstDirection() * radius;
  const QEXMathPoint second = axis.Position + normal.GetSecondDirection() * radius;
  // The second line is a quarter turn from the first on a three-quarter circle, opposite it on a full one.
  const QEXMathPoint third =
      axis.Position - (full ? normal.GetFirstDirection() : normal.GetSecondDirection()) * radius;
  return Construct([&](const Construction& iMade) {
    // Entries 0 to 2 carry the arc, 3 and 4 are the ends of the line at first, 5 and 6 those of
    // the line at third. The segments below use these numbers, so the order must not change.
    const auto vertices =
        Vertices(iMade, {first, second, third, first + half, first - half, third + half, third - half});
    const QEX_var<QEXIBasicBodyFactory> wires = iMade.Wires();
    if (!vertices || !wires) return E_FAIL;
    const std::vector<QEXBody_var>& at = *vertices;
    QEXListPtrQEXBody symbol;
    for (QEXBody_var part :
         {iMade.Arc(*wires, at[0].Get(), at[1].Get(), at[2].Get(), kThreadCircleEnd(full)),
          iMade.Segment(*wires, at[4].Get(), at[3].Get()), iMade.Segment(*wires, at[6].Get(), at[5].Get())}) {
      // The symbol is made complete or not at all: a missing arc or line ends the work before
      // anything is assembled.
      if (!part) return E_FAIL;
      symbol.Append(part);
    }
    // Store takes one body, so the arc and the two lines are joined into a single one.
    const std::unique_ptr<QEXTopOperator> assemble =
        QEXCGMCreateTopAssemble(&iMade.Container, &iMade.TopData, symbol);
    if (!assemble) return E_FAIL;
    // The operator has a result to give only after it has run.
    assemble->Run();
    QEXBody_var assembled;
    assemble->GetResult(assembled.Out());
    return iMade.Store(assembled);
  });
}

HRESULT QEXETTRSGeometryCGExtendedCylinder::ComputeBody() {
  InitContainer();
  const QEX_var<QEXIKEBExtendedCylinder> cylinder(&Target());
  if (!GetContainer() || !cylinder) return E_FAIL;
  const std::optional<QEXMathPoint> start = Read(*cylinder, &QEXIKEBExtendedCylinder::GetStartPoint);
  const std::optional<QEXMathPoint> end =
      start ? Read(*cylinder, &QEXIKEBExtendedCylinder::GetEndPoint) : std::nullopt;
  const std::optional<QEXMathPoint> centre =
      end ? Read(*cylinder, &QEXIKEBExtendedCylinder::GetPosition) : std::nullopt;
  double diameter = 0.0;
  // The diameter is required even where the standard asks for just the axis, so a cylinder that
  // cannot give it fails either way.
  if (!centre || FAILED(cylinder->GetDiameter(&diameter))) return E_FAIL;
  const QEXMathVector axis = *end - *start;
  const double half = start->DistanceTo(*end) / 2.0;
  const QEXCirclePoints points = QEXCirclePointsAbout(*centre, axis, diameter / 2.0);
  const bool axisOnly = IsASMEOrANSIStandard();
  return Construct([&](const Construction& iMade) {
    if (axisOnly) {
      const QEX_var<QEXIBasicBodyFactory> wires = iMade.Wires();
      const auto ends = Vertices(iMade, {*start, *end});
      if (!ends || !wires) return E_FAIL;
      return iMade.Store(iMade.Segment(*wires, (*ends)[0].Get(), (*ends)[1].Get()));
    }
    // No extensions are added here, unlike for an ordinary cylinder, so the face ends at the start
    // and end points.
    return StoreSweptCircle(iMade, points, axis, -half, half);
  });
}

// The standards that draw an extended cylinder as its axis, spelled as they stand.
bool QEXETTRSGeometryCGExtendedCylinder::IsASMEOrANSIStandard() {
  const QEXIKEBGeometry_var geometry(&Target());
  QEX_var<QEXITPSSet> set;
  wchar_t* name = nullptr;
  // A feature without a set, or a set whose standard cannot be read, is drawn as the cylindrical
  // face.
  if (!geometry || FAILED(geometry->GetSet(set.Out())) || !set || FAILED(set->GetStandardName(&name)))
    return false;
  const QEXUnicodeString standard = QEXTakeWideText(name);
  // The whole name has to match; a longer name that merely begins with one of these counts as
  // another standard.
  return standard == QEXUnicodeString("ASME") || standard == QEXUnicodeString("ANSI");
}
