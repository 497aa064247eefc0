/*
 * Exercises a tolerancing view through its interface: what it takes from its drafting view, from
 * the set that lists it and from the TTRS kept in its blocs, and what it answers when one of these
 * is missing. Each test builds a ViewedBlock, asks it for views with or without a drafting view,
 * changes them and reads them back. Outputs are preset to recognisable values before many calls,
 * because some calls succeed without writing anything and at least one writes although it fails.
 */
#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXIDibView.h"
#include "features/LifeCycleObject.h"
#include "features/QEXISpecAttrAccess.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXTPSLists.h"
#include "visu/QEX3DRep.h"

namespace {
using views = QEXTestFixture;

// The annotations of the view, appended to the caller's list when one is given.
std::vector<QEXITPSComponent*> AnnotationsOf(const QEX_var<QEXITPSView>& iView,
                                             QEXITPSList* iList = nullptr) {
  // GetTPSs takes the list in and out: given a null pointer it makes a list, given a list it adds
  // to it.
  QEXITPSList* list = iList;
  EXPECT_EQ(iView->GetTPSs(&list), S_OK);
  std::vector<QEXITPSComponent*> annotations = Items<QEXITPSComponent>(list);
  // A list made by the call belongs to this function, so the temporary handle takes its reference
  // over and releases it. The caller's own list must not be adopted, or its reference would be
  // released twice.
  if (!iList) QEXITPSList_var::Adopt(list);
  return annotations;
}

TEST_F(views, AViewReadsItsSetDraftingViewPlaneAndActiveState) {
  ViewedBlock part;
  // The directions are given with lengths 2 and 3 so that the checks for 1 below can only pass if
  // they were normalised.
  const QEXMathPlane plane(QEXMathPoint{0, 0, 10}, QEXMathVector{0, 2, 0}, QEXMathVector{0, 0, 3});
  QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection, plane);

  QEX_var<QEXITPSSet> set;
  ASSERT_EQ(view->GetSet(set.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(set.Get(), part.ViewSet.Get()));
  QEXMathPlane* read = nullptr;
  ASSERT_EQ(view->GetMathPlane(&read), S_OK);
  // The plane handed out belongs to the caller, so it is put under a unique_ptr before any check
  // that could leave the test.
  const std::unique_ptr<QEXMathPlane> owned(read);
  EXPECT_EQ(read->GetOrigin().Z, 10);
  EXPECT_EQ(read->GetFirstDirection().Y, 1) << "directions come back as unit vectors";
  EXPECT_EQ(read->GetSecondDirection().Z, 1);

  QEX_var<QEXITPSView> other = part.View(QEXDrwViewType::Projection);
  // Another view is made active first, and the flag is preset to true, so that the false read next
  // must come from comparing this view with the set's active one.
  ASSERT_EQ(QEXITPSSet_var(part.ViewSet)->SetActiveView(other.Get()), S_OK);
  bool active = true;
  ASSERT_EQ(view->IsActiveView(&active), S_OK);
  EXPECT_FALSE(active);
  ASSERT_EQ(QEXITPSSet_var(part.ViewSet)->SetActiveView(view.Get()), S_OK);
  ASSERT_EQ(view->IsActiveView(&active), S_OK);
  EXPECT_TRUE(active);
  EXPECT_TRUE(QEXIDibView_var(view)) << "the drafting side recognises it";

  // All these calls run before the loop's first check. A null argument is refused with E_FAIL in
  // each, also where it is an input, as with the TTRS list of InitViewBlocks.
  for (HRESULT refused : {view->GetSet(nullptr), view->GetDftView(nullptr), view->IsActiveView(nullptr),
                          view->GetMathPlane(nullptr), view->GetViewType(nullptr), view->GetTTRSs(nullptr),
                          view->IsDefinedByTTRS(nullptr), view->InitViewBlocks(nullptr)})
    EXPECT_EQ(refused, E_FAIL);
}

TEST_F(views, TheViewTypeComesFromTheDraftingTypeAndOtherTypesLeaveTheCallersValue) {
  ViewedBlock part;
  struct Case {
    QEXDrwViewType Drafting;
    int Expected;
  };
  // Lies outside the codes 0 to 3 that the view writes, so an untouched output can be told from a
  // written one.
  constexpr int kPreset = 7;
  // The call returns S_OK in every row. For Top and Rear only the unchanged 7 tells that there was
  // no code to give, so a caller has to preset its variable.
  for (const Case& type : {Case{QEXDrwViewType::Projection, 0}, Case{QEXDrwViewType::SectionView, 1},
                           Case{QEXDrwViewType::SectionCut, 2}, Case{QEXDrwViewType::Axonometric, 3},
                           Case{QEXDrwViewType::Top, kPreset}, Case{QEXDrwViewType::Rear, kPreset}}) {
    int code = kPreset;
    EXPECT_EQ(part.View(type.Drafting)->GetViewType(&code), S_OK);
    EXPECT_EQ(code, type.Expected) << static_cast<int>(type.Drafting);
  }
  int code = kPreset;
  EXPECT_EQ(part.View(QEXDrwViewType::Projection, {}, false)->GetViewType(&code), S_OK);
  EXPECT_EQ(code, kPreset) << "a view without a drafting view";
}

TEST_F(views, AViewWithoutItsDraftingViewAsksTheSetToLoadItAndFailsWhenItStaysMissing) {
  ViewedBlock part;
  QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection, {}, false);
  QEXIDftView_var drafting;
  EXPECT_EQ(view->GetDftView(drafting.Out()), E_FAIL);
  EXPECT_TRUE(drafting.IsNull());
  QEXMathPlane* plane = nullptr;
  EXPECT_EQ(view->GetMathPlane(&plane), E_FAIL);
  EXPECT_EQ(plane, nullptr);
  // The handle starts null, so the call has to make the list itself. Unlike the drafting view and
  // the plane, missing annotations are a success with an empty list, which can be used without a
  // null test.
  QEXITPSList_var none;
  EXPECT_EQ(view->GetTPSs(none.Out()), S_OK) << "nothing to scan";
  EXPECT_EQ(none->GetCount(), 0);
}

