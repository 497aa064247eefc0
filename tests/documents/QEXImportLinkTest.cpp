/*
 * Checks how a face seen through one instance of a product is imported into the part shown by
 * another instance. The part's container creates a link from a target path and a context path, and
 * returns the context path with the link added as its leaf. From that link the tests read the face
 * in the context part's axes, the target path and whether the link is broken. Edits, removals,
 * moves and closed documents then show what the link follows and how it fails.
 */
#include <gtest/gtest.h>

#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXIConnection.h"
#include "documents/QEXIMfInternalImportFactory.h"
#include "documents/QEXIMmiContract.h"
#include "documents/QEXIMmiDelegateAccess.h"
#include "documents/QEXIMmiExternalLinkFactory.h"
#include "documents/QEXIMmiImportExtLink.h"
#include "documents/QEXIPathAccess.h"
#include "documents/QEXIPrtPart.h"
#include "documents/QEXIPrtThreadable.h"
#include "documents/QEXImportLink.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXProduct.h"
#include "documents/QEXProductDocument.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIContainer.h"
#include "geometry/QEXGeometryTesting.h"
#include "math/QEXMathBox.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathExpect.h"

namespace {
using documents = QEXTestFixture;

// One block part with a through hole, shown twice: the first instance moved 200 along x, the second
// turned a quarter about z and moved 100 along y. An annotation made in the first instance's part on a
// face seen through the second instance needs that face imported into the part.
struct TwoBlocks {
  // The members are initialised in the order they are declared, and later ones use earlier ones:
  // the author needs the part, the faces need the finished solid, and the context path needs the
  // product, its first instance and the right face.
  QEXPartDocument Part;
  QEXPartAuthoring Author{Part};
  QEXISpecObject_var Block = Author.Block(100, 60, 20);
  QEXISpecObject_var Hole = Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  QEXFaceName Right = Author.FaceAt({100, 30, 10});
  // The hole's axis stands at x = 50 and its radius is 5, so the point at x = 55 lies on its wall,
  // halfway down the block.
  QEXFaceName Bore = Author.FaceAt({55, 30, 10});
  QEXProductDocument Product;
  int First = Product.AddInstance("Block.1", Part, QEXMathTransformation(QEXMathVector{200, 0, 0}));
  // The turn applies first and the move second. A point (100, 60, z) of the right face turns to
  // (-60, 100, z) and then moves to (-60, 200, z). With the factors swapped it would end at (-160,
  // 100, z).
  int Second = Product.AddInstance(
      "Block.2", Part,
      QEXMathTransformation(QEXMathVector{0, 100, 0}) *
          QEXMathTransformation(QEXPI / 2, QEXMathLine({0, 0, 0}, QEXMathVector{0, 0, 1})));
  // The first instance's part: where the annotation is made.
  QEXPathElement_var Context = PartPath(First);

