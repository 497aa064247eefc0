#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "QEXConstructedTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIBuild.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSPoint.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"
#include "ttrs/QEXTTRSStatus.h"

using constructedBuild = QEXTestFixture;

namespace {
constexpr int kCylindricalAxis = static_cast<int>(QEXGeomType::CylindricalAxis);

// A shaft of diameter 20 from z = 0 to 50 in the part's placement, with the axis of its side.
struct ShaftAxis : ConstructedPart {
  explicit ShaftAxis(const QEXMathAxis& iPlacement = {}) : ConstructedPart(iPlacement) {
    Factory->CreateLine(Side.Get(), Line.Out(), kCylindricalAxis);
  }
  QEXMathPoint Start() { return PointOf(Line.Get(), &QEXITPSLine::GetStartPoint); }
  QEXMathPoint End() { return PointOf(Line.Get(), &QEXITPSLine::GetEndPoint); }

  QEXISpecObject_var Shaft = Author.Shaft(10, 50, Placed({0, 0, 0}));
  const QEX_var<QEXITTRS> Side = TTRS(Shaft, "Side");
  QEX_var<QEXITPSLine> Line;
};

bool Lists(QEXITPSSet& iSet, IUnknown* iGeometry) {
  QEXITPSGeometryList_var geometries;
  EXPECT_EQ(iSet.GetCGs(geometries.Out()), S_OK);
  for (int position = 0; geometries && position < geometries->GetCount(); ++position) {
    QEXITPSGeometry_var member;
    if (SUCCEEDED(geometries->GetItem(position, member.Out())) && QEXComCmp(member.Get(), iGeometry))
      return true;
  }
  return false;
}

void RemovePart(ConstructedPart& ioPart) {
  QEX_var<LifeCycleObject>(ioPart.Document.PartFeature())->remove(0);
}
}  // namespace

// The axis of a shaft, named after its kind, runs past both its ends by the 10 mm overruns, follows
// the shaft when it lengthens, and keeps its points when the shaft's part cannot be read, wherever the
// shaft stands.
TEST_F(constructedBuild, AnAxisRunsPastItsShaftAndFollowsIt) {
  for (const QEXMathAxis& placement : kPlacements) {
    ShaftAxis part(placement);
    ASSERT_TRUE(part.Line);
    EXPECT_TRUE(Lists(*QEXITPSSet_var(part.SetFeature.Get()), part.Line.Get()));
    QEXUnicodeString name;
    AttributesOf(part.Line.Get()).Read(Attribute<QEXUnicodeString>("Name"), name);
    EXPECT_TRUE(name.ConvertToChar().ends_with(".CylindricalAxis.1")) << name.ConvertToChar();
    ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
    ExpectPoint(part.Start(), part.At({0, 0, -10}));
    ExpectPoint(part.End(), part.At({0, 0, 60}));

    part.Author.SetSize(part.Shaft, "Height", 80);
    ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
    ExpectPoint(part.Start(), part.At({0, 0, -10}));
    ExpectPoint(part.End(), part.At({0, 0, 90}));

    RemovePart(part);
    EXPECT_EQ(QEX_var<QEXIBuild>(part.Line.Get())->Build(), S_OK);
    ExpectPoint(part.Start(), part.At({0, 0, -10}));
    ExpectPoint(part.End(), part.At({0, 0, 90}));
  }
}

// Points are stored in metres and handed out in millimetres; a point attribute that holds no value is
// neither read nor written, and a line whose start cannot be written keeps its end as well.
TEST_F(constructedBuild, PointsAreStoredInMetresAndOnlyWhereTheyHoldValues) {
  ShaftAxis part;
  ASSERT_TRUE(part.Line);
  ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
  QEXAttributes attributes = AttributesOf(part.Line.Get());
  const Attribute<double> endPoint("EndPoint");
  double z = 0.0;
  ASSERT_EQ(attributes.Read(endPoint, z, 3), S_OK);
  EXPECT_NEAR(z, 0.060, 1.0e-9);

  const double moved[3] = {1, 2, 3};
  ASSERT_EQ(part.Line->SetEndPoint(moved), S_OK);
  ExpectPoint(part.End(), {1, 2, 3}, 1.0e-9);

  ASSERT_EQ(attributes.Unset(Attribute<double>("StartPoint")), S_OK);
  double start[3] = {7, 7, 7};
  EXPECT_EQ(part.Line->GetStartPoint(start), E_FAIL);
  EXPECT_EQ(start[0], 7.0) << "nothing read";
  EXPECT_EQ(part.Line->SetStartPoint(moved), E_FAIL);
  part.Author.SetSize(part.Shaft, "Height", 80);
  ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
  ExpectPoint(part.End(), {1, 2, 3}, 1.0e-9);
  EXPECT_EQ(part.Line->GetStartPoint(start), E_FAIL);

  // A point list shorter than three reals is no point.
  ASSERT_EQ(attributes.Write(Attribute<double>("StartPoint"), 0.5), S_OK);
  EXPECT_EQ(part.Line->GetStartPoint(start), E_FAIL);
  EXPECT_EQ(part.Line->GetStartPoint(nullptr), E_FAIL);

  // A point written replaces the whole list, whatever it held beyond three reals.
  for (int position = 1; position <= 5; ++position)
    ASSERT_EQ(attributes.Write(endPoint, 9.0, position), S_OK);
  ASSERT_EQ(part.Line->SetEndPoint(moved), S_OK);
  EXPECT_EQ(attributes.Size(endPoint), 3);
  ExpectPoint(part.End(), {1, 2, 3}, 1.0e-9);
}