TEST_F(views, TheTTRSOfAViewAreRewrittenPositionByPositionAndItsFlagKeptApart) {
  ViewedBlock part;
  QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);
  bool defined = true;
  ASSERT_EQ(view->IsDefinedByTTRS(&defined), S_OK);
  EXPECT_FALSE(defined);
  QEX_var<QEXITTRSList> ttrs;
  // A view that never had the TTRS bloc fails and gives no list. Once the bloc exists, the same
  // call succeeds even when no TTRS is left in it, as the end of this test shows.
  EXPECT_EQ(view->GetTTRSs(ttrs.Out()), E_FAIL);
  EXPECT_TRUE(ttrs.IsNull());
  QEX_var<QEXIEarlySpec> blocs(view);
  EXPECT_EQ(view->SetDefinedByTTRS(false), S_OK);
  EXPECT_FALSE(blocs->HasBloc("TTRSViewBloc")) << "clearing the flag adds nothing";

  ASSERT_EQ(view->InitViewBlocks(ListOf({part.Top, part.Bottom, part.HoleSide}).Get()), S_OK);
  // The list shrinks from three TTRS to one: position 1 is overwritten with the hole's side,
  // positions 2 and 3 are emptied but not removed. Reading skips the empty positions and gives one
  // TTRS, while the bloc still counts three. Writing the same list again changes nothing.
  ASSERT_EQ(view->InitViewBlocks(ListOf({part.HoleSide}).Get()), S_OK);
  ASSERT_EQ(view->InitViewBlocks(ListOf({part.HoleSide}).Get()), S_OK);
  ASSERT_EQ(view->GetTTRSs(ttrs.Out()), S_OK);
  EXPECT_EQ(Items<QEXITTRS>(ttrs.Get()), std::vector<QEXITTRS*>{part.HoleSide.Get()});
  // GetItemCount counts the items of the current bloc, so TTRSViewBloc has to be selected first.
  blocs->SelectBloc("TTRSViewBloc");
  EXPECT_EQ(blocs->GetItemCount(), 3) << "the positions past the new TTRS stay, empty";
  EXPECT_TRUE(blocs->HasBloc("ViewTransfo"));
  ASSERT_EQ(view->IsDefinedByTTRS(&defined), S_OK);
  EXPECT_FALSE(defined) << "writing the TTRS leaves the flag";

  ASSERT_EQ(view->SetDefinedByTTRS(true), S_OK);
  ASSERT_EQ(view->IsDefinedByTTRS(&defined), S_OK);
  EXPECT_TRUE(defined);
  ASSERT_EQ(view->SetDefinedByTTRS(false), S_OK);
  ASSERT_EQ(view->IsDefinedByTTRS(&defined), S_OK);
  EXPECT_FALSE(defined);
  ASSERT_EQ(view->GetTTRSs(ttrs.Out()), S_OK);
  EXPECT_EQ(ttrs->GetCount(), 0) << "no longer defined by TTRS, the view lets go of them";
  EXPECT_EQ(view->SetDefinedByTTRS(false), S_OK) << "again, with no TTRS left to let go";
}

