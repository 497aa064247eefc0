#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "QEXDraftingTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDrwLeaderSymbol.h"
#include "drafting/QEXIAnn3DPosition.h"
#include "drafting/QEXIAnnEltWith3DLeader.h"
#include "drafting/QEXIDftAnnDataFromStd.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftElementWithLeader.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwEltInView.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwMarkupable.h"
#include "drafting/QEXIPositioningContext.h"
#include "drafting/QEXIView.h"
#include "drafting/elements/QEXDrwElement.h"
#include "features/LifeCycleObject.h"
#include "features/QEXISpecAttrAccess.h"
#include "math/QEXMathExpect.h"
#include "tolerancing/QEXITPSSubscriber.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSSet.h"
#include "ttrs/QEXTTRSFeatures.h"
#include "ttrs/QEXTTRSSet.h"
#include "visu/QEXIModelEvents.h"
#include "visu/QEXVisuJournal.h"

namespace {
using drafting = QEXTestFixture;
using qex::test::DraftedBlock;

// A kind of element whose box is always 20 x 5.
constexpr std::string_view kBoxKind = "QEXTestDrwBox";
HRESULT BoxExtent(QEXISpecObject&, double& oWidth, double& oHeight) {
  oWidth = 20;
  oHeight = 5;
  return S_OK;
}

QEXISpecObject_var Box(DraftedBlock& iPart, QEXMathPoint2D iAt, QEXBaseUnknown* iView = nullptr) {
  QEXDeclareDrwElementKind({kBoxKind, {}, &BoxExtent});
  QEXISpecObject_var element;
  EXPECT_EQ(QEXCreateDrwElement(iView ? iView : iPart.View.Get(), kBoxKind, "Box", iAt, element), S_OK);
  return element;
}

int Members(DraftedBlock& iPart, const char* iInterface) {
  QEXListValQEXBaseUnknown_var members;
  iPart.Container.ListMembersOfType(iInterface, members);
  return members.Size();
}

double X(const QEXIDrwAnnotation_var& iAnnotation) {
  double x = 0;
  double y = 0;
  EXPECT_EQ(iAnnotation->GetPosition(x, y), S_OK);
  return x;
}

QEXISpecObject_var TTRSOfFace(DraftedBlock& iPart, const char* iRole) {
  QEXFeatureContainer& container = iPart.Document.Applicative("QEXTTRSCont");
  QEXISpecObject_var rge;
  QEXISpecObject_var ttrs;
  EXPECT_EQ(QEXCreateRGE(&container,
                         {iPart.Document.PartFeature(), QEXPartAuthoring::NameOf(iPart.Block, iRole)}, rge),
            S_OK);
  EXPECT_EQ(QEXCreateTTRS(&container, {rge}, ttrs), S_OK);
  return ttrs;
}
QEXMathPoint2D LeaderPoint(QEXIDrwLeader& iLeader, int iIndex) {
  QEXMathPoint2D point;
  EXPECT_EQ(iLeader.GetPoint(iIndex, point), S_OK);
  return point;
}
}  // namespace

