#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "QEXConstructedTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXIMeasurableInContext.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXFace.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSPoint.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSGeometryUpdate.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSSet.h"
#include "ttrs/QEXTTRSSet.h"

namespace {
using geometryBodies = QEXTestFixture;

constexpr double kNear = 1.0e-6;

constexpr int Code(QEXGeomType iType) {
  return static_cast<int>(iType);
}

// The body the geometry's TTRS geometry holds now; null for none.
QEXBody_var BodyOf(IUnknown* iGeometry) {
  const QEXITTRSGeometry_var geometry(QEXISpecObject_var(iGeometry).Get());
  QEXBody_var body;
  if (geometry) geometry->GetBody(body.Out());
  return body;
}

QEXListPtrQEXCell CellsOf(QEXBody& iBody, int iDimension) {
  QEXListPtrQEXCell cells;
  iBody.GetCells(iDimension, cells);
  return cells;
}

double EdgeLength(QEXBody& iBody) {
  double total = 0.0;
  const QEXListPtrQEXCell edges = CellsOf(iBody, 1);
  for (int position = 1; position <= edges.Size(); ++position) {
    double length = 0.0;
    QEX_var<QEXEdge>(edges[position].Get())->GetLength(length);
    total += length;
  }
  return total;
}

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

    part.Author.SetSize(shaft, "Height", 80);
    ASSERT_EQ(Rebuild(line.Get()), S_OK);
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
    ASSERT_EQ(QEXIMeasurableInContext_var(QEXISpecObject_var(plane.Get()).Get())->GetArea(&measured), S_OK);
    EXPECT_NEAR(area, measured, 1.0e-6);
    EXPECT_GT(area, 0.0);
    QEXMathPoint inside;
    QEXMathPoint2D parameters;
    ASSERT_EQ(QEX_var<QEXFace>(faces[1].Get())->GetInteriorPoint(parameters, inside), S_OK);
    const QEXMathPlane midway(part.At({10, 0, 0}), part.Along({1, 0, 0}));
    EXPECT_NEAR(midway.DistanceTo(inside), 0.0, 1.0e-6) << "midway between the walls";
  }
}

TEST_F(geometryBodies, PointsAndCirclesHaveTheirVertexAndTheirOpenCircle) {
  ConstructedPart part;
  const QEXISpecObject_var sphere = part.Author.Sphere(15, part.Placed({5, 6, 7}));
  QEX_var<QEXITPSPoint> point;
  ASSERT_EQ(part.Factory->CreatePoint(part.TTRS(sphere, "Surface").Get(), point.Out(),
                                      Code(QEXGeomType::SpherePoint)),
            S_OK);
  const double centre[3] = {5, 6, 7};
  ASSERT_EQ(point->SetPosition(centre), S_OK);
  ASSERT_EQ(QEXITTRSGeometryUpdate_var(QEXISpecObject_var(point.Get()).Get())->Update(), S_OK);
  const QEXBody_var vertex = BodyOf(point.Get());
  ASSERT_TRUE(vertex);
  const QEXListPtrQEXCell vertices = CellsOf(*vertex, 0);
  ASSERT_EQ(vertices.Size(), 1);
  QEXMathPoint at;
  ASSERT_EQ(vertices[1]->GetPoint(at), S_OK);
  ExpectPoint(at, {5, 6, 7});

  // An intersecting circle of diameter 12 about (1, 2, 3), its up point along z.
  QEX_var<QEXITPSCircle> circle;
  ASSERT_EQ(part.Factory->CreateCircle(part.TTRS(sphere, "Surface").Get(), nullptr, circle.Out(),
                                       Code(QEXGeomType::IntersectingCircle)),
            S_OK);
  const double middle[3] = {1, 2, 3};
  const double up[3] = {1, 2, 4};
  ASSERT_EQ(circle->SetPosition(middle), S_OK);
  // The up point is stored as the circle's build writes it: three reals in metres.
  QEXAttributes circleAttributes(QEXISpecObject_var(circle.Get()).Get());
  for (int axis = 0; axis < 3; ++axis)
    ASSERT_EQ(circleAttributes.Write(Attribute<double>("UpPoint"), up[axis] / 1000.0, axis + 1), S_OK);
  SetStoredValue(circle.Get(), "Diameter", 12);
  ASSERT_EQ(QEXITTRSGeometryUpdate_var(QEXISpecObject_var(circle.Get()).Get())->Update(), S_OK);
  const QEXBody_var arc = BodyOf(circle.Get());
  ASSERT_TRUE(arc);
  EXPECT_NEAR(EdgeLength(*arc), std::numbers::pi * 12 * 359.99 / 360, 1.0e-6) << "stops short of a full turn";
  const QEXListPtrQEXCell ends = CellsOf(*arc, 0);
  for (int position = 1; position <= ends.Size(); ++position) {
    QEXMathPoint end;
    ASSERT_EQ(ends[position]->GetPoint(end), S_OK);
    EXPECT_NEAR(end.Z, 3.0, kNear);
    EXPECT_NEAR(end.DistanceTo({1, 2, 3}), 6.0, kNear);
  }

  // A point whose position cannot be read keeps its body.
  QEXAttributes(QEXISpecObject_var(point.Get()).Get()).Unset(Attribute<double>("Position"));
  EXPECT_EQ(QEXITTRSGeometryUpdate_var(QEXISpecObject_var(point.Get()).Get())->Update(), E_FAIL);
  EXPECT_TRUE(BodyOf(point.Get()));
}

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
  ASSERT_EQ(geometry->GetTTRS(builtOn.Out()), S_OK);
  ASSERT_EQ(builtOn->GetCount(), 1) << "the geometry is built on its new TTRS";
  QEX_var<QEXITTRS> listed;
  ASSERT_EQ(builtOn->GetItem(0, listed.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(listed.Get(), own.Get()));
  QEXBaseUnknown_var related;
  QEXListValQEXBaseUnknown_var members;
  ASSERT_EQ(own->GetComponents(members), S_OK);
  ASSERT_EQ(members.Size(), 1);
  ASSERT_EQ(QEX_var<QEXIRGE>(members[1].Get())->GetRelatedObject(related), S_OK);
  EXPECT_TRUE(QEXComCmp(related.Get(), geometry.Get())) << "its element stands for the geometry";
}
}  // namespace
