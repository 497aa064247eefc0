#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QEXKindTesting.h"
#include "QEXTPSTTRS/QEXTTRSFactoryTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXHoleFeature.h"
#include "documents/QEXIThread.h"
#include "features/QEXFeatureCatalog.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBCylinder.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXIKEBPlane.h"
#include "tolerancing/QEXIKEBThread.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSExtendedCylinder.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITTRSFactoryTTRS.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXMathRGE.h"
#include "ttrs/QEXTTRSSet.h"

namespace {
using constructedCylinder = QEXTestFixture;

constexpr double kNear = 1.0e-6;

// The 100 x 60 x 20 block with a through hole of diameter 10 from its top face (z = 20), placed.
struct HoledPart : PlacedGeometry {
  explicit HoledPart(const QEXMathAxis& iPlacement = {}) : PlacedGeometry(iPlacement) {}
  QEXISpecObject_var Block = Author.Block(100, 60, 20, Placed({0, 0, 0}));
  QEXISpecObject_var Hole = Author.Hole(At({50, 30, 20}), Along({0, 0, -1}), 10);
  QEX_var<QEXITTRS> HoleSide = TTRS(Hole, "Side");
  QEX_var<QEXITTRS> Top = TTRS(Block, "Top");

  // The extended cylinder of the hole from its top face, as the factory makes it: 5 mm long.
  QEXISpecObject_var ExtendedCylinder() {
    QEXISpecObject_var feature = Geometry(
        "TPSCGExtendedCylinder", HoleSide, static_cast<int>(QEXGeomType::ExtendedCylinder),
        {"Position", "StartPoint", "EndPoint"}, {{"Length", 0.005}, {"Offset", 0.0}, {"Diameter", 0.0}});
    QEXAttributes(feature.Get())
        .Write(Attribute<QEXISpecObject_var>("ReferencePlaneTTRS"), QEXISpecObject_var(Top.Get()));
    return feature;
  }
};

// A block 60 x 60 x 40 with an M10 hole from its top face (z = 40) to the depth (0: through), threaded
// the thread's length from the top (0: the whole hole), placed; the TTRS of the faces the hole enters
// and ends at; the hole's wall picked through the TTRS factory in thread mode, which makes its
// constructed thread; and the extended cylinder of the wall from the top face.
struct ThreadedHolePart : PlacedGeometry {
  ThreadedHolePart(const QEXMathAxis& iPlacement, double iDepth, double iThreadLength = 0.0)
      : PlacedGeometry(iPlacement), Depth(iDepth), ThreadLength(iThreadLength) {}
  double Depth;
  double ThreadLength;
  QEXISpecObject_var Block = Author.Block(60, 60, 40, Placed({0, 0, 0}));
  QEXISpecObject_var Hole =
      Author.ThreadedHole(At({30, 30, 40}), Along({0, 0, -1}), 10, Depth, 1.5, "ISO", ThreadLength);
  QEX_var<QEXITTRS> Top = TTRS(Block, "Top");
  QEX_var<QEXITTRS> FarEnd = TTRS(Depth == 0.0 ? Block : Hole, "Bottom");
  QEX_var<QEXITTRS> Wall = [this] {
    QEX_var<QEXITTRSSet> ttrsSet;
    EXPECT_EQ(QEXGetOrCreateTTRSSet(Document, ttrsSet.Out()), S_OK);
    const auto factory = LibraryComponent<QEXITTRSFactoryTTRS>("QEXETTRSFactoryTTRS");
    QEXListValQEXBaseUnknown_var picked;
    picked.Append(QEXBaseUnknown_var(Author.Path(QEXPartAuthoring::NameOf(Hole, "Side")).Get()));
    QEX_var<QEXITTRS> wall;
    QEX_var<QEXITTRS> threadTTRS;
    int count = -1;
    EXPECT_EQ(factory->CreateTTRSFromObjects(picked, wall.Out(), Document.PartFeature().Get(), 0, 1, 0,
                                             nullptr, false, threadTTRS.Out(), &count),
              S_OK);
    return wall;
  }();
  QEXIKEBExtendedCylinder_var Cylinder = [this] {
    QEXISpecObject_var feature = Geometry(
        "TPSCGExtendedCylinder", Wall, static_cast<int>(QEXGeomType::ExtendedCylinder),
        {"Position", "StartPoint", "EndPoint"}, {{"Length", 0.005}, {"Offset", 0.0}, {"Diameter", 0.0}});
    QEXAttributes(feature.Get())
        .Write(Attribute<QEXISpecObject_var>("ReferencePlaneTTRS"), QEXISpecObject_var(Top.Get()));
    return QEXIKEBExtendedCylinder_var(feature.Get());
  }();
};

struct Segment {
  double Position[3] = {};
  double Start[3] = {};
  double End[3] = {};
  double Diameter = -1.0;
};
template <class Cylinder>
Segment SegmentOf(Cylinder& iCylinder) {
  Segment segment;
  EXPECT_EQ(iCylinder.GetPosition(segment.Position), S_OK);
  EXPECT_EQ(iCylinder.GetStartPoint(segment.Start), S_OK);
  EXPECT_EQ(iCylinder.GetEndPoint(segment.End), S_OK);
  EXPECT_EQ(iCylinder.GetDiameter(&segment.Diameter), S_OK);
  return segment;
}
}  // namespace