// An element lies in its view at its position; its box turns about its first corner and moves with it.
TEST_F(drafting, ElementHasItsBoxInItsView) {
  DraftedBlock part;
  const QEXISpecObject_var element = Box(part, {10, 5});
  QEXIDrwAnnotationComponent_var box(element.Get());
  QEXIDrwEltInView_var inView(element.Get());
  QEXBaseUnknown_var view;
  ASSERT_EQ(inView->GetView(view.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(view.Get(), part.View.Get()));
  EXPECT_EQ(Members(part, QEXIDftAnnotation::kInterfaceName), 1);
  EXPECT_FALSE(QEXIDrwMarkupable_var(element.Get()).IsNull());

  QEXMathPoint2D corners[4];
  ASSERT_EQ(box->GetCorners(corners[0], corners[1], corners[2], corners[3]), S_OK);
  const QEXMathPoint2D flat[4] = {{10, 5}, {30, 5}, {30, 10}, {10, 10}};
  for (int corner = 0; corner < 4; ++corner) EXPECT_TRUE(Near(corners[corner], flat[corner])) << corner;

  ASSERT_EQ(box->SetAngle(90), S_OK);
  ASSERT_EQ(box->Move(1, 2), S_OK);
  ASSERT_EQ(box->GetCorners(corners[0], corners[1], corners[2], corners[3]), S_OK);
  const QEXMathPoint2D turned[4] = {{11, 7}, {11, 27}, {6, 27}, {6, 7}};
  for (int corner = 0; corner < 4; ++corner)
    EXPECT_TRUE(Near(corners[corner], turned[corner], 1e-9)) << corner;
  double x = 0;
  double y = 0;
  ASSERT_EQ(QEXIDrwAnnotation_var(element.Get())->GetPosition(x, y), S_OK);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 7);

  int mode = -1;
  ASSERT_EQ(box->SetPlacementMode(3), S_OK);
  ASSERT_EQ(box->Refresh(), S_OK);
  EXPECT_EQ(box->GetPlacementMode(mode), S_OK);
  EXPECT_EQ(mode, 3);

  // Its height above the view's plane.
  QEXIAnn3DPosition_var height(element.Get());
  double z = -1;
  ASSERT_EQ(height->SetZ(2.5), S_OK);
  EXPECT_EQ(height->GetZ(z), S_OK);
  EXPECT_EQ(z, 2.5);
  EXPECT_EQ(height->SetZ(std::numeric_limits<double>::infinity()), E_INVALIDARG);

  QEX_var<LifeCycleObject>(element)->remove(0);
  EXPECT_EQ(box->GetCorners(corners[0], corners[1], corners[2], corners[3]), E_FAIL);
  EXPECT_EQ(box->Move(1, 1), E_FAIL);
  EXPECT_EQ(inView->GetView(view.Out()), E_FAIL);
}

TEST_F(drafting, ElementIsMadeOnlyInADraftingViewOfADeclaredKind) {
  DraftedBlock part;
  QEXDeclareDrwElementKind({kBoxKind, {}, &BoxExtent});
  QEXISpecObject_var element;
  EXPECT_EQ(QEXCreateDrwElement(nullptr, kBoxKind, "Box", {}, element), E_INVALIDARG);
  EXPECT_EQ(QEXCreateDrwElement(part.Block.Get(), kBoxKind, "Box", {}, element), E_INVALIDARG);
  EXPECT_EQ(QEXCreateDrwElement(part.View.Get(), "QEXTestUndeclared", "Box", {}, element), E_INVALIDARG);
  EXPECT_TRUE(element.IsNull());
  EXPECT_EQ(Members(part, QEXIDftAnnotation::kInterfaceName), 0);
  // A view that another interface was asked for, which it does not answer, is not left behind.
  void* unanswered = nullptr;
  EXPECT_EQ(QEXIDrwFactory_var(&part.Container)->CreateDrwView(QEXIDrwFactory::kIID, &unanswered),
            E_NOINTERFACE);
  EXPECT_EQ(unanswered, nullptr);
  EXPECT_EQ(Members(part, QEXIView::kInterfaceName), 1);
  // Only the drafting container has the drafting factory.
  EXPECT_TRUE(QEXIDrwFactory_var(&part.Document.Applicative(kQEXTTRSContainerClass)).IsNull());
}

