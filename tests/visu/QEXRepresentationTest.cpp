/*
 * Checks the representations that stand for TTRS in a viewer, from single 3D and 2D
 * representations through bags of them to what a viewpoint shows. Bounding spheres are compared
 * with values worked out from the block's dimensions or from a few hand-placed points. A 3D bound
 * follows the current content and matrix when asked for, whereas a 2D box changes only on an
 * explicit update. The last test goes through the visualisation manager, which finds a
 * representation for a path and keeps it listed for the viewpoint until it is detached.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "math/QEXMathExpect.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSCreationContext.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXTTRSSet.h"
#include "visu/QEX2DRep.h"
#include "visu/QEXI3DGeoVisu.h"
#include "visu/QEXITPS3DGeoVisu.h"
#include "visu/QEXVisManager.h"

namespace {
using visu = QEXTestFixture;

// The 100 x 60 x 20 block with a through hole of diameter 10 at (50, 30), and what makes its TTRS.
struct HoledBlock {
  // The order of declaration matters: the author works on the document, and the hole is cut in a
  // block that must already exist.
  QEXPartDocument Document;
  QEXPartAuthoring Author{Document};
  QEXISpecObject_var Block = Author.Block(100, 60, 20);
  QEXISpecObject_var Hole = Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  QEX_var<QEXITTRSFactory> Factory;
  QEXITTRSSet_var Set;
  QEX_var<QEXITTRSCreationContext> Context;

  HoledBlock() {
    EXPECT_EQ(QEXGetTTRSContext(Document.PartFeature().Get(), Factory.Out(), Set.Out(), Context.Out()), S_OK);
  }
  // Serves for both levels: one RGE gives the TTRS of a face, and two TTRS give the composite of
  // them.
  QEX_var<QEXITTRS> TTRSOf(const std::vector<QEXBaseUnknown*>& iMembers) {
    QEXListValQEXBaseUnknown_var members;
    for (QEXBaseUnknown* member : iMembers) members.Append(QEXBaseUnknown_var(member));
    QEX_var<QEXITTRS> ttrs;
    EXPECT_EQ(Factory->CreateTTRS(members, ttrs.Out(), nullptr), S_OK);
    return ttrs;
  }
  QEX_var<QEXITTRS> TTRSOfFace(const QEXISpecObject_var& iShape, const char* iRole) {
    QEX_var<QEXIRGE> rge;
    EXPECT_EQ(Set->CreateRGE(Author.Face(iShape, iRole).Get(), rge.Out(), Context.Get()), S_OK);
    return TTRSOf({rge.Get()});
  }
};

// Gives null when the TTRS has nothing to draw, so a caller that expects a drawing checks the
// result before using it.
QEX3DBagRep_var RepOf(const QEX_var<QEXITTRS>& iTTRS) {
  const QEXITPS3DGeoVisu_var visu(iTTRS);
  EXPECT_FALSE(visu.IsNull());
  return QEX3DBagRep_var(QEX3DRep_var::Adopt(visu->GetRep()));
}
}  // namespace

TEST_F(visu, TTRSRepresentationDrawsTheFacesItStandsOnAndIsBoundByThem) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRSOfFace(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = part.TTRSOfFace(part.Hole, "Side");

  const QEX3DBagRep_var topRep = RepOf(top);
  ASSERT_FALSE(topRep.IsNull());
  ASSERT_EQ(topRep->GetChildCount(), 1);
  // Children are numbered from 1.
  const QEXBaseUnknown_var drawn = QEXBaseUnknown_var::Adopt(topRep->GetChildRep(1)->GetGeometry());
  EXPECT_TRUE(QEXComCmp(drawn.Get(), part.Author.Face(part.Block, "Top").Get())) << "it draws the top face";
  // The top face, 100 x 60 at height 20: its sphere passes through the face's corners.
  QEX3DBoundingSphere sphere = topRep->GetBoundingElement();
  ASSERT_FALSE(sphere.Empty);
  EXPECT_TRUE(Near(sphere.Centre, QEXMathPoint{50, 30, 20}, 1e-6));
  // Half the diagonal of the face: sqrt(50² + 30²), about 58.31.
  EXPECT_NEAR(sphere.Radius, std::sqrt(50.0 * 50 + 30 * 30), 1e-6);

  // The hole's wall, 10 across and 20 deep.
  sphere = RepOf(hole)->GetBoundingElement();
  EXPECT_TRUE(Near(sphere.Centre, QEXMathPoint{50, 30, 10}, 1e-6));
  // The sphere goes round the box of the wall, 10 x 10 x 20, so the radius is sqrt(25 + 25 + 100),
  // about 12.25. A sphere fitted to the cylinder itself would have sqrt(25 + 100), about 11.18.
  EXPECT_NEAR(sphere.Radius, std::sqrt(5.0 * 5 + 5 * 5 + 10 * 10), 1e-6);

  // The hole with the face it enters: the block's whole height, and both faces drawn.
  const QEX3DBagRep_var both = RepOf(part.TTRSOf({hole.Get(), top.Get()}));
  EXPECT_GE(both->GetChildCount(), 2);
  sphere = both->GetBoundingElement();
  EXPECT_TRUE(Near(sphere.Centre, QEXMathPoint{50, 30, 10}, 1e-6));
  // The top face gives the 100 x 60 extent and the wall gives the depth from 20 down to 0, so the
  // half sizes are 50, 30 and 10 and the centre drops to height 10.
  EXPECT_NEAR(sphere.Radius, std::sqrt(50.0 * 50 + 30 * 30 + 10 * 10), 1e-6);

  // Moved by its matrix: the sphere moves with it.
  QEX4x4Matrix moved;
  // The fourth column holds the translation, so the centre goes from x = 50 to x = 60.
  moved.Cells[0][3] = 10;
  topRep->SetMatrix(moved);
  EXPECT_TRUE(Near(topRep->GetBoundingElement().Centre, QEXMathPoint{60, 30, 20}, 1e-6));

  // Once the hole is gone, its TTRS stands on nothing there is to draw.
  part.Author.Remove(part.Hole);
  // The TTRS is asked again for its representation, so the answer reflects the part after the
  // removal.
  EXPECT_TRUE(RepOf(hole).IsNull());
}

TEST_F(visu, BagIsBoundByWhatItsChildrenDrawWhereTheyArePlaced) {
  const QEX3DRep_var marks = QEX3DRep_var::Adopt(QEX3DRep::CreateRep(nullptr));
  EXPECT_TRUE(marks->GetBoundingElement().Empty) << "nothing drawn yet";
  marks->SetPoints({{0, 0, 0}, {10, 0, 0}});
  marks->AddPolyline({{0, 0, 0}, {0, 20, 0}});
  // Points and polylines count together: the box is 10 x 20 x 0, with its centre at (5, 10, 0) and
  // a radius of sqrt(5² + 10²).
  const QEX3DBoundingSphere own = marks->GetBoundingElement();
  EXPECT_TRUE(Near(own.Centre, QEXMathPoint{5, 10, 0}));
  EXPECT_NEAR(own.Radius, std::sqrt(125.0), 1e-12);

  // The same marks a second time, turned a quarter about Z and moved up by 30.
  const QEX3DRep_var turned = QEX3DRep_var::Adopt(QEX3DRep::CreateRep(nullptr));
  turned->SetPoints({{0, 0, 0}, {10, 0, 0}});
  turned->AddPolyline({{0, 0, 0}, {0, 20, 0}});
  QEX4x4Matrix quarter;
  // Takes (x, y, z) to (-y, x, z + 30): (10, 0, 0) lands on (0, 10, 30) and (0, 20, 0) on (-20, 0,
  // 30).
  quarter.Cells = {{{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 30}, {0, 0, 0, 1}}};
  turned->SetMatrix(quarter);
  const QEX3DBagRep_var bag = QEX3DBagRep_var::Adopt(QEX3DBagRep::CreateRep());
  ASSERT_EQ(bag->AddChildRep(marks.Get()), S_OK);
  ASSERT_EQ(bag->AddChildRep(turned.Get()), S_OK);
  // The turned marks cover x from -20 to 0 and y from 0 to 10 at height 30.
  const QEX3DBoundingSphere gathered = bag->GetBoundingElement();
  // The joint box runs from -20 to 10, 0 to 20 and 0 to 30, so the half sizes are 15, 10 and 15.
  // The bag is bound by the placed marks themselves, not by a sphere round its children's spheres.
  EXPECT_TRUE(Near(gathered.Centre, QEXMathPoint{-5, 10, 15}, 1e-9));
  EXPECT_NEAR(gathered.Radius, std::sqrt(15.0 * 15 + 10 * 10 + 15 * 15), 1e-9);

  // Refused in turn: no child, the bag inside itself, and a child it already has.
  for (QEX3DRep* refused : {static_cast<QEX3DRep*>(nullptr), static_cast<QEX3DRep*>(bag.Get()), marks.Get()})
    EXPECT_EQ(bag->AddChildRep(refused), E_INVALIDARG);
  EXPECT_EQ(bag->RemoveChildRep(marks.Get()), S_OK);
  EXPECT_EQ(bag->RemoveChildRep(marks.Get()), E_FAIL);
  EXPECT_EQ(bag->GetChildCount(), 1);
  EXPECT_EQ(marks->SetGeometry(bag.Get()), E_INVALIDARG) << "a representation draws bodies and cells only";
}

TEST_F(visu, DestroyedBagLetsGoOfWhatItAndEveryRepresentationBelowItShow) {
  HoledBlock part;
  // The representation stands for the hole, and the bags nest as outer over inner over this one,
  // so the destruction has to reach two levels down.
  const QEX3DRep_var face = QEX3DRep_var::Adopt(QEX3DRep::CreateRep(part.Hole.Get()));
  face->SetPoints({{0, 0, 0}, {10, 0, 0}});
  const QEX3DBagRep_var inner = QEX3DBagRep_var::Adopt(QEX3DBagRep::CreateRep());
  ASSERT_EQ(inner->AddChildRep(face.Get()), S_OK);
  const QEX3DBagRep_var outer = QEX3DBagRep_var::Adopt(QEX3DBagRep::CreateRep());
  const QEX3DRep_var block = QEX3DRep_var::Adopt(QEX3DRep::CreateRep(part.Block.Get()));
  ASSERT_EQ(outer->AddChildRep(block.Get()), S_OK);
  ASSERT_EQ(outer->AddChildRep(inner.Get()), S_OK);
  EXPECT_EQ(outer->GetFlag(), 0);
  outer->SetFlag(1);
  // Makes sure there is something to bind beforehand, so that the empty bound after the
  // destruction has a meaning.
  EXPECT_FALSE(outer->GetBoundingElement().Empty);

  outer->DestroyRep();
  EXPECT_EQ(outer->GetChildCount(), 0);
  EXPECT_EQ(inner->GetChildCount(), 0) << "a bag below it is taken down too";
  // The handles in this test keep both representations alive, so what is checked is that they were
  // told to let go, not that they ceased to exist.
  for (const QEX3DRep_var& shown : {block, face}) {
    EXPECT_EQ(QEXBaseUnknown_var::Adopt(shown->GetModelObject()).Get(), nullptr)
        << "held here as well, it lets go of its object all the same";
  }
  EXPECT_TRUE(outer->GetBoundingElement().Empty);
  EXPECT_EQ(outer->GetFlag(), 1) << "the flag is the bag's data, kept as given";
}

TEST_F(visu, PlaneRepresentationBoxIsWhatItDrewAtItsLastUpdate) {
  // A frame of two cells, 30 x 8 from (10, 5), and the text inside its first cell.
  const QEX2DRep_var frame = QEX2DRep_var::Adopt(QEX2DRep::CreateRep(nullptr));
  frame->AddPolyline({{10, 5}, {40, 5}, {40, 13}, {10, 13}, {10, 5}});
  // The divider lies inside the outline and adds nothing to the box, which stays 40 - 10 = 30 by
  // 13 - 5 = 8.
  frame->AddPolyline({{20, 5}, {20, 13}});
  const QEX2DRep_var text = QEX2DRep_var::Adopt(QEX2DRep::CreateRep(nullptr));
  text->SetPoints({{12, 6}, {18, 12}});
  ASSERT_EQ(frame->AddChildRep(text.Get()), S_OK);
  EXPECT_EQ(frame->AddChildRep(text.Get()), E_INVALIDARG);
  EXPECT_TRUE(frame->GetBoundingElement().Empty) << "no box before the first update";

  // With 1 the children are updated before the frame; with 0 only the frame is, from the boxes its
  // children stored earlier.
  frame->UpdateBoundingElement(1);
  QEX2DBoundingBox box = frame->GetBoundingElement();
  EXPECT_FALSE(box.Empty);
  EXPECT_EQ(box.XMax - box.XMin, 30.0F);
  EXPECT_EQ(box.YMax - box.YMin, 8.0F);
  EXPECT_EQ(text->GetBoundingElement().XMin, 12.0F) << "the children were updated first";

  // A text that outgrows its frame widens the frame's box once both are updated.
  text->SetPoints({{12, 6}, {55, 12}});
  // The text now reaches x = 55, but its stored box still ends at 18, so the frame's own outline
  // decides and the box ends at 40.
  frame->UpdateBoundingElement(0);
  EXPECT_EQ(frame->GetBoundingElement().XMax, 40.0F) << "the text's own box is still that of its last update";
  frame->UpdateBoundingElement(1);
  box = frame->GetBoundingElement();
  EXPECT_EQ(box.XMax, 55.0F);
  EXPECT_EQ(box.XMin, 10.0F);
}

TEST_F(visu, ViewpointShowsWhatIsAttachedToItUntilDetached) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRSOfFace(part.Block, "Top");
  QEXVisManager* manager = QEXVisManager::GetVisManager();
  ASSERT_NE(manager, nullptr);
  QEX3DViewpoint viewpoint;
  // The path leads from the part down to the TTRS, and the TTRS at its end is what gets a
  // representation.
  const QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
  path->AddChildElement(part.Document.PartFeature().Get());
  path->AddChildElement(top.Get());

  // The first interface of the list that gives a representation shows the TTRS, hidden as asked.
  const std::vector<QEXIID> interfaces{QEXI3DGeoVisu::kIID, QEXITPS3DGeoVisu::kIID};
  ASSERT_EQ(manager->AttachTo(path.Get(), &viewpoint, interfaces, nullptr, 0, 0, 0, 0, 0), S_OK);
  QEXListValQEXBaseUnknown_var shown = manager->ListReps(&viewpoint);
  ASSERT_EQ(shown.Size(), 1);
  // The list is numbered from 1, so this is its only entry.
  const QEX3DRep_var rep(shown[1]);
  ASSERT_FALSE(rep.IsNull());
  EXPECT_FALSE(rep->IsShown());
  EXPECT_TRUE(Near(rep->GetBoundingElement().Centre, QEXMathPoint{50, 30, 20}, 1e-6)) << "the top face";

  // The part itself gives no representation through these; nothing is attached then.
  const QEXPathElement_var partPath = QEXPathElement_var::Adopt(QEXCreatePathElement());
  partPath->AddChildElement(part.Document.PartFeature().Get());
  EXPECT_EQ(manager->AttachTo(partPath.Get(), &viewpoint, interfaces, nullptr, 0, 0, 0, 0, 1), E_FAIL);
  EXPECT_EQ(manager->AttachTo(nullptr, &viewpoint, interfaces, nullptr, 0, 0, 0, 0, 1), E_INVALIDARG);
  // The two refused calls neither added an entry nor disturbed the one attached before.
  EXPECT_EQ(manager->ListReps(&viewpoint).Size(), 1);

  EXPECT_EQ(manager->DetachFrom(&viewpoint, 0), S_OK);
  EXPECT_EQ(manager->ListReps(&viewpoint).Size(), 0);
  // With nothing left to detach, the call succeeds with S_FALSE and reports no error.
  EXPECT_EQ(manager->DetachFrom(&viewpoint, 0), S_FALSE);
}