// The extended cylinder of a hole of diameter 10 in a top face at z = 20 runs from 20 to 25 along the
// hole's axis, out of the part; an offset moves both ends, a negative one behind the face; a length of
// 0 leaves the segment as it was.
TEST_F(constructedCylinder, AnExtendedCylinderRunsFromItsPlaneOutOfTheHole) {
  for (const QEXMathAxis& placement : kPlacements) {
    HoledPart part(placement);
    const QEXISpecObject_var feature = part.ExtendedCylinder();
    ASSERT_EQ(feature->Update(), S_OK);
    const QEXIKEBExtendedCylinder_var cylinder(feature);
    ASSERT_TRUE(cylinder);
    Segment built = SegmentOf(*cylinder);
    ExpectPoint(built.Start, part.At({50, 30, 20}));
    ExpectPoint(built.End, part.At({50, 30, 25}));
    ExpectPoint(built.Position, part.At({50, 30, 22.5}));
    EXPECT_NEAR(built.Diameter, 10.0, kNear);

    const double offset = -2.0;
    ASSERT_EQ(cylinder->SetOffset(offset), S_OK);
    ASSERT_EQ(feature->Update(), S_OK);
    const QEXITPSExtendedCylinder_var older(feature);
    ASSERT_TRUE(older);
    built = SegmentOf(*older);
    ExpectPoint(built.Start, part.At({50, 30, 18}));
    ExpectPoint(built.End, part.At({50, 30, 23}));

    const double none = 0.0;
    ASSERT_EQ(cylinder->SetLength(none), S_OK);
    ASSERT_EQ(cylinder->SetDiameter(3.0), S_OK);
    ASSERT_EQ(feature->Update(), S_OK);
    built = SegmentOf(*cylinder);
    ExpectPoint(built.Start, part.At({50, 30, 18}));
    ExpectPoint(built.End, part.At({50, 30, 23}));
    EXPECT_DOUBLE_EQ(built.Diameter, 3.0) << "nothing is written for no length";
  }
}

