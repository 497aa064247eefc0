/*
 * Checks the path through a product down to a face of a placed part: root product, instance, part
 * feature, face. A local fixture builds that path once per test, and Walk gathers its elements
 * from either end. The tests then cover lookup by identity, editing of a clone, and cutting the
 * path at a wanted type. Positions count from 1, and 0 stands for not found. Elements are mostly
 * compared with QEXComCmp, since one object can be reached through pointers to different
 * interfaces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QEXPlacedBlock.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXProduct.h"
#include "documents/QEXProductDocument.h"
#include "geometry/QEXFace.h"

namespace {
using documents = QEXTestFixture;

// The placed block, and the path of its top face through the instance.
struct PlacedBlock : QEXPlacedBlock {
  // The point is in the part's own axes, so the 50 mm lift of the instance does not count: (50,
  // 30, 20) is the middle of the top of a 100 x 60 x 20 block. Top must stay declared before Path,
  // whose initialiser reads it.
  QEXFaceName Top = Author.FaceAt({50, 30, 20});
  QEXPathElement_var Path = Product.Path(Instance, Top);
  QEXBaseUnknown* Face() const { return Author.Face(Top).Get(); }
};

// The elements a walk meets until it answers null.
std::vector<QEXBaseUnknown*> Walk(QEXPathElement& iPath, bool iDownwards) {
  // Init sets the walk before its first element, so the first Next call answers an end of the path
  // itself: the root going down, the face going up. The pointers met are not released here.
  std::vector<QEXBaseUnknown*> met;
  iDownwards ? iPath.InitToTopElement() : iPath.InitToLeafObject();
  while (QEXBaseUnknown* element = iDownwards ? iPath.NextChildElement() : iPath.NextFatherElement())
    met.push_back(element);
  return met;
}

TEST_F(documents, APathWalksBothWaysAndFindsItsElementsByIdentity) {
  PlacedBlock placed;
  QEXPathElement& path = *placed.Path;
  QEXBaseUnknown* part = placed.Part.PartFeature().Get();
  ASSERT_EQ(path.GetSize(), 4);
  const std::vector<QEXBaseUnknown*> top = Walk(path, true);
  ASSERT_EQ(top.size(), 4u);
  EXPECT_TRUE(QEXComCmp(top[0], placed.Root()));
  EXPECT_TRUE(QEXComCmp(top[1], placed.Placed()));
  EXPECT_TRUE(QEXComCmp(top[2], part));
  EXPECT_TRUE(QEXComCmp(top[3], placed.Face()));
  const std::vector<QEXBaseUnknown*> leaf = Walk(path, false);
  // The upward walk read backwards must give the very same pointers as the downward one, which is
  // stricter than the identity test used above.
  EXPECT_EQ(std::vector<QEXBaseUnknown*>(leaf.rbegin(), leaf.rend()), top);

  // Found whichever interface designates the element.
  EXPECT_EQ(path.FindElement(QEX_var<QEXCell>(placed.Face()).Get()), 4);
  // The instance is second from the top, though it is asked for through another interface than the
  // one the walk returned.
  EXPECT_EQ(path.FindElement(QEXIMovable_var(placed.Placed()).Get()), 2);
  EXPECT_EQ(path.FindElement(static_cast<QEXBaseUnknown*>(nullptr)), 0);
  // The block feature made the face but is no element of the path, which goes from the part
  // feature straight to the face.
  EXPECT_EQ(path.FindElement(placed.Block.Get()), 0);
  // Search hands over a reference, so Adopt takes it without adding another. The search passes
  // over element 1, the root, and stops at element 2.
  const QEXBaseUnknown_var movable = QEXBaseUnknown_var::Adopt(path.Search(IID_QEXIMovable));
  EXPECT_TRUE(QEXComCmp(movable.Get(), placed.Placed())) << "the root product is not movable";
}

TEST_F(documents, EditingAPathInsertsRemovesAndRestartsItsWalks) {
  PlacedBlock placed;
  // The edits go to a clone, which leaves placed.Path as the yardstick for the comparisons below.
  QEXPathElement_var path = QEXPathElement_var::Adopt(placed.Path->Clone());
  EXPECT_TRUE(path->IsEqual(placed.Path.Get()));
  EXPECT_FALSE(path->IsEqual(nullptr));

  path->InitToLeafElement();
  ASSERT_EQ(path->NextFatherElement(), placed.Path->GetElement(4));
  // Below the part feature, above the face.
  EXPECT_EQ(path->AddChildElement(placed.Block.Get(), placed.Part.PartFeature().Get()), S_OK);
  EXPECT_EQ(path->NextFatherElement(), nullptr) << "an edit ends the walk until it starts again";
  // The path is now root, instance, part, block, face: the block took position 4 and pushed the
  // face to 5.
  EXPECT_EQ(path->FindElement(placed.Block.Get()), 4);
  EXPECT_EQ(path->GetSize(), 5);
  EXPECT_FALSE(path->IsEqual(placed.Path.Get()));

  // This gives root, instance, part, block, root, face. Removing the root then takes the one at
  // position 1, which brings the instance to the top.
  EXPECT_EQ(path->AddChildElement(placed.Root(), placed.Block.Get()), S_OK) << "an element may stand twice";
  EXPECT_EQ(path->RemoveElement(placed.Root()), S_OK) << "the first from the top goes";
  EXPECT_TRUE(QEXComCmp(path->GetElement(1), placed.Placed()));
  // The root stands twice again, at the top and below the block, so two removals succeed and the
  // third finds none.
  EXPECT_EQ(path->AddFatherElement(placed.Root()), S_OK);
  EXPECT_EQ(path->RemoveElement(placed.Root()), S_OK);
  EXPECT_EQ(path->RemoveElement(placed.Root()), S_OK);
  EXPECT_EQ(path->RemoveElement(placed.Root()), E_FAIL);
  EXPECT_EQ(path->RemoveElement(nullptr), E_INVALIDARG);
  EXPECT_EQ(path->AddChildElement(nullptr), E_INVALIDARG);
  EXPECT_EQ(path->AddChildElement(placed.Root(), placed.Root()), E_FAIL) << "a reference the path lacks";
  // What is left is instance, part, block, face. Dropping the block and putting the root back on
  // top restores the original four elements.
  EXPECT_EQ(path->RemoveElement(placed.Block.Get()), S_OK);
  EXPECT_EQ(path->AddFatherElement(placed.Root()), S_OK);
  EXPECT_TRUE(path->IsEqual(placed.Path.Get()));
}

TEST_F(documents, ASubPathEndsOnTheFirstElementOfAnyOfTheTypes) {
  PlacedBlock placed;
  struct Case {
    std::vector<QEXString> Types;
    int Size;  // 0: no sub-path
    // Position, from 1, of the matching type in Types; 0 when none matches.
    int Index;
  };
  // The path is searched from the top, and at each element the types are tried. With QEXTTRS,
  // QEXIMovable, QEXFace the root answers none and the instance answers the second, so the
  // sub-path has 2 elements and the index is 2.
  const Case cases[] = {
      {{"QEXFace"}, 4, 1},
      {{"QEXIPrdInstance"}, 2, 1},  // an interface the instance answers
      {{"QEXIProduct"}, 1, 1},      // the root answers it first
      {{"MechanicalPart"}, 3, 1},   // the part feature's kind
      {{"QEXPart"}, 0, 0},          // the kind of part documents, which the path does not hold
      {{"QEXIPrtPart"}, 3, 1},      // and an interface it answers
      {{"QEXTTRS", "QEXIMovable", "QEXFace"}, 2, 2},
      {{"QEXFace", "QEXIMovable"}, 2, 2},  // the first element from the top wins, not the first type
      {{"NoSuchType", "QEXIBuild"}, 3, 2},
      {{"NoSuchType"}, 0, 0},
      {{}, 0, 0},
  };
  for (const Case& test : cases) {
    QEXListValQEXString types;
    for (const QEXString& type : test.Types) types.Append(type);
    // Starting from -1 shows that a search without a match writes 0 rather than leaving the index
    // alone.
    int index = -1;
    const QEXPathElement_var sub = QEXPathElement_var::Adopt(placed.Path->GetSubPath(types, &index));
    const std::string label = test.Types.empty() ? "none" : test.Types.back();
    EXPECT_EQ(sub ? sub->GetSize() : 0, test.Size) << label;
    EXPECT_EQ(index, test.Index) << label;
  }
  // The cast selects the overload that takes a single type name.
  EXPECT_EQ(placed.Path->GetSubPath(static_cast<const char*>(nullptr)), nullptr);
  const QEXPathElement_var toPart = QEXPathElement_var::Adopt(placed.Path->GetSubPath("MechanicalPart"));
  ASSERT_TRUE(toPart);
  EXPECT_TRUE(QEXComCmp(toPart->GetElement(3), placed.Part.PartFeature().Get()));
}
}  // namespace