// No longer defined by TTRS, a view lets go of its first TTRS, which leaves its container once nothing
// else uses it; the others stay where they are.
TEST_F(views, AViewNoLongerDefinedByTTRSLetsItsFirstTTRSGo) {
  ViewedBlock part;
  QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);
  ASSERT_EQ(view->InitViewBlocks(ListOf({part.Top, part.Bottom}).Get()), S_OK);
  ASSERT_EQ(view->SetDefinedByTTRS(true), S_OK);
  ASSERT_EQ(view->SetDefinedByTTRS(false), S_OK);
  // The block still holds its handle to the removed TTRS, so removal is seen by the object no
  // longer answering as a feature, not by the handle being null.
  EXPECT_TRUE(QEXISpecObject_var(part.Top.Get()).IsNull()) << "the first TTRS, unused now, is removed";
  EXPECT_FALSE(QEXISpecObject_var(part.Bottom.Get()).IsNull()) << "only the first is let go";

  QEX_var<QEXITPSView> other = part.View(QEXDrwViewType::Projection);
  QEX_var<QEXITPS> annotation = part.Annotation("QEXTPSToleranceWithoutDRF");
  ASSERT_EQ(annotation->SetTTRS(ListOf({part.HoleSide}).Get()), S_OK);
  ASSERT_EQ(other->InitViewBlocks(ListOf({part.HoleSide}).Get()), S_OK);
  // The flag was never set on this view, yet clearing it lets go of the TTRS, because
  // InitViewBlocks has already made the bloc. A fresh view without the bloc is left as it is.
  ASSERT_EQ(other->SetDefinedByTTRS(false), S_OK);
  EXPECT_FALSE(QEXISpecObject_var(part.HoleSide.Get()).IsNull()) << "an annotation still stands on it";
  QEX_var<QEXITTRSList> left;
  ASSERT_EQ(other->GetTTRSs(left.Out()), S_OK);
  EXPECT_EQ(left->GetCount(), 0);
}

TEST_F(views, ANewViewWithTheFlagSetButNoTTRSHasNothingToLetGo) {
  ViewedBlock part;
  QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);
  // Setting the flag is enough to make the bloc: GetTTRSs below gives an empty list with S_OK,
  // where an untouched view gives E_FAIL.
  ASSERT_EQ(view->SetDefinedByTTRS(true), S_OK);
  EXPECT_EQ(view->SetDefinedByTTRS(false), S_OK);
  QEX_var<QEXITTRSList> ttrs;
  ASSERT_EQ(view->GetTTRSs(ttrs.Out()), S_OK);
  EXPECT_EQ(ttrs->GetCount(), 0);
}

