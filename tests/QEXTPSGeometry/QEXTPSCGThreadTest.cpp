#include <gtest/gtest.h>

#include <vector>

#include "QEXKindTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXIDrwConnectorAggregation.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBCylinder.h"
#include "tolerancing/QEXIKEBPlane.h"
#include "tolerancing/QEXIKEBThread.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSThread.h"
#include "ttrs/QEXITTRSHeigthAlongRGELineDirection.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using constructedThread = QEXTestFixture;

// An M10 thread 20 long in a block 40 thick, from its top face (z = 40), placed; its thread geometry
// holds its upper and lower planes and its cylinder, made as the factory makes them.
struct ThreadedPart : PlacedGeometry {
  explicit ThreadedPart(const QEXMathAxis& iPlacement = {}) : PlacedGeometry(iPlacement) {}
  QEXISpecObject_var Block = Author.Block(60, 60, 40, Placed({0, 0, 0}));
  QEXISpecObject_var Hole = Author.ThreadedHole(At({30, 30, 40}), Along({0, 0, -1}), 10, 20, 1.5);
  QEX_var<QEXITTRS> Side = TTRS(Hole, "Side");

  QEXISpecObject_var Plane(QEXGeomType iCode) {
    return Geometry("TPSCGPlane", Side, static_cast<int>(iCode), {"Position"}, {});
  }
  QEXISpecObject_var ThreadCylinder() {
    return Geometry("TPSCGCylinder", Side, static_cast<int>(QEXGeomType::ThreadCylinder),
                    {"Position", "StartPoint", "EndPoint"}, {{"Diameter", 0.0}});
  }
  QEXISpecObject_var Upper = Plane(QEXGeomType::UpperThreadPlane);
  QEXISpecObject_var Lower = Plane(QEXGeomType::LowerThreadPlane);
  QEXISpecObject_var Cylinder = ThreadCylinder();
  QEXISpecObject_var Feature = [this] {
    QEXISpecObject_var thread = Geometry("TPSCGThread", Side, static_cast<int>(QEXGeomType::ElementsThread),
                                         {"StartPoint", "EndPoint"}, {});
    QEXAttributes attributes(thread.Get());
    for (const QEXISpecObject_var& component : {Upper, Lower, Cylinder})
      attributes.Write(Attribute<QEXISpecObject_var>("Component"), component);
    return thread;
  }();
  QEXIKEBThread_var Thread{Feature.Get()};
};

QEXListValQEXISpecObject_var ListOf(std::initializer_list<QEXISpecObject_var> iMembers) {
  QEXListValQEXISpecObject_var list;
  for (const QEXISpecObject_var& member : iMembers) list.Append(member);
  return list;
}

bool IsSame(IUnknown* iFirst, const QEXISpecObject_var& iSecond) {
  return QEXComCmp(iFirst, iSecond.Get());
}
}  // namespace