// A point stands where its TTRS puts it: a sphere's centre, a cone's apex.
TEST_F(constructedBuild, APointStandsAtTheCentreOrApexOfItsSurface) {
  struct Case {
    const char* Face;
    QEXGeomType Kind;
    QEXMathPoint Expected;
  };
  const Case cases[] = {
      {"Surface", QEXGeomType::SpherePoint, {5, 6, 7}},
      {"Side", QEXGeomType::ConePoint, {0, 0, 0}},
  };
  for (const QEXMathAxis& placement : kPlacements) {
    for (const Case& entry : cases) {
      ConstructedPart part(placement);
      const QEXISpecObject_var surface = entry.Kind == QEXGeomType::SpherePoint
                                             ? part.Author.Sphere(15, part.Placed({5, 6, 7}))
                                             : part.Author.Cone(10, 20, 20, part.Placed({0, 0, 20}));
      QEX_var<QEXITPSPoint> point;
      ASSERT_EQ(part.Factory->CreatePoint(part.TTRS(surface, entry.Face).Get(), point.Out(),
                                          static_cast<int>(entry.Kind)),
                S_OK);
      ASSERT_TRUE(point);
      ASSERT_EQ(Rebuild(point.Get()), S_OK);
      ExpectPoint(PointOf(point.Get(), &QEXITPSPoint::GetPosition), part.At(entry.Expected));
    }
  }
}

// An axis whose TTRS reaches no length (a torus has a single vertex) is shown 10 mm long about the
// axis point, lengthened by both overruns: 30 mm in all.
TEST_F(constructedBuild, AnAxisOfNoExtentRunsTenMillimetresAboutItsPoint) {
  ConstructedPart part;
  const QEXISpecObject_var torus = part.Author.Torus(20, 5, part.Placed({0, 0, 0}));
  QEX_var<QEXITPSLine> line;
  ASSERT_EQ(part.Factory->CreateLine(part.TTRS(torus, "Surface").Get(), line.Out(),
                                     static_cast<int>(QEXGeomType::TorusAxis)),
            S_OK);
  ASSERT_TRUE(line);
  ASSERT_EQ(Rebuild(line.Get()), S_OK);
  const QEXMathPoint start = PointOf(line.Get(), &QEXITPSLine::GetStartPoint);
  const QEXMathPoint end = PointOf(line.Get(), &QEXITPSLine::GetEndPoint);
  EXPECT_NEAR(start.DistanceTo(end), 30.0, 1.0e-6);
  EXPECT_NEAR(std::abs(start.Z), 15.0, 1.0e-6);
  ExpectPoint({(start.X + end.X) / 2, (start.Y + end.Y) / 2, (start.Z + end.Z) / 2}, {0, 0, 0});
  EXPECT_GT(start.Z, end.Z) << "from the point at 5 mm to the one at -5 mm";
}

// Each build stores the semantic status it computes, also when its TTRS cannot be computed on; a
// major version is not built at all.
TEST_F(constructedBuild, TheStatusIsStoredAtEachBuildButAMajorVersionKeepsEverything) {
  ShaftAxis part;
  ASSERT_TRUE(part.Line);
  MarkMajorVersions();
  BuildOn(part.Line.Get(), part.Side);
  ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
  EXPECT_EQ(IntegerOf(part.Line.Get(), "Status"), 1);

  AttributesOf(part.Line.Get()).Write(Attribute<int>("MajorVersion"), 1);
  part.Author.SetSize(part.Shaft, "Height", 80);
  ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
  ExpectPoint(part.End(), {0, 0, 60});
  part.Author.Remove(part.Shaft);
  ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
  EXPECT_EQ(IntegerOf(part.Line.Get(), "Status"), 1) << "nothing refreshed";

  AttributesOf(part.Line.Get()).Write(Attribute<int>("MajorVersion"), 0);
  ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
  ExpectPoint(part.End(), {0, 0, 60});
  EXPECT_EQ(IntegerOf(part.Line.Get(), "Status"), 3)
      << "a TTRS on a part without solid leaves the points, not the status";
}

