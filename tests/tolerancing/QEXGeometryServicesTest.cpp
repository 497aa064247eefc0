/*
 * Builds small parts and compares what the tolerancing geometry services answer about them with
 * values worked out by hand. Most of the service tests start from a placed shaft, whose TTRS
 * container holds the geometry made through a set's factory, and hand that geometry or the shaft's
 * side TTRS to a service. The spline tests stand TTRS on edges of a block and check the sampled
 * points against the known outline. Refusals are checked next to the answers, usually with the
 * state in which the outputs are left. The tests share constants and helpers but no parts, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <numbers>
#include <string>

#include "QEXTPSGeometry/QEXGeometryTesting.h"
#include "QEXTPSGeometry/QEXSplineTesting.h"
#include "QEXTPSTTRS/QEXTTRSFactoryTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXIPrtThreadable.h"
#include "documents/QEXIThread.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXPathElement.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXTopOperator.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXLibrary.h"
#include "support/QEXTakenBlock.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXGeometryElementType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSThread.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXKEBComponent1.h"
#include "tolerancing/QEXKEBComponent17.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXKEBGeometryRelations.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSSet.h"
#include "ttrs/QEXTTRSSet.h"
#include "ttrs/QEXTTRSTesting.h"

namespace {
using tolerancing = QEXTestFixture;

// An absolute tolerance, used alike for coordinates, lengths and the components of unit vectors.
constexpr double kTolerance = 1e-6;

// A shaft of diameter 20 and length 50 standing on its base, placed in an axis system (the model's or
// an oblique one), with the library loaded and an annotation set in the TTRS container.
struct PlacedShaft : TTRSPart {
  // Motion carries the default axis system onto iPlacement, so the tests can state their
  // expectations in the shaft's own coordinates, with the base at the origin and the axis along Z.
  explicit PlacedShaft(const QEXMathAxis& iPlacement = {}) : Motion({}, iPlacement) {}
  // With kOblique, the middle of the axis {0, 0, 25} lands at (3 + 16, -7 - 12, 11 + 15) = (19,
  // -19, 26).
  QEXMathPoint At(const QEXMathPoint& iLocal) const { return Motion * iLocal; }
  // A vector is turned but not shifted: with kOblique, {0, 0, 1} becomes (0.64, -0.48, 0.6),
  // without the origin added.
  QEXMathVector Along(const QEXMathVector& iLocal) const { return Motion * iLocal; }

  // The members below are initialised in the order they are declared, and each relies on earlier
  // ones: Shaft calls At and Along, which read Motion, Side needs Shaft, and Factory needs
  // SetFeature. Keep that order when adding or moving members.
  QEXMathTransformation Motion;
  // Being a member gives the loading its place in the order, ahead of the set feature created
  // below. A load that fails is reported by the expectation with the library's error text, not by
  // this value.
  const bool Loaded = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
    return true;
  }();
  // The first argument is the radius: 10 here is read back as a diameter of 20 by the axis test.
  QEXISpecObject_var Shaft =
      Author.Shaft(10, 50, {At({0, 0, 0}), Along({1, 0, 0}), Along({0, 1, 0}), Along({0, 0, 1})});
  const QEX_var<QEXITTRS> Side = TTRS(Shaft, "Side");
  // Created in the same container as the side's TTRS, which is where the tests later look for the
  // geometry the factory makes.
  QEXISpecObject_var SetFeature = [this] {
    QEXISpecObject_var set;
    EXPECT_EQ(Container.CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
    return set;
  }();
  // The same set feature seen through its factory interface, not a separate object.
  const QEXITPSGeometryFactory_var Factory{SetFeature.Get()};
  QEXKEBComponent40_var Services = [] {
    QEXKEBComponent40_var services;
    EXPECT_EQ(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out()), S_OK);
    return services;
  }();
};

// The three directions are of unit length, perpendicular and right-handed, so lengths and
// diameters survive the move. None of the origin's coordinates is zero and the axis is parallel to
// no model axis, so an answer given in the wrong coordinates can't match by chance, as it could in
// the default placement.
const QEXMathAxis kOblique({3, -7, 11}, {0.6, 0.8, 0}, {-0.48, 0.36, 0.8}, {0.64, -0.48, 0.6});
const QEXMathAxis kPlacements[] = {QEXMathAxis(), kOblique};

// Compares coordinate by coordinate, without stopping at the first that differs, so a failure
// shows all the wrong ones. Directions are checked with it too, wrapped as points.
void ExpectNear(const double iActual[3], const QEXMathPoint& iExpected) {
  EXPECT_NEAR(iActual[0], iExpected.X, kTolerance);
  EXPECT_NEAR(iActual[1], iExpected.Y, kTolerance);
  EXPECT_NEAR(iActual[2], iExpected.Z, kTolerance);
}

// Has the factory construct the axis of the side, then looks up the newest axis standing on that
// TTRS in the container and returns it instead of the line handed out. The creation's result isn't
// checked here; a caller that depends on the axis asserts that it isn't null.
QEXIKEBGeometry_var AxisOf(PlacedShaft& iPart) {
  QEX_var<QEXITPSLine> line;
  iPart.Factory->CreateLine(iPart.Side.Get(), line.Out(), static_cast<int>(QEXGeomType::CylindricalAxis));
  return QEXIKEBGeometry_var(
      NewestStanding(iPart.Container, static_cast<int>(QEXGeomType::CylindricalAxis), iPart.Side.Get())
          .Get());
}

TEST_F(tolerancing, GeometryServicesGiveTheAxisOfTheTTRSAGeometryStandsOn) {
  for (const QEXMathAxis& placement : kPlacements) {
    // The origin's X tells the placements apart in a failure message: 3 means the oblique one.
    SCOPED_TRACE(placement.GetOrigin().X);
    PlacedShaft part(placement);
    const QEXIKEBGeometry_var axis = AxisOf(part);
    ASSERT_TRUE(axis);
    double diameter = 0.0;
    double length = 0.0;
    double further = 0.0;
    double centre[3] = {};
    // Leaning towards the shaft's own axis, the answer keeps that sense.
    const QEXMathVector up = part.Along({0, 0, 1});
    // Both an input and an output: the sense given here decides which end of the axis is returned
    // as the start, and the axis direction comes back in it.
    double direction[3] = {up.X, up.Y, up.Z};
    double start[3] = {};
    double end[3] = {};
    ASSERT_EQ(part.Services->GetAxisData(axis.Get(), part.Side.Get(), &diameter, &length, &further, centre,
                                         direction, start, end),
              S_OK);
    EXPECT_NEAR(diameter, 20.0, kTolerance);
    EXPECT_NEAR(length, 50.0, kTolerance);
    ExpectNear(centre, part.At({0, 0, 25}));
    ExpectNear(direction, QEXMathPoint{up.X, up.Y, up.Z});
    ExpectNear(start, part.At({0, 0, 0}));
    ExpectNear(end, part.At({0, 0, 50}));

    // The other way round, the ends change places.
    double down[3] = {-up.X, -up.Y, -up.Z};
    // The opposite hint must swap the ends: the start is now the top of the shaft, at local height
    // 50, and the end is its base.
    ASSERT_EQ(part.Services->GetAxisData(axis.Get(), part.Side.Get(), &diameter, &length, &further, centre,
                                         down, start, end),
              S_OK);
    ExpectNear(start, part.At({0, 0, 50}));
    ExpectNear(end, part.At({0, 0, 0}));
  }
}

// A point off the axis is moved in place to the foot of its perpendicular on the axis, keeping its
// height. A TTRS without an axis, or none at all, is refused.
TEST_F(tolerancing, AxisPointsArePlacedOnTheAxisOfTheTTRS) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    PlacedShaft part(placement);
    QEX_var<QEXKEBComponent17> placing;
    ASSERT_EQ(QEXInstantiate(QEXKEBComponentNumber::TTRSPlacing, placing.Out()), S_OK);
    // Five away from the axis, since 3 and -4 are the legs of a 3-4-5 triangle, at height 12.
    const QEXMathPoint off = part.At({3, -4, 12});
    double point[3] = {off.X, off.Y, off.Z};
    // Given in model coordinates and not turned with the shaft. In the default placement, sliding
    // the point along it would never meet the axis, because y would stay at -4, so the expected
    // point is not a projection along this direction.
    const double direction[3] = {1, 0, 0};
    ASSERT_EQ(placing->PlaceAxisPoint(part.Side.Get(), point, direction, 20.0), S_OK);
    ExpectNear(point, part.At({0, 0, 12}));
    TTRSPart plate;
    const QEX_var<QEXITTRS> flat = plate.TTRS(plate.Author.Block(60, 40, 20), "Top");
    EXPECT_EQ(placing->PlaceAxisPoint(flat.Get(), point, direction, 20.0), E_FAIL);
    // The point still holds the earlier answer, which shows that the refused call wrote nothing to
    // it.
    ExpectNear(point, part.At({0, 0, 12}));
    EXPECT_EQ(placing->PlaceAxisPoint(nullptr, point, direction, 20.0), E_FAIL);
  }
}

TEST_F(tolerancing, GeometryServicesRefuseWhatHasNoAxis) {
  PlacedShaft part;
  const QEXIKEBGeometry_var axis = AxisOf(part);
  TTRSPart plate;
  const QEX_var<QEXITTRS> top = plate.TTRS(plate.Author.Block(60, 40, 20), "Top");
  double values[2] = {};
  double further = 0.0;
  double centre[3] = {};
  double direction[3] = {1, 0, 0};
  double start[3] = {};
  double end[3] = {};
  // The axis is valid here and only the TTRS is unsuitable; the two calls below each leave out one
  // of the two arguments, so each refusal has a single cause.
  EXPECT_EQ(part.Services->GetAxisData(axis.Get(), top.Get(), &values[0], &values[1], &further, centre,
                                       direction, start, end),
            E_FAIL)
      << "a plane has no axis";
  EXPECT_EQ(direction[0], 1.0) << "the caller's direction stays";
  EXPECT_EQ(part.Services->GetAxisData(nullptr, part.Side.Get(), &values[0], &values[1], &further, centre,
                                       direction, start, end),
            E_FAIL);
  EXPECT_EQ(part.Services->GetAxisData(axis.Get(), nullptr, &values[0], &values[1], &further, centre,
                                       direction, start, end),
            E_FAIL);
}

// Several geometry types share one element type: a median plane and a thread's lower plane both
// convert to Plane. The cases are examples, not the full table.
TEST_F(tolerancing, GeometryServicesConvertGeomTypesToElementTypes) {
  PlacedShaft part;
  const struct {
    QEXGeomType GeomType;
    QEXGeometryElementType Type;
  } cases[] = {
      {QEXGeomType::SpherePoint, QEXGeometryElementType::Point},
      {QEXGeomType::CylindricalAxis, QEXGeometryElementType::Line},
      {QEXGeomType::MedianPlane, QEXGeometryElementType::Plane},
      {QEXGeomType::LowerThreadPlane, QEXGeometryElementType::Plane},
      {QEXGeomType::ConeCircle, QEXGeometryElementType::Circle},
      {QEXGeomType::IntersectingCircle, QEXGeometryElementType::Circle},
      {QEXGeomType::ThreadCylinder, QEXGeometryElementType::Cylinder},
      {QEXGeomType::ExtendedCylinder, QEXGeometryElementType::Cylinder},
      {QEXGeomType::ElementsThread, QEXGeometryElementType::Thread},
      {QEXGeomType::Curve, QEXGeometryElementType::Curve},
  };
  for (const auto& test : cases) {
    int geomType = static_cast<int>(test.GeomType);
    int type = static_cast<int>(QEXGeometryElementType::Undefined);
    EXPECT_EQ(part.Services->ConvertGeomType(geomType, &type), S_OK) << geomType;
    EXPECT_EQ(type, static_cast<int>(test.Type)) << geomType;
  }
  // Values that have no element type: one below the range, some numbers inside it, and Undefined
  // itself. The conversion must fail and the output must still read Undefined.
  for (int unknown : {-1, 28, 29, 32, static_cast<int>(QEXGeomType::Undefined)}) {
    int type = static_cast<int>(QEXGeometryElementType::Undefined);
    EXPECT_EQ(part.Services->ConvertGeomType(unknown, &type), E_FAIL) << unknown;
    EXPECT_EQ(type, static_cast<int>(QEXGeometryElementType::Undefined)) << unknown;
  }
}

TEST_F(tolerancing, GeometryServicesComputeBodiesInTheSetsContainer) {
  PlacedShaft part;
  const QEXIKEBGeometry_var axis = AxisOf(part);
  QEXGeoFactory_var container;
  QEXBaseUnknown_var companion;
  ASSERT_EQ(part.Services->GetContainer(axis.Get(), container.Out(), companion.Out()), S_OK);
  QEXGeoFactory_var setContainer;
  ASSERT_EQ(QEX_var<QEXIKEBSet>(part.SetFeature.Get())->GetGeometricContainer(setContainer.Out()), S_OK);
  // Compares the identity of the two objects, not the interface pointers, which may differ for one
  // and the same object.
  EXPECT_TRUE(QEXComCmp(container.Get(), setContainer.Get()));
  EXPECT_EQ(part.Services->GetContainer(nullptr, container.Out(), companion.Out()), E_FAIL);
  // The handle went into the failed call with the container found above, so a null here shows that
  // no earlier answer survives a refusal.
  EXPECT_TRUE(container.IsNull());
}

TEST_F(tolerancing, GeometryServicesMakeThreadsOnlyInASet) {
  PlacedShaft part;
  // Without a set where the thread is to be made, or for another kind, nothing is made.
  QEXPartDocument other;
  QEXBaseUnknown_var none;
  // The kind is a valid one here, but the container belongs to another document, in which this
  // test creates no set. The next call turns this round: the container has its set, but the kind
  // is an axis and not a thread.
  EXPECT_EQ(part.Services->CreateThread(nullptr, part.Side.Get(),
                                        static_cast<QEXIContainer*>(&other.Applicative("QEXTTRSCont")),
                                        none.Out(), static_cast<int>(QEXGeomType::ElementsThread), 0, 0),
            E_FAIL);
  EXPECT_EQ(
      part.Services->CreateThread(nullptr, part.Side.Get(), static_cast<QEXIContainer*>(&part.Container),
                                  none.Out(), static_cast<int>(QEXGeomType::CylindricalAxis), 0, 0),
      E_FAIL);
  EXPECT_TRUE(none.IsNull());
  QEXListValQEXBaseUnknown_var all;
  part.Container.ListMembersOfType("QEXIKEBGeometry", all);
  // This part never had an axis made with AxisOf, so its container held no such geometry
  // beforehand and the count must be exactly zero.
  EXPECT_EQ(all.Size(), 0) << "nothing is left of a creation that failed";
}

// The services are created alongside the shaft but are asked about a hole in another part's
// document: what they find depends on the path they are given.
TEST_F(tolerancing, GeometryServicesFindTheThreadOfAThreadedHole) {
  PlacedShaft part;
  TTRSPart plate;
  const QEXISpecObject_var block = plate.Author.Block(60, 40, 20);
  const QEXISpecObject_var hole = plate.Author.ThreadedHole({30, 20, 20}, {0, 0, -1}, 10, 20, 1.5);
  // A path that holds the threaded hole (a face's own thread is found through its technological
  // results, before these services are asked).
  const QEXPathElement_var toHole = PathBelow(plate.Document.PartFeature(), hole.Get());
  QEXBaseUnknown_var thread;
  QEXBaseUnknown_var second;
  ASSERT_EQ(part.Services->GetThread(toHole.Get(), thread.Out(), second.Out()), S_OK);
  double diameter = 0.0;
  ASSERT_EQ(QEXIThread_var(thread.Get())->GetNominalDiameter(diameter), S_OK);
  EXPECT_EQ(diameter, 10.0);
  // The shaft's side has no thread on its path, so the call fails and clears the handle that held
  // the hole's thread.
  const QEXPathElement_var plain = part.Author.Path(QEXPartAuthoring::NameOf(part.Shaft, "Side"));
  EXPECT_EQ(part.Services->GetThread(plain.Get(), thread.Out(), second.Out()), E_FAIL);
  EXPECT_TRUE(thread.IsNull());
  EXPECT_EQ(part.Services->GetThread(nullptr, thread.Out(), second.Out()), E_FAIL);
}

// The answer is true for a geometry tied to no thread of the part and false for one that follows
// such a thread. The flag is set to the opposite value before each call, so the check can't pass
// on a value that was never written.
TEST_F(tolerancing, GeometryServicesDrawAPartsThreadInThreeQuarters) {
  PlacedShaft part;
  const QEXIKEBGeometry_var axis = AxisOf(part);
  bool full = false;
  ASSERT_EQ(part.Services->GetFullCircle(&full, axis.Get()), S_OK);
  EXPECT_TRUE(full) << "no thread of the part's";
  const QEXISpecObject_var hole = part.Author.ThreadedHole({0, 0, 50}, {0, 0, -1}, 6, 10, 1.0);
  QEXISpecObject_var partThread;
  ASSERT_EQ(QEXIPrtThreadable_var(hole.Get())->GetThread(partThread), S_OK);
  QEX_var<QEXITPSPlane> plane;
  part.Factory->CreatePlane(part.Side.Get(), plane.Out(), static_cast<int>(QEXGeomType::UpperThreadPlane),
                            partThread.Get());
  // Takes the latest geometry in the container, so it has to come directly after the plane's
  // creation; any geometry made in between would be picked up instead.
  const QEXISpecObject_var threadPlaneFeature = NewestGeometry(part.Container);
  const QEXIKEBGeometry_var threadPlane(threadPlaneFeature.Get());
  // The part's thread a thread's plane follows, as its creation writes it once it can be named.
  ASSERT_EQ(threadPlane->SetPartThread(partThread.Get()), S_OK);
  full = true;
  ASSERT_EQ(part.Services->GetFullCircle(&full, threadPlane.Get()), S_OK);
  EXPECT_FALSE(full);
  EXPECT_EQ(part.Services->GetFullCircle(nullptr, axis.Get()), E_FAIL);
}
}  // namespace

namespace {
// A TTRS of the rim of the holed block's hole (diameter 10, at (50, 30) in the top face z = 20).
QEX_var<QEXITTRS> RimTTRS(HoledBlock& iPart) {
  // The point is 5 from the hole's centre along Y, so it lies on the rim.
  return EdgeTTRS(iPart.Document, iPart.Author, {50, 35, 20});
}

TEST_F(tolerancing, TheSplineOfATTRSFollowsItsEdges) {
  HoledBlock part;
  const QEX_var<QEXITTRS> rim = RimTTRS(part);
  ASSERT_TRUE(rim);
  // The second argument is the operator's name, without which the spline is refused, as the end of
  // the test shows.
  const SplineData spline = SplineDataOf(rim.Get(), "curve");
  ASSERT_EQ(spline.Result, S_OK);
  const int count = spline.Count;
  ASSERT_GE(count, 3);
  const QEXMathPoint centre{50, 30, 20};
  for (int index = 0; index < count; ++index) {
    SCOPED_TRACE(index);
    const QEXMathPoint point = spline.Point(index);
    const QEXMathVector tangent = spline.Tangent(index);
    EXPECT_NEAR(point.DistanceTo(centre), 5.0, kTolerance) << "on the rim";
    EXPECT_NEAR(point.Z, 20.0, kTolerance);
    EXPECT_NEAR(tangent.Norm(), 1.0, kTolerance);
    // On a circle the tangent is perpendicular to the radius, so this product is zero at every
    // sampled point, whichever way the spline runs.
    EXPECT_NEAR(tangent.Dot(point - centre), 0.0, kTolerance) << "along the rim";
    EXPECT_EQ(spline.Constraints.get()[index], static_cast<int>(QEXSplineConstraint::Tangent));
    // Curvatures holds three values per point, hence the stride of 3; the first of each triple is
    // compared.
    EXPECT_EQ(spline.Curvatures.get()[3 * index], 0.0);
  }
  // The rim's edge the TTRS stands on: half the circle, from seam to seam.
  double rimLength = 0.0;
  ASSERT_EQ(QEX_var<QEXEdge>(part.Author.EdgeAt({50, 35, 20}).Get())->GetLength(rimLength), S_OK);
  // Half of a circle of radius 5 is about 15.708 long; the whole rim would be twice that.
  EXPECT_NEAR(rimLength, std::numbers::pi * 5.0, 1.0e-6);
  EXPECT_NEAR(spline.FakeLength, rimLength, 1.0e-6) << "the length of the edges";
  EXPECT_FALSE(spline.FakeLengthFlag);

  // A face has no edges to follow, and a curve needs its operator's name.
  for (const SplineData& refused :
       {SplineDataOf(part.TTRS(part.Hole, "Side").Get(), "curve"), SplineDataOf(rim.Get(), nullptr)}) {
    EXPECT_EQ(refused.Result, E_FAIL);
    EXPECT_EQ(refused.Count, 0);
    EXPECT_EQ(refused.Points, nullptr);
  }
}

// A TTRS of the edges of the part's solid through the points, in that order.
QEX_var<QEXITTRS> EdgesTTRS(TTRSPart& iPart, std::initializer_list<QEXMathPoint> iOn) {
  QEX_var<QEXITTRSSet> set;
  EXPECT_EQ(QEXGetOrCreateTTRSSet(iPart.Document, set.Out()), S_OK);
  QEXListValQEXBaseUnknown_var members;
  for (const QEXMathPoint& on : iOn) {
    QEX_var<QEXIRGE> rge;
    EXPECT_EQ(set->CreateRGE(iPart.Author.EdgeAt(on).Get(), rge.Out(), nullptr), S_OK);
    members.Append(QEXBaseUnknown_var(rge.Get()));
  }
  QEX_var<QEXITTRS> ttrs;
  int found = 0;
  EXPECT_EQ(QEX_var<QEXITTRSFactory>(set.Get())->CreateTTRS(members, ttrs.Out(), &found), S_OK);
  return ttrs;
}

// Edges picked out of their order along the chain still give a spline that runs along it, from one
// free end to the other, without jumping or doubling back.
TEST_F(tolerancing, TheSplineOfEdgesRunsAlongTheirChainInAnyOrder) {
  TTRSPart part;
  part.Author.Block(100, 60, 20);
  // Three edges of the top face, listed middle-last: y = 60, y = 0, then x = 100 that joins them.
  const QEX_var<QEXITTRS> rim = EdgesTTRS(part, {{50, 60, 20}, {50, 0, 20}, {100, 30, 20}});
  ASSERT_TRUE(rim);
  const SplineData spline = SplineDataOf(rim.Get(), "curve");
  ASSERT_EQ(spline.Result, S_OK);
  // The open chain has four corners, counting its two free ends, and a sampling that follows it
  // exactly can't do with fewer points.
  ASSERT_GE(spline.Count, 4);
  double run = 0.0;
  for (int index = 0; index + 1 < spline.Count; ++index) {
    SCOPED_TRACE(index);
    const QEXMathVector step = spline.Point(index + 1) - spline.Point(index);
    EXPECT_LT(step.Norm(), 100.0 / 2.0) << "no jump";
    // Where two edges meet, the tangent is the first one's, across the step.
    EXPECT_GE(spline.Tangent(index).Dot(step), -kTolerance) << "the tangent runs the spline's way";
    run += step.Norm();
  }
  // The steps are straight chords, so their sum reaches 260 only if the corners are among the
  // points: cutting a corner would make it shorter and doubling back would make it longer.
  EXPECT_NEAR(run, 100.0 + 60.0 + 100.0, 1.0e-6) << "along the edges once, never back";
  const QEXMathPoint first = spline.Point(0);
  const QEXMathPoint last = spline.Point(spline.Count - 1);
  // The free ends lie on x = 0, the side of the top face that isn't picked. The spline may start
  // at either, so the first point is compared with the nearer one, and the last must then be 60
  // away.
  const QEXMathPoint ends[] = {{0, 0, 20}, {0, 60, 20}};
  EXPECT_NEAR(std::min(first.DistanceTo(ends[0]), first.DistanceTo(ends[1])), 0.0, kTolerance);
  EXPECT_NEAR(first.DistanceTo(last), 60.0, kTolerance) << "from one free end to the other";
  EXPECT_NEAR(spline.FakeLength, 260.0, 1.0e-6);
}

// The hole's wall is a valid TTRS, but nothing has constructed a thread on it, so the lookup fails
// and hands out nothing.
TEST_F(tolerancing, ATTRSWithoutAConstructedThreadHasNone) {
  HoledBlock part;
  QEX_var<QEXTPSComponent1> elements;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::TTRSElements, elements.Out()), S_OK);
  QEXBaseUnknown_var thread;
  EXPECT_EQ(elements->GetThreadOfTTRS(part.TTRS(part.Hole, "Side").Get(), thread.Out()), E_FAIL);
  EXPECT_TRUE(thread.IsNull());
  EXPECT_EQ(elements->GetThreadOfTTRS(nullptr, thread.Out()), E_FAIL);
}
// A constructed geometry relates to the annotations on the TTRS it stands for, each once, and then to
// those TTRS; anything else relates to nothing.
TEST_F(tolerancing, ConstructedGeometryRelatesToItsAnnotationsAndTTRS) {
  PlacedShaft part;
  const QEXIKEBGeometry_var axis = AxisOf(part);
  ASSERT_FALSE(axis.IsNull());
  QEXISpecObject_var annotation;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSToleranceWithoutDRF", "annotation", annotation.Out()), S_OK);
  // The block has to be added before the write below, which fills the TTRS attribute of the
  // annotation.
  QEX_var<QEXIEarlySpec>(annotation.Get())->AddBloc("QEXTPSTTRSData", "TTRSBloc", 1, 1, 0);
  // Links the annotation to the same TTRS as the axis stands on. The two know nothing of each
  // other directly; the shared TTRS is what relates them.
  QEXAttributes(annotation.Get())
      .Write(Attribute<QEXISpecObject_var>("TTRS"), QEXISpecObject_var(part.Side.Get()), 1);

  QEX_var<QEXKEBGeometryRelations> relations;
  ASSERT_EQ(QEXInstantiate(QEXKEBBaseComponentNumber::TTRSServices, relations.Out()), S_OK);
  QEX_var<QEXIUnknownList> related;
  ASSERT_EQ(relations->GetRelatedObjects(axis.Get(), related.Out()), S_OK);
  // One annotation and one TTRS. The order matters as well: the annotation comes first, at index
  // 0, and the TTRS follows it.
  ASSERT_EQ(related->GetCount(), 2U);
  QEXBaseUnknown_var first;
  QEXBaseUnknown_var second;
  related->GetItem(0, first.Out());
  related->GetItem(1, second.Out());
  EXPECT_TRUE(QEXComCmp(first.Get(), annotation.Get()));
  EXPECT_TRUE(QEXComCmp(second.Get(), part.Side.Get()));

  QEX_var<QEXIUnknownList> none;
  // A TTRS is not a constructed geometry: the call succeeds with an empty list, where a null
  // object is refused as an invalid argument.
  EXPECT_EQ(relations->GetRelatedObjects(part.Side.Get(), none.Out()), S_OK);
  EXPECT_EQ(none->GetCount(), 0U);
  QEX_var<QEXIUnknownList> refused;
  EXPECT_EQ(relations->GetRelatedObjects(nullptr, refused.Out()), E_INVALIDARG);
  EXPECT_EQ(relations->GetRelatedObjects(axis.Get(), nullptr), E_INVALIDARG);
}
}  // namespace
