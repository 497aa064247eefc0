/*
 * Checks how selected geometry becomes RGEs and TTRS in the one TTRS set of its part. A request is
 * fetched from an object of the part and bundles a factory, a set and a context; the set makes an
 * RGE on a face, edge, vertex, link or constructed geometry, and the factory turns RGEs or TTRS
 * into a TTRS. The order matters: the set first, then the RGEs, then the TTRS that stand on them.
 * After an edit of the part, an RGE has to be updated or activated before its geometry is read
 * again. The refusals are tested as closely as the successes, with their return codes and empty
 * outputs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXIBuildPath.h"
#include "documents/QEXIConnection.h"
#include "documents/QEXIMmiExternalLinkFactory.h"
#include "documents/QEXIPLMNavOccurrence.h"
#include "documents/QEXISketch.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXProduct.h"
#include "documents/QEXProductDocument.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeatureCatalog.h"
#include "math/QEXMathBox.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXLibrary.h"
#include "ttrs/QEXIRGEAssociativityServices.h"
#include "ttrs/QEXIRGETopology.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSCreationContext.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSSet.h"
#include "ttrs/QEXITTRSSetManagementServices.h"
#include "ttrs/QEXITTRSSubscriber.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "ttrs/QEXTTRSFeatures.h"
#include "ttrs/QEXTTRSSet.h"
#include "ttrs/QEXTTRSStatus.h"

namespace {
using ttrs = QEXTestFixture;

// The 100 x 60 x 20 block with a through hole of diameter 10 at (50, 30), and its part's TTRS set.
struct HoledBlock {
  // The members are built in the order they are declared, and each initializer uses earlier ones:
  // the author needs the document, the shapes need the author, and the set is fetched from the
  // document last. Moving one up would use a member before it is built.
  QEXPartDocument Document;
  QEXPartAuthoring Author{Document};
  QEXISpecObject_var Block = Author.Block(100, 60, 20);
  // The hole enters at the top, z = 20, and runs down. With diameter 10 its wall passes through x
  // = 45 and x = 55, points that tests below use to pick it.
  QEXISpecObject_var Hole = Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  QEXITTRSSet_var Set = MakeSet();

  // Called while the struct is still being built, which works because Document comes before Set. A
  // failure is recorded and gives a null set.
  QEXITTRSSet_var MakeSet() {
    QEXITTRSSet_var set;
    EXPECT_EQ(QEXGetOrCreateTTRSSet(Document, set.Out()), S_OK);
    return set;
  }
  // The walk through the path is started anew at its leaf, so the first element it gives is the
  // selected object itself. Because of this restart the function can be called more than once on
  // the same path.
  QEXBaseUnknown* Leaf(const QEXPathElement_var& iPath) {
    iPath->InitToLeafElement();
    return iPath->NextFatherElement();
  }
  QEXPathElement_var PathTo(const QEXISpecObject_var& iShape, const char* iRole) {
    return Author.Path(QEXPartAuthoring::NameOf(iShape, iRole));
  }
};

// What a request for a selection works with.
struct Request {
  // The three come from one call and belong to the same part; a context of one part is refused by
  // the set of another.
  QEX_var<QEXITTRSFactory> Factory;
  QEXITTRSSet_var Set;
  QEX_var<QEXITTRSCreationContext> Context;
};

// The callers pass the part feature, or the first element of a selection path. A failure is
// recorded but does not stop the test, so callers that go on to use a member first check that it
// is not null.
Request RequestFor(QEXBaseUnknown* iPartObject) {
  Request request;
  EXPECT_EQ(QEXGetTTRSContext(iPartObject, request.Factory.Out(), request.Set.Out(), request.Context.Out()),
            S_OK);
  return request;
}

// Makes the RGE through the set with the context of the same request. When the set refuses, the
// failure is recorded and a null RGE comes back, which the callers test before they use it.
QEX_var<QEXIRGE> RGEOf(const Request& iRequest, QEXBaseUnknown* iSupport) {
  QEX_var<QEXIRGE> rge;
  EXPECT_EQ(iRequest.Set->CreateRGE(iSupport, rge.Out(), iRequest.Context.Get()), S_OK);
  return rge;
}

// Wraps the raw pointers into the list that the factory takes, in the order given. oFound may be
// left out; otherwise it receives 0 for a TTRS that was made now and 1 for one that was there
// already. The pointers have to stay valid until the call returns, so their owners must live that
// long.
QEX_var<QEXITTRS> TTRSOf(const Request& iRequest, const std::vector<QEXBaseUnknown*>& iMembers,
                         int* oFound = nullptr) {
  QEXListValQEXBaseUnknown_var members;
  for (QEXBaseUnknown* member : iMembers) members.Append(QEXBaseUnknown_var(member));
  QEX_var<QEXITTRS> ttrs;
  EXPECT_EQ(iRequest.Factory->CreateTTRS(members, ttrs.Out(), oFound), S_OK);
  return ttrs;
}

// Follows one selection the whole way, from path to request to RGE to TTRS, then asks again with
// the same members to see that nothing is made twice. At the end the hole and the top face are
// joined in a composite.
TEST_F(ttrs, ASelectedFaceBecomesAnRGEAndATTRSOfThePartsSetInItsTTRSContainer) {
  HoledBlock part;
  const QEXPathElement_var path = part.PathTo(part.Hole, "Side");
  // The context of the part at the top of the selection.
  const Request request = RequestFor(path->GetElement(1));
  ASSERT_FALSE(request.Factory.IsNull());
  // The set that the request brings is the one the block fetched when it was built, not a second
  // one.
  EXPECT_TRUE(QEXComCmp(request.Set.Get(), part.Set.Get()));
  QEXISpecObject_var contextPart;
  ASSERT_EQ(request.Context->GetPart(contextPart.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(contextPart.Get(), part.Document.PartFeature().Get()));
  QEX_var<QEXIContainer> container;
  ASSERT_EQ(part.Set->GetContainer(container.Out()), S_OK);
  EXPECT_TRUE(
      QEXComCmp(container.Get(), static_cast<QEXIContainer*>(&part.Document.Applicative("QEXTTRSCont"))));
  // The two pointers are of different interface types, so identity is asked of QEXComCmp and not
  // of ==.
  EXPECT_TRUE(QEXComCmp(request.Factory.Get(), container.Get())) << "the container makes the TTRS";

  const QEX_var<QEXIRGE> rge = RGEOf(request, part.Leaf(path));
  ASSERT_FALSE(rge.IsNull());
  QEXBaseUnknown_var face;
  ASSERT_EQ(rge->GetGeometry(face), S_OK);
  EXPECT_TRUE(QEXComCmp(face.Get(), part.Author.Face(part.Hole, "Side").Get()));
  EXPECT_TRUE(QEXComCmp(QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(rge.Get())->GetContainer()).Get(),
                        container.Get()));

  // Starts at -1, a value the factory is not expected to give, so that the 0 below must have been
  // written by the call.
  int found = -1;
  const QEX_var<QEXITTRS> hole = TTRSOf(request, {rge.Get()}, &found);
  ASSERT_FALSE(hole.IsNull());
  EXPECT_EQ(found, 0);
  QEXTTRSClass holeClass = QEXTTRSClass::Unset;
  ASSERT_EQ(hole->GetClass(holeClass), S_OK);
  EXPECT_EQ(holeClass, QEXTTRSClass::Cylindrical);
  std::unique_ptr<QEXMathRGE> axis;
  ASSERT_EQ(hole->GetMathRGE(axis), S_OK);
  QEXMathLine line;
  ASSERT_EQ(axis->GetLine(line), S_OK);
  // Projecting a point onto a line gives the point back exactly when it lies on the line. The
  // check holds wherever on the axis the line has its origin.
  EXPECT_TRUE(Near(line.Project({50, 30, 0}), QEXMathPoint{50, 30, 0}, 1e-9));

  // The same members give the same TTRS back; one TTRS is itself.
  EXPECT_TRUE(QEXComCmp(TTRSOf(request, {rge.Get()}, &found).Get(), hole.Get()));
  EXPECT_EQ(found, 1);
  // A single TTRS as the member list is not wrapped in a composite: it is handed back and counts
  // as found.
  EXPECT_TRUE(QEXComCmp(TTRSOf(request, {hole.Get()}, &found).Get(), hole.Get()));
  EXPECT_EQ(found, 1);

  // The hole with the face it enters, found again by the face.
  const QEXPathElement_var top = part.PathTo(part.Block, "Top");
  // The inner calls return temporaries whose raw pointers go into the member list. They live until
  // the end of the whole statement, which is long enough for the factory to take them; splitting
  // the statement would need named variables to hold them.
  const QEX_var<QEXITTRS> entered =
      TTRSOf(request, {hole.Get(), TTRSOf(request, {RGEOf(request, part.Leaf(top)).Get()}).Get()});
  ASSERT_FALSE(entered.IsNull());
  int configuration = 0;
  ASSERT_EQ(QEX_var<QEXITTRSAdvanced>(entered)->GetConfigurationCode(configuration), S_OK);
  EXPECT_EQ(configuration, 233) << "a plane and an axis normal to it";
  QEX_var<QEXIRGE> again;
  // The leaf is fetched again from the same path, and the set must recognise the face it already
  // has an RGE for instead of needing the RGE itself.
  EXPECT_EQ(part.Set->FindRGE(part.Leaf(path), again.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(again.Get(), rge.Get()));

  // What the road made is at the current level.
  QEXITTRSVersionningServices_var levels;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(levels.Out()), S_OK);
  // The casts give the braces one element type, without which the loop could not deduce its list.
  // The vars above still own the four objects while their raw pointers are walked through.
  for (QEXBaseUnknown* made :
       {static_cast<QEXBaseUnknown*>(rge.Get()), static_cast<QEXBaseUnknown*>(hole.Get()),
        static_cast<QEXBaseUnknown*>(entered.Get()), static_cast<QEXBaseUnknown*>(part.Set.Get())}) {
    int level = 0;
    ASSERT_EQ(levels->GetDataLevel(made, &level, nullptr), S_OK);
    EXPECT_GE(level, 63600);
    bool atLevel = false;
    ASSERT_EQ(levels->TestDataLevel(made, 6, 209, 0, &atLevel), S_OK);
    EXPECT_TRUE(atLevel);
  }
}

// Takes the other road to an RGE: the face is first resolved into a leaf, a feature that keeps
// designating the face through edits, and only then handed to the set. The order shows who owns
// the leaf, at first nobody and afterwards the RGE.
TEST_F(ttrs, ASelectedFaceResolvesIntoALeafThatFollowsEditsUntilItsRGETakesItOver) {
  HoledBlock part;
  const QEXPathElement_var path = part.PathTo(part.Block, "Top");
  QEXIRGEAssociativityServices_var associativity;
  ASSERT_EQ(CreateQEXIRGEAssociativityServices(associativity.Out()), S_OK);
  QEXBaseUnknown_var resolved;
  ASSERT_EQ(associativity->GetStableElement(part.Leaf(path), resolved.Out()), S_OK);
  const QEXISpecObject_var leaf(resolved.Get());
  ASSERT_FALSE(leaf.IsNull());
  EXPECT_TRUE(QEXISpecObject_var::Adopt(leaf->GetFather()).IsNull()) << "nothing owns it yet";
  EXPECT_TRUE(leaf->IsUpToDate());
  // A contract is something that designates geometry, as the leaf does. The part feature and a
  // null pointer are answered with false rather than with an error.
  EXPECT_TRUE(associativity->IsAssociativeContract(leaf.Get()));
  EXPECT_FALSE(associativity->IsAssociativeContract(part.Document.PartFeature().Get()));
  EXPECT_FALSE(associativity->IsAssociativeContract(nullptr));
  QEXBaseUnknown_var same;
  ASSERT_EQ(associativity->GetAssociativeElement(leaf.Get(), same.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(same.Get(), leaf.Get())) << "a feature is its own associative element";

  // It designates the top face after the block is thickened.
  part.Author.SetSize(part.Block, "Height", 30);
  QEXFace_var top;
  // The leaf is resolved after the edit, so it must give the face as it is now. The block went
  // from 20 to 30 high, so a point inside its top face has z = 30 and not 20.
  ASSERT_EQ(QEXBRepLeaf::Of(leaf.Get())->Resolve(top), S_OK);
  QEXMathPoint2D parameters;
  QEXMathPoint inside;
  ASSERT_EQ(top->GetInteriorPoint(parameters, inside), S_OK);
  EXPECT_NEAR(inside.Z, 30.0, 1e-9);

  // The RGE made on it takes it over; the TTRS stands on the top face.
  const Request request = RequestFor(path->GetElement(1));
  // The leaf itself is the support here, not the face it designates, and GetSupport below must
  // give back that same leaf.
  const QEX_var<QEXIRGE> rge = RGEOf(request, leaf.Get());
  ASSERT_FALSE(rge.IsNull());
  ASSERT_FALSE(leaf.IsNull()) << "the leaf that nothing owned becomes the RGE's";
  EXPECT_TRUE(QEXComCmp(QEXISpecObject_var::Adopt(leaf->GetFather()).Get(), rge.Get()));
  QEXBaseUnknown_var support;
  ASSERT_EQ(rge->GetSupport(support), S_OK);
  EXPECT_TRUE(QEXComCmp(support.Get(), leaf.Get()));
  const QEX_var<QEXITTRS> ttrs = TTRSOf(request, {rge.Get()});
  std::unique_ptr<QEXMathRGE> plane;
  ASSERT_EQ(ttrs->GetMathRGE(plane), S_OK);
  QEXMathPlane topPlane;
  ASSERT_EQ(plane->GetPlane(topPlane), S_OK);
  // The whole chain sees the edit: leaf, RGE and TTRS agree on a top at z = 30.
  EXPECT_NEAR(topPlane.GetOrigin().Z, 30.0, 1e-9);

  // Faces it cannot designate.
  QEXPartDocument other;
  // The authoring object is a temporary, and so is the one on the next line; both work on the same
  // document, which keeps the block between them.
  const QEXISpecObject_var otherBlock = QEXPartAuthoring(other).Block(10, 10, 10);
  // A face of a part for which no TTRS set has been made. It exists, but there is nowhere to
  // designate it from.
  const QEXFace_var withoutSet = QEXPartAuthoring(other).Face(otherBlock, "Top");
  // The face is fetched before its hole is removed, so the var goes on holding a face that the
  // part no longer has.
  const QEXFace_var hole = part.Author.Face(part.Hole, "Side");
  part.Author.Remove(part.Hole);
  for (QEXBaseUnknown* face :
       {static_cast<QEXBaseUnknown*>(withoutSet.Get()), static_cast<QEXBaseUnknown*>(hole.Get())}) {
    // Declared inside the loop, so that each face starts with an empty output and the null check
    // at the end covers both calls.
    QEXBaseUnknown_var none;
    EXPECT_EQ(associativity->GetAssociativeElement(face, none.Out()), E_FAIL);
    EXPECT_EQ(associativity->CreateDynamicBRep(face, none.Out()), E_FAIL);
    EXPECT_TRUE(none.IsNull());
  }
  QEXBaseUnknown_var none;
  // The codes tell two refusals apart: an object that cannot be designated gives E_FAIL, a null
  // input or a null output gives E_INVALIDARG.
  EXPECT_EQ(associativity->CreateDynamicBRep(part.Block.Get(), none.Out()), E_FAIL) << "a feature is no face";
  EXPECT_EQ(associativity->GetAssociativeElement(nullptr, none.Out()), E_INVALIDARG);
  EXPECT_EQ(associativity->CreateDynamicBRep(part.Author.Face(part.Block, "Top").Get(), nullptr),
            E_INVALIDARG);
  ASSERT_EQ(associativity->CreateDynamicBRep(part.Author.Face(part.Block, "Top").Get(), none.Out()), S_OK);
  EXPECT_FALSE(QEXISpecObject_var(none.Get()).IsNull());
}

// Asks for the set from many starting points and expects the same one, then looks at parts that
// have no set yet. FindOnly must leave such a part as it was, while GetOrCreate makes what is
// lacking, the container included.
TEST_F(ttrs, EverythingOfAPartLeadsToItsOneTTRSSet) {
  HoledBlock part;
  QEXITTRSSetManagementServices_var services;
  ASSERT_EQ(CreateQEXITTRSSetManagementServices(services.Out()), S_OK);
  const Request request = RequestFor(part.Document.PartFeature().Get());
  const QEX_var<QEXIRGE> rge = RGEOf(request, part.Author.Face(part.Block, "Top").Get());
  const QEX_var<QEXITTRS> top = TTRSOf(request, {rge.Get()});
  QEXIContainer* container = &part.Document.Applicative("QEXTTRSCont");
  // Held in a variable because the list below takes a raw pointer, which a temporary would not
  // keep alive through the loop.
  const QEXFace_var holeFace = part.Author.Face(part.Hole, "Side");

  // Seven kinds of starting point: the part, a shape feature, an RGE, a TTRS, the container, a
  // creation context and a bare face.
  for (QEXBaseUnknown* object :
       {static_cast<QEXBaseUnknown*>(part.Document.PartFeature().Get()),
        static_cast<QEXBaseUnknown*>(part.Hole.Get()), static_cast<QEXBaseUnknown*>(rge.Get()),
        static_cast<QEXBaseUnknown*>(top.Get()), static_cast<QEXBaseUnknown*>(container),
        static_cast<QEXBaseUnknown*>(request.Context.Get()), static_cast<QEXBaseUnknown*>(holeFace.Get())}) {
    // Both outputs are new in each pass, so that a result left from the pass before cannot satisfy
    // the checks.
    QEXITTRSSet_var set;
    QEX_var<QEXIContainer> holder;
    ASSERT_EQ(
        services->GetTTRSSet(object, QEXITTRSSetManagementServices::GetOrCreate, set.Out(), holder.Out()),
        S_OK);
    EXPECT_TRUE(QEXComCmp(set.Get(), part.Set.Get()));
    EXPECT_TRUE(QEXComCmp(holder.Get(), container));
  }
  QEX_var<QEXIContainer> of;
  ASSERT_EQ(services->GetTTRSContainerOf(top.Get(), of.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(of.Get(), container));
  // The container makes RGEs as its set does.
  QEX_var<QEXIRGE> bottom;
  // The container is asked for the set's interface and makes the RGE directly. The context is null
  // here, which CreateRGE accepts.
  EXPECT_EQ(QEXITTRSSet_var(of.Get())->CreateRGE(part.Author.Face(part.Block, "Bottom").Get(), bottom.Out(),
                                                 nullptr),
            S_OK);
  // Starts as true, so the false expected below has to be written by the call.
  bool created = true;
  QEXITTRSSet_var set;
  ASSERT_EQ(services->GetOrCreateTTRSSet(container, QEXITTRSSetManagementServices::GetOrCreate, set.Out(),
                                         &created),
            S_OK);
  EXPECT_FALSE(created);
  EXPECT_TRUE(QEXComCmp(set.Get(), part.Set.Get()));

  // One set a container, made once, for the part of its document only.
  ASSERT_EQ(QEXGetOrCreateTTRSSet(container, part.Document.PartFeature().Get(), set.Out(), &created), S_OK);
  EXPECT_FALSE(created);
  EXPECT_TRUE(QEXComCmp(set.Get(), part.Set.Get()));

  // A part whose document made no TTRS container has no set to find; getting one makes the container and
  // the set, in the part's document, for the part.
  QEXPartDocument other;
  const QEXISpecObject_var otherBlock = QEXPartAuthoring(other).Block(10, 10, 10);
  const QEXFace_var otherFace = QEXPartAuthoring(other).Face(otherBlock, "Top");
  // Not finding a set is S_FALSE, an answer and not an error. The variable still held the first
  // part's set, and the null check after the call shows that it is emptied.
  EXPECT_EQ(services->GetTTRSSet(other.PartFeature().Get(), QEXITTRSSetManagementServices::FindOnly,
                                 set.Out(), nullptr),
            S_FALSE);
  EXPECT_TRUE(set.IsNull());
  EXPECT_EQ(
      services->GetTTRSSet(otherFace.Get(), QEXITTRSSetManagementServices::FindOnly, set.Out(), nullptr),
      S_FALSE)
      << "a face of a part without a set";
  // Checked before the set is made: the two searches above must not have created the container as
  // a side effect.
  EXPECT_EQ(other.Object().FindContainer("QEXTTRSCont"), nullptr);
  QEX_var<QEXIContainer> holder;
  // Started from a face of the part, not from the part itself, this makes both container and set;
  // the checks below see that the set belongs to the part that owns the face.
  ASSERT_EQ(services->GetTTRSSet(otherFace.Get(), QEXITTRSSetManagementServices::GetOrCreate, set.Out(),
                                 holder.Out()),
            S_OK);
  ASSERT_NE(other.Object().FindContainer("QEXTTRSCont"), nullptr);
  EXPECT_TRUE(QEXComCmp(holder.Get(), static_cast<QEXObject*>(other.Object().FindContainer("QEXTTRSCont"))));
  QEXISpecObject_var otherPart;
  ASSERT_EQ(set->GetPart(otherPart.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(otherPart.Get(), other.PartFeature().Get()));
  QEXITTRSSet_var found;
  // The same FindOnly request that gave S_FALSE before now succeeds, with the set that was made in
  // between.
  ASSERT_EQ(services->GetTTRSSet(other.PartFeature().Get(), QEXITTRSSetManagementServices::FindOnly,
                                 found.Out(), nullptr),
            S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), set.Get())) << "made once";
  // The container of a part document that holds no set yet makes it through its services.
  QEXPartDocument third;
  QEXPartAuthoring(third).Block(10, 10, 10);
  // Fetching the container makes it but no set in it, which is the state the next two calls need:
  // first a search that finds nothing, then the creation with created set to true.
  QEXIContainer* thirdContainer = &third.Applicative("QEXTTRSCont");
  ASSERT_EQ(services->GetOrCreateTTRSSet(thirdContainer, QEXITTRSSetManagementServices::FindOnly, found.Out(),
                                         &created),
            S_FALSE);
  ASSERT_EQ(services->GetOrCreateTTRSSet(thirdContainer, QEXITTRSSetManagementServices::GetOrCreate,
                                         found.Out(), &created),
            S_OK);
  EXPECT_TRUE(created);
  ASSERT_EQ(found->GetPart(otherPart.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(otherPart.Get(), third.PartFeature().Get()));
  // What lives in no part document has no set to make.
  QEXProductDocument product;
  // A product document has no part to make a set for, so even GetOrCreate fails.
  EXPECT_EQ(services->GetTTRSSet(static_cast<QEXObject*>(&product.Product()),
                                 QEXITTRSSetManagementServices::GetOrCreate, found.Out(), nullptr),
            E_FAIL);
  EXPECT_EQ(services->GetOrCreateTTRSSet(&part.Document.Container(),
                                         QEXITTRSSetManagementServices::GetOrCreate, found.Out(), nullptr),
            E_FAIL)
      << "a part container is no TTRS container";
  // A real part that does not own the container gives E_FAIL, while an object that is no part, or
  // a null container, gives E_INVALIDARG.
  EXPECT_EQ(QEXGetOrCreateTTRSSet(container, other.PartFeature().Get(), set.Out()), E_FAIL) << "another part";
  EXPECT_EQ(QEXGetOrCreateTTRSSet(container, part.Hole.Get(), set.Out()), E_INVALIDARG) << "no part";
  EXPECT_EQ(QEXGetOrCreateTTRSSet(nullptr, other.PartFeature().Get(), set.Out()), E_INVALIDARG);
  QEX_var<QEXITTRSFactory> factory;
  QEX_var<QEXITTRSCreationContext> context;
  EXPECT_EQ(
      QEXGetTTRSContext(static_cast<QEXObject*>(&product.Product()), factory.Out(), set.Out(), context.Out()),
      E_FAIL);
  EXPECT_EQ(QEXGetTTRSContext(nullptr, factory.Out(), set.Out(), context.Out()), E_INVALIDARG);
  // The three outputs are empty after the refusals, although set had held a set earlier in the
  // test.
  EXPECT_TRUE(factory.IsNull() && set.IsNull() && context.IsNull());
  EXPECT_EQ(services->GetTTRSSet(nullptr, 0, set.Out(), nullptr), E_INVALIDARG);
  // A mode that is not one of the known ones is refused, even though the object itself leads to a
  // set.
  EXPECT_EQ(services->GetTTRSSet(part.Hole.Get(), 7, set.Out(), nullptr), E_INVALIDARG);
  EXPECT_EQ(services->GetTTRSContainerOf(part.Hole.Get(), of.Out()), E_FAIL) << "a shape feature is no TTRS";
}

// Goes through what the set and the factory turn down, then removes first the hole and then the
// set itself to see what still answers. The removals come last because the checks before them need
// both.
TEST_F(ttrs, TheSetAndTheFactoryRefuseWhatTheyCannotStandOn) {
  HoledBlock part;
  const Request request = RequestFor(part.Document.PartFeature().Get());
  QEXPartDocument other;
  QEXPartAuthoring otherAuthor(other);
  const QEXISpecObject_var otherBlock = otherAuthor.Block(10, 10, 10);
  QEXITTRSSet_var otherSet;
  // The second part gets a set and a request of its own, so that the refusals below come from
  // mixing two parts and not from a set that is lacking.
  ASSERT_EQ(QEXGetOrCreateTTRSSet(other, otherSet.Out()), S_OK);
  const Request otherRequest = RequestFor(other.PartFeature().Get());
  const QEXFace_var top = part.Author.Face(part.Block, "Top");
  const QEXFace_var hole = part.Author.Face(part.Hole, "Side");

  QEX_var<QEXIRGE> rge;
  EXPECT_EQ(part.Set->CreateRGE(nullptr, rge.Out(), nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Set->CreateRGE(top.Get(), nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Set->CreateRGE(part.Hole.Get(), rge.Out(), nullptr), E_INVALIDARG)
      << "a shape feature is no face";
  EXPECT_EQ(part.Set->CreateRGE(otherAuthor.Face(otherBlock, "Top").Get(), rge.Out(), nullptr), E_INVALIDARG)
      << "a face of another part";
  // The face is a good one and the context is a real one; they just belong to different parts.
  EXPECT_EQ(part.Set->CreateRGE(top.Get(), rge.Out(), otherRequest.Context.Get()), E_INVALIDARG)
      << "the context of another part";
  EXPECT_EQ(part.Set->CreateRGE(top.Get(), rge.Out(), part.Hole.Get()), E_INVALIDARG) << "no context";
  // One check for the calls above that were given this output: none of them left an RGE in it.
  EXPECT_TRUE(rge.IsNull());

  // An RGE is no support of another; its B-rep leaf is, and the leaf stays with the RGE that owns it.
  const QEX_var<QEXIRGE> topRGE = RGEOf(request, top.Get());
  EXPECT_EQ(part.Set->CreateRGE(topRGE.Get(), rge.Out(), nullptr), E_INVALIDARG);
  QEXISpecObject_var leaf;
  // The leaf is read from the attribute of the RGE that owns it. It can serve as a support once
  // more, while the RGE itself cannot.
  ASSERT_EQ(QEXAttributes(topRGE.Get()).Read(Attribute<QEXISpecObject_var>("BRep"), leaf), S_OK);
  const QEX_var<QEXIRGE> onLeaf = RGEOf(request, leaf.Get());
  ASSERT_FALSE(onLeaf.IsNull());
  // Standing on the same leaf does not make it the same RGE: a second one is made, and the leaf
  // keeps its first owner.
  EXPECT_FALSE(QEXComCmp(onLeaf.Get(), topRGE.Get()));
  EXPECT_FALSE(leaf.IsNull()) << "a leaf with a father is kept";

  // The factory: RGEs or TTRS, never both, never nothing; what it answers with comes back with a reference.
  const QEX_var<QEXITTRS> holeTTRS = TTRSOf(request, {RGEOf(request, hole.Get()).Get()});
  QEX_var<QEXITTRS> made;
  // The list holds one RGE and one TTRS. Each would be accepted alone, so the refusal is due to
  // the mixture.
  QEXListValQEXBaseUnknown_var mixed;
  mixed.Append(QEXBaseUnknown_var(topRGE.Get()));
  mixed.Append(QEXBaseUnknown_var(holeTTRS.Get()));
  EXPECT_EQ(request.Factory->CreateTTRS(mixed, made.Out(), nullptr), E_INVALIDARG);
  EXPECT_EQ(request.Factory->CreateTTRS(QEXListValQEXBaseUnknown_var(), made.Out(), nullptr), E_INVALIDARG);
  QEXListValQEXBaseUnknown_var strangers;
  // A shape feature is neither an RGE nor a TTRS, nor a geometry the factory could make an RGE
  // for.
  strangers.Append(QEXBaseUnknown_var(part.Hole.Get()));
  EXPECT_EQ(request.Factory->CreateTTRS(strangers, made.Out(), nullptr), E_INVALIDARG);
  EXPECT_EQ(request.Factory->CreateTTRS(mixed, nullptr, nullptr), E_INVALIDARG);
  EXPECT_TRUE(made.IsNull());

  // A face that an edit removed can no longer be stood on.
  part.Author.Remove(part.Hole);
  // The var still holds the face fetched before the removal. The set refuses to stand on it, and
  // the search below does not find it either, although an RGE was made on it earlier in this test.
  EXPECT_EQ(part.Set->CreateRGE(hole.Get(), rge.Out(), nullptr), E_INVALIDARG);
  EXPECT_EQ(part.Set->FindRGE(hole.Get(), rge.Out()), S_FALSE);

  // A removed set answers nothing, and its container stops answering for it.
  QEXITTRSSet* removed = part.Set.Get();
  // The extra reference keeps the object in memory after its removal, so that its methods can
  // still be called to see them fail. It is given back once those calls are done; calling through
  // the pointer after that would be an error.
  removed->AddRef();
  QEX_var<LifeCycleObject>(part.Set.Get())->remove(0);
  EXPECT_EQ(removed->CreateRGE(top.Get(), rge.Out(), nullptr), E_FAIL);
  QEX_var<QEXIContainer> setContainer;
  EXPECT_EQ(removed->GetContainer(setContainer.Out()), E_FAIL);
  removed->Release();
  QEXITTRSSetManagementServices_var services;
  ASSERT_EQ(CreateQEXITTRSSetManagementServices(services.Out()), S_OK);
  QEXITTRSSet_var none;
  // With the set removed the part counts as having none: a search gives S_FALSE, as for a part
  // that never had one.
  EXPECT_EQ(services->GetTTRSSet(part.Document.PartFeature().Get(), QEXITTRSSetManagementServices::FindOnly,
                                 none.Out(), nullptr),
            S_FALSE);
  // The document makes it again.
  ASSERT_EQ(QEXGetOrCreateTTRSSet(part.Document, none.Out()), S_OK);
  EXPECT_EQ(none->CreateRGE(part.Author.Face(part.Block, "Top").Get(), rge.Out(), nullptr), S_OK);
  // The same container object is asked again for the set's interface and must lead to the new set,
  // not to the removed one.
  const QEXITTRSSet_var throughContainer(
      static_cast<QEXIContainer*>(&part.Document.Applicative("QEXTTRSCont")));
  ASSERT_FALSE(throughContainer.IsNull());
  EXPECT_EQ(throughContainer->CreateRGE(part.Author.Face(part.Block, "Bottom").Get(), rge.Out(), nullptr),
            S_OK)
      << "the container answers for its new set";
}
// Activation has a side effect beyond the flag: it updates the RGE. The test makes an RGE out of
// date with an edit, activates it, and then repeats this for an RGE whose face is gone and for one
// that was removed.
TEST_F(ttrs, AnActivatedRGEIsInStepWithItsFace) {
  HoledBlock part;
  const Request request = RequestFor(part.Document.PartFeature().Get());
  const QEX_var<QEXIRGE> top = RGEOf(request, part.Author.Face(part.Block, "Top").Get());
  const QEX_var<QEXIRGE> hole = RGEOf(request, part.Author.Face(part.Hole, "Side").Get());
  // The subscriber is another interface of the same RGE, so what is done through it shows on top.
  const QEXITTRSSubscriber_var subscriber(top);
  ASSERT_FALSE(subscriber.IsNull());
  EXPECT_FALSE(subscriber->IsActive());

  part.Author.SetSize(part.Block, "Height", 30);
  // The edit alone marks the RGE as behind its face. No Update is called here, so the up-to-date
  // state found after Activate comes from the activation.
  EXPECT_FALSE(QEXISpecObject_var(top)->IsUpToDate());
  ASSERT_EQ(subscriber->Activate(true), S_OK);
  EXPECT_TRUE(subscriber->IsActive());
  EXPECT_TRUE(QEXISpecObject_var(top)->IsUpToDate());
  std::unique_ptr<QEXMathRGE> plane;
  ASSERT_EQ(top->GetMathRGE(plane), S_OK);
  QEXMathPlane topPlane;
  ASSERT_EQ(plane->GetPlane(topPlane), S_OK);
  EXPECT_NEAR(topPlane.GetOrigin().Z, 30.0, 1e-9);
  ASSERT_EQ(subscriber->Activate(false), S_OK);
  EXPECT_FALSE(subscriber->IsActive());

  // A face that is gone: activation succeeds and the RGE has no face.
  part.Author.Remove(part.Hole);
  // The return code does not tell that the face is gone; a caller has to ask GetGeometry, as
  // below, to learn it.
  ASSERT_EQ(QEXITTRSSubscriber_var(hole)->Activate(true), S_OK);
  QEXBaseUnknown_var face;
  EXPECT_EQ(hole->GetGeometry(face), E_FAIL);

  QEXIRGE* removed = top.Get();
  // One reference is enough for the two raw pointers, since both are interfaces of the same RGE.
  // It has to be taken before the removal and given back after the last call.
  removed->AddRef();
  QEXITTRSSubscriber* removedSubscriber = subscriber.Get();
  QEX_var<LifeCycleObject>(top)->remove(0);
  EXPECT_EQ(removedSubscriber->Activate(true), E_FAIL);
  EXPECT_FALSE(removedSubscriber->IsActive());
  removed->Release();
}
}  // namespace

namespace {
// The x of the plane of an RGE, from its last update.
double PlaneX(const QEX_var<QEXIRGE>& iRGE) {
  std::unique_ptr<QEXMathRGE> reference;
  EXPECT_EQ(iRGE->GetMathRGE(reference), S_OK);
  QEXMathPlane plane;
  if (reference) {
    EXPECT_EQ(reference->GetPlane(plane), S_OK);
  }
  return plane.GetOrigin().X;
}

// The holed block shown twice in a product, 200 apart along x; links of the first instance's part to
// faces seen through the second.
struct ShownTwice : HoledBlock {
  QEXProductDocument Product;
  int First = Product.AddInstance("Block.1", Document, QEXMathTransformation(QEXMathVector{200, 0, 0}));
  int Second = Product.AddInstance("Block.2", Document, QEXMathTransformation(QEXMathVector{0, 100, 0}));

  // The import link to the face as the second instance shows it.
  QEXBaseUnknown* Link(const QEXFaceName& iFace) {
    // The path runs through the first instance down to the face. Its last element is taken off
    // next, so what is left names where the link is made and not a face.
    QEXPathElement_var context = Product.Path(First, iFace);
    context->RemoveElement(context->GetElement(context->GetSize()));
    const QEXIMmiExternalLinkFactory_var links(static_cast<QEXObject*>(&Document.Container()));
    const QEXPathElement_var path = QEXPathElement_var::Adopt(links->CreateExternalLink(
        Product.Path(Second, iFace).Get(), context.Get(), "QEXBaseUnknown", 1, 2, 0, "", 0, 0));
    EXPECT_TRUE(path);
    return path ? path->GetElement(path->GetSize()) : nullptr;
  }
};
}  // namespace

// An RGE on an import link stands on the face placed from the other instance into the part's axes,
// follows the part's edits, and knows it stands on another context; the link is an associative contract
// while its face is there.
TEST_F(ttrs, AnRGEOnAnImportLinkStandsOnTheFaceSeenThroughTheOtherInstance) {
  ShownTwice part;
  QEXIRGEAssociativityServices_var associativity;
  ASSERT_EQ(CreateQEXIRGEAssociativityServices(associativity.Out()), S_OK);
  // The point lies on the face x = 100. The next one has x = 50 + 5, on the wall of the hole. Both
  // are given in the part's own axes, before the instances move them.
  QEXBaseUnknown* right = part.Link(part.Author.FaceAt({100, 30, 10}));
  QEXBaseUnknown* bore = part.Link(part.Author.FaceAt({55, 30, 10}));
  ASSERT_TRUE(right && bore);
  EXPECT_TRUE(associativity->IsAssociativeContract(right));

  const Request request = RequestFor(part.Document.PartFeature().Get());
  const QEX_var<QEXIRGE> rge = RGEOf(request, right);
  ASSERT_FALSE(rge.IsNull());
  EXPECT_FALSE(QEXIConnection_var(rge.Get()).IsNull());
  // The counterpart of the check above: the connection is there for an RGE on a link and absent
  // for one on the part's own face, so it can tell the two apart.
  EXPECT_TRUE(QEXIConnection_var(RGEOf(request, part.Author.Face(part.Block, "Top").Get()).Get()).IsNull())
      << "an RGE on a face of the part stands on no other context";
  QEXBaseUnknown_var support;
  ASSERT_EQ(rge->GetSupport(support), S_OK);
  EXPECT_TRUE(QEXComCmp(support.Get(), right));
  // The right face (x = 100) of the second instance lies at x = 100 of the product, x = -100 in the
  // first instance's axes.
  EXPECT_NEAR(PlaneX(rge), -100.0, 1e-9);
  QEXListValQEXBaseUnknown_var cells, bodies;
  ASSERT_EQ(QEX_var<QEXIRGETopology>(rge.Get())->GetCells(cells, bodies), S_OK);
  // These lists count from one, so the only cell and the only body are read at index 1.
  ASSERT_EQ(cells.Size(), 1);
  ASSERT_EQ(bodies.Size(), 1);
  QEXBaseUnknown_var geometry;
  ASSERT_EQ(rge->GetGeometry(geometry), S_OK);
  EXPECT_TRUE(QEXComCmp(geometry.Get(), cells[1].Get()));
  QEXMathBox box;
  ASSERT_EQ(QEXBody_var(bodies[1].Get())->GetBox(box), S_OK);
  // The body holds the face alone. The whole block would start at x = 0 - 200 = -200, whereas the
  // face lies at 100 - 200 = -100. In y it runs from 0 + 100 to 60 + 100.
  EXPECT_NEAR(box.GetLow().X, -100.0, 1e-6);
  EXPECT_NEAR(box.GetLow().Y, 100.0, 1e-6);
  EXPECT_NEAR(box.GetHigh().Y, 160.0, 1e-6);
  QEX_var<QEXIRGE> found;
  ASSERT_EQ(part.Set->FindRGE(right, found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), rge.Get()));
  // The link to the bore exists already, but no RGE has been made on it, so the search gives
  // S_FALSE.
  EXPECT_EQ(part.Set->FindRGE(bore, found.Out()), S_FALSE);

  // A longer block moves the face of both instances.
  part.Author.SetSize(part.Block, "Length", 120);
  // PlaneX reads the last update, so the RGE is updated first. The face is now at x = 120 in the
  // part, which gives 120 - 200 = -80.
  ASSERT_EQ(QEXISpecObject_var(rge.Get())->Update(), S_OK);
  EXPECT_NEAR(PlaneX(rge), -80.0, 1e-9);

  // Without its hole the bore is gone: the link no longer holds, and the RGE on it has lost its face.
  const QEX_var<QEXIRGE> onBore = RGEOf(request, bore);
  ASSERT_FALSE(onBore.IsNull());
  part.Author.Remove(part.Hole);
  // The link stops being a contract as soon as the hole is removed, before an update of the RGE on
  // it.
  EXPECT_FALSE(associativity->IsAssociativeContract(bore));
  // The result of this update is not checked; the status and the missing geometry below tell what
  // it found.
  QEXISpecObject_var(onBore.Get())->Update();
  // Masked with the one bit in question, so other bits of the status may be set without disturbing
  // the check.
  EXPECT_EQ(QEXRGEFeature::Of(onBore.Get())->Status() & QEXBits(QEXTTRSStatus::ComponentDestroyed),
            QEXBits(QEXTTRSStatus::ComponentDestroyed));
  EXPECT_EQ(onBore->GetGeometry(geometry), E_FAIL);
  QEX_var<QEXIRGE> none;
  EXPECT_EQ(part.Set->CreateRGE(bore, none.Out(), nullptr), E_INVALIDARG) << "a broken link";

  // A link of another part is refused.
  ShownTwice other;
  // This link is made and valid in its own document, so the refusal is due to its belonging to
  // another part.
  EXPECT_EQ(part.Set->CreateRGE(other.Link(other.Author.FaceAt({100, 30, 10})), none.Out(), nullptr),
            E_INVALIDARG);
  EXPECT_TRUE(none.IsNull());
}

namespace {
// A constructed point: a feature of the container whose TTRS geometry the test plug-in computes, a
// vertex at the planned point, or no body.
QEXISpecObject_var ConstructedPoint(QEXFeatureContainer& iContainer, const QEXMathPoint& iAt, bool iFails) {
  using PlanFunction = void (*)(double, double, double, int);
  // The lambda runs once for the program, at the first call: it loads the plug-in, declares the
  // feature type and keeps the address of the planning function. Later calls reuse that address
  // and do not declare the type again.
  static const auto plan = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
    static constexpr std::string_view kSuperTypes[] = {"TestTTRSGeometry"};
    QEXFeatureCatalog::DeclareFeatureType({"TestConstructedPoint", kSuperTypes, {}});
    return reinterpret_cast<PlanFunction>(QEXLibrarySymbol("QEXTestPlugin", "QEXTestPlanTTRSGeometry"));
  }();
  // The plan goes to the plug-in before the feature is created, so it is in place whenever the
  // feature is first computed. The function is shared, and a later call replaces the plan.
  plan(iAt.X, iAt.Y, iAt.Z, iFails ? 1 : 0);
  QEXISpecObject_var point;
  EXPECT_EQ(iContainer.CreateFeature("TestConstructedPoint", "Point", point.Out()), S_OK);
  return point;
}
}  // namespace

// The RGE and the TTRS made for a constructed geometry stand on its body's cell and represent it;
// those made for a face represent nothing.
TEST_F(ttrs, TheRGEAndTheTTRSOfAConstructedGeometryRepresentIt) {
  HoledBlock part;
  const Request request = RequestFor(part.Document.PartFeature().Get());
  const QEXISpecObject_var point = ConstructedPoint(part.Document.Container(), {10, 20, 30}, false);
  const QEX_var<QEXIRGE> rge = RGEOf(request, point.Get());
  ASSERT_FALSE(rge.IsNull());
  QEXBaseUnknown_var object;
  // For a constructed geometry the related object and the support are the same feature; for a
  // plain face there is no related object, as the end of this test shows.
  ASSERT_EQ(rge->GetRelatedObject(object), S_OK);
  EXPECT_TRUE(QEXComCmp(object.Get(), point.Get()));
  ASSERT_EQ(rge->GetSupport(object), S_OK);
  EXPECT_TRUE(QEXComCmp(object.Get(), point.Get()));
  std::unique_ptr<QEXMathRGE> reference;
  ASSERT_EQ(rge->GetMathRGE(reference), S_OK);
  QEXMathPoint at;
  ASSERT_EQ(reference->GetPoint(at), S_OK);
  EXPECT_TRUE(Near(at, QEXMathPoint{10, 20, 30}, 1e-9));

  // The factory takes the geometry for its RGE.
  const QEX_var<QEXITTRS> ttrs = TTRSOf(request, {point.Get()});
  ASSERT_FALSE(ttrs.IsNull());
  ASSERT_EQ(ttrs->GetRelatedObject(object), S_OK);
  EXPECT_TRUE(QEXComCmp(object.Get(), point.Get()));
  QEXListValQEXBaseUnknown_var components;
  ASSERT_EQ(ttrs->GetComponents(components), S_OK);
  ASSERT_EQ(components.Size(), 1);
  EXPECT_TRUE(QEXComCmp(components[1].Get(), rge.Get())) << "the RGE it has, not a second one";
  QEX_var<QEXIRGE> found;
  ASSERT_EQ(part.Set->FindRGE(point.Get(), found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), rge.Get()));

  const QEX_var<QEXITTRS> top =
      TTRSOf(request, {RGEOf(request, part.Author.Face(part.Block, "Top").Get()).Get()});
  // The variable still held the point, so the null check after this shows that the output is
  // emptied and not just left alone.
  EXPECT_EQ(top->GetRelatedObject(object), S_FALSE);
  EXPECT_TRUE(object.IsNull());

  // A geometry that computes no body gives nothing to stand on.
  const QEXISpecObject_var none = ConstructedPoint(part.Document.Container(), {0, 0, 0}, true);
  // The plan now says that the computation fails. The feature itself is created all the same, and
  // it is the set that refuses it.
  QEX_var<QEXIRGE> refused;
  EXPECT_EQ(part.Set->CreateRGE(none.Get(), refused.Out(), nullptr), E_INVALIDARG);
  EXPECT_TRUE(refused.IsNull());
}

// An occurrence of a product that answers for a TTRS geometry is no feature: the RGE made on it stands
// on the geometry's body, holds the occurrence and represents it, and the factory takes it for its RGE.
TEST_F(ttrs, AnRGEOnAProductOccurrenceStandsOnItsTTRSGeometry) {
  ShownTwice part;
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
  using AnswerFunction = void (*)(int);
  using PlanFunction = void (*)(double, double, double, int);
  // The plug-in gives plain addresses, so their signatures are restated here and have to match the
  // functions in the plug-in. Both are checked for null before the first call.
  const auto answer = reinterpret_cast<AnswerFunction>(
      QEXLibrarySymbol("QEXTestPlugin", "QEXTestOccurrencesAnswerTTRSGeometry"));
  const auto plan =
      reinterpret_cast<PlanFunction>(QEXLibrarySymbol("QEXTestPlugin", "QEXTestPlanTTRSGeometry"));
  ASSERT_TRUE(answer && plan);
  // The switch lives in the plug-in and would outlast this test. The destructor turns it off on
  // each way out, including the early returns of a failed ASSERT, so later tests do not find
  // occurrences answering.
  struct Answering {
    AnswerFunction Answer;
    ~Answering() { Answer(0); }
  } answering{answer};
  const QEXPathElement_var path = part.Product.Path(part.First, QEXPartAuthoring::NameOf(part.Block, "Top"));
  // The second element of the path is the occurrence, with the elements below it leading on to the
  // face. The line after confirms this before it is used.
  QEXBaseUnknown* instance = path->GetElement(2);
  ASSERT_FALSE(QEX_var<QEXIPLMNavOccurrence>(instance).IsNull());
  const Request request = RequestFor(part.Document.PartFeature().Get());
  QEX_var<QEXIRGE> refused;
  // Tried while the switch is still off, to show that the occurrence becomes something to stand on
  // through its geometry and not by being an occurrence.
  EXPECT_EQ(part.Set->CreateRGE(instance, refused.Out(), nullptr), E_INVALIDARG) << "no TTRS geometry";

  answer(1);
  // The plan is set by hand here, since no feature is constructed: the body that the occurrence
  // answers with is a vertex at (5, 6, 7).
  plan(5, 6, 7, 0);
  const QEX_var<QEXIRGE> rge = RGEOf(request, instance);
  ASSERT_FALSE(rge.IsNull());
  QEXBaseUnknown_var object;
  ASSERT_EQ(rge->GetRelatedObject(object), S_OK);
  EXPECT_TRUE(QEXComCmp(object.Get(), instance));
  ASSERT_EQ(rge->GetSupport(object), S_OK);
  EXPECT_TRUE(QEXComCmp(object.Get(), instance));
  std::unique_ptr<QEXMathRGE> reference;
  ASSERT_EQ(rge->GetMathRGE(reference), S_OK);
  QEXMathPoint at;
  ASSERT_EQ(reference->GetPoint(at), S_OK);
  EXPECT_TRUE(Near(at, QEXMathPoint{5, 6, 7}, 1e-9));
  QEX_var<QEXIRGE> found;
  ASSERT_EQ(part.Set->FindRGE(instance, found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), rge.Get()));

  const QEX_var<QEXITTRS> ttrs = TTRSOf(request, {instance});
  ASSERT_FALSE(ttrs.IsNull());
  QEXListValQEXBaseUnknown_var components;
  ASSERT_EQ(ttrs->GetComponents(components), S_OK);
  ASSERT_EQ(components.Size(), 1);
  EXPECT_TRUE(QEXComCmp(components[1].Get(), rge.Get())) << "the RGE it has, not a second one";
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  ASSERT_EQ(ttrs->GetClass(ttrsClass), S_OK);
  EXPECT_EQ(ttrsClass, QEXTTRSClass::Spherical) << "a point";
  // Starts at 1, so the 0 expected below must have been written by the call.
  unsigned status = 1;
  ASSERT_EQ(ttrs->GetStatus(status), S_OK);
  EXPECT_EQ(status, 0u) << "sound";
}

// A sketch's axis is a line of the part that an RGE and a TTRS stand on; it follows the sketch. Another
// element of a sketch is nothing to stand on.
TEST_F(ttrs, ASketchAxisIsALineToStandOn) {
  HoledBlock part;
  const Request request = RequestFor(part.Document.PartFeature().Get());
  // The sketch plane lies at z = 20 with its axes along x and y, so a sketch point (u, v) is the
  // part point (u, v, 20).
  const QEXISpecObject_var sketch = part.Author.Sketch(
      {{0, 0, 20}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0}, QEXMathVector{0, 0, 1}});
  // Two points fix the axis, (10, 0) and (10, 1), which gives the line x = 10 along y. The segment
  // after it is the element that must be refused at the end.
  const QEXISpecObject_var axis =
      part.Author.SketchElement(sketch, QEXSketchElementKind::Axis, {{10, 0}, {10, 1}});
  const QEXISpecObject_var segment =
      part.Author.SketchElement(sketch, QEXSketchElementKind::Segment, {{0, 0}, {10, 5}});

  const QEX_var<QEXIRGE> rge = RGEOf(request, axis.Get());
  ASSERT_FALSE(rge.IsNull());
  QEXBaseUnknown_var object;
  ASSERT_EQ(rge->GetRelatedObject(object), S_OK);
  EXPECT_TRUE(QEXComCmp(object.Get(), axis.Get()));
  std::unique_ptr<QEXMathRGE> reference;
  ASSERT_EQ(rge->GetMathRGE(reference), S_OK);
  QEXMathLine line;
  ASSERT_EQ(reference->GetLine(line), S_OK);
  // A point far from the two that define the axis, at y = 40, shows that the reference is an
  // endless line.
  EXPECT_LT(line.DistanceTo(QEXMathPoint{10, 40, 20}), 1e-9) << "the line x = 10 of the plane z = 20";
  // Parallel accepts either sense of the direction.
  EXPECT_TRUE(line.GetDirection().IsParallel(QEXMathDirection{0, 1, 0}));

  const QEX_var<QEXITTRS> ttrs = TTRSOf(request, {axis.Get()});
  ASSERT_FALSE(ttrs.IsNull());
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  ASSERT_EQ(ttrs->GetClass(ttrsClass), S_OK);
  EXPECT_EQ(ttrsClass, QEXTTRSClass::Cylindrical);
  QEXTTRSSurfaceType type = QEXTTRSSurfaceType::Preset;
  // The class and the type say different things: a line is of the cylindrical class, as the hole
  // is, and the type tells that it is a line.
  ASSERT_EQ(QEX_var<QEXITTRSAdvanced>(ttrs.Get())->GetKindCode(type), S_OK);
  EXPECT_EQ(type, QEXTTRSSurfaceType::Line);

  // Raised to z = 35, the sketch takes the RGE's line with it at its next update.
  ASSERT_EQ(QEXISketch_var(sketch)->SetAbsolutePosition({0, 0, 35}, {1, 0, 0}, {0, 1, 0}), S_OK);
  ASSERT_EQ(QEXISpecObject_var(rge.Get())->Update(), S_OK);
  // The same pointer receives a new element in place of the old one; without this call the line
  // would still be read from before the move.
  ASSERT_EQ(rge->GetMathRGE(reference), S_OK);
  ASSERT_EQ(reference->GetLine(line), S_OK);
  EXPECT_LT(line.DistanceTo(QEXMathPoint{10, 0, 35}), 1e-9);

  QEX_var<QEXIRGE> refused;
  EXPECT_EQ(part.Set->CreateRGE(segment.Get(), refused.Out(), nullptr), E_INVALIDARG) << "a segment";
  EXPECT_TRUE(refused.IsNull());
}

namespace {
// The codes of a TTRS as its interfaces give them.
struct FactoryCodes {
  QEXTTRSComposition Composition = QEXTTRSComposition::Elementary;
  QEXTTRSClass Class = QEXTTRSClass::Unset;
  QEXTTRSSurfaceType Type = QEXTTRSSurfaceType::Preset;
  unsigned Mask = 0;
  int Configuration = -1;
};

// The TTRS must not be null, since it is used at once. A call that fails is recorded and leaves
// the default of that member in place.
FactoryCodes CodesOf(const QEX_var<QEXITTRS>& iTTRS) {
  FactoryCodes codes;
  const QEX_var<QEXITTRSAdvanced> advanced(iTTRS.Get());
  codes.Composition = iTTRS->IsComposite();
  EXPECT_EQ(iTTRS->GetClass(codes.Class), S_OK);
  EXPECT_EQ(advanced->GetKindCode(codes.Type), S_OK);
  EXPECT_EQ(advanced->GetKindMask(codes.Mask), S_OK);
  EXPECT_EQ(advanced->GetConfigurationCode(codes.Configuration), S_OK);
  return codes;
}

// The RGEs of the faces at the points, selected, made through the request.
std::vector<QEXBaseUnknown*> RGEsOfFacesAt(const Request& iRequest, QEXPartAuthoring& iAuthor,
                                           const std::vector<QEXMathPoint>& iPoints,
                                           std::vector<QEX_var<QEXIRGE>>& oHeld) {
  std::vector<QEXBaseUnknown*> members;
  for (const QEXMathPoint& point : iPoints) {
    oHeld.push_back(RGEOf(iRequest, iAuthor.Select({{iAuthor.FaceAt(point)}}).Get()));
    members.push_back(oHeld.back().Get());
  }
  return members;
}
}  // namespace

// Faces selected together make one elementary TTRS a surface and, for several surfaces, the composite
// of them, whose codes are those of the whole.
TEST_F(ttrs, TheFactoryMakesOfFacesOnSeveralSurfacesTheCompositeOfOneTTRSASurface) {
  using enum QEXTTRSSurfaceType;
  constexpr auto kElementary = QEXTTRSComposition::Elementary;
  constexpr auto kComposite = QEXTTRSComposition::Composite;
  const unsigned kSingle = QEXBits(QEXTTRSKindMask::SingleFeature);
  const unsigned kComposed = QEXBits(QEXTTRSKindMask::Composite);
  // The faces are points on the modelled part, before it is placed. The slot is 10 wide and 5 deep
  // around x = 50, hence walls at x = 45 and 55 and a floor at z = 15. The holes have diameter 6,
  // so their walls are met 3 beside the axis: 20 + 3 = 23, 80 + 3 = 83 and, in the bore, 50 + 3 =
  // 53.
  const struct {
    const char* Name;
    std::vector<QEXMathPoint> Faces;
    int Members;  // of the composite; 0 for an elementary TTRS
    FactoryCodes Expected;
  } cases[] = {
      {"the walls of the slot",
       {{45, 30, 17}, {55, 30, 17}},
       2,
       {kComposite, QEXTTRSClass::Planar, ParallelPlanes, QEXBits(QEXTTRSKindMask::Composite), 222}},
      {"the top with a side",
       {{20, 30, 20}, {100, 30, 10}},
       2,
       {kComposite, QEXTTRSClass::Prismatic, AngledPlanes, kComposed, 223}},
      {"four equal holes",
       {{23, 15, 10}, {83, 15, 10}, {23, 45, 10}, {83, 45, 10}},
       4,
       {kComposite, QEXTTRSClass::Prismatic, MixedComposite, QEXBits(QEXTTRSKindMask::HolePattern), -1}},
      {"the bore with the floor of the slot it enters",
       {{53, 30, 10}, {50, 10, 15}},
       2,
       {kComposite, QEXTTRSClass::Revolution, MixedComposite, kComposed, 233}},
      {"the two pieces of the top that the slot splits",
       {{20, 30, 20}, {80, 30, 20}},
       0,
       {kElementary, QEXTTRSClass::Planar, Plane, kSingle, -1}},
  };
  // The same part where it is modelled, and turned obliquely far from the origin.
  const QEXMathTransformation placements[] = {
      QEXMathTransformation(),
      QEXMathTransformation(QEXMathVector{700, -400, 900}) *
          QEXMathTransformation(0.7, QEXMathLine({0, 0, 0}, QEXMathVector{1, 2, 3}))};
  // Five cases on two placements make ten parts, each modelled anew in its own document. The codes
  // must not depend on where the part lies, and the second placement would show comparisons that
  // work only along the main axes or near the origin.
  for (const auto& test : cases)
    for (const QEXMathTransformation& placement : placements) {
      SCOPED_TRACE(test.Name);
      const QEXMathVector down = placement * QEXMathVector{0, 0, -1};
      QEXPartDocument document;
      QEXPartAuthoring author(document);
      // The block is built on the placed axis system, and points and directions for the other
      // shapes go through the same transformation, so the whole part moves as one.
      author.Block(100, 60, 20,
                   {placement * QEXMathPoint{0, 0, 0}, placement * QEXMathVector{1, 0, 0},
                    placement * QEXMathVector{0, 1, 0}, placement * QEXMathVector{0, 0, 1}});
      // At 80 the slot is longer than the block's 60 along y, so it runs out at both ends and cuts
      // the top into the two pieces that the last case selects.
      author.Slot(placement * QEXMathPoint{50, 30, 20}, placement * QEXMathVector{0, 1, 0}, down, 80, 10, 5);
      // Starts at z = 15, the floor of the slot, and not at the top of the block, which makes the
      // floor the plane that this bore enters.
      author.Hole(placement * QEXMathPoint{50, 30, 15}, down, 6);
      for (const QEXMathPoint& at : {QEXMathPoint{20, 15, 20}, {80, 15, 20}, {20, 45, 20}, {80, 45, 20}})
        author.Hole(placement * at, down, 6);
      std::vector<QEXMathPoint> faces;
      for (const QEXMathPoint& at : test.Faces) faces.push_back(placement * at);
      const Request request = RequestFor(document.PartFeature().Get());
      // Declared before the raw pointers that depend on it, and kept for the whole pass, because
      // the same members go to the factory twice.
      std::vector<QEX_var<QEXIRGE>> held;
      const std::vector<QEXBaseUnknown*> rges = RGEsOfFacesAt(request, author, faces, held);
      int found = -1;
      const QEX_var<QEXITTRS> ttrs = TTRSOf(request, rges, &found);
      ASSERT_FALSE(ttrs.IsNull());
      EXPECT_EQ(found, 0);
      const FactoryCodes codes = CodesOf(ttrs);
      EXPECT_EQ(codes.Composition, test.Expected.Composition);
      EXPECT_EQ(codes.Class, test.Expected.Class);
      EXPECT_EQ(codes.Type, test.Expected.Type);
      EXPECT_EQ(codes.Mask, test.Expected.Mask);
      // An expected configuration of -1 means that the code is not compared for this case.
      if (test.Expected.Configuration >= 0) {
        EXPECT_EQ(codes.Configuration, test.Expected.Configuration);
      }
      QEXListValQEXBaseUnknown_var components;
      ASSERT_EQ(ttrs->GetComponents(components), S_OK);
      if (test.Members == 0) {
        // Two pieces of one plane make a single TTRS, not a composite, and its components are the
        // two RGEs themselves. The checks after this are about composites, so the pass ends here.
        EXPECT_EQ(components.Size(), static_cast<int>(test.Faces.size())) << "one RGE a piece";
        continue;
      }
      // Each member is the elementary TTRS of one face, in the order of the selection.
      ASSERT_EQ(components.Size(), test.Members);
      // The component list counts from one and the vector of faces from zero, hence the position -
      // 1 below.
      for (int position = 1; position <= components.Size(); ++position) {
        const QEX_var<QEXITTRS> member(components[position].Get());
        ASSERT_FALSE(member.IsNull());
        EXPECT_EQ(member->IsComposite(), kElementary);
        QEXListValQEXBaseUnknown_var own;
        ASSERT_EQ(member->GetComponents(own), S_OK);
        ASSERT_EQ(own.Size(), 1);
        QEXBaseUnknown_var face;
        ASSERT_EQ(QEX_var<QEXIRGE>(own[1].Get())->GetGeometry(face), S_OK);
        // The face is looked up again by its point, which ties the member at this position to the
        // face selected at the same position.
        EXPECT_TRUE(QEXComCmp(
            face.Get(), author.Face(author.FaceAt(faces[static_cast<std::size_t>(position - 1)])).Get()));
      }
      // The same RGEs again give the same composite back.
      EXPECT_TRUE(QEXComCmp(TTRSOf(request, rges, &found).Get(), ttrs.Get()));
      // The RGEs are the same objects in the same order as before, and the flag now tells that the
      // composite was found.
      EXPECT_EQ(found, 1);
    }
}

// The factory makes TTRS of what its own container holds only.
TEST_F(ttrs, TheFactoryRefusesMembersOfAnotherPartsContainer) {
  HoledBlock part;
  HoledBlock other;
  const Request request = RequestFor(part.Document.PartFeature().Get());
  const Request otherRequest = RequestFor(other.Document.PartFeature().Get());
  // Each part makes its own RGE on the same kind of face, so the two differ in nothing but the
  // container that holds them.
  const QEX_var<QEXIRGE> top = RGEOf(request, part.Author.Face(part.Block, "Top").Get());
  const QEX_var<QEXIRGE> foreign = RGEOf(otherRequest, other.Author.Face(other.Block, "Top").Get());
  const QEX_var<QEXITTRS> foreignTTRS = TTRSOf(otherRequest, {foreign.Get()});
  const QEX_var<QEXITTRS> hole =
      TTRSOf(request, {RGEOf(request, part.Author.Face(part.Hole, "Side").Get()).Get()});
  // No RGE is made for the point beforehand. That lets the last count tell whether the factory
  // made one on the way to refusing the list.
  const QEXISpecObject_var point = ConstructedPoint(part.Document.Container(), {10, 20, 30}, false);
  // Besides lists that are wholly foreign there are lists that begin with a member of the right
  // part, so looking at the first member alone would not be enough to refuse them.
  const struct {
    const char* Name;
    std::vector<QEXBaseUnknown*> Members;
  } cases[] = {
      {"an RGE of the other part", {foreign.Get()}},
      {"an RGE of each", {top.Get(), foreign.Get()}},
      {"a TTRS of the other part", {foreignTTRS.Get()}},
      {"a TTRS of each", {hole.Get(), foreignTTRS.Get()}},
      {"a constructed geometry with an RGE of the other part", {point.Get(), foreign.Get()}},
  };
  // Counted after the preparation above is finished, so a difference at the end can only come from
  // the refused calls.
  QEXListValQEXBaseUnknown_var before;
  QEXListValQEXBaseUnknown_var rgesBefore;
  QEX_var<QEXIContainer> container;
  ASSERT_EQ(part.Set->GetContainer(container.Out()), S_OK);
  container->ListMembersOfType(QEXITTRS::kInterfaceName, before);
  container->ListMembersOfType(QEXIRGE::kInterfaceName, rgesBefore);
  for (const auto& test : cases) {
    QEXListValQEXBaseUnknown_var members;
    for (QEXBaseUnknown* member : test.Members) members.Append(QEXBaseUnknown_var(member));
    QEX_var<QEXITTRS> made;
    EXPECT_EQ(request.Factory->CreateTTRS(members, made.Out(), nullptr), E_INVALIDARG) << test.Name;
    EXPECT_TRUE(made.IsNull()) << test.Name;
  }
  QEXListValQEXBaseUnknown_var after;
  QEXListValQEXBaseUnknown_var rgesAfter;
  container->ListMembersOfType(QEXITTRS::kInterfaceName, after);
  container->ListMembersOfType(QEXIRGE::kInterfaceName, rgesAfter);
  EXPECT_EQ(after.Size(), before.Size()) << "no TTRS made";
  EXPECT_EQ(rgesAfter.Size(), rgesBefore.Size()) << "no RGE made for the constructed geometry";
}

namespace {
// The vertex of the part's solid at the point.
QEXCell_var VertexAt(QEXPartAuthoring& iAuthor, const QEXMathPoint& iAt) {
  // Dimension 0 asks for the vertices. The first one within 1e-9 of the point is taken, and a
  // vertex that gives no point is passed over. Without a match the failure is recorded and the
  // result is null.
  QEXListPtrQEXCell vertices;
  EXPECT_EQ(iAuthor.Part().Solid()->GetCells(0, vertices), S_OK);
  for (const QEXCell_var& vertex : vertices) {
    QEXMathPoint point;
    if (SUCCEEDED(vertex->GetPoint(point)) && Near(point, iAt, 1e-9)) return vertex;
  }
  ADD_FAILURE() << "no vertex there";
  return {};
}

// The selection of the cell, by the name the part gives it.
QEXIBRepAccess_var SelectionOf(QEXPartAuthoring& iAuthor, QEXCell* iCell) {
  // The selection is made from the cell's name in the part, not from the cell itself.
  return iAuthor.Select({iAuthor.Part().CellNameOf(iCell)});
}

// The names of what a TTRS request accepts as selected, in order.
QEXListValQEXString SelectableTypes() {
  // The order counts: the test below expects positions in this list. Counted from one, 4 is
  // QEXIRsur for a face, 8 is QEXIREdge for an edge and 10 is QEXIMfPoint for a vertex. A name
  // added before one of these shifts its position.
  QEXListValQEXString types;
  for (const char* type : {"QEXIMfgMachiningOperation",
                           "QEXITTRS",
                           "QEXIGSMPlane",
                           "QEXIRsur",
                           "QEXSurface",
                           "QEXIMfLine",
                           "QEXIGSMLine",
                           "QEXIREdge",
                           "QEXCurve",
                           "QEXIMfPoint",
                           "QEXIGSMPoint",
                           "QEXShell",
                           "QEXFace",
                           "QEXWire",
                           "QEXPlane",
                           "QEXLine",
                           "QEXPoint",
                           "QEXIMfGeom",
                           "QEXIPrtTechResUserFeature",
                           "QEXIPrtTechResHole",
                           "QEXIGSMTool",
                           "QEXIRib",
                           "QEXIPrtTechResThread",
                           "QEXITTRSGeometry"})
    types.Append(type);
  return types;
}
}  // namespace

// Selected faces, edges and vertices are what a TTRS request accepts, and each becomes an RGE: an edge
// stands for its circle or line, a vertex for its point.
TEST_F(ttrs, SelectedFacesEdgesAndVerticesBecomeRGEsAndTTRSOfTheirGeometry) {
  // First each kind of selection is taken through path, RGE and TTRS; then come the two halves of
  // a rim, a pattern of rims, and the leaves of the associativity services. The edit of the hole's
  // diameter comes after the table, whose selections were made on the unedited part.
  HoledBlock part;
  const QEXISpecObject_var second = part.Author.Hole({20, 30, 20}, {0, 0, -1}, 10);
  const Request request = RequestFor(part.Document.PartFeature().Get());
  // The points are chosen on the edges: y = 30 + 5 on the rim of the first hole, x = 20 + 5 on
  // that of the second, and y = 0 on the front edge of the top.
  const QEXCell_var rim = part.Author.EdgeAt({50, 35, 20});
  const QEXCell_var secondRim = part.Author.EdgeAt({25, 30, 20});
  const QEXCell_var front = part.Author.EdgeAt({50, 0, 20});
  const QEXCell_var corner = VertexAt(part.Author, {100, 60, 20});
  const QEXIBRepAccess_var top = part.Author.Select({{QEXPartAuthoring::NameOf(part.Block, "Top")}});
  const struct {
    const char* Name;
    QEXIBRepAccess_var Selection;
    int Accepted;  // the position of its type among the selectable ones
    QEXTTRSClass Class;
    QEXTTRSSurfaceType Type;
    // For the circle this is the centre and not a point on the rim, because the reference is
    // compared by its point.
    QEXMathPoint On;  // a point of its reference element
  } cases[] = {
      {"the top face", top, 4, QEXTTRSClass::Planar, QEXTTRSSurfaceType::Plane, {0, 0, 20}},
      {"the rim of the hole",
       SelectionOf(part.Author, rim.Get()),
       8,
       QEXTTRSClass::Revolution,
       QEXTTRSSurfaceType::Circle,
       {50, 30, 20}},
      {"a straight edge of the top",
       SelectionOf(part.Author, front.Get()),
       8,
       QEXTTRSClass::Cylindrical,
       QEXTTRSSurfaceType::Line,
       {0, 0, 20}},
      {"a corner",
       SelectionOf(part.Author, corner.Get()),
       10,
       QEXTTRSClass::Spherical,
       QEXTTRSSurfaceType::Point,
       {100, 60, 20}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    // The path [part, selection] is one that a request accepts.
    QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
    ASSERT_EQ(path->AddChildElement(part.Document.PartFeature().Get()), S_OK);
    ASSERT_EQ(path->AddChildElement(test.Selection.Get()), S_OK);
    int index = 0;
    // The path comes back in its full length of two elements, so the selection at its end is what
    // was accepted, and index tells under which type.
    const QEXPathElement_var accepted =
        QEXPathElement_var::Adopt(path->GetSubPath(SelectableTypes(), &index));
    ASSERT_FALSE(accepted.IsNull());
    EXPECT_EQ(accepted->GetSize(), 2);
    EXPECT_EQ(index, test.Accepted);

    const QEX_var<QEXIRGE> rge = RGEOf(request, test.Selection.Get());
    ASSERT_FALSE(rge.IsNull());
    QEXBaseUnknown_var cell;
    ASSERT_EQ(rge->GetGeometry(cell), S_OK);
    QEXListPtrQEXCell selected;
    ASSERT_EQ(test.Selection->GetCells(selected), S_OK);
    // The selection of a rim covers more than one cell, while the RGE gives a single one. It is
    // enough that this cell is among the selected ones; Locate gives 0 when it is not.
    EXPECT_GT(selected.Locate(QEXCell_var(cell.Get())), 0) << "the first half of a rim";
    const QEX_var<QEXITTRS> ttrs = TTRSOf(request, {rge.Get()});
    const FactoryCodes codes = CodesOf(ttrs);
    EXPECT_EQ(codes.Composition, QEXTTRSComposition::Elementary);
    EXPECT_EQ(codes.Class, test.Class);
    EXPECT_EQ(codes.Type, test.Type);
    std::unique_ptr<QEXMathRGE> reference;
    ASSERT_EQ(ttrs->GetMathRGE(reference), S_OK);
    QEXMathPoint point;
    QEXMathLine line;
    QEXMathPlane plane;
    // The class is asked as well, so that a reference that gives a plane without being planar goes
    // on to the next branch. The point comes before the line for the same reason: the circle is
    // compared by its centre, and the line is left for the straight edge.
    if (reference->GetPlane(plane) == S_OK && test.Class == QEXTTRSClass::Planar) {
      EXPECT_NEAR(plane.DistanceTo(test.On), 0.0, 1e-9);
    } else if (reference->GetPoint(point) == S_OK) {
      EXPECT_TRUE(Near(point, test.On, 1e-9));
    } else {
      ASSERT_EQ(reference->GetLine(line), S_OK);
      EXPECT_TRUE(Near(line.Project(test.On), test.On, 1e-9));
    }
    // Its path ends with the selection of its cell.
    QEXPathElement_var own;
    ASSERT_EQ(QEX_var<QEXIPathAccess>(rge.Get())->GetPath(own.Out()), S_OK);
    ASSERT_EQ(own->GetSize(), 2);
    EXPECT_TRUE(test.Selection->IsSameSelection(own->GetElement(2)));
    QEX_var<QEXIRGE> found;
    ASSERT_EQ(part.Set->FindRGE(test.Selection.Get(), found.Out()), S_OK);
  }

  // The rims of two equal holes are a pattern of circles; the rim follows the hole's size.
  const QEX_var<QEXIRGE> rimRGE = RGEOf(request, rim.Get());
  // The opposite side of the same circle, y = 30 - 5. The rim is made of two edges, and the check
  // below confirms that this is the other one.
  const QEXCell_var otherHalf = part.Author.EdgeAt({50, 25, 20});
  ASSERT_FALSE(QEXComCmp(otherHalf.Get(), rim.Get()));
  // Either edge has to lead to an RGE, since a user may pick the rim on whichever side.
  for (const QEXCell_var& half : {rim, otherHalf}) {
    QEX_var<QEXIRGE> onRim;
    ASSERT_EQ(part.Set->FindRGE(half.Get(), onRim.Out()), S_OK) << "either half of the rim";
  }
  // Both holes have diameter 10 at this point, which makes their rims equal and hence a pattern.
  // The edit that changes one of them comes after the codes are read.
  const QEX_var<QEXITTRS> rims =
      TTRSOf(request, {rimRGE.Get(), RGEOf(request, SelectionOf(part.Author, secondRim.Get()).Get()).Get()});
  const FactoryCodes pattern = CodesOf(rims);
  EXPECT_EQ(pattern.Composition, QEXTTRSComposition::Composite);
  EXPECT_EQ(pattern.Mask, QEXBits(QEXTTRSKindMask::CirclePattern));
  part.Author.SetSize(part.Hole, "Diameter", 8);
  ASSERT_EQ(QEXISpecObject_var(rimRGE.Get())->Update(), S_OK);
  // The element is checked before its radius is read through it. Diameter 8 gives a radius of 4,
  // where it was 5 before.
  ASSERT_TRUE(QEXRGEFeature::Of(rimRGE.Get())->Element());
  EXPECT_NEAR(QEXRGEFeature::Of(rimRGE.Get())->Element()->Radius, 4.0, 1e-9);

  // The associativity services designate an edge or a selected vertex by a leaf, which an RGE adopts.
  QEXIRGEAssociativityServices_var associativity;
  ASSERT_EQ(CreateQEXIRGEAssociativityServices(associativity.Out()), S_OK);
  // Fetched anew, because the part was edited since the first time. The edge is given as a bare
  // cell and the vertex as a selection, so both forms are tried.
  const QEXCell_var edge = part.Author.EdgeAt({50, 0, 20});
  const QEXIBRepAccess_var vertex = SelectionOf(part.Author, VertexAt(part.Author, {100, 60, 20}).Get());
  const struct {
    QEXBaseUnknown* Selected;
    QEXBRepKind Kind;
  } designated[] = {{edge.Get(), QEXBRepKind::Edge}, {vertex.Get(), QEXBRepKind::Vertex}};
  for (const auto& test : designated) {
    QEXBaseUnknown_var leaf;
    ASSERT_EQ(associativity->GetStableElement(test.Selected, leaf.Out()), S_OK);
    // Starts as Face, which neither row expects, so the right kind has to be written by the call.
    QEXBRepKind kind = QEXBRepKind::Face;
    ASSERT_EQ(QEXIBRepAccess_var(leaf.Get())->GetBRepKind(kind), S_OK);
    EXPECT_EQ(kind, test.Kind);
    // The leaf knows its path, whose leaf object it is.
    QEXPathElement_var built;
    // The path is built from the leaf with no starting path given, and its last element must be
    // the leaf itself.
    ASSERT_EQ(QEXIBuildPath_var(leaf.Get())->BuildPath(nullptr, built.Out()), S_OK);
    EXPECT_TRUE(QEXComCmp(built->GetElement(built->GetSize()), leaf.Get()));
    const QEX_var<QEXIRGE> onLeaf = RGEOf(request, leaf.Get());
    QEXBaseUnknown_var support;
    ASSERT_EQ(onLeaf->GetSupport(support), S_OK);
    EXPECT_TRUE(QEXComCmp(support.Get(), leaf.Get())) << "the leaf that nothing owned becomes the RGE's";
  }
  QEXBaseUnknown_var noLeaf;
  EXPECT_EQ(associativity->CreateDynamicBRep(part.Block.Get(), noLeaf.Out()), E_FAIL) << "a feature";

  // What cannot be stood on.
  HoledBlock other;
  QEX_var<QEXIRGE> none;
  // The selection is sound in its own part; it is refused because the set belongs to another.
  EXPECT_EQ(part.Set->CreateRGE(other.Author.Select({{QEXPartAuthoring::NameOf(other.Block, "Top")}}).Get(),
                                none.Out(), nullptr),
            E_INVALIDARG)
      << "a selection of another part";
  // Both faces belong to this part and each could be stood on alone. An RGE takes one geometry, so
  // the two are refused together and no RGE is left in the output.
  EXPECT_EQ(part.Set->CreateRGE(part.Author
                                    .Select({{QEXPartAuthoring::NameOf(part.Block, "Top")},
                                             {QEXPartAuthoring::NameOf(part.Block, "Bottom")}})
                                    .Get(),
                                none.Out(), nullptr),
            E_INVALIDARG)
      << "a selection of several cells";
  EXPECT_TRUE(none.IsNull());
}
