#include <cmath>
#include <memory>
#include <string>

#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTPSFeature/QEXViewBuildTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "drafting/QEXDbiViewToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDftViewNameListener.h"
#include "drafting/QEXIDftViewNameObservable.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "features/QEXAttributes.h"
#include "features/QEXIEarlySpec.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXLibrary.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXHostComponents.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBView.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSBuildSkip.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/views/QEXIKEBViewManageMathPlane.h"

namespace {
using views = QEXTestFixture;
using namespace viewbuild;

constexpr double kTilt = 30.0 * 3.14159265358979323846 / 180.0;

// The model's axes, and axes tilted 30 degrees about X through (10, 20, 5).
const QEXMathAxis kModelAxes;
const QEXMathAxis kTiltedAxes{
    {10, 20, 5}, {1, 0, 0}, {0, std::cos(kTilt), std::sin(kTilt)}, {0, -std::sin(kTilt), std::cos(kTilt)}};

// A 100 x 60 x 10 block standing in the axes, with an annotation set made in its TTRS container, the
// TTRS of its top face and views made by the set's factory.
struct BlockWithViews : TTRSPart {
  explicit BlockWithViews(const QEXMathAxis& iCorner = kModelAxes) : Corner(iCorner) {}

  const bool Loaded = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
    return true;
  }();
  QEXMathAxis Corner;
  QEXISpecObject_var Block = Author.Block(100, 60, 10, Corner);
  QEX_var<QEXITTRS> Top = TTRS(Block, "Top");
  QEXISpecObject_var Set = [this] {
    QEXISpecObject_var set;
    EXPECT_EQ(Container.CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
    return set;
  }();
  QEXIKEBViewFactory_var Factory{Set};

  // The plane of the top face as the block stands, through the foot of the model origin, in the
  // corner's first two directions.
  QEXMathPlane TopPlane() const {
    const QEXMathVector normal = Corner.GetThirdDirection();
    const double height = Author.Size(Block, "Height");
    const QEXMathPoint onTop = Corner.GetOrigin() + height * normal;
    const QEXMathPoint foot = QEXMathO + (onTop - QEXMathO).Dot(normal) * normal;
    return QEXMathPlane(foot, Corner.GetFirstDirection(), Corner.GetSecondDirection());
  }

  // A view on the top face, defined by its TTRS, keeping its placement in the TTRS's axes when asked.
  QEX_var<QEXITPSView> TopView(int iTransformationMode = 1) {
    const QEXMathPlane plane = TopPlane();
    QEX_var<QEXITPSView> view;
    EXPECT_EQ(Factory->CreateView(view.Out(), &plane, static_cast<int>(QEXDrwViewType::Projection), false,
                                  ListOf({Top}).Get(), nullptr, iTransformationMode, nullptr, 0, 0),
              S_OK);
    return view;
  }

  QEX_var<QEXITPSView> View(QEXDrwViewType iType, const QEXMathPlane& iPlane, QEXITPSView* iMother = nullptr,
                            double iOffset = 0) {
    QEX_var<QEXITPSView> view;
    EXPECT_EQ(Factory->CreateView(view.Out(), &iPlane, static_cast<int>(iType), false, nullptr, nullptr, 0,
                                  iMother, iOffset, 0),
              S_OK);
    return view;
  }

  // A text annotation drawn in the view's drafting view by a drafting text.
  QEX_var<QEXITPS> Text(const QEX_var<QEXITPSView>& iView) {
    QEXISpecObject_var feature;
    EXPECT_EQ(Container.CreateFeature("QEXTPSText", "text", feature.Out()), S_OK);
    const QEX_var<QEXIEarlySpec> blocs(feature);
    blocs->AddBloc("QEXTPSTTRSData", "TTRSBloc", 1, 1, 0);
    blocs->AddBloc("QEXTPSAnnotData", "AnnotBloc", 1, 1, 0);
    QEXBaseUnknown_var text;
    EXPECT_EQ(QEXIDrwAnnotationFactory_var(DraftingViewOf(iView))->CreateText(text.Out(), "A", 30, 20), S_OK);
    EXPECT_EQ(QEXIKEBDrawable_var(feature)->SetAnnotation(QEXIDftAnnotation_var(text.Get()).Get()), S_OK);
    return QEX_var<QEXITPS>(feature.Get());
  }

  void Grow(double iHeight) {
    Author.SetSize(Block, "Height", iHeight);
    EXPECT_EQ(QEXISpecObject_var(Top)->Update(), S_OK);
  }
};

std::vector<QEXITPSComponent*> AnnotationsOf(const QEX_var<QEXITPSView>& iView) {
  QEXITPSList* list = nullptr;
  EXPECT_EQ(iView->GetTPSs(&list), S_OK);
  const auto owned = QEXITPSList_var::Adopt(list);
  return Items<QEXITPSComponent>(list);
}

QEXUnicodeString IdentOf(QEXBaseUnknown* iOwner) {
  QEXUnicodeString prefix, ident, suffix, title, shown;
  EXPECT_EQ(QEXDbiViewToolbox::GetViewNameValues(iOwner, prefix, ident, suffix, title, shown), S_OK);
  return ident;
}

// A view on a block's top face follows the face when the block grows: a new drafting view on the new
// plane holds its text, the old one goes, and the next build changes nothing. Upright and tilted.
TEST_F(views, AViewOnAFaceFollowsItWhenTheBlockGrows) {
  for (const QEXMathAxis& corner : {kModelAxes, kTiltedAxes}) {
    BlockWithViews part(corner);
    const QEX_var<QEXITPSView> view = part.TopView();
    const QEX_var<QEXITPS> text = part.Text(view);
    const QEXISpecObject_var first = DraftingViewOf(view);
    QEXDbiViewToolbox::SetViewName(first.Get(), "", "B", "", "");
    ASSERT_EQ(Rebuild(view), S_OK);
    EXPECT_TRUE(QEXComCmp(DraftingViewOf(view).Get(), first.Get())) << "a face that did not move keeps it";

    part.Grow(25);
    ASSERT_EQ(Rebuild(view), S_OK);
    const QEXMathPlane top = part.TopPlane();
    ExpectPlane(PlaneOf(view), top.GetOrigin(), corner.GetFirstDirection(), corner.GetSecondDirection());
    if (corner.GetOrigin().DistanceTo(QEXMathO) == 0)
      ExpectPlane(PlaneOf(view), {0, 0, 25}, {1, 0, 0}, {0, 1, 0});
    const QEXISpecObject_var second = DraftingViewOf(view);
    EXPECT_FALSE(QEXComCmp(second.Get(), first.Get()));
    EXPECT_TRUE(first.IsNull()) << "the old drafting view held nothing more and went";
    EXPECT_EQ(QEXAttributes(view.Get()).Size(attr::OldDraftingViews), 0);
    EXPECT_EQ(AnnotationsOf(view), (std::vector<QEXITPSComponent*>{QEX_var<QEXITPSComponent>(text).Get()}));
    EXPECT_EQ(IdentOf(second.Get()).ConvertToChar(), "B") << "the name came along";

    ASSERT_EQ(Rebuild(view), S_OK);
    EXPECT_TRUE(QEXComCmp(DraftingViewOf(view).Get(), second.Get())) << "a second build replaces nothing";
  }
}

// The drafting views of the set's drafting container.
int DraftingViewCount(const QEXISpecObject_var& iSet) {
  QEX_var<QEXIContainer> drafting;
  EXPECT_EQ(QEXIKEBSet_var(iSet)->GetDrwContainer(drafting.Out()), S_OK);
  QEXListValQEXBaseUnknown_var views;
  EXPECT_EQ(drafting->ListMembersOfType(QEXIDftView::kInterfaceName, views), S_OK);
  return views.Size();
}

// The view's first old drafting view is the one given, still there and holding only the element.
void ExpectKeptHolding(const QEX_var<QEXITPSView>& iView, const QEXISpecObject_var& iOld,
                       const QEXBaseUnknown_var& iElement) {
  ASSERT_FALSE(iOld.IsNull()) << "the element went with its drafting view";
  QEXISpecObject_var old;
  ASSERT_EQ(QEXAttributes(iView.Get()).Read(attr::OldDraftingViews, old, 1), S_OK);
  EXPECT_TRUE(QEXComCmp(old.Get(), iOld.Get()));
  QEXListValQEXBaseUnknown_var left;
  ASSERT_EQ(QEXIDftView_var(iOld)->GetComponents(left), S_OK);
  ASSERT_EQ(left.Size(), 1);
  EXPECT_TRUE(QEXComCmp(left[1].Get(), iElement.Get()));
}

// An old drafting view that still holds a drafting element no annotation moved stays among the old
// ones, and the element with it; without the view services the view keeps its drafting view, and
// the build fails leaving no drafting view behind.
TEST_F(views, ADraftingViewThatStillHoldsSomethingIsKept) {
  BlockWithViews part;
  const QEX_var<QEXITPSView> view = part.TopView();
  part.Text(view);
  const QEXISpecObject_var first = DraftingViewOf(view);
  QEXBaseUnknown_var loose;
  ASSERT_EQ(QEXIDrwAnnotationFactory_var(first)->CreateText(loose.Out(), "B", 60, 20), S_OK);
  part.Grow(25);

  QEXHostComponents::SetAvailable(QEXTPSComponentNumber::ViewServices, false);
  const int drafted = DraftingViewCount(part.Set);
  EXPECT_EQ(Rebuild(view), E_FAIL);
  EXPECT_TRUE(QEXComCmp(DraftingViewOf(view).Get(), first.Get()));
  EXPECT_NEAR(PlaneOf(view).GetOrigin().Z, 10, kTolerance);
  EXPECT_EQ(DraftingViewCount(part.Set), drafted);

  QEXHostComponents::SetAvailable(QEXTPSComponentNumber::ViewServices, true);
  ASSERT_EQ(Rebuild(view), S_OK);
  EXPECT_NEAR(PlaneOf(view).GetOrigin().Z, 25, kTolerance);
  ExpectKeptHolding(view, first, loose);
}

// An old drafting view is kept for what it holds even when no annotation was ever drawn in it; the
// empty drafting views the view leaves after it go, however many changes follow.
TEST_F(views, AnOldDraftingViewWithOnlyALooseElementIsKept) {
  BlockWithViews part;
  const QEX_var<QEXITPSView> view = part.TopView();
  const QEXISpecObject_var first = DraftingViewOf(view);
  QEXBaseUnknown_var loose;
  ASSERT_EQ(QEXIDrwAnnotationFactory_var(first)->CreateText(loose.Out(), "B", 60, 20), S_OK);
  ASSERT_TRUE(AnnotationsOf(view).empty());
  part.Grow(25);

  ASSERT_EQ(Rebuild(view), S_OK);
  EXPECT_NEAR(PlaneOf(view).GetOrigin().Z, 25, kTolerance);
  const QEXISpecObject_var second = DraftingViewOf(view);
  EXPECT_FALSE(QEXComCmp(second.Get(), first.Get()));
  ExpectKeptHolding(view, first, loose);

  for (const double height : {40.0, 55.0}) {
    part.Grow(height);
    ASSERT_EQ(Rebuild(view), S_OK);
    EXPECT_NEAR(PlaneOf(view).GetOrigin().Z, height, kTolerance);
    EXPECT_EQ(QEXAttributes(view.Get()).Size(attr::OldDraftingViews), 1) << height;
    ExpectKeptHolding(view, first, loose);
  }
  EXPECT_TRUE(second.IsNull()) << "left empty, it went";
}

// Hears the renames of a view.
class RenameCounter final : public QEXObjectWith<QEXIDftViewNameListener> {
 public:
  RenameCounter() : QEXObjectWith(QEXLateType::Declare("TestViewRenameCounter")) {}
  QEXBaseUnknown* Identity() { return static_cast<QEXObject*>(this); }
  int Heard = 0;
  HRESULT ViewNameChanged(QEXBaseUnknown*) override {
    ++Heard;
    return S_OK;
  }
};

// A listener of a view's name hears its renames after the view moved to a new drafting view.
TEST_F(views, ListenersOfAViewNameHearItAfterItsDraftingViewWasReplaced) {
  BlockWithViews part;
  const QEX_var<QEXITPSView> view = part.TopView();
  const auto listener = QEX_var<RenameCounter>::Adopt(new RenameCounter());
  ASSERT_EQ(QEXIDftViewNameObservable_var(view)->AddViewNameListener(listener->Identity()), S_OK);
  part.Grow(25);
  ASSERT_EQ(Rebuild(view), S_OK);
  const int heard = listener->Heard;
  ASSERT_EQ(QEXDbiViewToolbox::SetViewName(view.Get(), "", "K", "", ""), S_OK);
  EXPECT_EQ(listener->Heard, heard + 1);
  EXPECT_EQ(QEXIDftViewNameObservable_var(view)->RemoveViewNameListener(listener->Identity()), S_OK);
}

// Built without a stored placement, a view keeps its plane and stores the one that takes the axes of
// its TTRS to it; from then on the face carries it.
TEST_F(views, AViewWithoutPlacementStoresItAtItsFirstBuild) {
  BlockWithViews part(kTiltedAxes);
  const QEX_var<QEXITPSView> view = part.TopView(2);
  ASSERT_EQ(QEXAttributes(view.Get()).Size(attr::ViewTransf), 0);
  const QEXISpecObject_var first = DraftingViewOf(view);
  ASSERT_EQ(Rebuild(view), S_OK);
  EXPECT_EQ(QEXAttributes(view.Get()).Size(attr::ViewTransf), 12);
  EXPECT_TRUE(QEXComCmp(DraftingViewOf(view).Get(), first.Get()));

  part.Grow(25);
  ASSERT_EQ(Rebuild(view), S_OK);
  ExpectPlane(PlaneOf(view), part.TopPlane().GetOrigin(), kTiltedAxes.GetFirstDirection(),
              kTiltedAxes.GetSecondDirection());
}

// A view one of whose TTRS lost its geometry waits for it to be pointed at new geometry: it keeps its
// plane, though the face it stands on moved, and gets no new drafting view.
TEST_F(views, AViewWhoseTTRSMustBeRepointedKeepsItsPlane) {
  BlockWithViews part;
  const QEXISpecObject_var hole = part.Author.Hole({50, 30, 10}, {0, 0, -1}, 10);
  const QEX_var<QEXITTRS> side = part.TTRS(hole, "Side");
  const QEXMathPlane plane = part.TopPlane();
  QEX_var<QEXITPSView> view;
  ASSERT_EQ(part.Factory->CreateView(view.Out(), &plane, static_cast<int>(QEXDrwViewType::Projection), false,
                                     ListOf({part.Top, side}).Get(), nullptr, 1, nullptr, 0, 0),
            S_OK);
  const QEXISpecObject_var first = DraftingViewOf(view);
  const int drafted = DraftingViewCount(part.Set);

  part.Author.Remove(hole);
  ASSERT_EQ(QEXISpecObject_var(side)->Update(), S_OK);
  part.Grow(25);
  ASSERT_EQ(Rebuild(view), S_OK);
  ExpectPlane(PlaneOf(view), {0, 0, 10}, {1, 0, 0}, {0, 1, 0});
  EXPECT_TRUE(QEXComCmp(DraftingViewOf(view).Get(), first.Get()));
  EXPECT_EQ(DraftingViewCount(part.Set), drafted);
  EXPECT_EQ(QEXAttributes(view.Get()).Size(attr::OldDraftingViews), 0);
}

// A raised skip flag makes one build do nothing and is lowered by it.
TEST_F(views, ASkippedBuildLeavesTheViewForTheNextOne) {
  BlockWithViews part;
  const QEX_var<QEXITPSView> view = part.TopView();
  part.Grow(25);
  const QEXITPSBuildSkip_var skip(view);
  ASSERT_FALSE(skip.IsNull());
  ASSERT_EQ(skip->SetSkip(true), S_OK);
  ASSERT_EQ(Rebuild(view), S_OK);
  EXPECT_NEAR(PlaneOf(view).GetOrigin().Z, 10, kTolerance);
  bool raised = true;
  ASSERT_EQ(skip->GetSkip(raised), S_OK);
  EXPECT_FALSE(raised);
  ASSERT_EQ(Rebuild(view), S_OK);
  EXPECT_NEAR(PlaneOf(view).GetOrigin().Z, 25, kTolerance);
}

// A projected view lies on its mother's plane turned by its type, offset along its own normal once
// the offset exceeds the length tolerance.
TEST_F(views, AProjectedViewTakesItsPlaneFromItsMother) {
  struct Case {
    QEXDrwViewType Type;
    double Offset;
    QEXMathVector First;
    QEXMathVector Second;
    QEXMathPoint Origin;
  };
  BlockWithViews part;
  const QEXMathPlane motherPlane(QEXMathO, {1, 0, 0}, {0, 1, 0});
  const QEX_var<QEXITPSView> mother = part.View(QEXDrwViewType::Projection, motherPlane);
  for (const Case& projected : {
           Case{QEXDrwViewType::Left, 10, {0, 0, 1}, {0, 1, 0}, {-10, 0, 0}},
           Case{QEXDrwViewType::Right, 10, {0, 0, -1}, {0, 1, 0}, {10, 0, 0}},
           Case{QEXDrwViewType::Top, 10, {1, 0, 0}, {0, 0, -1}, {0, 10, 0}},
           Case{QEXDrwViewType::Bottom, 10, {1, 0, 0}, {0, 0, 1}, {0, -10, 0}},
           Case{QEXDrwViewType::Rear, 10, {-1, 0, 0}, {0, 1, 0}, {0, 0, -10}},
           Case{QEXDrwViewType::Left, 0.0005, {0, 0, 1}, {0, 1, 0}, {0, 0, 0}},
       }) {
    SCOPED_TRACE(static_cast<int>(projected.Type));
    const QEX_var<QEXITPSView> view = part.View(projected.Type, motherPlane, mother.Get(), projected.Offset);
    ASSERT_EQ(Rebuild(view), S_OK);
    ExpectPlane(PlaneOf(view), projected.Origin, projected.First, projected.Second);
  }
}

TEST_F(views, SectionViewsGetIdentifiersOfTheirOwn) {
  BlockWithViews part;
  const QEXMathPlane plane(QEXMathO, {1, 0, 0}, {0, 0, 1});
  const QEX_var<QEXITPSView> first = part.View(QEXDrwViewType::SectionView, plane);
  const QEX_var<QEXITPSView> second = part.View(QEXDrwViewType::SectionView, plane);
  EXPECT_NE(IdentOf(first.Get()).ConvertToChar(), "");
  EXPECT_NE(IdentOf(first.Get()).ConvertToChar(), IdentOf(second.Get()).ConvertToChar());
}

// An axonometric view applies a plane asked for it at its next build only, ahead of its TTRS.
TEST_F(views, APendingPlaneIsAppliedOnce) {
  BlockWithViews part;
  const QEXMathPlane plane(QEXMathO, {1, 0, 0}, {0, 1, 0});
  QEX_var<QEXITPSView> view;
  ASSERT_EQ(part.Factory->CreateView(view.Out(), &plane, static_cast<int>(QEXDrwViewType::Axonometric), false,
                                     ListOf({part.Top}).Get(), nullptr, 1, nullptr, 0, 0),
            S_OK);
  const QEXIKEBView_var keb(view);
  const QEXMathPlane asked({0, 0, 40}, {0, 1, 0}, {0, 0, 1});
  const bool raised = true;
  ASSERT_EQ(keb->SetPendingPlane(&asked), S_OK);
  ASSERT_EQ(keb->SetPlanePending(&raised), S_OK);
  ASSERT_EQ(Rebuild(view), S_OK);
  ExpectPlane(PlaneOf(view), {0, 0, 40}, {0, 1, 0}, {0, 0, 1});
  bool pending = true;
  ASSERT_EQ(keb->IsPlanePending(&pending), S_OK);
  EXPECT_FALSE(pending);

  for (HRESULT refused :
       {keb->GetTransientFlag(nullptr), keb->GetPendingPlane(nullptr), keb->SetPendingPlane(nullptr),
        keb->IsPlanePending(nullptr), keb->SetPlanePending(nullptr)})
    EXPECT_EQ(refused, E_INVALIDARG);
}

// The sketch a view is laid out in is the one its annotations are drawn in; a view that keeps none
// answers so with an empty sketch.
TEST_F(views, AViewSketchIsTheAnnotationSketch) {
  BlockWithViews part;
  const QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection, QEXMathPlane());
  const QEXIKEBView_var keb(view);
  QEXBaseUnknown_var sketch(part.Set.Get());
  EXPECT_EQ(keb->GetAnnotationSketch(sketch), E_FAIL) << "declared, empty";
  EXPECT_TRUE(sketch.IsNull());
  const QEXBaseUnknown_var layout(DraftingViewOf(view).Get());
  ASSERT_EQ(keb->SetViewSketch(layout), S_OK);
  ASSERT_EQ(keb->GetAnnotationSketch(sketch), S_OK);
  EXPECT_TRUE(QEXComCmp(sketch.Get(), layout.Get()));
  ASSERT_EQ(keb->SetViewSketch(QEXBaseUnknown_var()), S_OK);
  EXPECT_EQ(keb->GetAnnotationSketch(sketch), E_FAIL);