TEST_F(views, TheAnnotationsOfAViewAreThoseDrawnInItsDraftingViewsOldAndCurrent) {
  ViewedBlock part;
  QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);
  const QEXISpecObject_var current = part.DraftingViewOf(view);
  const QEXISpecObject_var old = part.DraftingView(QEXDrwViewType::Projection);
  const QEXISpecObject_var emptyOld = part.DraftingView(QEXDrwViewType::Projection);
  QEXAttributes attributes(view.Get());
  // Positions in the list start at 1. The view with nothing drawn in it goes first, so that
  // dropping it has to move the other old view from position 2 to 1, where it is read back below.
  ASSERT_EQ(attributes.Write(attr::OldDraftingViews, emptyOld, 1), S_OK);
  ASSERT_EQ(attributes.Write(attr::OldDraftingViews, old, 2), S_OK);
  QEX_var<QEXITPS> inCurrent = part.Annotation("QEXTPSToleranceWithoutDRF");
  QEX_var<QEXITPS> inOld = part.Annotation("QEXTPSToleranceWithDRF");
  // Not linked to any drafting text, so it can appear in the result only because the caller's list
  // already held it.
  QEX_var<QEXITPS> notDrawn = part.Annotation("QEXTPSToleranceWithDRF");
  DrawAs(inCurrent, TextIn(current, 0, 0));
  DrawAs(inOld, TextIn(old, 5, 5));

  QEXITPSList_var caller = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  caller->InsertItem(0, QEXITPSComponent_var(notDrawn).Get());
  // The order is part of the check: what the list held, then the old drafting views, then the
  // current one.
  const std::vector<QEXITPSComponent*> expected{QEXITPSComponent_var(notDrawn).Get(),
                                                QEXITPSComponent_var(inOld).Get(),
                                                QEXITPSComponent_var(inCurrent).Get()};
  // Reading has a side effect that the next checks rely on: this call is what drops the empty old
  // drafting view from the attribute.
  EXPECT_EQ(AnnotationsOf(view, caller.Get()), expected) << "appended after what the list held";
  ASSERT_EQ(attributes.Size(attr::OldDraftingViews), 1) << "an old drafting view that holds nothing goes";
  QEXISpecObject_var kept;
  attributes.Read(attr::OldDraftingViews, kept, 1);
  EXPECT_TRUE(QEXComCmp(kept.Get(), old.Get()));

  ViewedBlock empty;
  QEX_var<QEXITPSView> bare = empty.View(QEXDrwViewType::Projection);
  // The only entry among the old views is the current drafting view itself, with nothing drawn in
  // it. Being empty would get any other old view dropped.
  QEXAttributes(bare.Get()).Write(attr::OldDraftingViews, empty.DraftingViewOf(bare), 1);
  EXPECT_TRUE(AnnotationsOf(bare).empty());
  EXPECT_EQ(QEXAttributes(bare.Get()).Size(attr::OldDraftingViews), 1)
      << "the current drafting view is never dropped, even listed among the old ones";
}

TEST_F(views, TheDraftingSidesContextValueAndBoundsGoThroughTheView) {
  ViewedBlock part;
  QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);
  double value = -1;
  ASSERT_EQ(view->Get3DContextValue(&value), S_OK);
  EXPECT_EQ(value, 0);
  ASSERT_EQ(view->Set3DContextValue(2.5), S_OK);
  ASSERT_EQ(view->Get3DContextValue(&value), S_OK);
  EXPECT_EQ(value, 2.5);
  EXPECT_EQ(view->Get3DContextValue(nullptr), E_FAIL);

  double first[2] = {-1, -1};
  double second[2] = {-1, -1};
  // Without elements the call still succeeds, and the -1 presets become 0.
  ASSERT_EQ(view->GetBoundInfo(first, second), S_OK);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(second[1], 0) << "a view without elements fills nothing";
  TextIn(part.DraftingViewOf(view), 40, 30);
  ASSERT_EQ(view->GetBoundInfo(first, second), S_OK);
  QEXIDftView_var drafting;
  ASSERT_EQ(view->GetDftView(drafting.Out()), S_OK);
  double box[4] = {};
  ASSERT_EQ(drafting->GetBounds(box[0], box[1], box[2], box[3]), S_OK);
  // The first array takes the first two of the four values GetBounds gives, the second array the
  // last two.
  EXPECT_EQ(std::vector<double>({first[0], first[1], second[0], second[1]}),
            std::vector<double>(std::begin(box), std::end(box)));
  EXPECT_GT(second[0], first[0]);
  EXPECT_EQ(view->GetBoundInfo(nullptr, second), E_FAIL);

  QEX_var<QEXITPSView> without = part.View(QEXDrwViewType::Projection, {}, false);
  EXPECT_EQ(without->GetBoundInfo(first, second), E_FAIL);
}