// The thread's axis runs between the ends of its extent, 20 apart for a thread 20 long, with no
// overrun.
TEST_F(constructedThread, ItsAxisRunsTheLengthOfTheThread) {
  for (const QEXMathAxis& placement : kPlacements) {
    ThreadedPart part(placement);
    ASSERT_TRUE(part.Thread);
    ASSERT_EQ(part.Feature->Update(), S_OK);
    double start[3] = {};
    double end[3] = {};
    ASSERT_EQ(part.Thread->GetStartPoint(start), S_OK);
    ASSERT_EQ(part.Thread->GetEndPoint(end), S_OK);
    const bool downwards = PointFrom(start).DistanceTo(part.At({30, 30, 40})) < 1.0e-4;
    ExpectPoint(downwards ? start : end, part.At({30, 30, 40}), 1.0e-4);
    ExpectPoint(downwards ? end : start, part.At({30, 30, 20}), 1.0e-4);
    double position[3] = {};
    EXPECT_EQ(part.Thread->GetPosition(position), E_FAIL) << "the build never writes it";

    // Its components are rebuilt after it: the cylinder of diameter 10 along the thread, halfway
    // between its ends, and the two planes at the ends, 20 apart.
    QEXIKEBCylinder_var cylinder;
    ASSERT_EQ(part.Thread->GetCylinder(cylinder.Out()), S_OK);
    double diameter = 0.0;
    ASSERT_EQ(cylinder->GetDiameter(&diameter), S_OK);
    EXPECT_NEAR(diameter, 10.0, 1.0e-6);
    ASSERT_EQ(cylinder->GetStartPoint(start), S_OK);
    ASSERT_EQ(cylinder->GetEndPoint(end), S_OK);
    ASSERT_EQ(cylinder->GetPosition(position), S_OK);
    const QEXMathPoint cylinderStart = PointFrom(start);
    const QEXMathPoint cylinderEnd = PointFrom(end);
    EXPECT_NEAR(cylinderStart.DistanceTo(cylinderEnd), 20.0, 1.0e-4);
    ExpectPoint(position, cylinderStart + (cylinderEnd - cylinderStart) / 2.0);
    ExpectPoint(position, part.At({30, 30, 30}), 1.0e-4);
    ASSERT_TRUE(QEXIKEBPlane_var(part.Upper)) << "the plane answers its data interface";
    QEXIKEBPlane_var upper;
    QEXIKEBPlane_var lower;
    ASSERT_EQ(part.Thread->GetFirstPlane(upper.Out()), S_OK);
    ASSERT_EQ(part.Thread->GetSecondPlane(lower.Out()), S_OK);
    ASSERT_EQ(upper->GetPosition(start), S_OK);
    ASSERT_EQ(lower->GetPosition(end), S_OK);
    EXPECT_NEAR(PointFrom(start).DistanceTo(PointFrom(end)), 20.0, 1.0e-4) << "planes 20 apart";
  }
  // A major version keeps its axis as it is.
  ThreadedPart part;
  MarkMajorVersions();
  QEXAttributes(part.Feature.Get()).Write(Attribute<int>("MajorVersion"), 1);
  ASSERT_EQ(part.Feature->Update(), S_OK);
  double start[3] = {1, 1, 1};
  ASSERT_EQ(part.Thread->GetStartPoint(start), S_OK);
  ExpectPoint(start, {0, 0, 0});
}