  QEXISpecObject_var bare;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSView", "bare", bare.Out()), S_OK);
  EXPECT_EQ(QEXIKEBView_var(bare)->GetAnnotationSketch(sketch), E_FAIL) << "no sketch bloc";
}

// Moving a view's plane as a whole moves its origin and keeps its directions; without drafting view
// nothing moves and the failure is told.
TEST_F(views, AViewPlaneMovesByATransformation) {
  BlockWithViews part;
  const QEX_var<QEXITPSView> view =
      part.View(QEXDrwViewType::Projection, QEXMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}));
  const QEXIKEBViewManageMathPlane_var manage(view);
  const QEXMathTransformation lift(QEXMathVector{0, 0, 10});
  EXPECT_TRUE(SUCCEEDED(manage->ApplyTransformationToViewMathPlane(&lift, view)));
  ExpectPlane(PlaneOf(view), {0, 0, 15}, {1, 0, 0}, {0, 1, 0});

  QEXMathPlane read;
  EXPECT_EQ(manage->GetViewMathPlane(&read, QEXITPSView_var()), E_UNEXPECTED);
  EXPECT_EQ(manage->ApplyTransformationToViewMathPlane(nullptr, view), E_UNEXPECTED);
  QEXISpecObject_var feature;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSView", "bare", feature.Out()), S_OK);
  EXPECT_EQ(QEXIKEBViewManageMathPlane_var(feature)->ApplyTransformationToViewMathPlane(&lift, view),
            E_UNEXPECTED);
}
}  // namespace