TEST_F(views, ALayoutViewMustBeOneAndAViewThatKeepsNoSketchSaysSo) {
  ViewedBlock part;
  QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);
  EXPECT_EQ(view->Set2DLayoutView(part.ViewSet.Get()), E_INVALIDARG);
  // S_FALSE still passes SUCCEEDED, so giving no layout view is accepted, while an object of the
  // wrong kind is an error.
  EXPECT_EQ(view->Set2DLayoutView(nullptr), S_FALSE);
  EXPECT_EQ(view->BuildVisu(nullptr, nullptr), E_FAIL) << "no annotation sketch to show";
  QEXBaseUnknown_var sketch;
  QEX3DRep* rep = nullptr;
  EXPECT_EQ(view->BuildVisu(sketch.Out(), &rep), E_FAIL);
  EXPECT_TRUE(sketch.IsNull());
  EXPECT_EQ(rep, nullptr);
}

// A view is its set's when the set aggregates or lists it; one that no set lists has none.
TEST_F(views, AViewThatNoSetListsHasNoSet) {
  ViewedBlock part;
  QEXISpecObject_var feature;
  // Created straight from the container and not through part.View, so nothing enters it in a set's
  // list.
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSView", "view", feature.Out()), S_OK);
  QEX_var<QEXITPSSet> set;
  EXPECT_EQ(QEX_var<QEXITPSView>(feature)->GetSet(set.Out()), E_FAIL);
  EXPECT_TRUE(set.IsNull());
  bool active = true;
  EXPECT_EQ(QEX_var<QEXITPSView>(feature)->IsActiveView(&active), E_FAIL);
  // A failed IsActiveView still writes false, so a caller that looks only at the flag takes the
  // view for inactive.
  EXPECT_FALSE(active);
}

// The view services that apply a plane to a view are not offered: the view says it could not.
TEST_F(views, AViewPlaneAppliedWithoutTheViewServicesFails) {
  ViewedBlock part;
  const QEXMathPlane plane(QEXMathPoint{0, 0, 5}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0});
  EXPECT_EQ(part.View(QEXDrwViewType::Projection)->ComputeWithViewService(&plane), E_FAIL);
}

// A removed view answers every question with a failure, and leaves the caller's values as they were.
TEST_F(views, ARemovedViewFailsCleanly) {
  ViewedBlock part;
  QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);
  // Gives the view a TTRS to hold before it is removed; without it, the last check that the top
  // face is still there would prove nothing.
  ASSERT_EQ(view->InitViewBlocks(ListOf({part.Top}).Get()), S_OK);
  // The handle keeps the object alive after the removal, so the calls below reach a removed view
  // and not freed memory.
  QEX_var<LifeCycleObject>(view)->remove(0);

  QEX_var<QEXITPSSet> set;
  EXPECT_EQ(view->GetSet(set.Out()), E_FAIL);
  QEXITPSList* list = nullptr;
  EXPECT_EQ(view->GetTPSs(&list), E_FAIL);
  EXPECT_EQ(list, nullptr);
  QEXIDftView_var drafting;
  EXPECT_EQ(view->GetDftView(drafting.Out()), E_FAIL);
  bool flag = true;
  EXPECT_EQ(view->IsActiveView(&flag), E_FAIL);
  EXPECT_EQ(view->IsDefinedByTTRS(&flag), E_FAIL);
  EXPECT_EQ(view->SetDefinedByTTRS(false), E_FAIL);
  EXPECT_EQ(view->InitViewBlocks(ListOf({part.Bottom}).Get()), E_FAIL);
  QEX_var<QEXITTRSList> ttrs;
  EXPECT_EQ(view->GetTTRSs(ttrs.Out()), E_FAIL);
  EXPECT_TRUE(ttrs.IsNull());
  QEXMathPlane* plane = nullptr;
  EXPECT_EQ(view->GetMathPlane(&plane), E_FAIL);
  EXPECT_EQ(plane, nullptr);
  int type = 7;
  // The view type succeeds here too, as for a view without a drafting view, and only the untouched
  // 7 shows that no type was found.
  EXPECT_EQ(view->GetViewType(&type), S_OK);
  EXPECT_EQ(type, 7);
  double first[2] = {-1, -1};
  double second[2] = {-1, -1};
  EXPECT_EQ(view->GetBoundInfo(first, second), E_FAIL);
  EXPECT_EQ(first[0], -1);
  EXPECT_EQ(view->BuildVisu(nullptr, nullptr), E_FAIL);
  EXPECT_FALSE(QEXISpecObject_var(part.Top.Get()).IsNull()) << "a removed view lets go of nothing";
}
}  // namespace