// Its parameters read as stored (millimetres) and as their text; its TTRS are given with a reference;
// a plane is set only on a feature.
TEST_F(constructedCylinder, AnExtendedCylinderAnswersItsParametersAndTTRS) {
  HoledPart part;
  const QEXISpecObject_var feature = part.ExtendedCylinder();
  const QEXIKEBExtendedCylinder_var cylinder(feature);
  ASSERT_TRUE(cylinder);
  double length = 0.0;
  EXPECT_EQ(cylinder->GetLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 5.0);
  QEXUnicodeString text("kept");
  EXPECT_EQ(cylinder->GetLengthText(&text), S_OK);
  EXPECT_EQ(text.ConvertToChar(), "0.005") << "the parameter's value, in metres";
  EXPECT_EQ(cylinder->GetOffsetText(&text), S_OK);
  EXPECT_EQ(text.ConvertToChar(), "0");
  EXPECT_EQ(cylinder->GetOffsetText(nullptr), E_FAIL);

  QEX_var<QEXITTRS> ttrs;
  EXPECT_EQ(cylinder->GetRepresentedTTRS(ttrs.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(ttrs.Get(), part.HoleSide.Get()));
  EXPECT_EQ(cylinder->GetReferencePlaneTTRS(ttrs.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(ttrs.Get(), part.Top.Get()));
  EXPECT_EQ(cylinder->GetReferencePlaneTTRS(nullptr), E_INVALIDARG);
  bool found = true;
  EXPECT_EQ(cylinder->GetReferencedTTRS(ttrs.Out(), &found), S_OK);
  EXPECT_FALSE(found);
  EXPECT_TRUE(ttrs.IsNull()) << "the output is cleared";

  const QEX_var<QEXITTRS> bottom = part.TTRS(part.Block, "Bottom");
  EXPECT_EQ(cylinder->SetReferencePlaneTTRS(nullptr), E_INVALIDARG);
  const auto notAFeature = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  EXPECT_EQ(cylinder->SetReferencePlaneTTRS(notAFeature.Get()), E_FAIL);
  EXPECT_EQ(cylinder->SetReferencePlaneTTRS(bottom.Get()), S_OK);
  EXPECT_EQ(cylinder->GetReferencePlaneTTRS(ttrs.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(ttrs.Get(), bottom.Get()));

  const QEXITPSPrivateAccess_var access(feature);
  ASSERT_TRUE(access);
  const QEXIID* type = nullptr;
  access->GetTypeIID(&type);
  ASSERT_TRUE(type);
  EXPECT_EQ(*type, QEXIKEBExtendedCylinder::kIID);
}

// A through hole is bounded by the plane it opens in and the one it leaves by: the second relimiting
// plane is the other one, the TTRS that the container already holds on it or a new one; a reference
// plane that does not bound the hole finds none and leaves the caller's handle as it was.
TEST_F(constructedCylinder, TheSecondRelimitingPlaneIsTheHolesOtherEnd) {
  for (const QEXMathAxis& placement : kPlacements) {
    HoledPart part(placement);
    const QEX_var<QEXITTRS> bottom = part.TTRS(part.Block, "Bottom");
    const QEXIKEBExtendedCylinder_var cylinder(part.ExtendedCylinder());
    ASSERT_TRUE(cylinder);
    QEX_var<QEXITTRS> second;
    ASSERT_EQ(cylinder->GetSecondRelimitingPlane(second), S_OK);
    EXPECT_TRUE(QEXComCmp(second.Get(), bottom.Get()));
    EXPECT_TRUE(cylinder->HasSecondRelimitingPlane());

    ASSERT_EQ(cylinder->SetReferencePlaneTTRS(bottom.Get()), S_OK);
    ASSERT_EQ(cylinder->GetSecondRelimitingPlane(second), S_OK);
    EXPECT_TRUE(QEXComCmp(second.Get(), part.Top.Get()));

    const QEX_var<QEXITTRS> front = part.TTRS(part.Block, "Front");
    ASSERT_EQ(cylinder->SetReferencePlaneTTRS(front.Get()), S_OK);
    QEX_var<QEXITTRS> kept = front;
    EXPECT_EQ(cylinder->GetSecondRelimitingPlane(kept), E_FAIL);
    EXPECT_TRUE(QEXComCmp(kept.Get(), front.Get())) << "the handle is unchanged";
    EXPECT_FALSE(cylinder->HasSecondRelimitingPlane());
  }
  // Without the other end's TTRS, one is made on its face.
  HoledPart part;
  const QEXIKEBExtendedCylinder_var cylinder(part.ExtendedCylinder());
  QEX_var<QEXITTRS> second;
  ASSERT_EQ(cylinder->GetSecondRelimitingPlane(second), S_OK);
  ASSERT_TRUE(second);
  EXPECT_FALSE(QEXComCmp(second.Get(), part.Top.Get()));
  std::unique_ptr<QEXMathRGE> plane;
  ASSERT_EQ(second->GetMathRGE(plane), S_OK);
  QEXMathPlane bottom;
  ASSERT_EQ(plane->GetPlane(bottom), S_OK);
  EXPECT_NEAR(bottom.DistanceTo(QEXMathPoint{50, 30, 0}), 0.0, kNear);
}

// The cylinder around four holes at radius 20: its axis through the pattern's centre, its ends at the
// holes' ends, its diameter 40.
TEST_F(constructedCylinder, ACirclingCylinderGoesRoundItsHoles) {
  for (const QEXMathAxis& placement : kPlacements) {
    FourHoles part(placement);
    const QEX_var<QEXITTRS>& holes = part.Holes;
    const QEXISpecObject_var feature = part.Geometry(
        "TPSCGCylinder", holes, static_cast<int>(QEXGeomType::CirclingCylinder),
        {"Position", "StartPoint", "EndPoint"}, {{"Start", 0.01}, {"End", 0.01}, {"Diameter", 0.0}});
    ASSERT_EQ(feature->Update(), S_OK);
    const QEXIKEBCylinder_var cylinder(feature);
    ASSERT_TRUE(cylinder);
    const Segment built = SegmentOf(*cylinder);
    EXPECT_NEAR(built.Diameter, 40.0, kNear);
    ExpectPoint(built.Position, part.At({50, 50, 10}), 1.0e-4);
    const QEXMathPoint start = PointFrom(built.Start);
    const QEXMathPoint end = PointFrom(built.End);
    EXPECT_NEAR(start.DistanceTo(end), 20.0, 1.0e-4) << "the holes' depth";
    const QEXMathVector axis = end - start;
    EXPECT_NEAR(axis.Cross(part.Along({0, 0, 1})).Norm(), 0.0, 1.0e-4);
    EXPECT_NEAR((start + axis / 2.0).DistanceTo(part.At({50, 50, 10})), 0.0, 1.0e-4);

    const QEXITPSCylinder_var older(feature);
    ASSERT_TRUE(older);
    double diameter = 0.0;
    EXPECT_EQ(older->GetDiameter(&diameter), S_OK);
    EXPECT_NEAR(diameter, 40.0, kNear);
  }
}

// A cylinder refers to a second TTRS only when one is stored; with none, its build stores nothing; it
// belongs to a thread only when a thread holds it.
TEST_F(constructedCylinder, ACylinderAnswersItsReferenceAndItsThread) {
  HoledPart part;
  const QEXISpecObject_var feature =
      part.Geometry("TPSCGCylinder", part.HoleSide, static_cast<int>(QEXGeomType::RefCirclingCylinder),
                    {"Position", "StartPoint", "EndPoint"}, {{"Diameter", 0.0}});
  const QEXIKEBCylinder_var cylinder(feature);
  ASSERT_TRUE(cylinder);
  QEX_var<QEXITTRS> referenced;
  bool found = true;
  EXPECT_EQ(cylinder->GetReferencedTTRS(referenced.Out(), &found), S_OK);
  EXPECT_FALSE(found);
  EXPECT_EQ(cylinder->GetReferencedTTRS(nullptr, &found), E_FAIL);
  EXPECT_EQ(cylinder->GetReferencedTTRS(referenced.Out(), nullptr), E_FAIL);
  QEXAttributes(feature.Get())
      .Write(Attribute<QEXISpecObject_var>("ReferencedTTRS"), QEXISpecObject_var(part.Top.Get()));
  EXPECT_EQ(cylinder->GetReferencedTTRS(referenced.Out(), &found), S_OK);
  EXPECT_TRUE(found);
  EXPECT_TRUE(QEXComCmp(referenced.Get(), part.Top.Get()));

  QEX_var<QEXIKEBThread> thread;
  EXPECT_EQ(cylinder->GetThread(thread.Out()), E_FAIL);
  EXPECT_TRUE(thread.IsNull());
}

// A major version keeps a cylinder as it is, but the extended cylinder is rebuilt whatever its flag.
TEST_F(constructedCylinder, OnlyTheExtendedCylinderIgnoresAMajorVersion) {
  HoledPart part;
  MarkMajorVersions();
  const QEXISpecObject_var extended = part.ExtendedCylinder();
  const QEXISpecObject_var cylinder =
      part.Geometry("TPSCGCylinder", part.HoleSide, static_cast<int>(QEXGeomType::CirclingCylinder),
                    {"Position", "StartPoint", "EndPoint"}, {{"Diameter", 0.0}});
  for (const QEXISpecObject_var& feature : {extended, cylinder}) {
    QEXAttributes(feature.Get()).Write(Attribute<int>("MajorVersion"), 1);
    ASSERT_EQ(feature->Update(), S_OK);
  }
  const Segment rebuilt = SegmentOf(*QEXIKEBExtendedCylinder_var(extended));
  ExpectPoint(rebuilt.Start, {50, 30, 20});
  const Segment kept = SegmentOf(*QEXIKEBCylinder_var(cylinder));
  ExpectPoint(kept.Start, {0, 0, 0});
  EXPECT_DOUBLE_EQ(kept.Diameter, 0.0);
}

// A TTRS that says a cylinder can be built and then fails to build it (its extent cannot be measured)
// leaves the points and the diameter that a cylinder or an extended cylinder holds.
TEST_F(constructedCylinder, AFailedComputationKeepsWhatACylinderHolds) {
  HoledPart part;
  const QEX_var<QEXITTRS> flagged = part.FlaggedTTRS();
  ASSERT_TRUE(flagged);
  const QEXISpecObject_var flaggedFeature(flagged.Get());

  const QEXISpecObject_var extended = part.ExtendedCylinder();
  QEXAttributes(extended.Get()).Write(Attribute<QEXISpecObject_var>("RepresentedTTRS"), flaggedFeature);
  const struct {
    const char* Case;
    QEXISpecObject_var Feature;
  } cases[] = {
      {"a circling cylinder",
       part.Geometry("TPSCGCylinder", flagged, static_cast<int>(QEXGeomType::CirclingCylinder),
                     {"Position", "StartPoint", "EndPoint"}, {{"Diameter", 0.0}})},
      {"an extended cylinder", extended},
  };
  const double held[3] = {1, 2, 3};
  for (const auto& test : cases) {
    const QEXIKEBCylinder_var cylinder(test.Feature);
    const QEXIKEBExtendedCylinder_var extendedCylinder(test.Feature);
    QEXAttributes attributes(test.Feature.Get());
    for (const char* point : {"Position", "StartPoint", "EndPoint"})
      for (int coordinate = 1; coordinate <= 3; ++coordinate)
        attributes.Write(Attribute<double>(point), held[coordinate - 1] / 1000.0, coordinate);
    const double diameter = 4.0;
    ASSERT_EQ(cylinder ? cylinder->SetDiameter(diameter) : extendedCylinder->SetDiameter(diameter), S_OK);
    ASSERT_EQ(Rebuild(test.Feature.Get()), S_OK) << test.Case;
    const Segment kept = cylinder ? SegmentOf(*cylinder) : SegmentOf(*extendedCylinder);
    ExpectPoint(kept.Position, {1, 2, 3});
    ExpectPoint(kept.Start, {1, 2, 3});
    ExpectPoint(kept.End, {1, 2, 3});
    EXPECT_DOUBLE_EQ(kept.Diameter, 4.0) << test.Case;
  }
}

// An extended cylinder whose feature cannot hold a reference plane says so rather than keep none.
TEST_F(constructedCylinder, AnExtendedCylinderWithoutRoomForItsPlaneRefusesOne) {
  HoledPart part;
  constexpr std::string_view kBare = "TestBareExtendedCylinder";
  constexpr std::string_view kSuperTypes[] = {"TPSCGExtendedCylinder"};
  if (!QEXFeatureCatalog::KnowsFeatureType(kBare))
    QEXFeatureCatalog::DeclareFeatureType({kBare, kSuperTypes, {}});
  QEXISpecObject_var bare;
  ASSERT_EQ(part.Container.CreateFeature(std::string(kBare).c_str(), "bare", bare.Out()), S_OK);
  const QEXIKEBExtendedCylinder_var cylinder(bare);
  ASSERT_TRUE(cylinder);
  ASSERT_FALSE(QEXAttributes(bare.Get()).Declares(Attribute<QEXISpecObject_var>("ReferencePlaneTTRS")));
  EXPECT_EQ(cylinder->SetReferencePlaneTTRS(part.Top.Get()), E_FAIL);
  QEX_var<QEXITTRS> plane;
  EXPECT_EQ(cylinder->GetReferencePlaneTTRS(plane.Out()), E_FAIL);
  EXPECT_EQ(Rebuild(bare.Get()), S_OK) << "a build without its TTRS computes nothing";
}

// A threaded hole is bounded by the planes of the cylinder its thread is cut in, which its TTRS gives as
// its inner TTRS; a threaded hole with other than two planes at its ends has no second one.
TEST_F(constructedCylinder, AThreadedHoleIsBoundedByTheCylinderItsThreadIsCutIn) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    for (const double depth : {0.0, 20.0}) {
      SCOPED_TRACE(depth);
      ThreadedHolePart part(placement, depth);
      ASSERT_TRUE(part.Wall);
      QEXTTRSSurfaceType type = QEXTTRSSurfaceType::Preset;
      const QEX_var<QEXITTRSAdvanced> advanced(part.Wall.Get());
      ASSERT_EQ(advanced->GetKindCode(type), S_OK);
      ASSERT_EQ(type, QEXTTRSSurfaceType::ThreadCylinder);
      // The thread's TTRS stands on the threaded wall itself: it is its own inner TTRS; a plane has none.
      QEX_var<QEXITTRS> inner;
      ASSERT_EQ(advanced->GetInnerTTRS(inner.Out()), S_OK);
      EXPECT_TRUE(QEXComCmp(inner.Get(), part.Wall.Get()));
      EXPECT_EQ(QEX_var<QEXITTRSAdvanced>(part.Top.Get())->GetInnerTTRS(inner.Out()), E_FAIL);
      EXPECT_FALSE(inner);
      ASSERT_TRUE(part.Cylinder);
    }
  }
  // A thread drilled radially into a shaft enters no plane: its floor alone bounds it.
  PlacedGeometry part;
  const QEXISpecObject_var shaft = part.Author.Shaft(10, 50);
  const QEXISpecObject_var hole = part.Author.ThreadedHole({10, 0, 25}, {-1, 0, 0}, 5, 8, 0.8);
  const QEX_var<QEXITTRS> wall = part.TTRS(hole, "Side");
  const QEX_var<QEXITTRS> floor = part.TTRS(hole, "Bottom");
  const QEXISpecObject_var feature = part.Geometry(
      "TPSCGExtendedCylinder", wall, static_cast<int>(QEXGeomType::ExtendedCylinder),
      {"Position", "StartPoint", "EndPoint"}, {{"Length", 0.005}, {"Offset", 0.0}, {"Diameter", 0.0}});
  const QEXIKEBExtendedCylinder_var cylinder(feature.Get());
  ASSERT_EQ(cylinder->SetReferencePlaneTTRS(floor.Get()), S_OK);
  QEX_var<QEXITTRS> kept = floor;
  EXPECT_EQ(cylinder->GetSecondRelimitingPlane(kept), E_FAIL);
  EXPECT_TRUE(QEXComCmp(kept.Get(), floor.Get())) << "the handle is unchanged";
  EXPECT_FALSE(cylinder->HasSecondRelimitingPlane());
}

// Four holes at radius 20 about a hole of reference at their centre: the cylinder round them stands on
// the reference's axis, its ends at the holes' ends, its diameter 40. Without its reference the kind
// cannot be built and the cylinder keeps what it holds.
TEST_F(constructedCylinder, ACylinderRoundItsHolesAboutAReferenceStandsOnTheReferencesAxis) {
  for (const QEXMathAxis& placement : kPlacements) {
    FourHoles part(placement);
    const QEX_var<QEXITTRS>& holes = part.Holes;
    const QEX_var<QEXITTRS> reference =
        part.TTRS(part.Author.Hole(part.At({50, 50, 20}), part.Along({0, 0, -1}), 10), "Side");
    const QEXISpecObject_var feature =
        part.Geometry("TPSCGCylinder", holes, static_cast<int>(QEXGeomType::RefCirclingCylinder),
                      {"Position", "StartPoint", "EndPoint"}, {{"Diameter", 0.0}});
    QEXAttributes attributes(feature.Get());
    ASSERT_EQ(attributes.Write(Attribute<QEXISpecObject_var>("ReferencedTTRS"),
                               QEXISpecObject_var(reference.Get())),
              S_OK);
    ASSERT_EQ(feature->Update(), S_OK);
    const QEXIKEBCylinder_var cylinder(feature);
    ASSERT_TRUE(cylinder);
    Segment built = SegmentOf(*cylinder);
    EXPECT_NEAR(built.Diameter, 40.0, kNear);
    ExpectPoint(built.Position, part.At({50, 50, 10}), 1.0e-4);
    const QEXMathPoint start = PointFrom(built.Start);
    const QEXMathPoint end = PointFrom(built.End);
    const bool fromTop = start.DistanceTo(part.At({50, 50, 20})) < end.DistanceTo(part.At({50, 50, 20}));
    ExpectPoint(fromTop ? start : end, part.At({50, 50, 20}), 1.0e-4);
    ExpectPoint(fromTop ? end : start, part.At({50, 50, 0}), 1.0e-4);

    ASSERT_EQ(attributes.Unset(Attribute<QEXISpecObject_var>("ReferencedTTRS")), S_OK);
    ASSERT_EQ(cylinder->SetDiameter(3.0), S_OK);
    ASSERT_EQ(Rebuild(feature.Get()), S_OK);
    built = SegmentOf(*cylinder);
    ExpectPoint(built.Position, part.At({50, 50, 10}), 1.0e-4);
    EXPECT_DOUBLE_EQ(built.Diameter, 3.0) << "kept without a reference";
  }
}

// The far end of a threaded hole bounds its extended cylinder only where the thread runs to it. Each
// thread plane stands on the face of the part it lies on: the top, where the thread starts, and the
// face the hole ends at when the thread reaches it; a thread that stops inside the material has a
// plane on no face there, and leaves the caller's handle as it was.
TEST_F(constructedCylinder, AThreadedHoleIsBoundedAtItsFarEndOnlyWhereItsThreadReachesIt) {
  struct Case {
    double Depth;
    double ThreadLength;
    double Reach;  // how far the thread runs from the top
    bool ReachesTheEnd;
  };
  constexpr Case kCases[] = {
      {0, 0, 40, true},   {0, 40, 40, true}, {0, 60, 40, true},  // the whole hole, and no farther
      {0, 25, 25, false}, {20, 0, 20, true}, {20, 12, 12, false},
  };
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    for (const Case& test : kCases) {
      SCOPED_TRACE(testing::Message() << "depth " << test.Depth << ", thread " << test.ThreadLength);
      ThreadedHolePart part(placement, test.Depth, test.ThreadLength);
      ASSERT_TRUE(part.Cylinder);
      const QEXIThread_var partThread(QEXThreadOfHole(part.Hole.Get()).Get());
      double length = 0.0;
      ASSERT_EQ(partThread->GetLength(length), S_OK);
      EXPECT_NEAR(length, test.Reach, kNear);

      // The thread planes lie where the thread starts and ends, on the faces there.
      QEX_var<QEXTPSComponent1> ttrsElements;
      ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::TTRSElements, ttrsElements.Out()), S_OK);
      QEXBaseUnknown_var found;
      ASSERT_EQ(ttrsElements->GetThreadOfTTRS(part.Wall.Get(), found.Out()), S_OK);
      const QEXIKEBThread_var thread(found.Get());
      ASSERT_TRUE(thread);
      QEXIKEBPlane_var planes[2];
      ASSERT_EQ(thread->GetFirstPlane(planes[0].Out()), S_OK);
      ASSERT_EQ(thread->GetSecondPlane(planes[1].Out()), S_OK);
      std::vector<QEXMathPoint> positions;
      std::vector<QEX_var<QEXITTRS>> standsOn;
      for (const QEXIKEBPlane_var& plane : planes) {
        positions.push_back(PointOf(plane.Get(), &QEXIKEBPlane::GetPosition));
        QEXITTRSList* listed = nullptr;
        ASSERT_EQ(QEXIKEBGeometry_var(plane.Get())->GetTTRS(&listed), S_OK);
        const auto list = QEX_var<QEXITTRSList>::Adopt(listed);
        QEX_var<QEXITTRS> ttrs;
        if (list && list->GetCount() == 1) list->GetItem(0, ttrs.Out());
        standsOn.push_back(ttrs);
      }
      EXPECT_NEAR(positions[0].DistanceTo(positions[1]), test.Reach, kNear);
      const int atTop = QEXComCmp(standsOn[0].Get(), part.Top.Get()) ? 0 : 1;
      EXPECT_TRUE(QEXComCmp(standsOn[atTop].Get(), part.Top.Get())) << "one plane stands on the top";
      if (test.ReachesTheEnd)
        EXPECT_TRUE(QEXComCmp(standsOn[1 - atTop].Get(), part.FarEnd.Get())) << "the other on the far end";
      else
        EXPECT_FALSE(standsOn[1 - atTop]) << "the other on nothing";

      QEX_var<QEXITTRS> second = part.Top;
      if (test.ReachesTheEnd) {
        ASSERT_EQ(part.Cylinder->GetSecondRelimitingPlane(second), S_OK);
        EXPECT_TRUE(QEXComCmp(second.Get(), part.FarEnd.Get()));
      } else {
        EXPECT_EQ(part.Cylinder->GetSecondRelimitingPlane(second), E_FAIL);
        EXPECT_TRUE(QEXComCmp(second.Get(), part.Top.Get())) << "the handle is unchanged";
      }
      EXPECT_EQ(part.Cylinder->HasSecondRelimitingPlane(), test.ReachesTheEnd);
    }
  }
}