// Leaders nest: each leader carries leaders of its own, and goes with everything that hangs from it.
TEST_F(drafting, LeadersNestAndGoWithWhatHangsFromThem) {
  DraftedBlock part;
  const QEXISpecObject_var element = Box(part, {40, 5});
  QEXIDrwEltWithLeader_var leaders(element.Get());
  QEXIDrwLeader_var first;
  QEXIDrwLeader_var second;
  ASSERT_EQ(leaders->AddLeader({25, 5}, first.Out()), S_OK);
  ASSERT_EQ(leaders->AddLeader({25, 8}, second.Out()), S_OK);
  ASSERT_EQ(first->AddPoint({35, 5}), S_OK);
  QEXIDrwLeader_var sub;
  ASSERT_EQ(QEXIDrwEltWithLeader_var(first.Get())->AddLeader({20, 2}, sub.Out()), S_OK);
  QEXIAnn3DLeader_var spatial;
  ASSERT_EQ(QEXIAnnEltWith3DLeader_var(element.Get())->Add3DLeader({25, 10, 10}, spatial.Out()), S_OK);

  int count = 0;
  EXPECT_EQ(leaders->GetLeaderCount(count), S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(first->GetPointCount(count), S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(Near(LeaderPoint(*first, 2), QEXMathPoint2D{35, 5}));
  QEXMathPoint2D outside;
  EXPECT_EQ(first->GetPoint(3, outside), E_INVALIDARG);
  QEXBaseUnknown_var owner;
  ASSERT_EQ(sub->GetOwner(owner.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(owner.Get(), first.Get()));

  // One list, 2D leaders first: the element's own, not those that hang from them.
  QEXIDftElementWithLeader_var all(element.Get());
  QEXBaseUnknown_var third;
  EXPECT_EQ(all->GetLeaderCount(count), S_OK);
  EXPECT_EQ(count, 3);
  ASSERT_EQ(all->GetLeader(3, third.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(third.Get(), spatial.Get()));
  int indicator = 0;
  EXPECT_EQ(all->GetLeaderIndicator(indicator), S_OK);
  EXPECT_EQ(indicator, static_cast<int>(QEXDrwLeaderIndicator::Plain));
  EXPECT_EQ(all->SetLeaderIndicator(5), E_INVALIDARG);
  EXPECT_EQ(all->SetLeaderIndicator(static_cast<int>(QEXDrwLeaderIndicator::AllAround)), S_OK);

  // A leader of another element removes nothing.
  EXPECT_EQ(QEXIDrwEltWithLeader_var(first.Get())->RemoveLeader(second.Get()), S_FALSE);
  EXPECT_EQ(leaders->RemoveLeader(3), E_INVALIDARG);
  EXPECT_EQ(leaders->RemoveLeader(first.Get()), S_OK);
  EXPECT_EQ(leaders->GetLeaderCount(count), S_OK);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(sub->GetPointCount(count), E_FAIL);
  QEXIDrwLeader_var left;
  ASSERT_EQ(leaders->GetLeader(1, left.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(left.Get(), second.Get()));

  // The element takes what remains with it.
  QEX_var<LifeCycleObject>(element)->remove(0);
  EXPECT_EQ(second->GetPointCount(count), E_FAIL);
  EXPECT_EQ(spatial->GetPointCount(count), E_FAIL);
  EXPECT_EQ(Members(part, QEXIDrwLeader::kInterfaceName) + Members(part, QEXIAnn3DLeader::kInterfaceName), 0);
}

// An anchor on a face follows the face when the part's update moves it: through a selected face and
// through the face's RGE alike.
TEST_F(drafting, AssociativeLeaderMovesWithItsFace) {
  for (const bool throughRGE : {false, true}) {
    DraftedBlock part;
    const QEXISpecObject_var element = Box(part, {40, 5});
    QEXIDrwLeader_var leader;
    ASSERT_EQ(QEXIDrwEltWithLeader_var(element.Get())->AddLeader({26, 5}, leader.Out()), S_OK);
    QEXBaseUnknown_var support(part.Face("Right").Get());
    if (throughRGE) {
      QEXITTRSSet_var set;
      QEX_var<QEXIRGE> rge;
      ASSERT_EQ(QEXGetOrCreateTTRSSet(part.Document, set.Out()), S_OK);
      ASSERT_EQ(set->CreateRGE(support.Get(), rge.Out(), nullptr), S_OK);
      support = QEXBaseUnknown_var(rge.Get());
    }
    ASSERT_EQ(leader->AttachPosition(support.Get()), S_OK) << throughRGE;
    // The anchor comes onto the face.
    EXPECT_TRUE(Near(LeaderPoint(*leader, 1), QEXMathPoint2D{25, 5}, 1e-9)) << throughRGE;

    part.Author.SetSize(part.Block, "Length", 30);
    ASSERT_EQ(QEXIDrwAnnotationComponent_var(element.Get())->Refresh(), S_OK);
    EXPECT_TRUE(Near(LeaderPoint(*leader, 1), QEXMathPoint2D{30, 5}, 1e-9)) << throughRGE;
    QEXIDrwAssociativePosition_var position;
    QEXMathPoint anchor;
    ASSERT_EQ(leader->GetAssociativePosition(position.Out()), S_OK);
    ASSERT_EQ(position->Get3DPoint(anchor), S_OK);
    EXPECT_TRUE(Near(anchor, QEXMathPoint{30, 0, 5}, 1e-9)) << throughRGE;
  }
}

// An element tied to a face stands where its anchor is, and stays there once the link is cut.
TEST_F(drafting, AnchoredElementFollowsItsFaceUntilDetached) {
  DraftedBlock part;
  const QEXISpecObject_var element = Box(part, {24, 7});
  QEXIDrwAnnotation_var annotation(element.Get());
  ASSERT_EQ(annotation->AttachPosition(part.Face("Right").Get()), S_OK);
  part.Author.SetSize(part.Block, "Length", 30);
  ASSERT_EQ(element->Update(), S_OK);
  double x = 0;
  double y = 0;
  ASSERT_EQ(annotation->GetPosition(x, y), S_OK);
  EXPECT_NEAR(x, 30, 1e-9);
  EXPECT_NEAR(y, 7, 1e-9);
  EXPECT_EQ(annotation->DetachPosition(), S_OK);
  EXPECT_EQ(annotation->DetachPosition(), S_FALSE);
  part.Author.SetSize(part.Block, "Length", 35);
  ASSERT_EQ(element->Update(), S_OK);
  ASSERT_EQ(annotation->GetPosition(x, y), S_OK);
  EXPECT_NEAR(x, 30, 1e-9);
  // An element anchored on another keeps its place when that one goes.
  const QEXISpecObject_var target = Box(part, {50, 50});
  const QEXISpecObject_var follower = Box(part, {0, 0});
  QEXIDrwAnnotation_var following(follower.Get());
  ASSERT_EQ(following->AttachPosition(target.Get()), S_OK);
  ASSERT_EQ(following->GetPosition(x, y), S_OK);
  EXPECT_EQ(x, 50);
  // Another element stands for no TTRS: the anchor has no local coordinates.
  QEXIDrwAssociativePosition_var onElement;
  ASSERT_EQ(following->GetAssociativePosition(onElement.Out()), S_OK);
  double height = 0;
  EXPECT_EQ(onElement->GetLocalHeight(height), E_FAIL);
  QEX_var<LifeCycleObject>(target)->remove(0);
  EXPECT_EQ(QEXIDrwAnnotationComponent_var(follower.Get())->Refresh(), S_OK);
  ASSERT_EQ(following->GetPosition(x, y), S_OK);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 50);
  QEXIDrwAssociativePosition_var orphan;
  ASSERT_EQ(following->GetAssociativePosition(orphan.Out()), S_OK);
  EXPECT_EQ(orphan->Compute(), E_FAIL);
  QEXBaseUnknown_var gone;
  EXPECT_EQ(orphan->GetElement(gone.Out()), E_FAIL);
  // What cannot be linked is refused, and the element itself too.
  EXPECT_EQ(annotation->AttachPosition(nullptr), E_INVALIDARG);
  EXPECT_EQ(annotation->AttachPosition(part.Block.Get()), E_INVALIDARG);
  EXPECT_EQ(annotation->AttachPosition(element.Get()), E_INVALIDARG);
}

// An orientation turns its element as its geometry is seen in the view; a face seen end on gives none.
TEST_F(drafting, OrientationTakesTheAngleOfItsGeometryInTheView) {
  DraftedBlock part;
  const QEXISpecObject_var element = Box(part, {0, 12});
  QEXIDrwAnnotation_var annotation(element.Get());
  ASSERT_EQ(annotation->AttachOrientation(part.Face("Top").Get()), S_OK);
  double degrees = 0;
  EXPECT_EQ(QEXIDrwAnnotationComponent_var(element.Get())->GetAngle(degrees), S_OK);
  EXPECT_NEAR(degrees, 90, 1e-9);

  const QEXISpecObject_var top = part.MakeView(QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
  const QEXISpecObject_var seenEndOn = Box(part, {0, 0}, top.Get());
  QEXIDrwAnnotation_var other(seenEndOn.Get());
  EXPECT_EQ(other->AttachOrientation(part.Face("Top").Get()), E_FAIL);
  QEXIDrwAssociativeOrientation_var none;
  EXPECT_EQ(other->GetAssociativeOrientation(none.Out()), S_FALSE);
  EXPECT_TRUE(none.IsNull());
}

// An element stands on its view's plane, not on the view's other elements: a new element, or an edit of
// one, leaves the others up to date. An orientation is built as it is attached: a turn given by hand
// afterwards stays until its face moves.
TEST_F(drafting, ElementsOfAViewStandApartAndAnAttachedOrientationIsBuilt) {
  DraftedBlock part;
  const QEXISpecObject_var first = Box(part, {0, 12});
  ASSERT_EQ(first->Update(), S_OK);
  const QEXISpecObject_var second = Box(part, {30, 12});
  EXPECT_TRUE(first->IsUpToDate()) << "a new element of the view";
  ASSERT_EQ(QEXIDrwAnnotationComponent_var(second.Get())->SetAngle(30), S_OK);
  EXPECT_TRUE(first->IsUpToDate()) << "an edit of another element";
  // Each lies in the view that owns it, and none links the view: what points to a view does not grow
  // with what it holds.
  for (const QEXISpecObject_var& element : {first, second}) {
    QEXBaseUnknown_var in;
    ASSERT_EQ(QEXIDrwEltInView_var(element.Get())->GetView(in.Out()), S_OK);
    EXPECT_TRUE(QEXComCmp(in.Get(), part.View.Get()));
  }
  EXPECT_EQ(QEX_var<QEXISpecAttrAccess>(part.View)->ListPointingObjects(QEXIDrwEltInView::kIID), nullptr);

  ASSERT_EQ(QEXIDrwAnnotation_var(first.Get())->AttachOrientation(part.Face("Top").Get()), S_OK);
  const QEXIDrwAnnotationComponent_var turned(first.Get());
  ASSERT_EQ(turned->SetAngle(45), S_OK);
  ASSERT_EQ(first->Update(), S_OK);
  double degrees = 0;
  EXPECT_EQ(turned->GetAngle(degrees), S_OK);
  EXPECT_NEAR(degrees, 45, 1e-9);
  part.Author.SetSize(part.Block, "Height", 24);
  ASSERT_EQ(first->Update(), S_OK);
  EXPECT_EQ(turned->GetAngle(degrees), S_OK);
  EXPECT_NEAR(degrees, 90, 1e-9) << "the face moved: the orientation turns the element again";
}

// An anchor on an edge comes to the nearest point of the edge's curve: its line, or its circle.
TEST_F(drafting, AnchorOnAnEdgeComesToItsCurve) {
  DraftedBlock part;
  const QEXISpecObject_var hole = part.Author.Hole({12, 10, 10}, {0, 0, -1}, 6);
  const QEXFaceName top = QEXPartAuthoring::NameOf(part.Block, "Top");
  struct Case {
    const char* Edge;
    QEXCellName Faces;
    QEXMathPoint2D From;
    QEXMathPoint2D Expected;
  };
  const Case cases[] = {
      // The edge between the top and the right face, seen end on at (25, 10).
      {"top right", {top, QEXPartAuthoring::NameOf(part.Block, "Right")}, {20, 14}, {25, 10}},
      // The hole's rim, of centre (12, 10, 10) and radius 3 in the top face: the anchor from (20, 0, 12)
      // comes to the rim towards (8, -10) from the centre.
      {"rim", {top, QEXPartAuthoring::NameOf(hole, "Side")}, {20, 12}, {12 + 3 * 8 / std::sqrt(164.0), 10}},
  };
  for (const Case& test : cases) {
    const QEXISpecObject_var element = Box(part, {40, 5});
    QEXIDrwLeader_var leader;
    ASSERT_EQ(QEXIDrwEltWithLeader_var(element.Get())->AddLeader(test.From, leader.Out()), S_OK);
    const QEXIBRepAccess_var edge = part.Author.Select(std::vector<QEXCellName>{test.Faces});
    ASSERT_EQ(leader->AttachPosition(edge.Get()), S_OK) << test.Edge;
    EXPECT_TRUE(Near(LeaderPoint(*leader, 1), test.Expected, 1e-9)) << test.Edge;
  }
}

// An element's standard data translates the tags of its container's current standard.
TEST_F(drafting, ElementTranslatesTagsThroughItsStandardData) {
  DraftedBlock part;
  const QEXISpecObject_var element = Box(part, {0, 0});
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(QEXIContainer_var(&part.Container).Get(), "ISO"),
            S_OK);
  QEXBaseUnknown_var data;
  ASSERT_EQ(QEXIDrwAnnotation_var(element.Get())->GetStandardData(data.Out()), S_OK);
  const QEXIDftAnnDataFromStd_var translator(data.Get());
  ASSERT_FALSE(translator.IsNull());
  QEXUnicodeString scratch;
  QEXUnicodeString text;
  ASSERT_EQ(translator->TranslateTag("<FLATNESS>", scratch, text), S_OK);
  EXPECT_EQ(text, QEXUnicodeString(L"\u23E5"));
}

// A link that unsubscribes stays where it stands while its face moves; subscribing again brings it in
// step at once, and it follows from then on.
TEST_F(drafting, LinksFollowTheirFaceOnlyWhileSubscribed) {
  DraftedBlock part;
  const QEXISpecObject_var element = Box(part, {24, 7});
  const QEXIDrwAnnotation_var annotation(element.Get());
  ASSERT_EQ(annotation->AttachPosition(part.Face("Right").Get()), S_OK);
  ASSERT_EQ(annotation->AttachOrientation(part.Face("Top").Get()), S_OK);
  QEXIDrwAssociativePosition_var position;
  QEXIDrwAssociativeOrientation_var orientation;
  ASSERT_EQ(annotation->GetAssociativePosition(position.Out()), S_OK);
  ASSERT_EQ(annotation->GetAssociativeOrientation(orientation.Out()), S_OK);
  const QEXITPSSubscriber_var subscriber(position);
  ASSERT_FALSE(subscriber.IsNull());
  EXPECT_FALSE(QEXITPSSubscriber_var(orientation).IsNull()) << "both kinds of link subscribe";
  EXPECT_TRUE(QEXITPSSubscriber_var(element).IsNull()) << "the element itself is no link";

  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  part.Author.SetSize(part.Block, "Length", 30);
  ASSERT_EQ(element->Update(), S_OK);
  EXPECT_NEAR(X(annotation), 25, 1e-9) << "an unsubscribed link leaves its element where it stood";

  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  QEXMathPoint2D point;
  ASSERT_EQ(position->GetPoint(point), S_OK);
  EXPECT_NEAR(point.X, 30, 1e-9) << "subscribing brings the link in step at once";
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  part.Author.SetSize(part.Block, "Length", 35);
  ASSERT_EQ(element->Update(), S_OK);
  EXPECT_NEAR(X(annotation), 35, 1e-9);

  ASSERT_EQ(annotation->DetachPosition(), S_OK);
  EXPECT_EQ(subscriber->Subscribe(), E_FAIL) << "a link taken away";
  EXPECT_EQ(subscriber->Unsubscribe(), E_FAIL);
}

// A TTRS is the positioning context of what is placed on it: a plain interface under the TTRS's
// identity, which keeps what a scope sets until it is set again.
TEST_F(drafting, TTRSKeepsThePositioningContextOfItsAnnotations) {
  DraftedBlock part;
  const QEXISpecObject_var ttrs = TTRSOfFace(part, "Top");
  const QEXIPositioningContext_var context(ttrs);
  ASSERT_FALSE(context.IsNull());
  EXPECT_EQ(QEXBaseUnknown_var(context).Get(), QEXBaseUnknown_var(ttrs).Get()) << "the TTRS's identity";
  EXPECT_TRUE(QEXIPositioningContext_var(part.Block).IsNull());

  QEXIDftView_var view;
  double z = -1;
  bool flag = true;
  EXPECT_EQ(context->GetView(view.Out()), S_FALSE);
  EXPECT_EQ(context->GetZ(z), S_OK);
  EXPECT_EQ(z, 0);
  EXPECT_EQ(context->GetLeaderFlag(flag), S_OK);
  EXPECT_FALSE(flag);

  const QEXIDftView_var placedIn(part.View);
  const QEXISpecObject_var element = Box(part, {0, 0});
  ASSERT_EQ(context->SetView(placedIn.Get()), S_OK);
  ASSERT_EQ(context->SetZ(2.5), S_OK);
  ASSERT_EQ(context->SetContextObject(element.Get()), S_OK);
  ASSERT_EQ(context->SetContextFlag(true), S_OK);
  ASSERT_EQ(context->SetLeaderFlag(true), S_OK);
  // Seen through another handle of the same TTRS.
  const QEXIPositioningContext_var again(ttrs);
  QEXBaseUnknown_var object;
  EXPECT_EQ(again->GetView(view.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(view.Get(), placedIn.Get()));
  EXPECT_EQ(again->GetZ(z), S_OK);
  EXPECT_EQ(z, 2.5);
  EXPECT_EQ(again->GetContextObject(object.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(object.Get(), element.Get()));
  EXPECT_EQ(again->GetContextFlag(flag), S_OK);
  EXPECT_TRUE(flag);
  // Closing the scope.
  EXPECT_EQ(context->SetView(nullptr), S_OK);
  EXPECT_EQ(context->SetContextObject(nullptr), S_OK);
  EXPECT_EQ(context->GetView(view.Out()), S_FALSE);
  EXPECT_TRUE(view.IsNull());
  EXPECT_EQ(context->GetContextObject(object.Out()), S_FALSE);
  EXPECT_EQ(context->GetView(nullptr), E_INVALIDARG);

  // A list of TTRS is a context of its own.
  const QEXITTRSList_var list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  list->InsertItem(0, QEX_var<QEXITTRS>(ttrs).Get());
  const QEXIPositioningContext_var listContext(list);
  ASSERT_FALSE(listContext.IsNull());
  EXPECT_EQ(listContext->SetZ(7), S_OK);
  EXPECT_EQ(listContext->GetZ(z), S_OK);
  EXPECT_EQ(z, 7);
  EXPECT_EQ(context->GetZ(z), S_OK);
  EXPECT_EQ(z, 2.5) << "the TTRS's own stays";

  // Left set on a TTRS that is removed, it answers nothing more and holds nothing past the document.
  context->SetView(placedIn.Get());
  QEX_var<LifeCycleObject>(ttrs)->remove(0);
  EXPECT_EQ(context->SetZ(1), E_FAIL);
  EXPECT_EQ(context->GetView(view.Out()), E_FAIL);
}

// A drafting element sends model events that the viewer's journal keeps under its name.
TEST_F(drafting, ElementsSendModelEvents) {
  DraftedBlock part;
  const QEXISpecObject_var element = Box(part, {0, 0});
  const QEXIModelEvents_var events(element);
  ASSERT_FALSE(events.IsNull());
  QEXClearVisuJournal();
  EXPECT_EQ(events->Dispatch(QEXModify(element.Get(), QEXBaseUnknown::kIID, 1)), S_OK);
  ASSERT_EQ(QEXVisuJournal().size(), 1u);
  EXPECT_EQ(QEXVisuJournal().back().Kind, QEXVisuEventKind::ModelModified);
  EXPECT_EQ(QEXVisuJournal().back().SenderName, "Box");
}