// The components are found by their GeomType: after the user reverses them, the first plane is still
// the upper one, while GetComponents gives the new order. A reorder must hold exactly the components.
TEST_F(constructedThread, ItsComponentsAreFoundByTheirKindInAnyOrder) {
  ThreadedPart part;
  ASSERT_TRUE(part.Thread);
  const QEXITPSThread_var older(part.Feature);
  ASSERT_TRUE(older);
  ASSERT_TRUE(QEXIKEBPlane_var(part.Upper)) << "the plane answers its data interface";
  ASSERT_EQ(part.Thread->SetComponents(ListOf({part.Cylinder, part.Lower, part.Upper})), S_OK);
  QEXListValQEXISpecObject_var stored;
  ASSERT_EQ(part.Thread->GetComponents(stored), S_OK);
  ASSERT_EQ(stored.Size(), 3);
  EXPECT_TRUE(IsSame(stored[1].Get(), part.Cylinder));
  EXPECT_TRUE(IsSame(stored[3].Get(), part.Upper));

  QEXIKEBPlane_var first;
  QEXIKEBPlane_var second;
  QEXIKEBCylinder_var cylinder;
  ASSERT_EQ(part.Thread->GetFirstPlane(first.Out()), S_OK);
  ASSERT_EQ(part.Thread->GetSecondPlane(second.Out()), S_OK);
  ASSERT_EQ(part.Thread->GetCylinder(cylinder.Out()), S_OK);
  EXPECT_TRUE(IsSame(first.Get(), part.Upper));
  EXPECT_TRUE(IsSame(second.Get(), part.Lower));
  EXPECT_TRUE(IsSame(cylinder.Get(), part.Cylinder));
  QEXITPSPlane_var olderFirst;
  QEXITPSCylinder_var olderCylinder;
  ASSERT_EQ(older->GetFirstPlane(olderFirst.Out()), S_OK);
  ASSERT_EQ(older->GetCylinder(olderCylinder.Out()), S_OK);
  EXPECT_TRUE(IsSame(olderFirst.Get(), part.Upper));
  EXPECT_TRUE(IsSame(olderCylinder.Get(), part.Cylinder));
  EXPECT_EQ(part.Thread->GetFirstPlane(nullptr), E_FAIL);

  // The cylinder knows the thread that holds it.
  QEXIKEBThread_var holder;
  ASSERT_EQ(cylinder->GetThread(holder.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(holder.Get(), part.Thread.Get()));
  QEXITPSThread_var olderHolder;
  ASSERT_EQ(QEXITPSCylinder_var(part.Cylinder)->GetThread(olderHolder.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(olderHolder.Get(), part.Thread.Get()));

  const QEXISpecObject_var foreign = part.ThreadCylinder();
  const struct {
    const char* Case;
    QEXListValQEXISpecObject_var Order;
  } refused[] = {
      {"a foreign feature", ListOf({part.Upper, part.Lower, foreign})},
      {"too few", ListOf({part.Upper, part.Lower})},
      {"none", ListOf({})},
  };
  for (const auto& test : refused) EXPECT_EQ(part.Thread->SetComponents(test.Order), E_FAIL) << test.Case;
  QEXListValQEXISpecObject_var unchanged;
  ASSERT_EQ(part.Thread->GetComponents(unchanged), S_OK);
  EXPECT_TRUE(IsSame(unchanged[1].Get(), part.Cylinder)) << "nothing changed";
}

// A thread that has lost a component still builds its axis and the components it has; the empty slot
// takes in no feature of another in a reorder.
TEST_F(constructedThread, ALostComponentIsSkippedAndItsSlotTakesInNoOther) {
  for (const QEXMathAxis& placement : kPlacements) {
    ThreadedPart part(placement);
    ASSERT_TRUE(part.Thread);
    const Attribute<QEXISpecObject_var> component("Component");
    QEXAttributes attributes(part.Feature.Get());
    ASSERT_EQ(attributes.Write(component, QEXISpecObject_var(), 2), S_OK);
    ASSERT_EQ(part.Feature->Update(), S_OK);
    double start[3] = {};
    double end[3] = {};
    ASSERT_EQ(part.Thread->GetStartPoint(start), S_OK);
    ASSERT_EQ(part.Thread->GetEndPoint(end), S_OK);
    EXPECT_NEAR(PointFrom(start).DistanceTo(PointFrom(end)), 20.0, 1.0e-4);
    QEXIKEBPlane_var lower;
    EXPECT_EQ(part.Thread->GetSecondPlane(lower.Out()), E_FAIL);
    QEXIKEBCylinder_var cylinder;
    ASSERT_EQ(part.Thread->GetCylinder(cylinder.Out()), S_OK);
    double position[3] = {};
    ASSERT_EQ(cylinder->GetPosition(position), S_OK);
    ExpectPoint(position, part.At({30, 30, 30}), 1.0e-4);

    const QEXISpecObject_var foreign = part.Plane(QEXGeomType::LowerThreadPlane);
    EXPECT_EQ(part.Thread->SetComponents(ListOf({part.Upper, foreign, part.Cylinder})), E_FAIL);
    EXPECT_EQ(part.Thread->SetComponents(ListOf({part.Upper, part.Upper, part.Cylinder})), E_FAIL);
    QEXISpecObject_var slot;
    ASSERT_EQ(attributes.Read(component, slot, 2), S_OK);
    EXPECT_FALSE(slot) << "nothing changed";
  }
}

// Components that carry no GeomType are read by the place they were made in.
TEST_F(constructedThread, ComponentsWithoutAKindAreReadByPosition) {
  ThreadedPart part;
  ASSERT_TRUE(part.Thread);
  for (const QEXISpecObject_var& component : {part.Upper, part.Lower, part.Cylinder})
    QEXAttributes(component.Get()).Unset(Attribute<int>("GeomType"));
  QEXIKEBCylinder_var cylinder;
  ASSERT_EQ(part.Thread->GetCylinder(cylinder.Out()), S_OK);
  EXPECT_TRUE(IsSame(cylinder.Get(), part.Cylinder));
  ASSERT_EQ(part.Thread->SetComponents(ListOf({part.Cylinder, part.Lower, part.Upper})), S_OK);
  EXPECT_EQ(part.Thread->GetCylinder(cylinder.Out()), E_NOINTERFACE) << "the upper plane is no cylinder";
}

// Drafting connectors made on the thread go into its features: a null one is refused, and an object that
// is no feature cannot be kept.
TEST_F(constructedThread, ItKeepsItsDraftingConnectors) {
  ThreadedPart part;
  const QEXIDrwConnectorAggregation_var connectors(part.Feature);
  ASSERT_TRUE(connectors);
  EXPECT_EQ(connectors->AddConnector(QEXBaseUnknown_var()), E_INVALIDARG);
  const QEXISpecObject_var connector =
      part.Geometry("TPSCGPoint", part.Side, static_cast<int>(QEXGeomType::ConePoint), {"Position"}, {});
  ASSERT_EQ(connectors->AddConnector(QEXBaseUnknown_var(connector.Get())), S_OK);
  QEXISpecObject_var kept;
  QEXAttributes(part.Feature.Get()).Read(Attribute<QEXISpecObject_var>("_FtrList"), kept, 1);
  EXPECT_TRUE(IsSame(kept.Get(), connector));
  const auto notAFeature = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  EXPECT_EQ(connectors->AddConnector(QEXBaseUnknown_var(notAFeature.Get())), E_FAIL);
}

// A thread 20 long gives its height as an unnamed length parameter of 0.02 metres; a thread whose
// end cannot be read gives that failure and no parameter.
TEST_F(constructedThread, ItGivesItsHeightAsALengthParameter) {
  ThreadedPart part;
  ASSERT_EQ(part.Feature->Update(), S_OK);
  const QEXITTRSHeigthAlongRGELineDirection_var height(part.Feature);
  ASSERT_TRUE(height);
  QEXICkeParm_var parameter;
  ASSERT_EQ(height->GetHeight(parameter), S_OK);
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->GetKind(), QEXCkeParmKind::Length);
  EXPECT_EQ(parameter->GetName().ConvertToChar(), "");
  double metres = 0.0;
  ASSERT_EQ(parameter->GetRealValue(metres), S_OK);
  EXPECT_NEAR(metres, 0.02, 1.0e-9);

  QEXAttributes(part.Feature.Get()).Unset(Attribute<double>("EndPoint"));
  QEXICkeParm_var none;
  EXPECT_EQ(height->GetHeight(none), E_FAIL);
  EXPECT_FALSE(none);
}

// A thread's planes and cylinder on a TTRS that can carry a thread but gives no axis data keep what
// they hold. (A TTRS of the part that can carry a thread turns about a cylinder, which always gives its
// axis data: a stand-in TTRS gives none.)
TEST_F(constructedThread, ItsComponentsWithoutAxisDataKeepWhatTheyHold) {
  PlacedGeometry part;
  const QEX_var<QEXITTRS> standIn = part.FlaggedTTRS();
  ASSERT_TRUE(standIn);
  const struct {
    const char* LateType;
    QEXGeomType Kind;
    std::vector<const char*> Points;
  } cases[] = {
      {"TPSCGPlane",
       QEXGeomType::UpperThreadPlane,
       {"Position", "LeftDownPoint", "LeftUpPoint", "RightDownPoint", "RightUpPoint"}},
      {"TPSCGPlane",
       QEXGeomType::LowerThreadPlane,
       {"Position", "LeftDownPoint", "LeftUpPoint", "RightDownPoint", "RightUpPoint"}},
      {"TPSCGCylinder", QEXGeomType::ThreadCylinder, {"Position", "StartPoint", "EndPoint"}},
  };
  for (const auto& test : cases) {
    const QEXISpecObject_var feature =
        part.Geometry(test.LateType, standIn, static_cast<int>(test.Kind), {}, {{"Diameter", 0.004}});
    QEXAttributes attributes(feature.Get());
    for (const char* point : test.Points)
      for (int coordinate = 1; coordinate <= 3; ++coordinate)
        ASSERT_EQ(attributes.Write(Attribute<double>(point), coordinate / 1000.0, coordinate), S_OK);
    ASSERT_EQ(Rebuild(feature.Get()), S_OK);
    for (const char* point : test.Points)
      for (int coordinate = 1; coordinate <= 3; ++coordinate) {
        double held = 0.0;
        attributes.Read(Attribute<double>(point), held, coordinate);
        EXPECT_DOUBLE_EQ(held, coordinate / 1000.0) << point;
      }
    EXPECT_DOUBLE_EQ(StoredValue(feature.Get(), "Diameter"), 4.0) << static_cast<int>(test.Kind);
  }
}