  // A path to a face holds product, instance, part and face; taking off the fourth element leaves
  // one that ends on the part, as a context must.
  QEXPathElement_var PartPath(int iInstance) const {
    QEXPathElement_var path = Product.Path(iInstance, Right);
    path->RemoveElement(path->GetElement(4));
    return path;
  }
  QEXIMfInternalImportFactory_var Imports() const { return static_cast<QEXObject*>(&Part.Container()); }
  QEXIMmiExternalLinkFactory_var Links() const { return static_cast<QEXObject*>(&Part.Container()); }
  // A refused request comes back as an empty path, which the tests check as false. The defaults
  // ask for the kind of link that is accepted and for an interface that the face answers.
  QEXPathElement_var Link(const QEXPathElement_var& iTarget, int iKind = 1,
                          const char* iInterface = "QEXBaseUnknown") {
    return QEXPathElement_var::Adopt(
        Links()->CreateExternalLink(iTarget.Get(), Context.Get(), iInterface, iKind, 2, 0, "", 0, 0));
  }
  // Counts the links kept in the part's container, which shows whether a request made a new link,
  // found an old one or left nothing behind.
  int LinkCount() const {
    QEXListValQEXBaseUnknown_var links;
    EXPECT_EQ(Part.Container().ListMembersOfType("QEXIMmiImportExtLink", links), S_OK);
    return links.Size();
  }
};

// Gives the box of the imported face in the axes of the context part. A link without a face fails
// the test without stopping it, and the box then stays as constructed.
QEXMathBox BoxOf(QEXBaseUnknown* iLink) {
  QEXBody_var face;
  EXPECT_EQ(QEXImportedFace(iLink, face), S_OK);
  QEXMathBox box;
  if (face) {
    EXPECT_EQ(face->GetBox(box), S_OK);
  }
  return box;
}

// A path's context is what decides whether an import is needed: paths through the same instance
// share one, and a path that passes through no instance has none.
TEST_F(documents, APathSeesItsPartInTheContextOfItsInstance) {
  TwoBlocks blocks;
  const QEXPathElement_var first = blocks.Product.Path(blocks.First, blocks.Right);
  const QEXPathElement_var second = blocks.Product.Path(blocks.Second, blocks.Right);
  const QEXPathElement_var inPart = blocks.Author.Path(blocks.Right);
  QEXBaseUnknown_var context;
  QEXBaseUnknown_var partContext;
  ASSERT_EQ(blocks.Imports()->GetContext(first.Get(), context.Out()), S_OK);
  ASSERT_EQ(blocks.Imports()->GetContext(blocks.Context.Get(), partContext.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(context.Get(), partContext.Get())) << "one instance: no import needed";
  ASSERT_EQ(blocks.Imports()->GetContext(second.Get(), context.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(context.Get(), static_cast<QEXObject*>(blocks.Product.Instance(blocks.Second))));
  // The variable still held the second instance before this call, so the null check below proves
  // that the output is cleared as well.
  EXPECT_EQ(blocks.Imports()->GetContext(inPart.Get(), context.Out()), S_FALSE);
  EXPECT_EQ(context.Get(), nullptr);

  QEXBaseUnknown_var imported;
  // Both instances show the same part, so the object found for the second instance's path is the
  // part's own face.
  ASSERT_EQ(blocks.Imports()->GetImportedObject(second.Get(), blocks.Context.Get(), imported.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(imported.Get(), blocks.Author.Face(blocks.Right).Get()));
  EXPECT_EQ(blocks.Imports()->GetImportedObject(inPart.Get(), blocks.Context.Get(), imported.Out()), S_FALSE);
  EXPECT_EQ(blocks.Imports()->GetImportedObject(nullptr, blocks.Context.Get(), imported.Out()), E_INVALIDARG);
  EXPECT_EQ(blocks.Imports()->GetContext(second.Get(), nullptr), E_INVALIDARG);
}

TEST_F(documents, AFaceOfTheOtherInstanceIsImportedPlacedAndFollowed) {
  TwoBlocks blocks;
  const QEXPathElement_var target = blocks.Product.Path(blocks.Second, blocks.Right);
  const QEXPathElement_var path = blocks.Link(target);
  ASSERT_TRUE(path);
  // The path is the context's product, instance and part, with the link in the face's place.
  ASSERT_EQ(path->GetSize(), 4);
  EXPECT_TRUE(QEXComCmp(path->GetElement(3), blocks.Context->GetElement(3)));
  QEXBaseUnknown* link = path->GetElement(4);
  EXPECT_TRUE(QEXIConnection_var(link) && QEXIMmiContract_var(link));
  EXPECT_EQ(QEXISpecObject_var(link)->GetName().ConvertToChar(), "Import.1");
  EXPECT_EQ(blocks.LinkCount(), 1);
  EXPECT_TRUE(blocks.Link(target)->IsEqual(path.Get())) << "found again, not made twice";
  EXPECT_EQ(blocks.LinkCount(), 1);

  // The block's right face (x = 100) in the second instance lies at y = 200, x from -60 to 0 of the
  // product; in the first instance's axes, 200 further along -x.
  QEXMathBox box = BoxOf(link);
  EXPECT_TRUE(Near(box.GetLow(), QEXMathPoint{-260, 200, 0}, 1e-6));
  EXPECT_TRUE(Near(box.GetHigh(), QEXMathPoint{-200, 200, 20}, 1e-6));
  // It follows the part's edits and the instances' moves.
  blocks.Author.SetSize(blocks.Block, "Height", 30);
  // The block now spans z from 0 to 30 in the product, and the first instance stands 10 higher, so
  // the face spans -10 to 20 in its axes. The edit alone would give 0 to 30 and the move alone -10
  // to 10, so the box shows both.
  ASSERT_EQ(blocks.Product.SetPlacement(blocks.First, QEXMathTransformation(QEXMathVector{200, 0, 10})),
            S_OK);
  box = BoxOf(link);
  EXPECT_TRUE(Near(box.GetLow(), QEXMathPoint{-260, 200, -10}, 1e-6));
  EXPECT_TRUE(Near(box.GetHigh(), QEXMathPoint{-200, 200, 20}, 1e-6));

  // Its target in context: the path through the second instance, to the face as the solid now has it.
  QEXBaseUnknown_var inContext;
  ASSERT_EQ(QEXIMmiImportExtLink_var(link)->GetTarget(inContext.Out(), 0), S_OK);
  QEXPathElement_var targetPath;
  ASSERT_EQ(QEXIPathAccess_var(inContext.Get())->GetPath(targetPath.Out()), S_OK);
  // The expected path is built afresh here, after the edit, so it ends on the face that the solid
  // has now.
  EXPECT_TRUE(targetPath->IsEqual(blocks.Product.Path(blocks.Second, blocks.Right).Get()));
  EXPECT_FALSE(targetPath->IsEqual(target.Get())) << "the thicker block has a new face";
  QEXBaseUnknown_var delegate;
  // The object in context leads back to the link that made it, so a caller can go from target to
  // link as well as from link to target.
  ASSERT_EQ(QEXIMmiDelegateAccess_var(inContext.Get())->GetDelegate(delegate.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(delegate.Get(), link));
  ASSERT_EQ(QEXIMmiDelegateAccess_var(link)->GetDelegate(delegate.Out()), S_OK);
  EXPECT_TRUE(QEXIMmiContract_var(delegate.Get())) << "the link is its own contract";
  EXPECT_EQ(QEXIMmiImportExtLink_var(link)->GetTarget(inContext.Out(), 1), E_INVALIDARG);
}

// The target need not belong to the part that receives it: a shaft of radius 5 and height 10 is
// placed without a move, and its top disc is imported into the block's part.
TEST_F(documents, AFaceOfAnotherPartOfTheProductIsImportedToo) {
  TwoBlocks blocks;
  QEXPartDocument shaft;
  QEXPartAuthoring author(shaft);
  author.Shaft(5, 10);
  const int placed = blocks.Product.AddInstance("Shaft.1", shaft, {});
  const QEXPathElement_var path = blocks.Link(blocks.Product.Path(placed, author.FaceAt({0, 0, 10})));
  ASSERT_TRUE(path);
  QEXBody_var top;
  ASSERT_EQ(QEXImportedFace(path->GetElement(4), top), S_OK);
  // The area tells the disc from the shaft's other faces: radius 5 gives 25 times pi.
  EXPECT_NEAR(Measure(top.Get(), 2), 25 * QEXPI, 1e-6);
  // The disc at the product's origin, 200 along -x of the first block's axes.
  QEXMathBox box;
  ASSERT_EQ(top->GetBox(box), S_OK);
  EXPECT_TRUE(Near(box.GetLow() + (box.GetHigh() - box.GetLow()) / 2, QEXMathPoint{-200, 0, 10}, 1e-6));
  shaft.Close();
  // The block's part stays open, so the link itself can still be asked. It answers E_FAIL, as its
  // target can no longer be reached.
  EXPECT_EQ(QEXImportedFace(path->GetElement(4), top), E_FAIL) << "the target's part is closed";
  EXPECT_TRUE(QEXIMmiContract_var(path->GetElement(4))->IsBroken());
  blocks.Product.Close();
  EXPECT_EQ(QEXImportedFace(path->GetElement(4), top), E_FAIL) << "the instances are gone";
}

// Removing the hole takes its wall away, while the link and its contract stay and report the loss.
TEST_F(documents, ALinkToAFaceThatGoesIsBroken) {
  TwoBlocks blocks;
  const QEXPathElement_var path = blocks.Link(blocks.Product.Path(blocks.Second, blocks.Bore));
  ASSERT_TRUE(path);
  QEXBaseUnknown* link = path->GetElement(4);
  QEXIMmiContract_var contract(link);
  EXPECT_FALSE(contract->IsBroken());
  blocks.Author.Remove(blocks.Hole);
  EXPECT_TRUE(contract->IsBroken());
  QEXBody_var face;
  // The result tells the cases apart: S_FALSE for a link whose face is gone, E_INVALIDARG for an
  // object that is no link, such as the block below, or for a link that was removed.
  EXPECT_EQ(QEXImportedFace(link, face), S_FALSE);
  EXPECT_TRUE(face.IsNull());
  QEXBaseUnknown_var target;
  EXPECT_EQ(QEXIMmiImportExtLink_var(link)->GetTarget(target.Out(), 0), E_FAIL);
  QEXPathElement_var bound;
  ASSERT_EQ(contract->GetBoundPath(bound.Out()), S_OK);
  EXPECT_EQ(bound->GetSize(), 4) << "the contract still says what it was bound to";
  EXPECT_EQ(QEXImportedFace(blocks.Block.Get(), face), E_INVALIDARG);

  // A link removed is made anew, under a number of its own.
  QEX_var<LifeCycleObject>(link)->remove(0);
  EXPECT_EQ(blocks.LinkCount(), 0);
  EXPECT_EQ(QEXImportedFace(link, face), E_INVALIDARG);
  const QEXPathElement_var again = blocks.Link(blocks.Product.Path(blocks.Second, blocks.Right));
  ASSERT_TRUE(again);
  // The container held no link just before, so a number taken from the count would have been 1
  // again; the removed link's number is not reused.
  EXPECT_EQ(QEXISpecObject_var(again->GetElement(4))->GetName().ConvertToChar(), "Import.2");
}

TEST_F(documents, OnlyAFaceOfAnotherContextIsLinked) {
  TwoBlocks blocks;
  const QEXPathElement_var second = blocks.Product.Path(blocks.Second, blocks.Right);
  const QEXPathElement_var first = blocks.Product.Path(blocks.First, blocks.Right);
  // Each row departs from an accepted request in its target, its kind or its interface, so a
  // refusal can be laid to that one argument.
  struct Case {
    const char* What;
    QEXPathElement_var Target;
    int Kind;
    const char* Interface;
  };
  const Case cases[] = {
      {"the same context", first, 1, "QEXBaseUnknown"},
      {"another kind of link", second, 0, "QEXBaseUnknown"},
      {"a target that does not answer", second, 1, "QEXIProduct"},
      {"a target that is no face", blocks.PartPath(blocks.Second), 1, "QEXBaseUnknown"},
      {"a path within the part", blocks.Author.Path(blocks.Right), 1, "QEXBaseUnknown"},
      {"no target", {}, 1, "QEXBaseUnknown"},
  };
  for (const Case& test : cases)
    EXPECT_FALSE(blocks.Link(test.Target, test.Kind, test.Interface)) << test.What;
  // The same target is accepted when the interface is one that the face answers, which shows that
  // the rows above failed for their own reasons.
  EXPECT_TRUE(blocks.Link(second, 1, "QEXFace"));
  // A context that does not end on this container's part.
  EXPECT_EQ(
      blocks.Links()->CreateExternalLink(second.Get(), first.Get(), "QEXBaseUnknown", 1, 2, 0, "", 0, 0),
      nullptr);
  EXPECT_EQ(blocks.Links()->CreateExternalLink(second.Get(), blocks.Context.Get(), "QEXBaseUnknown", 1, 1, 0,
                                               "", 0, 0),
            nullptr)
      << "an unknown load mode";
  // The one link is that of the accepted request; the refused ones left none in the container.
  EXPECT_EQ(blocks.LinkCount(), 1);
}
}  // namespace

namespace {
// The path of an import link's target in its context.
QEXPathElement_var TargetPathOf(const QEXPathElement_var& iLink) {
  // The link is the leaf, and since elements count from 1 the path's size is its index. Without a
  // target the returned path is empty, so callers check it before use.
  QEXBaseUnknown_var target;
  EXPECT_EQ(QEXIMmiImportExtLink_var(iLink->GetElement(iLink->GetSize()))->GetTarget(target.Out(), 0), S_OK);
  QEXPathElement_var path;
  if (target) {
    EXPECT_EQ(QEXIPathAccess_var(target.Get())->GetPath(path.Out()), S_OK);
  }
  return path;
}
}  // namespace

// The wall of a threaded hole seen through another instance: the link's target path holds the hole that
// carries the thread, before the wall; a plain bore's holds no such feature.
TEST_F(documents, TheTargetOfALinkToAThreadedWallHoldsTheHoleThatCarriesTheThread) {
  TwoBlocks blocks;
  const QEXISpecObject_var threaded = blocks.Author.ThreadedHole({20, 30, 20}, {0, 0, -1}, 8, 12, 1.25);
  // The axis stands at x = 20 with a radius of 4, so x = 24 is on the wall; the hole runs from z =
  // 20 down to 8, so z = 15 is within it. The face is looked up after the hole is made, as it does
  // not exist before.
  const QEXFaceName wall = blocks.Author.FaceAt({24, 30, 15});
  const QEXPathElement_var toWall = TargetPathOf(blocks.Link(blocks.Product.Path(blocks.Second, wall)));
  ASSERT_TRUE(toWall);
  // Searched by interface, the path gives an element with a reference to adopt; searched by
  // object, as below, it gives that element's index.
  const QEXBaseUnknown_var carrier = QEXBaseUnknown_var::Adopt(toWall->FindElement(QEXIPrtThreadable::kIID));
  ASSERT_TRUE(carrier);
  EXPECT_TRUE(QEXComCmp(carrier.Get(), threaded.Get()));
  EXPECT_EQ(toWall->FindElement(carrier.Get()), toWall->GetSize() - 1) << "just above the wall";
  EXPECT_TRUE(QEXComCmp(toWall->GetElement(toWall->GetSize()), blocks.Author.Face(wall).Get()));
  EXPECT_TRUE(QEXIPrtPart_var(toWall->GetElement(toWall->GetSize() - 2))) << "below the part";

  const QEXPathElement_var toBore =
      TargetPathOf(blocks.Link(blocks.Product.Path(blocks.Second, blocks.Bore)));
  ASSERT_TRUE(toBore);
  EXPECT_EQ(QEXBaseUnknown_var::Adopt(toBore->FindElement(QEXIPrtThreadable::kIID)).Get(), nullptr);
  // With no thread to carry, the path has the same elements as the one the link was made from, and
  // nothing stands between part and wall.
  EXPECT_TRUE(toBore->IsEqual(blocks.Product.Path(blocks.Second, blocks.Bore).Get()));
}
