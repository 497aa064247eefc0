/*
 * Builds tolerancing geometries on the faces of small modelled parts, rebuilds them, and measures
 * the bodies that result. Helpers reduce a body to its vertices, edge lengths and edge middles,
 * and express points as distances along and away from an axis, so that expected values hold under
 * any placement of the part. Maker functions give one built geometry per kind for the container
 * test, while the other tests set up their own geometry to check its exact shape. In every test
 * the geometry must be rebuilt or updated before its body is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "QEXBodyTesting.h"
#include "QEXKindTesting.h"
#include "QEXSplineTesting.h"
#include "QEXTPSTTRS/QEXTTRSFactoryTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXFace.h"
#include "runtime/QEXLeakTracer.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSCurve.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSPoint.h"
#include "tolerancing/QEXITTRSFactoryTTRS.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSGeometryUpdate.h"
#include "ttrs/QEXTTRSSet.h"

namespace {
using geometryRebuilds = QEXTestFixture;

// The factory and the part's Geometry helper take the geometry type as a plain int, and a scoped
// enumeration does not convert to one by itself.
constexpr int Code(QEXGeomType iType) {
  return static_cast<int>(iType);
}

// Updates through the geometry's own TTRS interface, where Rebuild goes through the feature; the
// tests use both routes. A geometry that lacks the interface gives E_NOINTERFACE, so a check
// against S_OK fails instead of a null pointer being called.
HRESULT UpdateBody(IUnknown* iGeometry) {
  const QEXITTRSGeometryUpdate_var update(QEXISpecObject_var(iGeometry).Get());
  return update ? update->Update() : E_NOINTERFACE;
}

// Reads the cells of dimension 0. A vertex that does not give its point records a failure but
// still adds a default point, so the result has one entry per cell.
std::vector<QEXMathPoint> VerticesOf(QEXBody& iBody) {
  std::vector<QEXMathPoint> points;
  const QEXListPtrQEXCell vertices = CellsOf(iBody, 0);
  // Cell lists count from 1, so the last valid position is Size() itself.
  for (int position = 1; position <= vertices.Size(); ++position) {
    QEXMathPoint point;
    EXPECT_EQ(vertices[position]->GetPoint(point), S_OK);
    points.push_back(point);
  }
  return points;
}

// An edge of a body: its length and its middle point.
struct EdgeShape {
  double Length = 0.0;
  QEXMathPoint Middle;
};
// Reads the cells of dimension 1 and measures each through its edge interface. Failures are
// recorded without stopping, so one bad edge still leaves an entry with whatever was read.
std::vector<EdgeShape> EdgesOf(QEXBody& iBody) {
  std::vector<EdgeShape> found;
  const QEXListPtrQEXCell edges = CellsOf(iBody, 1);
  for (int position = 1; position <= edges.Size(); ++position) {
    const QEX_var<QEXEdge> edge(edges[position].Get());
    EdgeShape shape;
    QEXCurve_var curve;
    double start = 0.0;
    double end = 0.0;
    EXPECT_EQ(edge->GetLength(shape.Length), S_OK);
    EXPECT_EQ(edge->GetCurve(curve.Out()), S_OK);
    EXPECT_EQ(edge->GetLimits(start, end), S_OK);
    // The point is taken halfway between the edge's parameter limits. The tests rely on it only
    // for the straight lines of a thread symbol, where they expect the middle of the line. Without
    // a curve the point keeps its default.
    if (curve) curve->EvalPoint((start + end) / 2.0, shape.Middle);
    found.push_back(shape);
  }
  return found;
}

// Summing makes the check independent of how many edges a circle is split into.
double TotalLength(const std::vector<EdgeShape>& iEdges) {
  double total = 0.0;
  for (const EdgeShape& edge : iEdges) total += edge.Length;
  return total;
}

// Where a point lies about an axis: along it from its origin, and away from it.
struct AxialPlace {
  // Signed: negative before the origin, positive after it in the direction of the axis.
  double Along;
  double Away;
};
// Splits the offset from the origin into its projection on the axis and the remainder. With the
// origin at zero and the axis along z, the point (3, 4, 24) gives Along 24 and Away 5. The axis
// may have any length except zero.
AxialPlace PlaceAbout(const QEXMathPoint& iPoint, const QEXMathPoint& iOrigin, const QEXMathVector& iAxis) {
  QEXMathVector axis = iAxis;
  // Works on a copy made unit length, since callers also pass plain differences such as end -
  // start; otherwise Along would be scaled by that vector's length.
  axis.Normalize();
  const QEXMathVector offset = iPoint - iOrigin;
  const double along = offset.Dot(axis);
  return {along, (offset - axis * along).Norm()};
}

// The thread that picking the side of an M10 hole 20 long from the top face (z = 40) of a placed block
// makes, as the TTRS factory makes it: its components, upper plane, lower plane and cylinder.
struct PickedThread {
  // Uses EXPECT checks because the fatal ASSERT macros return from the function and cannot be used
  // in a constructor. If picking goes wrong the members stay empty, so users must check Thread or
  // the number of Components before they index.
  explicit PickedThread(PlacedGeometry& iPart) {
    iPart.Author.Block(60, 60, 40, iPart.Placed({0, 0, 0}));
    const QEXISpecObject_var hole =
        iPart.Author.ThreadedHole(iPart.At({30, 30, 40}), iPart.Along({0, 0, -1}), 10, 20, 1.5);
    QEX_var<QEXITTRSSet> ttrsSet;
    // The set is obtained before the factory runs, because the thread is read back from the set's
    // member list afterwards.
    EXPECT_EQ(QEXGetOrCreateTTRSSet(iPart.Document, ttrsSet.Out()), S_OK);
    const auto factory = LibraryComponent<QEXITTRSFactoryTTRS>("QEXETTRSFactoryTTRS");
    QEXListValQEXBaseUnknown_var picked;
    picked.Append(QEXBaseUnknown_var(iPart.Author.Path(QEXPartAuthoring::NameOf(hole, "Side")).Get()));
    QEX_var<QEXITTRS> wall;
    QEX_var<QEXITTRS> threadTTRS;
    int count = -1;
    EXPECT_EQ(factory->CreateTTRSFromObjects(picked, wall.Out(), iPart.Document.PartFeature().Get(), 0, 1, 0,
                                             nullptr, false, threadTTRS.Out(), &count),
              S_OK);
    // The factory hands back TTRSs, not the thread geometry, so the thread is found as the one
    // member listed in the set.
    const std::vector<QEXISpecObject_var> listed = Members(iPart.SetFeature.Get(), "Members");
    EXPECT_EQ(listed.size(), 1u);
    if (listed.empty()) return;
    Thread = listed[0];
    // The order matters to the tests: positions 0 and 1 are the upper and lower planes, position 2
    // is the cylinder that carries the symbol.
    Components = Members(Thread.Get(), "Component");
    EXPECT_EQ(Components.size(), 3u);
  }
  QEXISpecObject_var Thread;
  std::vector<QEXISpecObject_var> Components;
};

// A geometry of each kind on real faces, built once.
using Making = QEXISpecObject_var (*)(PlacedGeometry&);
// Gives the made object its first build and returns it as a feature. A failed build is recorded
// but the feature is still returned, so a caller that needs a body has to check for it.
QEXISpecObject_var Built(IUnknown* iMade) {
  QEXISpecObject_var feature(iMade);
  EXPECT_EQ(Rebuild(feature.Get()), S_OK);
  return feature;
}
QEXISpecObject_var MakeAxis(PlacedGeometry& iPart) {
  QEX_var<QEXITPSLine> line;
  iPart.Factory->CreateLine(iPart.TTRS(iPart.Author.Shaft(10, 50), "Side").Get(), line.Out(),
                            Code(QEXGeomType::CylindricalAxis));
  return Built(line.Get());
}
// The plane stands on a composite of two opposite sides of the block, since a median plane needs
// both faces it lies between.
QEXISpecObject_var MakeMedianPlane(PlacedGeometry& iPart) {
  const QEXISpecObject_var tab = iPart.Author.Block(20, 30, 10);
  QEX_var<QEXITPSPlane> plane;
  iPart.Factory->CreatePlane(iPart.Composite({iPart.TTRS(tab, "Left"), iPart.TTRS(tab, "Right")}).Get(),
                             plane.Out(), Code(QEXGeomType::MedianPlane), nullptr);
  return Built(plane.Get());
}
QEXISpecObject_var MakeCentre(PlacedGeometry& iPart) {
  QEX_var<QEXITPSPoint> point;
  iPart.Factory->CreatePoint(iPart.TTRS(iPart.Author.Sphere(15), "Surface").Get(), point.Out(),
                             Code(QEXGeomType::SpherePoint));
  return Built(point.Get());
}
// The circle takes both the cone's side and the cone plane as inputs, so this maker creates two
// geometries and returns only the circle.
QEXISpecObject_var MakeConeCircle(PlacedGeometry& iPart) {
  const QEX_var<QEXITTRS> side = iPart.TTRS(
      iPart.Author.Cone(10, 20, 20, QEXMathAxis({0, 0, 20}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1})), "Side");
  QEX_var<QEXITPSPlane> plane;
  iPart.Factory->CreatePlane(side.Get(), plane.Out(), Code(QEXGeomType::ConePlane), nullptr);
  QEX_var<QEXITPSCircle> circle;
  iPart.Factory->CreateCircle(side.Get(), QEXISpecObject_var(plane.Get()).Get(), circle.Out(),
                              Code(QEXGeomType::ConeCircle));
  // The plane is built first because the circle is drawn on it.
  Built(plane.Get());
  return Built(circle.Get());
}
// Goes through the part's generic Geometry helper, naming the attributes and their stored values.
// Start and End are stored in metres: 0.003 and 0.007 are the 3 and 7 millimetres that the
// cylinder test measures.
QEXISpecObject_var MakeCirclingCylinder(PlacedGeometry& iPart) {
  return Built(iPart
                   .Geometry("TPSCGCylinder", FourHolesIn(iPart), Code(QEXGeomType::CirclingCylinder),
                             {"Position", "StartPoint", "EndPoint"},
                             {{"Start", 0.003}, {"End", 0.007}, {"Diameter", 0.0}})
                   .Get());
}
// Combines two supports: the side of the hole gives the cylinder, and the block's top face is
// handed over as the second element.
QEXISpecObject_var MakeExtendedCylinder(PlacedGeometry& iPart) {
  const QEXISpecObject_var block = iPart.Author.Block(100, 60, 20);
  const QEXISpecObject_var hole = iPart.Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  QEX_var<QEXIKEBExtendedCylinder> cylinder;
  iPart.Factory->CreateExtendedCylinder(iPart.TTRS(hole, "Side").Get(),
                                        QEXBaseUnknown_var(iPart.TTRS(block, "Top").Get()).Get(),
                                        cylinder.Out());
  return Built(cylinder.Get());
}
QEXISpecObject_var MakeRimCurve(PlacedGeometry& iPart) {
  iPart.Author.Block(100, 60, 20);
  iPart.Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  QEX_var<QEXITPSCurve> curve;
  // The point picks the edge: the hole is centred at (50, 30, 20) with diameter 10, so (50, 35,
  // 20) is 5 from the centre and lies on its upper rim.
  iPart.Factory->CreateCurve(EdgeTTRS(iPart.Document, iPart.Author, {50, 35, 20}).Get(), "rim", curve.Out(),
                             Code(QEXGeomType::Curve));
  return Built(curve.Get());
}
QEXISpecObject_var MakeThread(PlacedGeometry& iPart) {
  const PickedThread picked(iPart);
  // When picking made no thread, the null is passed on unbuilt and the test's own assertion
  // reports it.
  return picked.Thread ? Built(picked.Thread.Get()) : picked.Thread;
}

// However often a geometry is rebuilt, what its body is made of leaves the set's container: nothing
// more stays alive than after its first build, and the body it keeps has its own cells.
TEST_F(geometryRebuilds, RebuildsLeaveNothingBehindInTheContainer) {
  // A thread has no body of its own: its components have.
  const struct {
    const char* Kind;
    Making Make;
    bool Composed;
  } kinds[] = {{"axis", MakeAxis, false},
               {"median plane", MakeMedianPlane, false},
               {"centre", MakeCentre, false},
               {"cone circle", MakeConeCircle, false},
               {"circling cylinder", MakeCirclingCylinder, false},
               {"extended cylinder", MakeExtendedCylinder, false},
               {"curve", MakeRimCurve, false},
               {"thread", MakeThread, true}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.Kind);
    // Each kind gets a fresh part, so its live count is compared only with a count taken on the
    // same part.
    PlacedGeometry part;
    const QEXISpecObject_var geometry = kind.Make(part);
    ASSERT_TRUE(geometry);
    // One update runs before the baseline is taken, so objects that are made once and then kept
    // are already counted.
    ASSERT_EQ(UpdateBody(geometry.Get()), S_OK);
    const std::size_t alive = QEXLeakTracer::LiveCount();
    // The count must be equal, not merely bounded: a growing count means old cells stay behind, a
    // falling one means something still in use was removed.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
      ASSERT_EQ(UpdateBody(geometry.Get()), S_OK);
      EXPECT_EQ(QEXLeakTracer::LiveCount(), alive) << "after the TTRS geometry's update " << rebuild;
    }
    // The same baseline must hold when the rebuild comes through the feature instead of the TTRS
    // interface.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
      ASSERT_EQ(Rebuild(geometry.Get()), S_OK);
      EXPECT_EQ(QEXLeakTracer::LiveCount(), alive) << "after the geometry's build " << rebuild;
    }
    const std::vector<QEXISpecObject_var> bodied =
        kind.Composed ? Members(geometry.Get(), "Component") : std::vector{geometry};
    for (const QEXISpecObject_var& made : bodied) {
      const QEXBody_var body = BodyOf(made.Get());
      ASSERT_TRUE(body);
      // Guards the other side of the clean-up: removing the previous body's cells must not take
      // those of the current one.
      EXPECT_FALSE(CellsOf(*body, 0).IsEmpty()) << "the body keeps its vertices";
    }
  }
}
}  // namespace

namespace {
// A cylinder's face reaches its "Start" beyond its start point and its "End" beyond its end point.
TEST_F(geometryRebuilds, ACylindersFaceReachesItsStartAndEndBeyondItsPoints) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    FourHoles part(placement);
    const QEXISpecObject_var feature = part.Geometry(
        "TPSCGCylinder", part.Holes, Code(QEXGeomType::CirclingCylinder),
        {"Position", "StartPoint", "EndPoint"}, {{"Start", 0.003}, {"End", 0.007}, {"Diameter", 0.0}});
    ASSERT_EQ(Rebuild(feature.Get()), S_OK);
    const QEXITPSCylinder_var cylinder(feature.Get());
    const QEXMathPoint start = PointOf(cylinder.Get(), &QEXITPSCylinder::GetStartPoint);
    const QEXMathPoint end = PointOf(cylinder.Get(), &QEXITPSCylinder::GetEndPoint);
    // Fixes the distance between the two points first, because the area and the reach checked
    // below both build on these 20 millimetres.
    ASSERT_NEAR(start.DistanceTo(end), 20.0, 1.0e-4) << "the holes' depth";
    const QEXBody_var body = BodyOf(feature.Get());
    ASSERT_TRUE(body);
    const QEXListPtrQEXCell faces = CellsOf(*body, 2);
    // A single face means the body is the cylinder's side alone, without end caps to add to the
    // area.
    ASSERT_EQ(faces.Size(), 1);
    double area = 0.0;
    ASSERT_EQ(QEX_var<QEXFace>(faces[1].Get())->GetArea(area), S_OK);
    // The side's area is circumference times length times the part of a turn that is drawn: pi x
    // 40 x 30, about 3769.9, scaled by kOpenCircleTurn. The length 30 is the depth 20 plus 3 and
    // 7.
    EXPECT_NEAR(area, std::numbers::pi * 40.0 * (20.0 + 3.0 + 7.0) * kOpenCircleTurn, 1.0e-3);
    double lowest = std::numeric_limits<double>::max();
    // lowest() is the most negative double; min() would be the smallest positive one and would be
    // wrong as a start for a maximum.
    double highest = std::numeric_limits<double>::lowest();
    for (const QEXMathPoint& vertex : VerticesOf(*body)) {
      // Measured from the start point towards the end point, so the points themselves lie at 0 and
      // 20 and the face should span -3 to 27.
      const AxialPlace place = PlaceAbout(vertex, start, end - start);
      EXPECT_NEAR(place.Away, 20.0, 1.0e-4);
      lowest = std::min(lowest, place.Along);
      highest = std::max(highest, place.Along);
    }
    EXPECT_NEAR(lowest, -3.0, 1.0e-4) << "its start beyond the start point";
    EXPECT_NEAR(highest, 20.0 + 7.0, 1.0e-4) << "its end beyond the end point";
  }
}

// The circle of a cone plane lies on the plane where the cone has the gauge diameter, of that diameter.
TEST_F(geometryRebuilds, AConeCircleLiesWhereTheConeHasItsGaugeDiameter) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    PlacedGeometry part(placement);
    const QEX_var<QEXITTRS> side = part.TTRS(part.Author.Cone(10, 20, 20, part.Placed({0, 0, 20})), "Side");
    QEX_var<QEXITPSPlane> plane;
    ASSERT_EQ(part.Factory->CreatePlane(side.Get(), plane.Out(), Code(QEXGeomType::ConePlane), nullptr),
              S_OK);
    QEX_var<QEXITPSCircle> circle;
    ASSERT_EQ(part.Factory->CreateCircle(side.Get(), QEXISpecObject_var(plane.Get()).Get(), circle.Out(),
                                         Code(QEXGeomType::ConeCircle)),
              S_OK);
    // Changes the gauge diameter only on the plane; the circle has to take it over from there.
    SetStoredValue(plane.Get(), "Diameter", 24);
    // The plane must be rebuilt before the circle is updated, or the circle would still find the
    // plane at its earlier place.
    ASSERT_EQ(Rebuild(plane.Get()), S_OK);
    ASSERT_EQ(UpdateBody(circle.Get()), S_OK);
    const QEXBody_var arc = BodyOf(circle.Get());
    ASSERT_TRUE(arc);
    // The drawn arc is the circumference of diameter 24, about 75.4, times the part of a turn that
    // is drawn.
    EXPECT_NEAR(TotalLength(EdgesOf(*arc)), std::numbers::pi * 24.0 * kOpenCircleTurn, 1.0e-6);
    for (const QEXMathPoint& vertex : VerticesOf(*arc)) {
      // The cone's apex is at the origin: its diameter is 24 at z = 24.
      const AxialPlace place = PlaceAbout(vertex, part.At({0, 0, 0}), part.Along({0, 0, 1}));
      EXPECT_NEAR(place.Along, 24.0, 1.0e-6);
      EXPECT_NEAR(place.Away, 12.0, 1.0e-6);
    }
  }
}

// The thread's planes carry its circle at the ends of its axis, each on its own plane; its cylinder the
// thread's symbol: three quarters of the circle about the middle and two lines of the thread's length a
// quarter turn apart.
TEST_F(geometryRebuilds, AThreadsPlanesAndSymbolShowItsCircle) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    PlacedGeometry part(placement);
    const PickedThread picked(part);
    ASSERT_EQ(picked.Components.size(), 3u);
    ASSERT_EQ(Rebuild(picked.Thread.Get()), S_OK);
    // Heights are measured from the block's bottom face under the hole. The thread runs 20 down
    // from the top at 40, so its ends lie at 20 and 40.
    const QEXMathPoint bottom = part.At({30, 30, 0});
    const QEXMathVector up = part.Along({0, 0, 1});
    std::vector<double> ends;
    for (const QEXISpecObject_var& plane : {picked.Components[0], picked.Components[1]}) {
      const QEXBody_var arc = BodyOf(plane.Get());
      ASSERT_TRUE(arc);
      // Three quarters of the circumference of diameter 10, about 23.56.
      EXPECT_NEAR(TotalLength(EdgesOf(*arc)), std::numbers::pi * 10.0 * 0.75, 1.0e-6);
      // The level comes from the plane's own stored position, so the arc is compared with the
      // plane that carries it and not with a fixed height.
      const double level =
          PlaceAbout(PointOf(QEX_var<QEXITPSPlane>(plane.Get()).Get(), &QEXITPSPlane::GetPosition), bottom,
                     up)
              .Along;
      for (const QEXMathPoint& vertex : VerticesOf(*arc)) {
        const AxialPlace place = PlaceAbout(vertex, bottom, up);
        EXPECT_NEAR(place.Along, level, 1.0e-6) << "on its own plane";
        EXPECT_NEAR(place.Away, 5.0, 1.0e-6);
      }
      ends.push_back(level);
    }
    // Sorted so that the check does not depend on which plane is at the top.
    std::ranges::sort(ends);
    EXPECT_NEAR(ends[0], 20.0, 1.0e-6);
    EXPECT_NEAR(ends[1], 40.0, 1.0e-6);

    const QEXBody_var symbol = BodyOf(picked.Components[2].Get());
    ASSERT_TRUE(symbol);
    std::vector<QEXMathPoint> lines;
    for (const EdgeShape& edge : EdgesOf(*symbol)) {
      // Edges are told apart by length alone: a line is 20 long and the arc about 23.56, so the
      // two cannot be confused at this tolerance.
      if (std::abs(edge.Length - 20.0) > 1.0e-6) {
        EXPECT_NEAR(edge.Length, std::numbers::pi * 10.0 * 0.75, 1.0e-6) << "the circle";
        continue;
      }
      const AxialPlace place = PlaceAbout(edge.Middle, bottom, up);
      EXPECT_NEAR(place.Along, 30.0, 1.0e-6) << "about the middle of the thread";
      EXPECT_NEAR(place.Away, 5.0, 1.0e-6);
      lines.push_back(edge.Middle);
    }
    ASSERT_EQ(lines.size(), 2u);
    // Two points a quarter turn apart on a circle of radius 5 are 5 times the square root of 2
    // apart, about 7.07; lines on opposite sides would give 10.
    EXPECT_NEAR(lines[0].DistanceTo(lines[1]), 5.0 * std::numbers::sqrt2, 1.0e-6) << "a quarter turn apart";
  }
}

// A thread on a plain cylinder, which cuts no thread into the part, is drawn with a full circle and its
// two lines opposite each other.
TEST_F(geometryRebuilds, OnAPlainCylinderTheThreadSymbolIsWhole) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    PlacedGeometry part(placement);
    const QEX_var<QEXITTRS> side = part.TTRS(part.Author.Shaft(10, 50, part.Placed({0, 0, 0})), "Side");
    // The thread cylinder is made directly on the side of a shaft, with no hole or thread feature
    // behind it.
    const QEXISpecObject_var cylinder =
        part.Geometry("TPSCGCylinder", side, Code(QEXGeomType::ThreadCylinder),
                      {"Position", "StartPoint", "EndPoint"}, {{"Diameter", 0.0}});
    ASSERT_EQ(UpdateBody(cylinder.Get()), S_OK);
    const QEXBody_var symbol = BodyOf(cylinder.Get());
    ASSERT_TRUE(symbol);
    std::vector<QEXMathPoint> lines;
    for (const EdgeShape& edge : EdgesOf(*symbol)) {
      // Here a line is as long as the shaft, 50, while the full circle of diameter 20 is about
      // 62.83 long.
      if (std::abs(edge.Length - 50.0) > 1.0e-6) {
        EXPECT_NEAR(edge.Length, std::numbers::pi * 20.0, 1.0e-6) << "the whole circle";
        continue;
      }
      const AxialPlace place = PlaceAbout(edge.Middle, part.At({0, 0, 0}), part.Along({0, 0, 1}));
      EXPECT_NEAR(place.Along, 25.0, 1.0e-6);
      EXPECT_NEAR(place.Away, 10.0, 1.0e-6);
      lines.push_back(edge.Middle);
    }
    ASSERT_EQ(lines.size(), 2u);
    // The distance equals the diameter, which is possible only half a turn apart.
    EXPECT_NEAR(lines[0].DistanceTo(lines[1]), 20.0, 1.0e-6) << "opposite each other";
  }
}

// A curve whose spline cannot be had any more loses its body; a thread whose lower plane fails still
// brings its cylinder up to date, and answers the failure.
TEST_F(geometryRebuilds, AFailedBodyIsNoBodyOrFailsItsThread) {
  PlacedGeometry part;
  const QEXISpecObject_var block = part.Author.Block(100, 60, 20);
  part.Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  QEX_var<QEXITPSCurve> made;
  part.Factory->CreateCurve(EdgeTTRS(part.Document, part.Author, {50, 35, 20}).Get(), "rim", made.Out(),
                            Code(QEXGeomType::Curve));
  const QEXISpecObject_var curve = Built(made.Get());
  // The handle to the first body is kept over the failing update, so that the test can see whether
  // that very body was removed.
  const QEXBody_var drawn = BodyOf(curve.Get());
  ASSERT_TRUE(drawn);
  // Standing for a face, which has no edges to run along, it gets no spline.
  const QEX_var<QEXITTRS> face = part.TTRS(block, "Top");
  ASSERT_EQ(QEXIKEBGeometry_var(curve.Get())->SetRepresentedTTRS(TTRSListOf({face}).Get()), S_OK);
  EXPECT_EQ(UpdateBody(curve.Get()), E_FAIL);
  EXPECT_TRUE(drawn.IsNull()) << "the previous body left the container";
  EXPECT_FALSE(BodyOf(curve.Get()));

  // A second part keeps the thread's failure apart from the curve that can no longer be built.
  PlacedGeometry threaded;
  const PickedThread picked(threaded);
  ASSERT_EQ(picked.Components.size(), 3u);
  ASSERT_EQ(UpdateBody(picked.Thread.Get()), S_OK);
  // Kept from before the failing update, so that the old symbol can be told from a new one.
  const QEXBody_var symbol = BodyOf(picked.Components[2].Get());
  ASSERT_TRUE(symbol);
  // Without a stored position the lower plane cannot be updated, while the upper plane and the
  // cylinder keep what they need.
  ASSERT_EQ(AttributesOf(picked.Components[1].Get()).Unset(Attribute<double>("Position")), S_OK);
  EXPECT_EQ(UpdateBody(picked.Thread.Get()), E_FAIL);
  // The old symbol is gone and, by the next check, a new one exists. Both together show that the
  // cylinder was updated in spite of the failing plane, although the thread as a whole returns
  // E_FAIL.
  EXPECT_TRUE(symbol.IsNull()) << "the cylinder was rebuilt";
  EXPECT_TRUE(BodyOf(picked.Components[2].Get()));
}
}  // namespace
