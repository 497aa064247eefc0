#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "QEXConstructedTesting.h"
#include "QEXGeometryTesting.h"
#include "QEXTPSTTRS/QEXTTRSFactoryTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXEdge.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBThread.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITTRSFactoryTTRS.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXTTRSSet.h"

namespace {
using geometryThreads = QEXTestFixture;

int GeomTypeOf(const QEXISpecObject_var& iGeometry) {
  int geomType = -1;
  QEXAttributes(iGeometry.Get()).Read(Attribute<int>("GeomType"), geomType);
  return geomType;
}

QEXMathPoint PositionOf(const QEXISpecObject_var& iPlane) {
  double position[3] = {};
  EXPECT_EQ(QEX_var<QEXITPSPlane>(iPlane.Get())->GetPosition(position), S_OK);
  return {position[0], position[1], position[2]};
}

// Picking an M10 thread 20 long through the TTRS factory, in thread mode, makes a constructed thread
// of its two planes and its cylinder, of which the set lists only the thread; the thread's TTRS stands
// on the cylinder, whose body is the thread's symbol, and the planes lie 20 apart.
TEST_F(geometryThreads, PickingAThreadMakesAConstructedThreadOfItsComponents) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    ConstructedPart part(placement);
    const QEXISpecObject_var block = part.Author.Block(60, 60, 40, part.Placed({0, 0, 0}));
    const QEXISpecObject_var hole =
        part.Author.ThreadedHole(part.At({30, 30, 40}), part.Along({0, 0, -1}), 10, 20, 1.5);
    QEX_var<QEXITTRSSet> ttrsSet;
    ASSERT_EQ(QEXGetOrCreateTTRSSet(part.Document, ttrsSet.Out()), S_OK);
    const auto factory = LibraryComponent<QEXITTRSFactoryTTRS>("QEXETTRSFactoryTTRS");
    ASSERT_TRUE(factory);
    QEXListValQEXBaseUnknown_var picked;
    picked.Append(QEXBaseUnknown_var(part.Author.Path(QEXPartAuthoring::NameOf(hole, "Side")).Get()));
    QEX_var<QEXITTRS> wall;
    QEX_var<QEXITTRS> threadTTRS;
    int count = -1;
    ASSERT_EQ(factory->CreateTTRSFromObjects(picked, wall.Out(), part.Document.PartFeature().Get(), 0, 1, 0,
                                             nullptr, false, threadTTRS.Out(), &count),
              S_OK);
    ASSERT_TRUE(threadTTRS) << "the thread's TTRS";

    const std::vector<QEXISpecObject_var> listed = Members(part.SetFeature.Get(), "Members");
    ASSERT_EQ(listed.size(), 1u) << "only the thread is the set's";
    const QEXISpecObject_var thread = listed[0];
    EXPECT_EQ(GeomTypeOf(thread), static_cast<int>(QEXGeomType::ElementsThread));
    const std::vector<QEXISpecObject_var> components = Members(thread.Get(), "Component");
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(GeomTypeOf(components[0]), static_cast<int>(QEXGeomType::UpperThreadPlane));
    EXPECT_EQ(GeomTypeOf(components[1]), static_cast<int>(QEXGeomType::LowerThreadPlane));
    EXPECT_EQ(GeomTypeOf(components[2]), static_cast<int>(QEXGeomType::ThreadCylinder));

    // The thread's TTRS stands for its cylinder.
    QEXListValQEXBaseUnknown_var elements;
    ASSERT_EQ(threadTTRS->GetComponents(elements), S_OK);
    ASSERT_EQ(elements.Size(), 1);
    QEXBaseUnknown_var related;
    ASSERT_EQ(QEX_var<QEXIRGE>(elements[1].Get())->GetRelatedObject(related), S_OK);
    EXPECT_TRUE(QEXComCmp(related.Get(), components[2].Get()));

    // Built, its planes lie the thread's length apart and its cylinder draws the thread's symbol:
    // three quarters of the M10 circle and two lines of the thread's length.
    ASSERT_EQ(Rebuild(thread.Get()), S_OK);
    EXPECT_NEAR(PositionOf(components[0]).DistanceTo(PositionOf(components[1])), 20.0, 1.0e-6);
    QEXBody_var symbol;
    ASSERT_EQ(QEXITTRSGeometry_var(components[2].Get())->GetBody(symbol.Out()), S_OK);
    QEXListPtrQEXCell edges;
    ASSERT_EQ(symbol->GetCells(1, edges), S_OK);
    double length = 0.0;
    for (int position = 1; position <= edges.Size(); ++position) {
      double edge = 0.0;
      QEX_var<QEXEdge>(edges[position].Get())->GetLength(edge);
      length += edge;
    }
    EXPECT_NEAR(length, std::numbers::pi * 10.0 * 0.75 + 2 * 20.0, 1.0e-4);

    // The TTRS components find the thread built on the wall.
    QEX_var<QEXTPSComponent1> ttrsElements;
    ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::TTRSElements, ttrsElements.Out()), S_OK);
    QEXBaseUnknown_var found;
    ASSERT_EQ(ttrsElements->GetThreadOfTTRS(wall.Get(), found.Out()), S_OK);
    EXPECT_TRUE(QEXComCmp(found.Get(), thread.Get()));
    EXPECT_TRUE(QEXIKEBThread_var(found.Get()));
  }
}
}  // namespace
