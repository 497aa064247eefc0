/*
 * Checks how product documents, their instances and the part documents they show relate to each
 * other. Most tests start from two placements of one block part and ask the objects for
 * interfaces, comparing the answers by identity. They cover placement, reference products and
 * representations, the document and containers an object belongs to, and the building of paths.
 * Several tests close or destroy a document while interface pointers to its objects are still
 * held, and expect null pointers and error codes afterwards. Lists and instances are numbered from
 * 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXIMmiPrtContainer.h"
#include "documents/QEXIPLMPort.h"
#include "documents/QEXIPLMRepInstances.h"
#include "documents/QEXIPrdRepInstance.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXProduct.h"
#include "documents/QEXProductDocument.h"
#include "features/QEXIContainer.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXGeoFactory.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXError.h"

namespace {
using documents = QEXTestFixture;

// Turns (x, y, z) to (-y, x, z), for example (100, 60, 0) to (-60, 100, 0).
const QEXMathTransformation kQuarterTurn(QEXPI / 2, QEXMathLine({0, 0, 0}, QEXMathVector{0, 0, 1}));

// One block part shown twice in a product: once moved along x, once turned a quarter about z and
// moved along y.
struct TwoBlocks {
  // The members build on one another in this order: the author writes into Part, and both
  // instances need the finished part and the product.
  QEXPartDocument Part;
  QEXPartAuthoring Author{Part};
  QEXISpecObject_var Block = Author.Block(100, 60, 20);
  QEXProductDocument Product;
  int First = Product.AddInstance("Block.1", Part, QEXMathTransformation(QEXMathVector{200, 0, 0}));
  // The right-hand factor acts first: the block is turned about the origin and then moved by 100
  // along y. Swapping the factors would turn the move as well and send the block along -x.
  int Second =
      Product.AddInstance("Block.2", Part, QEXMathTransformation(QEXMathVector{0, 100, 0}) * kQuarterTurn);

  QEXBaseUnknown* Root() const { return static_cast<QEXObject*>(&Product.Product()); }
  QEXBaseUnknown* Instance(int iPosition) const {
    return static_cast<QEXObject*>(Product.Instance(iPosition));
  }
  QEXBaseUnknown* PartDocument() const { return static_cast<QEXObject*>(&Part.Object()); }
};

// Null has two meanings here: the object does not answer QEXILinkableObject, or it does and
// belongs to no document.
QEXBaseUnknown* DocumentOf(QEXBaseUnknown* iObject) {
  const QEXILinkableObject_var linkable(iObject);
  return linkable ? linkable->GetDocument() : nullptr;
}

// A null father asks for the path from the object's own top. A failed build is reported but does
// not stop the test, so callers that go on to use the path rely on it having succeeded.
QEXPathElement_var PathOf(QEXBaseUnknown* iObject, QEXPathElement* iFather) {
  QEXPathElement_var path;
  EXPECT_EQ(QEXIBuildPath_var(iObject)->BuildPath(iFather, path.Out()), S_OK);
  return path;
}

TEST_F(documents, AProductHoldsPlacedInstancesOfOnePart) {
  TwoBlocks blocks;
  QEXIProduct_var root(blocks.Root());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetChildrenCount(), 2);
  QEXListValQEXBaseUnknown_var movables;
  // The root is asked for children that answer QEXIMovable, and both instances do.
  ASSERT_EQ(root->ListChildren(IID_QEXIMovable, movables), S_OK);
  ASSERT_EQ(movables.Size(), 2);
  EXPECT_TRUE(QEXComCmp(movables[2].Get(), blocks.Instance(2)));
  EXPECT_FALSE(QEXIMovable_var(blocks.Root())) << "the root stands in its own axes";
  EXPECT_TRUE(root->IsEqual(QEXIPrdObject_var(blocks.Root()).Get()));

  // The second block's corner (100, 60, 0) turns to (-60, 100, 0) and moves to (-60, 200, 0).
  QEXIMovable_var second(blocks.Instance(2));
  QEXMathTransformation placement;
  ASSERT_EQ(second->GetAbsolutePosition(placement), S_OK);
  EXPECT_TRUE(Near(placement * QEXMathPoint{100, 60, 0}, QEXMathPoint{-60, 200, 0}, 1e-9));
  // A placement may turn and move but not change size or handedness. The first matrix doubles
  // lengths, and the second has determinant -1.
  const QEXMathTransformation scaling(QEXMath3x3Matrix({2, 0, 0}, {0, 2, 0}, {0, 0, 2}), {});
  const QEXMathTransformation mirror(QEXMath3x3Matrix({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}), {});
  EXPECT_EQ(second->SetPosition(scaling), E_INVALIDARG);
  EXPECT_EQ(second->SetPosition(mirror), E_INVALIDARG);
  // The same rule holds on insertion, but here it is reported by an exception instead of a return
  // code.
  EXPECT_THROW(blocks.Product.AddInstance("Block.3", blocks.Part, mirror), QEXError);
  // SetPosition replaces the placement and does not add to it: the quarter turn is gone, so (100,
  // 60, 0) lands on (100, 60, 5).
  EXPECT_EQ(second->SetPosition(QEXMathTransformation(QEXMathVector{0, 0, 5})), S_OK);
  ASSERT_EQ(second->GetPosition(placement), S_OK);
  EXPECT_TRUE(Near(placement * QEXMathPoint{100, 60, 0}, QEXMathPoint{100, 60, 5}, 1e-12));

  QEXIProduct_var father;
  ASSERT_EQ(QEXIPrdInstance_var(blocks.Instance(1))->GetFatherProduct(father.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(father.Get(), blocks.Root()));
  QEXIPLMNavOccurrence_var above;
  // An instance directly below the root has no occurrence above it, which is answered with
  // S_FALSE, not with an error. Its father product, asked for just before, is the root.
  EXPECT_EQ(QEXIPLMNavOccurrence_var(blocks.Instance(1))->GetFatherOccurrence(above.Out()), S_FALSE);

  // Both instances show one reference product, whose representation is the part document.
  QEXIPrdObject_var first;
  QEXIPrdObject_var other;
  ASSERT_EQ(QEXIPrdObject_var(blocks.Instance(1))->GetReferenceProduct(IID_QEXIPrdObject, first.OutVoid()),
            S_OK);
  ASSERT_EQ(QEXIPrdObject_var(blocks.Instance(2))->GetReferenceProduct(IID_QEXIPrdObject, other.OutVoid()),
            S_OK);
  EXPECT_TRUE(QEXComCmp(first.Get(), other.Get()));
  // The reference product has no position of its own; the instances carry the placements.
  EXPECT_FALSE(QEXIMovable_var(first.Get()));
  QEXIPLMNavRepReference_var representation;
  ASSERT_EQ(first->GetRelatedObject(IID_QEXIPLMNavRepReference, representation.OutVoid()), S_OK);
  EXPECT_TRUE(QEXComCmp(representation.Get(), blocks.PartDocument()));
  QEXBaseUnknown_var none;
  EXPECT_EQ(QEXIPrdObject_var(blocks.Root())->GetRelatedObject(IID_QEXBaseUnknown, none.OutVoid()), E_FAIL)
      << "an assembly shows no representation";
  QEXIPrdObject_var self;
  ASSERT_EQ(QEXIPrdObject_var(blocks.Root())->GetReferenceProduct(IID_QEXIPrdObject, self.OutVoid()), S_OK);
  // The root is its own reference product, whereas an instance leads to that of its part.
  EXPECT_TRUE(QEXComCmp(self.Get(), blocks.Root()));
}

TEST_F(documents, AProductShowsThePartsBelowIt) {
  TwoBlocks blocks;
  QEXPartDocument shaft;
  QEXPartAuthoring(shaft).Shaft(5, 10);
  // This becomes instance 3, which is asked for by that number after the shaft is closed.
  blocks.Product.AddInstance("Shaft.1", shaft, {});
  const auto shown = [](QEXBaseUnknown* iProduct) {
    QEXListValQEXBaseUnknown_var references;
    EXPECT_EQ(QEXIPrdReferenceServices_var(iProduct)->GetRepReferences(references), S_OK);
    return references;
  };
  QEXListValQEXBaseUnknown_var references = shown(blocks.Root());
  // Three instances show two parts, and the block's part is listed once, ahead of the shaft, which
  // was added later.
  ASSERT_EQ(references.Size(), 2) << "each part once";
  EXPECT_TRUE(QEXComCmp(references[1].Get(), blocks.PartDocument()));
  EXPECT_TRUE(QEXComCmp(references[2].Get(), static_cast<QEXObject*>(&shaft.Object())));
  references = shown(blocks.Instance(2));
  ASSERT_EQ(references.Size(), 1);
  // A representation reference is itself a document, so it gives itself as the document it lives
  // in.
  EXPECT_TRUE(QEXComCmp(DocumentOf(references[1].Get()), blocks.PartDocument()));

  // An assembly aggregates no representation; a part's reference product the one of its part.
  QEXListValQEXBaseUnknown_var placed;
  ASSERT_EQ(QEXIPLMRepInstances_var(blocks.Root())->ListRepInstances(placed), S_OK);
  EXPECT_EQ(placed.Size(), 0);
  ASSERT_EQ(QEXIPLMRepInstances_var(blocks.Instance(1))->ListRepInstances(placed), S_OK);
  ASSERT_EQ(placed.Size(), 1);
  // The representation instance is kept to the end of the test, to be asked again once its part is
  // closed.
  QEXIPrdRepInstance_var representation(placed[1].Get());
  QEXBaseUnknown_var part;
  ASSERT_EQ(representation->GetRepReference(part.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(part.Get(), blocks.PartDocument()));
  QEXIProduct_var father;
  ASSERT_EQ(representation->GetFatherProduct(father.Out()), S_OK);
  QEXBaseUnknown_var reference;
  ASSERT_EQ(
      QEXIPrdObject_var(blocks.Instance(1))->GetReferenceProduct(IID_QEXBaseUnknown, reference.OutVoid()),
      S_OK);
  // The father is the reference product that both placements share, not the instance through which
  // the list was asked for.
  EXPECT_TRUE(father->IsEqual(reference.Get()));

  // Closing the shaft leaves its instance in the product, but that instance now shows nothing and
  // the root lists the block's part alone.
  shaft.Close();
  EXPECT_EQ(shown(blocks.Root()).Size(), 1) << "a closed part is shown no more";
  EXPECT_EQ(shown(blocks.Instance(3)).Size(), 0);
  blocks.Part.Close();
  // The pointer reads as null once the part is closed, yet the raw pointer can still be called and
  // answers E_FAIL.
  EXPECT_TRUE(representation.IsNull());
  EXPECT_EQ(representation.Get()->GetRepReference(part.Out()), E_FAIL);
}

// Goes from the kinds a document answers, through the objects that live in it, to its containers
// and reference product. The part and product documents are asked the same questions so that their
// different answers stand side by side.
TEST_F(documents, FeaturesContainersAndProductsKnowTheirDocument) {
  TwoBlocks blocks;
  QEXBaseUnknown* part = blocks.PartDocument();
  QEXBaseUnknown* product = static_cast<QEXObject*>(&blocks.Product.Object());
  EXPECT_TRUE(part->IsAKindOf("QEXPart") && part->IsAKindOf("QEXDocument"));
  EXPECT_FALSE(part->IsAKindOf("MechanicalPart") || part->IsAKindOf("QEXProduct"));
  // The part feature is a mechanical part, of no document kind.
  EXPECT_TRUE(blocks.Part.PartFeature()->IsAKindOf("MechanicalPart"));
  EXPECT_FALSE(blocks.Part.PartFeature()->IsAKindOf("QEXPart") ||
               blocks.Part.PartFeature()->IsAKindOf("QEXDocument"));
  EXPECT_FALSE(product->IsAKindOf("QEXPart"));
  EXPECT_TRUE(product->IsAKindOf("QEXProduct") && product->IsAKindOf("QEXDocument"));
  QEXFeatureContainer& ttrs = blocks.Part.Applicative("QEXTTRSCont");
  // The order matters: the part container at index 2 is used again below as the expected root
  // container.
  const std::vector<QEXBaseUnknown*> inPart = {blocks.Part.PartFeature().Get(), blocks.Block.Get(),
                                               static_cast<QEXObject*>(&blocks.Part.Container()),
                                               static_cast<QEXObject*>(&ttrs)};
  for (QEXBaseUnknown* object : inPart) EXPECT_TRUE(QEXComCmp(DocumentOf(object), part));
  EXPECT_TRUE(QEXComCmp(DocumentOf(part), part)) << "a document lives in itself";
  for (QEXBaseUnknown* object : {blocks.Root(), blocks.Instance(1)})
    EXPECT_TRUE(QEXComCmp(DocumentOf(object), product));

  // The solid of the part and its cells of every dimension, and a body made in the part's geometry
  // container from them, live in the part document; a body of a container of no document lives in none,
  // nor one that was removed.
  QEXBody* solid = blocks.Part.Part().Solid();
  ASSERT_NE(solid, nullptr);
  EXPECT_TRUE(QEXComCmp(DocumentOf(solid), part));
  // Dimensions 0 to 3 are the vertices, edges, faces and volumes of the solid. The check that a
  // list is not empty comes first because cells[1] is read next.
  for (int dimension = 0; dimension <= 3; ++dimension) {
    QEXListPtrQEXCell cells;
    ASSERT_EQ(solid->GetCells(dimension, cells), S_OK);
    ASSERT_FALSE(cells.IsEmpty()) << dimension;
    EXPECT_TRUE(QEXComCmp(DocumentOf(cells[1].Get()), part)) << dimension;
  }
  QEXBody_var vertex;
  ASSERT_EQ(blocks.Part.Geometry()->CreateVertex({1, 2, 3}, vertex.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(DocumentOf(vertex.Get()), part));
  QEXListPtrQEXCell points;
  ASSERT_EQ(vertex->GetCells(0, points), S_OK);
  EXPECT_TRUE(QEXComCmp(DocumentOf(points[1].Get()), part));
  // The interface is taken before the removal, so that the removed body can still be asked for its
  // document afterwards.
  const QEXILinkableObject_var removed(vertex.Get());
  ASSERT_EQ(blocks.Part.Geometry()->Remove(vertex.Get(), 1), S_OK);
  EXPECT_EQ(removed->GetDocument(), nullptr);
  // This container is created on its own, outside any document, so the test also has to close it.
  QEXGeoFactory_var loose = QEXGeoFactory_var::Adopt(QEXCreateCGMContainer(0.001));
  QEXBody_var looseVertex;
  ASSERT_EQ(loose->CreateVertex({1, 2, 3}, looseVertex.Out()), S_OK);
  EXPECT_EQ(DocumentOf(looseVertex.Get()), nullptr);
  QEXCloseCGMContainer(loose.Get());

  // The part container as a root container, and the document's containers by kind.
  EXPECT_TRUE(QEXComCmp(QEXInit_var(part)->GetRootContainer("QEXIPrtContainer"), inPart[2]));
  EXPECT_EQ(QEXInit_var(product)->GetRootContainer("QEXIPrtContainer"), nullptr);
  EXPECT_EQ(QEXInit_var(part)->GetRootContainer("QEXIContainer"), nullptr);
  QEXIContainer_var found;
  ASSERT_EQ(QEXIPLMNavRepReference_var(part)->GetApplicativeContainer("QEXPrtCont", IID_QEXIContainer,
                                                                      found.OutVoid()),
            S_OK);
  // Here the container is looked up by its kind, QEXPrtCont, and not by an interface name as for
  // the root container.
  EXPECT_STREQ(found->ClassName(), "QEXPrtCont");
  // From a representation to the path of its part.
  QEXIMmiPrtContainer_var partContainer;
  ASSERT_EQ(QEXIPLMNavRepReference_var(part)->GetApplicativeContainer("QEXPrtCont", IID_QEXIMmiPrtContainer,
                                                                      partContainer.OutVoid()),
            S_OK);
  QEXBaseUnknown_var partFeature;
  ASSERT_EQ(partContainer->GetPart(partFeature), S_OK);
  // The part feature is the top of its own path, so without a father path it stands there alone.
  EXPECT_EQ(PathOf(partFeature.Get(), nullptr)->GetSize(), 1);
  EXPECT_FALSE(QEXIPLMNavRepReference_var(product)) << "only a part document represents a product";
  struct Case {
    const char* Kind;
    QEXBaseUnknown* Document;
    HRESULT Found;
  };
  // The same kind can succeed or fail depending on the document. A null document is an invalid
  // argument, while the root product is a valid object that is no document and gives E_FAIL.
  const Case cases[] = {{"QEXPrtCont", part, S_OK},
                        {"QEXTTRSCont", part, S_OK},
                        {"QEXDrwCont", part, S_OK},  // made on demand
                        {"QEX2DLCont", part, E_FAIL},
                        {"QEXPrtCont", product, E_FAIL},
                        {"QEXPrtCont", nullptr, E_INVALIDARG},
                        {"QEXPrtCont", blocks.Root(), E_FAIL}};
  for (const Case& test : cases) {
    QEXIContainer_var container;
    EXPECT_EQ(QEXGetApplicativeContainer(container.OutVoid(), test.Document, IID_QEXIContainer, test.Kind),
              test.Found)
        << test.Kind;
    // A lookup that fails leaves the result null, so the pointer can be tested as well as the
    // code.
    EXPECT_EQ(container.IsNull(), test.Found != S_OK) << test.Kind;
  }
  QEXIContainer_var made;
  // A product document has no such container until it is created. The second creation fails
  // because the kind is already there, and the lookup further down finds the one made here.
  EXPECT_EQ(QEXCreateApplicativeContainer(made.OutVoid(), product, "QEXTTRSCont", IID_QEXIContainer,
                                          "QEXFeatCont", ""),
            S_OK);
  EXPECT_TRUE(QEXComCmp(DocumentOf(made.Get()), product));
  EXPECT_EQ(QEXCreateApplicativeContainer(made.OutVoid(), product, "QEXTTRSCont", IID_QEXIContainer,
                                          "QEXFeatCont", ""),
            E_FAIL)
      << "made once";
  // The refusal is for the arguments, E_INVALIDARG, unlike the E_FAIL of a container that exists
  // already.
  EXPECT_EQ(
      QEXCreateApplicativeContainer(made.OutVoid(), product, "QEXOther", IID_QEXIContainer, "QEXGeoCont", ""),
      E_INVALIDARG);
  EXPECT_EQ(QEXGetApplicativeContainer(made.OutVoid(), product, IID_QEXIContainer, "QEXTTRSCont"), S_OK);

  // Each document's one reference product, and the geometry container of its results.
  QEXBaseUnknown_var partReference;
  ASSERT_EQ(
      QEXIPrdObject_var(blocks.Instance(1))->GetReferenceProduct(IID_QEXBaseUnknown, partReference.OutVoid()),
      S_OK);
  // For the part document this is the reference product its instances lead to; for the product
  // document it is the root itself.
  const std::pair<QEXBaseUnknown*, QEXBaseUnknown*> references[] = {{part, partReference.Get()},
                                                                    {product, blocks.Root()}};
  for (const auto& [document, reference] : references) {
    QEXListValQEXBaseUnknown_var roots;
    QEXListValQEXBaseUnknown_var products;
    ASSERT_EQ(QEXIDocRoots_var(document)->GetRootObjects(roots), S_OK);
    ASSERT_EQ(QEXIPrdDocumentToProducts_var(document)->GetProducts(products), S_OK);
    ASSERT_EQ(roots.Size(), 1);
    ASSERT_EQ(products.Size(), 1);
    // Both interfaces must name the same single object for a document.
    EXPECT_TRUE(QEXComCmp(roots[1].Get(), reference) && QEXComCmp(products[1].Get(), reference));
  }
  QEXBaseUnknown_var geometry;
  ASSERT_EQ(QEXIContainerOfDocument_var(part)->GetResultContainer(geometry.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(geometry.Get(), blocks.Part.Geometry()));
}

TEST_F(documents, PathsAreBuiltBelowAFatherPath) {
  TwoBlocks blocks;
  // Root and instance: with no father path, the path of an instance starts at the root of its
  // product.
  const QEXPathElement_var second = PathOf(blocks.Instance(2), nullptr);
  ASSERT_EQ(second->GetSize(), 2);
  EXPECT_TRUE(QEXComCmp(second->GetElement(1), blocks.Root()));
  const QEXPathElement_var own = PathOf(blocks.Block.Get(), nullptr);
  ASSERT_EQ(own->GetSize(), 2) << "the block below its part";
  EXPECT_TRUE(QEXComCmp(own->GetElement(1), blocks.Part.PartFeature().Get()));

  // Below the instance; and below a path that ends on the part already, the part is not repeated.
  const QEXPathElement_var placed = PathOf(blocks.Block.Get(), second.Get());
  // Root, instance, part feature, block: the part feature is put in between although the father
  // path ends on the instance.
  ASSERT_EQ(placed->GetSize(), 4);
  const QEXPathElement_var toPart = PathOf(blocks.Part.PartFeature().Get(), second.Get());
  ASSERT_EQ(toPart->GetSize(), 3);
  // The father path already ends on the part feature, so the block alone is added and the result
  // again has 4 elements.
  EXPECT_TRUE(PathOf(blocks.Block.Get(), toPart.Get())->IsEqual(placed.Get()));
  // The same holds in a product: below a path made of the root, the instance is added without a
  // second root.
  EXPECT_TRUE(PathOf(blocks.Instance(2), PathOf(blocks.Root(), nullptr).Get())->IsEqual(second.Get()));
  EXPECT_EQ(QEXIBuildPath_var(blocks.Root())->BuildPath(nullptr, nullptr), E_INVALIDARG);
}

TEST_F(documents, APortBelongsToItsProductAndGoesWithIt) {
  // Declared outside the block so that it outlives the product that owns the port.
  QEXIPLMPort_var port;
  {
    TwoBlocks blocks;
    port = blocks.Product.Product().Port("Datum plane");
    ASSERT_TRUE(port);
    // Asking again by the same name gives the same port, not a new one.
    EXPECT_EQ(blocks.Product.Product().Port("Datum plane"), blocks.Product.Product().Port("Datum plane"));
    EXPECT_EQ(blocks.Product.Product().Port(""), nullptr);
    QEXBaseUnknown_var owner;
    ASSERT_EQ(port->GetOwner(owner.Out()), S_OK);
    EXPECT_TRUE(QEXComCmp(owner.Get(), blocks.Root()));
    EXPECT_TRUE(QEXComCmp(DocumentOf(port.Get()), static_cast<QEXObject*>(&blocks.Product.Object())));

    // A path through the port drops it as it drops any element.
    const QEXPathElement_var path = PathOf(blocks.Instance(1), nullptr);
    // The path becomes root, port, instance. Removing the port found by its interface must bring
    // back the plain path of the instance.
    ASSERT_EQ(path->AddChildElement(port.Get(), blocks.Root()), S_OK);
    const QEXBaseUnknown_var found = QEXBaseUnknown_var::Adopt(path->Search(IID_QEXIPLMPort));
    ASSERT_EQ(path->RemoveElement(found.Get()), S_OK);
    EXPECT_TRUE(path->IsEqual(PathOf(blocks.Instance(1), nullptr).Get()));
  }
  // The product has been destroyed with the inner scope. The held pointer now reads as null, and a
  // call through the raw pointer fails with a code.
  EXPECT_TRUE(port.IsNull());
  QEXBaseUnknown_var owner;
  EXPECT_EQ(port.Get()->GetOwner(owner.Out()), E_FAIL);
}

TEST_F(documents, AnInstanceOutlivingItsPartFailsCleanly) {
  // Both pointers outlive first the part and then the product; the nested scopes end in that
  // order.
  QEXIPrdObject_var instance;
  QEXIMovable_var movable;
  {
    QEXProductDocument product;
    {
      QEXPartDocument part;
      QEXPartAuthoring(part).Block(10, 10, 10);
      product.AddInstance("Block.1", part, {});
      instance = product.Instance(1);
      movable = product.Instance(1);
    }
    QEXBaseUnknown_var reference;
    // With its part gone, the instance still answers calls but has neither a reference product nor
    // a representation to give.
    EXPECT_EQ(instance->GetReferenceProduct(IID_QEXBaseUnknown, reference.OutVoid()), E_FAIL);
    EXPECT_EQ(instance->GetRelatedObject(IID_QEXBaseUnknown, reference.OutVoid()), E_FAIL);
    QEXBody_var solid;
    // The two product calls report the missing part differently: PlacedSolid returns a code and
    // Path throws.
    EXPECT_EQ(product.PlacedSolid(1, solid), E_INVALIDARG);
    EXPECT_THROW(product.Path(1, {"Block.1", "Top"}), QEXError);
    EXPECT_FALSE(movable.IsNull()) << "the instance itself stays in its product";
  }
  EXPECT_TRUE(instance.IsNull() && movable.IsNull()) << "and goes with it";
  QEXMathTransformation position;
  // The position belonged to the instance, so it stayed available without the part and fails now
  // that the product is gone.
  EXPECT_EQ(movable.Get()->GetPosition(position), E_FAIL);
  // No interface can be obtained any more from an object whose document has gone, so the new
  // pointer is empty.
  EXPECT_FALSE(QEXIBuildPath_var(instance.Get()));
}
}  // namespace
