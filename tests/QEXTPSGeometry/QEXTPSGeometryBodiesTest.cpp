/*
 * Constructs axes, planes, points, circles, extended cylinders and curves on the TTRSs of small
 * parts, then measures the resulting bodies against coordinates known from the parts' dimensions.
 * A test authors a feature, asks the part's factory for a geometry on that feature's TTRS, runs
 * Rebuild or Update, and only then reads BodyOf, since the body comes from that step. Expected
 * positions and directions go through part.At and part.Along, so the same local numbers hold
 * wherever the part is placed. Bodies are read by cell dimension: 0 for vertices, 1 for edges, 2
 * for faces. Two of the tests go on to the TTRS made from a geometry and to the datum that uses
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "QEXBodyTesting.h"
#include "QEXConstructedTesting.h"
#include "QEXSplineTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXIMeasurableInContext.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "features/LifeCycleObject.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXFace.h"
#include "math/QEXMathLine.h"
#include "support/QEXTakenBlock.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSCurve.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSPoint.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXKEBComponent1.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSGeometryUpdate.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSSet.h"
#include "ttrs/QEXTTRSSet.h"

namespace {
using geometryBodies = QEXTestFixture;

// Tolerance in millimetres for lengths and distances that the model should reproduce almost
// exactly. Some checks state a tolerance of their own instead.
constexpr double kNear = 1.0e-6;

// The factory methods take the kind of geometry as a number, so the enumerator is cast at the
// call.
constexpr int Code(QEXGeomType iType) {
  return static_cast<int>(iType);
}

// Sums over the edges, so the result does not depend on how many edges the body is split into, and
// a body without edges gives 0. A test that needs a single edge has to count the cells itself.
double EdgeLength(QEXBody& iBody) {
  double total = 0.0;
  const QEXListPtrQEXCell edges = CellsOf(iBody, 1);
  // Cell lists count from 1, so the loop includes Size(). The TTRS lists further down count from
  // 0.
  for (int position = 1; position <= edges.Size(); ++position) {
    double length = 0.0;
    QEX_var<QEXEdge>(edges[position].Get())->GetLength(length);
    total += length;
  }
  return total;
}

// Expects the axis to run from z = -10 to z = 60 for a shaft of height 50, which is 50 + 2 * 10 =
// 70 mm, and to grow with the shaft at the next rebuild.
TEST_F(geometryBodies, AnAxisIsTheSegmentBetweenItsPointsAndFollowsTheShaft) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    ConstructedPart part(placement);
    const QEXISpecObject_var shaft = part.Author.Shaft(10, 50, part.Placed({0, 0, 0}));
    QEX_var<QEXITPSLine> line;
    ASSERT_EQ(part.Factory->CreateLine(part.TTRS(shaft, "Side").Get(), line.Out(),
                                       Code(QEXGeomType::CylindricalAxis)),
              S_OK);
    ASSERT_EQ(Rebuild(line.Get()), S_OK);
    QEXBody_var body = BodyOf(line.Get());
    ASSERT_TRUE(body);
    ASSERT_EQ(CellsOf(*body, 1).Size(), 1);
    // The shaft's length and the normal scale's overrun of 10 mm at each end.
    EXPECT_NEAR(EdgeLength(*body), 70.0, kNear);
    const QEXListPtrQEXCell ends = CellsOf(*body, 0);
    ASSERT_EQ(ends.Size(), 2);
    // The order of the two ends is not assumed: each has to lie on one of the two expected points.
    // The length of 70 already checked rules out both ends sharing the same point.
    for (int position = 1; position <= 2; ++position) {
      QEXMathPoint end;
      ASSERT_EQ(ends[position]->GetPoint(end), S_OK);
      const double lowest = end.DistanceTo(part.At({0, 0, -10}));
      const double highest = end.DistanceTo(part.At({0, 0, 60}));
      EXPECT_NEAR(std::min(lowest, highest), 0.0, 1.0e-4);
    }

    // Its body is made in its set's geometric container.
    QEXGeoFactory_var container;
    ASSERT_EQ(QEX_var<QEXIKEBSet>(part.SetFeature.Get())->GetGeometricContainer(container.Out()), S_OK);
    QEXListPtrQEXBody bodies;
    bodies.Append(body);
    QEXBody_var compound;
    EXPECT_EQ(container->Assemble(bodies, compound.Out()), S_OK);

    // With height 80 the overrun stays 10 mm at each end, so the axis becomes 80 + 2 * 10 = 100
    // mm.
    part.Author.SetSize(shaft, "Height", 80);
    ASSERT_EQ(Rebuild(line.Get()), S_OK);
    // The body is asked for again after the rebuild, because the handle taken before it need not
    // refer to the present result.
    body = BodyOf(line.Get());
    ASSERT_TRUE(body);
    EXPECT_NEAR(EdgeLength(*body), 100.0, kNear) << "the lengthened shaft";
  }
}

TEST_F(geometryBodies, APlaneIsTheFaceOfItsRectangleWhoseAreaIsItsMeasure) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    ConstructedPart part(placement);
    const QEXISpecObject_var tab = part.Author.Block(20, 30, 10, part.Placed({0, 0, 0}));
    QEX_var<QEXITPSPlane> plane;
    // A median plane rests on two walls, so their TTRSs are joined into one composite before the
    // factory is called.
    ASSERT_EQ(
        part.Factory->CreatePlane(part.Composite({part.TTRS(tab, "Left"), part.TTRS(tab, "Right")}).Get(),
                                  plane.Out(), Code(QEXGeomType::MedianPlane), nullptr),
        S_OK);
    ASSERT_EQ(Rebuild(plane.Get()), S_OK);
    const QEXBody_var body = BodyOf(plane.Get());
    ASSERT_TRUE(body);
    const QEXListPtrQEXCell faces = CellsOf(*body, 2);
    ASSERT_EQ(faces.Size(), 1);
    double area = 0.0;
    ASSERT_EQ(QEX_var<QEXFace>(faces[1].Get())->GetArea(area), S_OK);
    double measured = 0.0;
    // The area is taken by two routes, from the face of the body and from the plane's own measure,
    // and the two must agree. The check for a positive area below keeps two zeros from passing as
    // agreement.
    ASSERT_EQ(QEXIMeasurableInContext_var(QEXISpecObject_var(plane.Get()).Get())->GetArea(&measured), S_OK);
    EXPECT_NEAR(area, measured, 1.0e-6);
    EXPECT_GT(area, 0.0);
    QEXMathPoint inside;
    QEXMathPoint2D parameters;
    ASSERT_EQ(QEX_var<QEXFace>(faces[1].Get())->GetInteriorPoint(parameters, inside), S_OK);
    // The block spans x = 0 to x = 20, so the plane midway between Left and Right stands at x = 10
    // with its normal along x.
    const QEXMathPlane midway(part.At({10, 0, 0}), part.Along({1, 0, 0}));
    EXPECT_NEAR(midway.DistanceTo(inside), 0.0, 1.0e-6) << "midway between the walls";
  }
}

TEST_F(geometryBodies, PointsAndCirclesHaveTheirVertexAndTheirOpenCircle) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    ConstructedPart part(placement);
    const QEXISpecObject_var sphere = part.Author.Sphere(15, part.Placed({5, 6, 7}));
    QEX_var<QEXITPSPoint> point;
    ASSERT_EQ(part.Factory->CreatePoint(part.TTRS(sphere, "Surface").Get(), point.Out(),
                                        Code(QEXGeomType::SpherePoint)),
              S_OK);
    const QEXMathPoint centre = part.At({5, 6, 7});
    // The position is passed as the address of X and read as three reals in a row, so X, Y and Z
    // must lie next to each other in the point. It has to be set before Update, which places the
    // vertex from it.
    ASSERT_EQ(point->SetPosition(&centre.X), S_OK);
    ASSERT_EQ(QEXITTRSGeometryUpdate_var(QEXISpecObject_var(point.Get()).Get())->Update(), S_OK);
    const QEXBody_var vertex = BodyOf(point.Get());
    ASSERT_TRUE(vertex);
    const QEXListPtrQEXCell vertices = CellsOf(*vertex, 0);
    ASSERT_EQ(vertices.Size(), 1);
    QEXMathPoint at;
    ASSERT_EQ(vertices[1]->GetPoint(at), S_OK);
    ExpectPoint(at, centre);

    // An intersecting circle of diameter 12 about (1, 2, 3), its up point along z.
    QEX_var<QEXITPSCircle> circle;
    ASSERT_EQ(part.Factory->CreateCircle(part.TTRS(sphere, "Surface").Get(), nullptr, circle.Out(),
                                         Code(QEXGeomType::IntersectingCircle)),
              S_OK);
    const QEXMathPoint middle = part.At({1, 2, 3});
    // The up point is the centre moved by 1 along the part's z, so the direction from centre to up
    // point is that axis at every placement.
    const QEXMathPoint up = part.At({1, 2, 4});
    ASSERT_EQ(circle->SetPosition(&middle.X), S_OK);
    // The up point is stored as the circle's build writes it: three reals in metres.
    QEXAttributes circleAttributes(QEXISpecObject_var(circle.Get()).Get());
    for (int axis = 0; axis < 3; ++axis)
      ASSERT_EQ(circleAttributes.Write(Attribute<double>("UpPoint"), (&up.X)[axis] / 1000.0, axis + 1), S_OK);
    SetStoredValue(circle.Get(), "Diameter", 12);
    ASSERT_EQ(QEXITTRSGeometryUpdate_var(QEXISpecObject_var(circle.Get()).Get())->Update(), S_OK);
    const QEXBody_var arc = BodyOf(circle.Get());
    ASSERT_TRUE(arc);
    // A closed circle would measure pi * 12, about 37.699 mm. The gap of 0.01 degree shortens that
    // by about 0.001 mm, far more than the tolerance, so a closed circle fails here.
    EXPECT_NEAR(EdgeLength(*arc), std::numbers::pi * 12 * kOpenCircleTurn, 1.0e-6)
        << "stops short of a full turn";
    const QEXListPtrQEXCell ends = CellsOf(*arc, 0);
    for (int position = 1; position <= ends.Size(); ++position) {
      QEXMathPoint end;
      ASSERT_EQ(ends[position]->GetPoint(end), S_OK);
      // No component along z means that the end lies in the plane through the centre across the up
      // direction. The distance of 6 is half the diameter of 12.
      EXPECT_NEAR(part.Along({0, 0, 1}).Dot(end - middle), 0.0, kNear) << "across its up direction";
      EXPECT_NEAR(end.DistanceTo(middle), 6.0, kNear);
    }

    // A point whose position cannot be read keeps its body.
    QEXAttributes(QEXISpecObject_var(point.Get()).Get()).Unset(Attribute<double>("Position"));
    EXPECT_EQ(QEXITTRSGeometryUpdate_var(QEXISpecObject_var(point.Get()).Get())->Update(), E_FAIL);
    EXPECT_TRUE(BodyOf(point.Get()));
  }
}

// Follows the links in a circle: the geometry gets a TTRS, its own TTRS list then names that TTRS,
// and the TTRS's single element leads back to the geometry.
TEST_F(geometryBodies, AGeometryWithABodyGetsATTRSOfItsOwn) {
  ConstructedPart part;
  const QEXISpecObject_var shaft = part.Author.Shaft(10, 50, part.Placed({0, 0, 0}));
  QEX_var<QEXITPSLine> line;
  ASSERT_EQ(part.Factory->CreateLine(part.TTRS(shaft, "Side").Get(), line.Out(),
                                     Code(QEXGeomType::CylindricalAxis)),
            S_OK);
  const QEXIKEBGeometry_var geometry(QEXISpecObject_var(line.Get()).Get());
  QEXKEBComponent40_var services;
  ASSERT_EQ(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out()), S_OK);
  QEX_var<QEXITTRS> own;
  EXPECT_EQ(
      services->CreateTTRSOfGeometry(geometry.Get(), static_cast<QEXIContainer*>(&part.Container), own.Out()),
      E_FAIL)
      << "no body yet";
  // The failed call must not hand out a TTRS. The same variable receives the result of the later
  // call that succeeds.
  EXPECT_TRUE(own.IsNull());

  ASSERT_EQ(Rebuild(line.Get()), S_OK);
  // Made where the part's TTRS set lives.
  QEX_var<QEXITTRSSet> ttrsSet;
  ASSERT_EQ(QEXGetOrCreateTTRSSet(part.Document, ttrsSet.Out()), S_OK);
  ASSERT_EQ(
      services->CreateTTRSOfGeometry(geometry.Get(), static_cast<QEXIContainer*>(&part.Container), own.Out()),
      S_OK);
  ASSERT_TRUE(own);
  QEX_var<QEXITTRSList> builtOn;
  // The line was created on the shaft's Side TTRS. A count of 1 together with the identity check
  // below shows that the new TTRS has taken its place and was not added beside it.
  ASSERT_EQ(geometry->GetTTRS(builtOn.Out()), S_OK);
  ASSERT_EQ(builtOn->GetCount(), 1) << "the geometry is built on its new TTRS";
  QEX_var<QEXITTRS> listed;
  ASSERT_EQ(builtOn->GetItem(0, listed.Out()), S_OK);
  // QEXComCmp asks whether two interface pointers belong to the same object, which comparing the
  // raw pointers would not reliably tell.
  EXPECT_TRUE(QEXComCmp(listed.Get(), own.Get()));
  QEXBaseUnknown_var related;
  QEXListValQEXBaseUnknown_var members;
  ASSERT_EQ(own->GetComponents(members), S_OK);
  ASSERT_EQ(members.Size(), 1);
  ASSERT_EQ(QEX_var<QEXIRGE>(members[1].Get())->GetRelatedObject(related), S_OK);
  EXPECT_TRUE(QEXComCmp(related.Get(), geometry.Get())) << "its element stands for the geometry";
}
}  // namespace

namespace {
// A 100 x 60 x 20 block with a hole of diameter 10 from its top face (z = 20), placed, with an
// annotation set whose document follows the drafting standard given (none for null).
struct StandardHoledPart : ConstructedPart {
  // The base class is constructed first, then Block and Hole through their initializers, and only
  // then does this body run. The features therefore exist before a standard is imported, and a
  // null standard leaves the drafting container untouched.
  StandardHoledPart(const QEXMathAxis& iPlacement, const char* iStandard) : ConstructedPart(iPlacement) {
    if (!iStandard) return;
    QEX_var<QEXIContainer> drafting;
    // EXPECT is used because the ASSERT macros return from the enclosing function with a
    // value-like statement that a constructor does not allow.
    EXPECT_EQ(QEXIKEBSet_var(SetFeature)->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), iStandard), S_OK);
  }
  // Must stay declared before Hole: members are initialized in order of declaration, and the hole
  // is drilled into this block.
  QEXISpecObject_var Block = Author.Block(100, 60, 20, Placed({0, 0, 0}));
  // Starts at the centre of the 100 x 60 top face, (50, 30) at z = 20, and points down into the
  // block.
  QEXISpecObject_var Hole = Author.Hole(At({50, 30, 20}), Along({0, 0, -1}), 10);
};

TEST_F(geometryBodies, AnExtendedCylinderIsItsFaceOrUnderASMEAndANSIItsAxis) {
  // Axis tells which form is expected: the axis segment for ASME and ANSI, the cylindrical face
  // for ISO and for a part without an imported standard.
  const struct {
    const char* Standard;
    bool Axis;
  } cases[] = {{"ASME", true}, {"ANSI", true}, {"ISO", false}, {nullptr, false}};
  for (const QEXMathAxis& placement : kPlacements) {
    for (const auto& test : cases) {
      SCOPED_TRACE(test.Standard ? test.Standard : "no standard");
      StandardHoledPart part(placement, test.Standard);
      QEX_var<QEXIKEBExtendedCylinder> cylinder;
      // The first TTRS gives the cylinder to extend, the second the face from which the extension
      // starts.
      ASSERT_EQ(part.Factory->CreateExtendedCylinder(
                    part.TTRS(part.Hole, "Side").Get(),
                    QEXBaseUnknown_var(part.TTRS(part.Block, "Top").Get()).Get(), cylinder.Out()),
                S_OK);
      ASSERT_EQ(Rebuild(cylinder.Get()), S_OK);
      const QEXBody_var body = BodyOf(cylinder.Get());
      ASSERT_TRUE(body);
      if (test.Axis) {
        // The 5 mm segment from the top face out of the hole, on its axis.
        EXPECT_NEAR(EdgeLength(*body), 5.0, kNear);
        EXPECT_EQ(CellsOf(*body, 2).Size(), 0);
        const QEXListPtrQEXCell ends = CellsOf(*body, 0);
        ASSERT_EQ(ends.Size(), 2);
        for (int position = 1; position <= 2; ++position) {
          QEXMathPoint end;
          ASSERT_EQ(ends[position]->GetPoint(end), S_OK);
          EXPECT_NEAR(std::min(end.DistanceTo(part.At({50, 30, 20})), end.DistanceTo(part.At({50, 30, 25}))),
                      0.0, 1.0e-4);
        }
        continue;
      }
      // The hole's wall carried on 5 mm past the face, the open circle's 0.01 degree short of a turn.
      const QEXListPtrQEXCell faces = CellsOf(*body, 2);
      ASSERT_EQ(faces.Size(), 1);
      double area = 0.0;
      ASSERT_EQ(QEX_var<QEXFace>(faces[1].Get())->GetArea(area), S_OK);
      // A full wall would have pi * 10 * 5, about 157.08 square millimetres. The 0.01 degree gap
      // takes away about 0.004, which is above the tolerance, so a closed cylinder would not pass.
      EXPECT_NEAR(area, std::numbers::pi * 10.0 * 5.0 * kOpenCircleTurn, 1.0e-4);
      QEXMathPoint inside;
      QEXMathPoint2D parameters;
      ASSERT_EQ(QEX_var<QEXFace>(faces[1].Get())->GetInteriorPoint(parameters, inside), S_OK);
      const QEXMathLine axis(part.At({50, 30, 0}), part.Along({0, 0, 1}));
      // The distance from the hole's axis is its radius, half of the diameter of 10.
      EXPECT_NEAR(axis.DistanceTo(inside), 5.0, 1.0e-6);
      // Projecting on the part's z gives the height in the part's own frame. The hole's wall lies
      // below 20, so a height between 20 and 25 shows that the face is the extension and not the
      // wall itself.
      const double height = (inside - part.At({50, 30, 0})).Dot(part.Along({0, 0, 1}));
      EXPECT_GT(height, 20.0);
      EXPECT_LT(height, 25.0);
    }
  }
}
}  // namespace

namespace {
// A datum on the TTRS of a shaft's constructed axis is valid and, when the shaft grows, stands on the
// axis's new body; the removal of the axis leaves the TTRS that the datum shares.
TEST_F(geometryBodies, ADatumOnAConstructedAxisIsValidAndFollowsIt) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    ConstructedPart part(placement);
    const QEXISpecObject_var shaft = part.Author.Shaft(10, 50, part.Placed({0, 0, 0}));
    // Kept for the whole pass, since a second line and a second datum are built on the same TTRS
    // at the end.
    const QEX_var<QEXITTRS> side = part.TTRS(shaft, "Side");
    QEX_var<QEXITTRSSet> ttrsSet;
    ASSERT_EQ(QEXGetOrCreateTTRSSet(part.Document, ttrsSet.Out()), S_OK);
    QEX_var<QEXITPSLine> line;
    ASSERT_EQ(part.Factory->CreateLine(side.Get(), line.Out(), Code(QEXGeomType::CylindricalAxis)), S_OK);
    ASSERT_EQ(Rebuild(line.Get()), S_OK);
    const QEXIKEBGeometry_var geometry(QEXISpecObject_var(line.Get()).Get());
    QEXKEBComponent40_var services;
    ASSERT_EQ(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out()), S_OK);
    QEX_var<QEXITTRS> axis;
    ASSERT_EQ(services->CreateTTRSOfGeometry(geometry.Get(), static_cast<QEXIContainer*>(&part.Container),
                                             axis.Out()),
              S_OK);

    QEX_var<QEXITPSDatumSimple> datum;
    ASSERT_EQ(QEXITPSFactory_var(part.SetFeature.Get())->CreateDatum(datum.Out()), S_OK);
    const QEX_var<QEXITPS> annotation(datum.Get());
    auto onAxis = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
    onAxis->InsertItem(0, axis.Get());
    ASSERT_EQ(annotation->SetTTRS(onAxis.Get()), S_OK);
    // Starts at 0 so that the first check passes only if the call has written 1.
    int status = 0;
    ASSERT_EQ(QEXITPSSemanticValidity_var(datum.Get())->ComputeSemanticStatus(nullptr, &status, nullptr),
              S_OK);
    EXPECT_EQ(status, 1) << "valid";

    part.Author.SetSize(shaft, "Height", 80);
    ASSERT_EQ(Rebuild(line.Get()), S_OK);
    // The order matters: the shaft is resized, the line rebuilds its body, and only then is the
    // TTRS updated, so that its element can take up the new edge.
    ASSERT_EQ(QEXISpecObject_var(axis.Get())->Update(), S_OK);
    QEXListValQEXBaseUnknown_var elements;
    ASSERT_EQ(axis->GetComponents(elements), S_OK);
    ASSERT_EQ(elements.Size(), 1);
    QEXBaseUnknown_var standsOn;
    ASSERT_EQ(QEX_var<QEXIRGE>(elements[1].Get())->GetGeometry(standsOn), S_OK);
    double length = 0.0;
    ASSERT_EQ(QEX_var<QEXEdge>(standsOn.Get())->GetLength(length), S_OK);
    EXPECT_NEAR(length, 100.0, kNear) << "the axis of the lengthened shaft";
    QEXCurve_var along;
    double first = 0.0;
    double last = 0.0;
    ASSERT_EQ(QEX_var<QEXEdge>(standsOn.Get())->GetCurve(along.Out()), S_OK);
    ASSERT_EQ(QEX_var<QEXEdge>(standsOn.Get())->GetLimits(first, last), S_OK);
    QEXMathPoint halfway;
    ASSERT_EQ(along->EvalPoint((first + last) / 2.0, halfway), S_OK);
    // The length alone would not show where the segment lies. From z = -10 to z = 90 the middle is
    // 40, whereas the axis of the shorter shaft had its middle at 25. Halving the parameter range
    // gives the middle because the curve is a straight line.
    ExpectPoint(halfway, part.At({0, 0, 40}));
    ASSERT_EQ(QEXITPSSemanticValidity_var(datum.Get())->ComputeSemanticStatus(nullptr, &status, nullptr),
              S_OK);
    EXPECT_EQ(status, 1);

    // A TTRS that an annotation uses stays when a geometry that stands for it goes.
    QEX_var<QEXITPSLine> second;
    ASSERT_EQ(part.Factory->CreateLine(side.Get(), second.Out(), Code(QEXGeomType::CylindricalAxis)), S_OK);
    auto onSide = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
    onSide->InsertItem(0, side.Get());
    QEX_var<QEXITPSDatumSimple> sideDatum;
    ASSERT_EQ(QEXITPSFactory_var(part.SetFeature.Get())->CreateDatum(sideDatum.Out()), S_OK);
    ASSERT_EQ(QEX_var<QEXITPS>(sideDatum.Get())->SetTTRS(onSide.Get()), S_OK);
    // The second line was created on the Side TTRS, which sideDatum also uses. Removing the line
    // must not take that TTRS with it, so its status can still be read.
    QEX_var<LifeCycleObject>(QEXISpecObject_var(second.Get()).Get())->remove(0);
    unsigned sideStatus = 0;
    EXPECT_EQ(side->GetStatus(sideStatus), S_OK) << "the datum still uses it";
  }
}
}  // namespace

namespace {
// A curve on the rim of a hole is the spline through the points the framework gives for the rim.
TEST_F(geometryBodies, ACurvesBodyPassesThroughItsPoints) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    StandardHoledPart part(placement, nullptr);
    // The rim is picked by a point on it: the hole's centre (50, 30, 20) moved by the radius of 5
    // along y.
    const QEX_var<QEXITTRS> rim = EdgeTTRS(part.Document, part.Author, part.At({50, 35, 20}));
    QEX_var<QEXITPSCurve> curve;
    ASSERT_EQ(part.Factory->CreateCurve(rim.Get(), "rim", curve.Out(), Code(QEXGeomType::Curve)), S_OK);
    ASSERT_EQ(QEXITTRSGeometryUpdate_var(QEXISpecObject_var(curve.Get()).Get())->Update(), S_OK);
    const QEXBody_var body = BodyOf(curve.Get());
    ASSERT_TRUE(body);
    // The spline may be cut into several edges, so only the presence of one is required.
    EXPECT_GE(CellsOf(*body, 1).Size(), 1);

    QEXGeoFactory_var container;
    ASSERT_EQ(QEX_var<QEXIKEBSet>(part.SetFeature.Get())->GetGeometricContainer(container.Out()), S_OK);
    // The points the framework gives for the rim, each on the body.
    const SplineData spline = SplineDataOf(rim.Get(), "rim");
    ASSERT_EQ(spline.Result, S_OK);
    const int count = spline.Count;
    ASSERT_GE(count, 3);
    for (int index = 0; index < count; ++index) {
      SCOPED_TRACE(index);
      const QEXMathPoint point = spline.Point(index);
      // Together with the check below this puts the point on the rim itself: 5 mm from the centre
      // and with no height above or below the top face.
      EXPECT_NEAR(point.DistanceTo(part.At({50, 30, 20})), 5.0, 1.0e-9) << "a point of the rim";
      EXPECT_NEAR(part.Along({0, 0, 1}).Dot(point - part.At({50, 30, 20})), 0.0, 1.0e-9) << "in the top face";
      QEXBody_var probe;
      // The distance is measured between two bodies, so each point becomes a vertex body in the
      // set's own container. It is removed at the end of the pass so that the probes do not pile
      // up there.
      ASSERT_EQ(container->CreateVertex(point, probe.Out()), S_OK);
      // Starts at -1, so a value that was never written cannot pass for a distance of zero.
      double distance = -1.0;
      QEXMathPoint nearest;
      QEXMathPoint onProbe;
      ASSERT_EQ(body->GetDistance(probe.Get(), distance, nearest, onProbe), S_OK);
      EXPECT_NEAR(distance, 0.0, 1.0e-6);
      container->Remove(probe.Get());
    }
    // Starts as true, so the check below passes only if the call has cleared it.
    bool flagged = true;
    double shown = 0.0;
    ASSERT_EQ(curve->GetFakeLength(&flagged, &shown), S_OK);
    EXPECT_FALSE(flagged) << "shown with its measured length";
  }
}
}  // namespace