// Every kind is an annotation-model object of the geometry family, of its own type, while its feature
// lives.
TEST_F(constructedBuild, EachKindSaysItsTypeInTheGeometryFamily) {
  ConstructedPart part;
  const QEXISpecObject_var block = part.Author.Block(20, 30, 10);
  const QEX_var<QEXITTRS> top = part.TTRS(block, "Top");
  QEX_var<QEXITPSPoint> point;
  QEX_var<QEXITPSLine> line;
  QEX_var<QEXITPSPlane> plane;
  QEX_var<QEXITPSCircle> circle;
  part.Factory->CreatePoint(top.Get(), point.Out(), static_cast<int>(QEXGeomType::IntersectingPoint));
  part.Factory->CreateLine(top.Get(), line.Out(), kCylindricalAxis);
  part.Factory->CreatePlane(top.Get(), plane.Out(), static_cast<int>(QEXGeomType::PassingPlane), nullptr);
  part.Factory->CreateCircle(top.Get(), nullptr, circle.Out(),
                             static_cast<int>(QEXGeomType::IntersectingCircle));
  const std::pair<IUnknown*, const QEXIID*> kinds[] = {{point.Get(), &IID_QEXITPSPoint},
                                                       {line.Get(), &IID_QEXITPSLine},
                                                       {plane.Get(), &IID_QEXITPSPlane},
                                                       {circle.Get(), &IID_QEXITPSCircle}};
  for (const auto& [geometry, type] : kinds) {
    ASSERT_TRUE(geometry);
    EXPECT_TRUE(QEX_var<QEXITPSComponent>(geometry));
    const QEX_var<QEXITPSPrivateAccess> access(geometry);
    ASSERT_TRUE(access);
    const QEXIID* typeIID = nullptr;
    const QEXIID* baseIID = nullptr;
    access->GetTypeIID(&typeIID);
    access->GetBaseTypeIID(&baseIID);
    ASSERT_TRUE(typeIID && baseIID);
    EXPECT_EQ(*typeIID, *type);
    EXPECT_EQ(*baseIID, IID_QEXITPSGeometry);
  }
  const QEX_var<QEXITPSPrivateAccess> lineAccess(line);
  QEX_var<LifeCycleObject>(line)->remove(0);
  const QEXIID* removed = nullptr;
  lineAccess->GetTypeIID(&removed);
  EXPECT_EQ(removed, nullptr);
}

// A geometry that stands for an assembly-level twin hands each build on to it when the twin takes its
// changes.
TEST_F(constructedBuild, AnUpdatableTwinFollowsEachBuild) {
  std::vector<std::string>& updates = qex::test::PlugInRecord("QEXTestMCXUpdates");
  updates.clear();
  ShaftAxis part;
  QEX_var<QEXITPSLine> other;
  ASSERT_EQ(part.Factory->CreateLine(part.Side.Get(), other.Out(), kCylindricalAxis), S_OK);
  ASSERT_TRUE(part.Line && other);
  ASSERT_EQ(QEXISpecObject_var(part.Line.Get())->SetName("proxy updatable axis"), S_OK);
  ASSERT_EQ(QEXISpecObject_var(other.Get())->SetName("proxy axis"), S_OK);
  ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
  ASSERT_EQ(Rebuild(other.Get()), S_OK);
  EXPECT_EQ(updates, std::vector<std::string>{"proxy updatable axis"});
  ExpectPoint(PointOf(other.Get(), &QEXITPSLine::GetEndPoint), {0, 0, 60});
}

// Only the status bits that keep a TTRS from being computed on stop a build: a TTRS shown in
// visualisation mode is computed on as it stands.
TEST_F(constructedBuild, ATTRSInVisualisationModeIsStillComputedOn) {
  ShaftAxis part;
  ASSERT_TRUE(part.Line);
  part.Author.SetSize(part.Shaft, "Height", 80);
  ASSERT_EQ(QEX_var<QEXITTRSWorkModeStatus>(part.Side.Get())
                ->SetWorkMode(static_cast<int>(QEXTTRSWorkMode::Visualisation)),
            S_OK);
  ASSERT_EQ(Rebuild(part.Side.Get()), S_OK);
  unsigned status = 0;
  ASSERT_EQ(part.Side->GetStatus(status), S_OK);
  ASSERT_EQ(status, QEXBits(QEXTTRSStatus::VisualisationMode));
  ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
  ExpectPoint(part.Start(), {0, 0, -10});
  ExpectPoint(part.End(), {0, 0, 90});
}
