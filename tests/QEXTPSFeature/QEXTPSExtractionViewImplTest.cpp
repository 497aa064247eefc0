/*
 * Tests an extraction view: a view that gathers an ordered list of source views along a sketched
 * profile and carries a type and a side. ExtractedBlock makes one through the set's factory and
 * its helpers add the profile and the sources; each test then drives the view, its build, its
 * upgrade or a component, and reads back lists, boxes and planes. Sources are matched to the
 * profile's segments by their place in the list, so the order in which a test adds them is part of
 * its input. The profile and the sources must be in place before a build or an upgrade runs.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXISketch.h"
#include "documents/QEXInit.h"
#include "drafting/QEXDbiViewToolbox.h"
#include "features/QEXIAlias.h"
#include "features/QEXIBuild.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXIUpgrade.h"
#include "math/QEXMathExpect.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXTPSBaseComponent45.h"
#include "tolerancing/QEXTPSComponent45.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
using extractionViews = QEXTestFixture;

namespace attr {
// The profile is held by one of two links: this one for a sketch in the extraction view's own
// document, the next for a sketch in another document. Setting a profile through one link empties
// the other.
inline constexpr Attribute<QEXISpecObject_var> SketchProfile{"SketchProfile"};
inline constexpr Attribute<QEXISpecObject_var> ExtSketchProfile{"ExtSketchProfile"};
// Tests write the stored side straight to this attribute to set up a state, because a build works
// the side out again from the way the sources look.
inline constexpr Attribute<bool> IsInverted{"IsInverted"};
}  // namespace attr

// The holed block's set with an extraction view made by the set's factory.
struct ExtractedBlock : ViewedBlock {
  // Must stay declared before Extraction: members are initialised in declaration order, and
  // Extraction's initialiser calls Made, which uses the factory.
  QEXIKEBViewFactory_var Factory{ViewSet};
  QEX_var<QEXITPSExtractionView> Extraction = Made(0);

  // Checks with EXPECT rather than ASSERT, because a GoogleTest ASSERT returns without a value and
  // can't be used in a function that returns one. The same holds for the other helpers here that
  // return a result.
  QEX_var<QEXITPSExtractionView> Made(int iType) {
    QEX_var<QEXITPSExtractionView> extraction;
    EXPECT_EQ(Factory->CreateExtractionView(extraction.Out(), iType), S_OK);
    return extraction;
  }
  // The same object through its general view interface, on which the tests read the box, the
  // annotations and the set.
  QEX_var<QEXITPSView> AsView() const { return QEX_var<QEXITPSView>(Extraction); }

  // Gives the extraction view a profile of segments through the points, in a sketch on the plane (XY
  // at the model's origin unless told otherwise).
  void Profile(const std::vector<QEXMathPoint2D>& iPoints, const QEXMathAxis& iPlane = {}) {
    const QEXISpecObject_var sketch = Author.Sketch(iPlane);
    // Starts at 1 because each segment joins a point to the one before it: three points give two
    // segments, and a single point or none gives an empty sketch. The segments are drawn in the
    // order of the points, which the tests rely on when they pair views with segments.
    for (std::size_t point = 1; point < iPoints.size(); ++point)
      Author.SketchElement(sketch, QEXSketchElementKind::Segment, {iPoints[point - 1], iPoints[point]});
    EXPECT_EQ(Extraction->SetSketchProfile(QEXISketch_var(sketch).Get()), S_OK);
  }

  // A section view on the plane, standing on the block's top face, added to the source views.
  QEX_var<QEXITPSView> Source(const QEXMathPlane& iPlane, bool iDefinedByTTRS = true) {
    // The view is first made on its own; it only becomes a source when it is added to the
    // extraction view's list below.
    const QEX_var<QEXITPSView> view = View(QEXDrwViewType::SectionView, iPlane);
    EXPECT_EQ(view->InitViewBlocks(ListOf({Top}).Get()), S_OK);
    // This flag decides what a build does with the view: it keeps a source defined by TTRS and
    // drops one that isn't.
    EXPECT_EQ(view->SetDefinedByTTRS(iDefinedByTTRS), S_OK);
    QEX_var<QEXITPSViewList> views;
    EXPECT_EQ(Extraction->GetViews(views.Out()), S_OK);
    // Inserting at the count appends, so the n-th call to Source gives the n-th source. The whole
    // list is then written back, which keeps the sources added before.
    views->InsertItem(views->GetCount(), view.Get());
    EXPECT_EQ(Extraction->SetViews(views.Get()), S_OK);
    return view;
  }
};

// The plane comes back allocated and belongs to the caller, so it is put in a unique_ptr at once
// and returned by value. If none comes back, the failure is recorded and a default plane is
// returned, so that the test can go on without a null pointer.
QEXMathPlane PlaneOf(const QEX_var<QEXITPSView>& iView) {
  QEXMathPlane* plane = nullptr;
  EXPECT_EQ(iView->GetMathPlane(&plane), S_OK);
  const std::unique_ptr<QEXMathPlane> owned(plane);
  return owned ? *owned : QEXMathPlane();
}

// An empty brace list gives a list with no items, not a null one. The difference matters, since
// SetViews accepts an empty list and refuses null.
QEX_var<QEXITPSViewList> ViewsOf(std::initializer_list<QEX_var<QEXITPSView>> iViews) {
  auto list = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
  for (const QEX_var<QEXITPSView>& view : iViews) list->InsertItem(list->GetCount(), view.Get());
  return list;
}

// The pointers serve for comparing identities and own nothing: the list they were read from is
// released on return, so the views must be kept alive elsewhere, by the test's handles or by the
// extraction view.
std::vector<QEXITPSView*> SourcesOf(const QEX_var<QEXITPSExtractionView>& iExtraction) {
  QEX_var<QEXITPSViewList> views;
  EXPECT_EQ(iExtraction->GetViews(views.Out()), S_OK);
  return Items<QEXITPSView>(views.Get());
}

// Returns the first corner's x and y, then the second corner's, so indexes 0 and 1 are the low
// corner and 2 and 3 the high one. The corners start at -1 so that an output left unwritten can't
// pass for the empty box, which is all zeros.
std::vector<double> BoxOf(QEXITPSView* iView) {
  double first[2] = {-1, -1};
  double second[2] = {-1, -1};
  EXPECT_EQ(iView->GetBoundInfo(first, second), S_OK);
  return {first[0], first[1], second[0], second[1]};
}

TEST_F(extractionViews, SourceViewsAreRewrittenInPlaceAndTheirAnnotationsAreTheViews) {
  ExtractedBlock part;
  const auto a = part.View(QEXDrwViewType::SectionView);
  const auto b = part.View(QEXDrwViewType::SectionView);
  const auto c = part.View(QEXDrwViewType::SectionView);
  ASSERT_EQ(part.Extraction->SetViews(ViewsOf({a, b, c}).Get()), S_OK);
  EXPECT_EQ(SourcesOf(part.Extraction), (std::vector<QEXITPSView*>{a.Get(), b.Get(), c.Get()}));
  // A shorter list in another order: c replaces a in the first place, a replaces b in the second,
  // and the third place has nothing left to hold.
  ASSERT_EQ(part.Extraction->SetViews(ViewsOf({c, a}).Get()), S_OK);
  EXPECT_EQ(SourcesOf(part.Extraction), (std::vector<QEXITPSView*>{c.Get(), a.Get()}))
      << "the place of the third is left empty, and skipped";
  // Looks at the stored places directly, because GetViews skips empty ones and so can't show that
  // the third is still there. The first place is item 2 of the bloc and the third is item 4.
  QEX_var<QEXIEarlySpec> blocs(part.Extraction);
  ASSERT_EQ(blocs->SelectBloc("ExtractionBloc"), S_OK);
  EXPECT_TRUE(QEXComCmp(QEXISpecObject_var::Adopt(blocs->GetSpecItem(2)).Get(), c.Get()));
  EXPECT_TRUE(QEXISpecObject_var::Adopt(blocs->GetSpecItem(4)).IsNull());

  // The sources' annotations, in their order, before what the caller's list held.
  const QEX_var<QEXITPS> inC = part.Annotation("QEXTPSToleranceWithoutDRF");
  const QEX_var<QEXITPS> inA = part.Annotation("QEXTPSToleranceWithDRF");
  // Not drawn in a source view; it stands for what the caller's list held before the call.
  const QEX_var<QEXITPS> held = part.Annotation("QEXTPSToleranceWithDRF");
  DrawAs(inC, TextIn(part.DraftingViewOf(c), 0, 0));
  DrawAs(inA, TextIn(part.DraftingViewOf(a), 5, 5));
  auto list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  list->InsertItem(0, QEXITPSComponent_var(held).Get());
  // The call takes the address of the list pointer. The result is read from list below, not from
  // io, so the test also shows that the caller's own list was filled rather than replaced by
  // another.
  QEXITPSList* io = list.Get();
  ASSERT_EQ(part.AsView()->GetTPSs(&io), S_OK);
  // The sources are now c then a, so c's annotation comes first although a was the first source to
  // begin with, and the held one has moved from index 0 to the end.
  EXPECT_EQ(Items<QEXITPSComponent>(list.Get()),
            (std::vector<QEXITPSComponent*>{QEXITPSComponent_var(inC).Get(), QEXITPSComponent_var(inA).Get(),
                                            QEXITPSComponent_var(held).Get()}));

  EXPECT_EQ(part.Extraction->SetViews(nullptr), E_FAIL);
  EXPECT_EQ(part.Extraction->GetViews(nullptr), E_FAIL);
}

TEST_F(extractionViews, TheTypeIsStoredWithinItsRangeAndAStrayStoredValueIsRefused) {
  ExtractedBlock part;
  // Values 0 to 3 are stored as given. Both 7 and -1, above and below that range, are stored as 0,
  // and the setter still returns S_OK, so a caller isn't told of the change.
  const struct { int Given, Stored; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 0}, {-1, 0}};
  for (const auto& expected : cases) {
    ASSERT_EQ(part.Extraction->SetExtractionType(expected.Given), S_OK);
    // Starts outside the valid range, so a getter that reports success without writing would fail
    // the comparison.
    int type = -5;
    ASSERT_EQ(part.Extraction->GetExtractionType(&type), S_OK);
    EXPECT_EQ(type, expected.Stored) << expected.Given;
  }
  QEX_var<QEXIEarlySpec> blocs(part.Extraction);
  ASSERT_EQ(blocs->SelectBloc("ExtractionBloc"), S_OK);
  // Writes to the bloc directly, past the setter, which would have turned a value out of range
  // into 0. On reading, the stray value isn't corrected: the call fails and the output keeps its
  // -5.
  blocs->SetInteger(4, 1);
  int type = -5;
  EXPECT_EQ(part.Extraction->GetExtractionType(&type), E_FAIL);
  EXPECT_EQ(type, -5);
  EXPECT_EQ(part.Extraction->GetExtractionType(nullptr), E_FAIL);
}

TEST_F(extractionViews, TheProfileIsLinkedDirectlyInItsDocumentAndByLinkFromAnother) {
  ExtractedBlock part;
  TTRSPart other;
  const QEXISketch_var local(part.Author.Sketch());
  // Made by the other part's author, so this sketch lives in that part's document and has to be
  // reached by a link across documents.
  const QEXISketch_var remote(other.Author.Sketch());
  QEXAttributes attributes(part.Extraction.Get());
  const auto profile = [&] {
    QEX_var<QEXISketch> sketch;
    EXPECT_EQ(part.Extraction->GetSketchProfile(sketch.Out()), S_OK);
    return sketch;
  };
  EXPECT_EQ(part.Extraction->GetSketchProfile(QEX_var<QEXISketch>().Out()), E_FAIL) << "none yet";

  // The profile goes from remote to local and back to remote, so that the clearing of the unused
  // link is checked in both directions. Leaving both links filled would make it unclear which
  // sketch is the profile.
  ASSERT_EQ(part.Extraction->SetSketchProfile(remote.Get()), S_OK);
  EXPECT_TRUE(QEXComCmp(profile().Get(), remote.Get()));
  EXPECT_EQ(attributes.Size(attr::ExtSketchProfile), 1);
  EXPECT_EQ(attributes.Size(attr::SketchProfile), 0);

  ASSERT_EQ(part.Extraction->SetSketchProfile(local.Get()), S_OK);
  EXPECT_TRUE(QEXComCmp(profile().Get(), local.Get()));
  EXPECT_EQ(attributes.Size(attr::ExtSketchProfile), 0) << "the other link is cleared";
  EXPECT_EQ(attributes.Size(attr::SketchProfile), 1);

  ASSERT_EQ(part.Extraction->SetSketchProfile(remote.Get()), S_OK);
  EXPECT_TRUE(QEXComCmp(profile().Get(), remote.Get()));
  EXPECT_EQ(attributes.Size(attr::SketchProfile), 0);
  EXPECT_EQ(part.Extraction->SetSketchProfile(nullptr), E_FAIL);
  EXPECT_EQ(part.Extraction->GetSketchProfile(nullptr), E_FAIL);
}

TEST_F(extractionViews, TheSideIsReadWhileStoredAndANullOutputIsRefused) {
  ExtractedBlock part;
  // Starts true because the expected answer is false; a read that wrote nothing would be noticed.
  bool inverted = true;
  ASSERT_EQ(part.Extraction->IsInverted(&inverted), S_OK);
  EXPECT_FALSE(inverted) << "made on the first side";
  QEXAttributes(part.Extraction.Get()).Write(attr::IsInverted, true);
  ASSERT_EQ(part.Extraction->IsInverted(&inverted), S_OK);
  EXPECT_TRUE(inverted);
  EXPECT_EQ(part.Extraction->IsInverted(nullptr), E_FAIL);
  QEXMathPlane plane;
  int data = 0;
  EXPECT_EQ(part.Extraction->ComputeTransformation(nullptr, &data, nullptr), E_FAIL);
  EXPECT_EQ(part.Extraction->ComputeTransformation(nullptr, nullptr, &plane), E_FAIL);
}

TEST_F(extractionViews, TheBoxIsTheFirstSourcesWithTheAnnotatedOthersSeenFromIt) {
  ExtractedBlock part;
  const QEXMathPlane onXY;
  // The XY plane moved 100 along x with its directions unchanged, so a point (u, v) of such a view
  // is (u + 100, v) seen from the first source.
  const QEXMathPlane shifted(QEXMathPoint{100, 0, 0}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0});
  const auto first = part.View(QEXDrwViewType::SectionView, onXY);
  const auto annotated = part.View(QEXDrwViewType::SectionView, shifted);
  const auto bare = part.View(QEXDrwViewType::SectionView, shifted);
  TextIn(part.DraftingViewOf(first), 10, 10);
  // A plain text far out at (300, 300), with no annotation on it. If this source were counted, the
  // box would grow well past the expected one.
  TextIn(part.DraftingViewOf(bare), 300, 300);
  const QEX_var<QEXITPS> annotation = part.Annotation("QEXTPSToleranceWithoutDRF");
  DrawAs(annotation, TextIn(part.DraftingViewOf(annotated), 20, 40));

  // Taken before the sources are set, from the first view itself, as the reference that the
  // extraction view's box has to contain.
  const std::vector<double> own = BoxOf(first.Get());
  ASSERT_EQ(part.Extraction->SetViews(ViewsOf({first, bare}).Get()), S_OK);
  EXPECT_EQ(BoxOf(part.AsView().Get()), own) << "a source without annotations adds nothing";

  ASSERT_EQ(part.Extraction->SetViews(ViewsOf({first, annotated, bare}).Get()), S_OK);
  const std::vector<double> other = BoxOf(annotated.Get());
  const std::vector<double> box = BoxOf(part.AsView().Get());
  // The low corner stays the first source's: its text at (10, 10) lies nearer the origin than the
  // annotated text, which is seen at (120, 40).
  EXPECT_EQ(box[0], own[0]);
  EXPECT_EQ(box[1], own[1]);
  EXPECT_NEAR(box[2], other[2] + 100, 1e-9) << "seen from the first source, 100 along its x";
  EXPECT_NEAR(box[3], other[3], 1e-9);

  // A source turned half round the oblique axis (1, 1, 0) and moved to (100, 50, 30): its directions
  // are (0, 1, 0) and (1, 0, 0), so its point (u, v) is (100 + v, 50 + u, 30) in space, and (100 + v,
  // 50 + u) seen from the first source.
  const QEXMathPlane turned(QEXMathPoint{100, 50, 30}, QEXMathVector{0, 1, 0}, QEXMathVector{1, 0, 0});
  const auto oblique = part.View(QEXDrwViewType::SectionView, turned);
  const QEX_var<QEXITPS> inOblique = part.Annotation("QEXTPSToleranceWithoutDRF");
  // The text at (20, 40) is seen at (100 + 40, 50 + 20), that is (140, 70), from the first source.
  // Since the two axes swap, the high x below comes from this view's own high y, and the high y
  // from its high x.
  DrawAs(inOblique, TextIn(part.DraftingViewOf(oblique), 20, 40));
  ASSERT_EQ(part.Extraction->SetViews(ViewsOf({first, oblique}).Get()), S_OK);
  const std::vector<double> obliqueOwn = BoxOf(oblique.Get());
  const std::vector<double> seen = BoxOf(part.AsView().Get());
  EXPECT_EQ(seen[0], own[0]);
  EXPECT_EQ(seen[1], own[1]);
  EXPECT_NEAR(seen[2], 100 + obliqueOwn[3], 1e-9) << "its second direction runs along the first source's x";
  EXPECT_NEAR(seen[3], 50 + obliqueOwn[2], 1e-9) << "its first direction along the first source's y";

  ASSERT_EQ(part.Extraction->SetViews(ViewsOf({}).Get()), S_OK);
  EXPECT_EQ(BoxOf(part.AsView().Get()), (std::vector<double>{0, 0, 0, 0})) << "no source, an empty box";
}

TEST_F(extractionViews, WhatOnlyAViewWithItsOwnDraftingViewAnswersIsRefused) {
  ExtractedBlock part;
  const QEX_var<QEXITPSView> view = part.AsView();
  ASSERT_FALSE(view.IsNull());
  // A made-up address used as a marker and never dereferenced. It shows that the refused call
  // neither fills the output nor sets it to null.
  QEXIDftView* drafting = reinterpret_cast<QEXIDftView*>(0x1);
  EXPECT_EQ(view->GetDftView(&drafting), E_FAIL);
  EXPECT_EQ(drafting, reinterpret_cast<QEXIDftView*>(0x1)) << "the output untouched";
  QEXMathPlane* plane = nullptr;
  EXPECT_EQ(view->GetMathPlane(&plane), E_FAIL);
  EXPECT_EQ(plane, nullptr);
  int type = 9;
  EXPECT_EQ(view->GetViewType(&type), E_FAIL);
  EXPECT_EQ(type, 9);
  bool flag = false;
  EXPECT_EQ(view->IsDefinedByTTRS(&flag), E_FAIL);
  EXPECT_EQ(view->IsActiveView(&flag), E_FAIL);
  EXPECT_EQ(view->SetDefinedByTTRS(true), E_FAIL);
  // These two answer E_NOTIMPL, where the calls above answer E_FAIL, and the tests hold them to
  // that difference.
  EXPECT_EQ(view->BuildVisu(nullptr, nullptr), E_NOTIMPL);
  EXPECT_EQ(view->Set2DLayoutView(nullptr), E_NOTIMPL);
  QEX_var<QEXITPSSet> set;
  // The set is one thing the extraction view can answer itself, without a drafting view of its
  // own.
  ASSERT_EQ(view->GetSet(set.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(set.Get(), part.ViewSet.Get()));
}

TEST_F(extractionViews, TheAliasIsTheViewNamesAndARenameWritesIt) {
  ExtractedBlock part;
  const QEXIAlias_var alias(part.Extraction);
  ASSERT_FALSE(alias.IsNull());
  EXPECT_EQ(alias->GetAlias(), QEXUnicodeString("A")) << "the set's first free identifier";
  alias->SetAlias("K");
  EXPECT_EQ(alias->GetAlias(), QEXUnicodeString("K"));
  QEXUnicodeString prefix, ident, suffix, title, shown;
  // Reads the name through the toolbox, a second way in, to show that the rename changed the
  // identifier of the view's name and not an alias kept apart from it.
  ASSERT_EQ(QEXDbiViewToolbox::GetViewNameValues(part.Extraction.Get(), prefix, ident, suffix, title, shown),
            S_OK);
  EXPECT_EQ(ident, QEXUnicodeString("K"));
}
}  // namespace

namespace {
// The profile's vertices of an aligned extraction (two segments, one view each) and of an offset one
// (five segments: three views, with the jogs between them), in the sketch on XY at the model's origin.
const std::vector<QEXMathPoint2D> kAligned{{0, 0}, {10, 0}, {10, 10}};
// The three views stand on segments 0, 2 and 4, which start at (0, 0), (10, 10) and (20, 20) and
// run along x. Segments 1 and 3 are the jogs, run along y and carry no view.
const std::vector<QEXMathPoint2D> kOffset{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {30, 20}};

struct OlderExtraction : ExtractedBlock {
  // Keeps the views in the order they were added, so that a test can compare it with the list
  // after the upgrade and look up each view's plane by its first position.
  std::vector<QEX_var<QEXITPSView>> Sources;

  // Source views defined by the block's top face stored at the level, the first one standing at the
  // profile's start turned against it, as older data stored an inverted extraction.
  OlderExtraction(int iType, const std::vector<QEXMathPoint2D>& iProfile, int iLevel, bool iInverted) {
    Extraction->SetExtractionType(iType);
    Profile(iProfile);
    // From type 2 on, every other segment carries a view, so six points give three views; below
    // that each segment carries one, so three points give two.
    const std::size_t views = iType >= 2 ? iProfile.size() / 2 : iProfile.size() - 1;
    // All the sources start on this same plane at the origin. A view that the upgrade places on a
    // later segment therefore shows it by its new origin, and one left alone still points along
    // -x.
    const QEXMathPlane turned(QEXMathPoint{0, 0, 0}, QEXMathVector{-1, 0, 0}, QEXMathVector{0, 0, 1});
    for (std::size_t index = 0; index < views; ++index) Sources.push_back(Source(turned));
    QEXITTRSVersionningServices_var levels;
    EXPECT_EQ(CreateQEXITTRSVersionningServices(levels.Out()), S_OK);
    // The level is stored on the top face that the sources stand on, not on the extraction view,
    // so the upgrade has to reach it through the sources.
    EXPECT_EQ(levels->SetDataLevel(Top.Get(), iLevel, nullptr), S_OK);
    QEXAttributes(Extraction.Get()).Write(attr::IsInverted, iInverted);
  }
};

TEST_F(extractionViews, TheUpgradeTurnsRoundInvertedExtractionsOfOlderLevelsOnly) {
  // The first two cases are old and inverted and are turned; the others each miss one condition.
  // The third is at level 51202, where the change no longer applies, the fourth isn't inverted,
  // and the fifth is an offset type on a profile of only two segments, with a single view.
  const struct {
    int Type;
    const std::vector<QEXMathPoint2D>& Profile;
    int Level;
    bool Inverted;
    bool Turned;
  } cases[] = {{0, kAligned, 51200, true, true},
               {2, kOffset, 51201, true, true},
               {0, kAligned, 51202, true, false},
               {0, kAligned, 51200, false, false},
               {2, kAligned, 51200, true, false}};
  for (const auto& expected : cases) {
    OlderExtraction part(expected.Type, expected.Profile, expected.Level, expected.Inverted);
    QEXIUpgrade_var(part.Extraction)->Upgrade(nullptr);
    std::vector<QEXITPSView*> order;
    for (const QEX_var<QEXITPSView>& view : part.Sources) order.push_back(view.Get());
    // Only the list is reversed. The views are not exchanged between segments, so the planes below
    // are still looked up by the original position.
    if (expected.Turned) std::ranges::reverse(order);
    EXPECT_EQ(SourcesOf(part.Extraction), order) << expected.Type << " " << expected.Level;
    for (std::size_t position = 0; position < part.Sources.size(); ++position) {
      const QEXMathPlane plane = PlaneOf(part.Sources[position]);
      // Placed turned round on its own segment: the view that stood at j on the segment that carries j.
      const std::size_t segment = expected.Type >= 2 ? 2 * position : position;
      // For example, the second offset view, position 1, sits on segment 2 and so must start at
      // (10, 10). In the cases that aren't turned, the views are expected at the origin, where
      // they were made.
      const QEXMathPoint2D start = expected.Turned ? expected.Profile[segment] : QEXMathPoint2D{0, 0};
      EXPECT_NEAR(plane.GetOrigin().X, start.X, 1e-9) << expected.Type << " " << position;
      EXPECT_NEAR(plane.GetOrigin().Y, start.Y, 1e-9) << expected.Type << " " << position;
      // The normal has no z part because the view stands upright on the sketch, which lies on XY.
      EXPECT_NEAR(plane.GetNormal().Z, 0, 1e-9);
      if (!expected.Turned) {
        EXPECT_NEAR(plane.GetFirstDirection().X, -1, 1e-9) << "left as stored";
        continue;
      }
      // Turned round: along its segment.
      const QEXMathPoint2D end = expected.Profile[segment + 1];
      // Dividing by the length gives a unit direction: the segment from (10, 0) to (10, 10) gives
      // (0, 10) / 10, that is (0, 1).
      const double length = std::hypot(end.X - start.X, end.Y - start.Y);
      EXPECT_NEAR(plane.GetFirstDirection().X, (end.X - start.X) / length, 1e-9) << position;
      EXPECT_NEAR(plane.GetFirstDirection().Y, (end.Y - start.Y) / length, 1e-9) << position;
    }
  }
}

// Initialising the TTRS container upgrades what it holds: an inverted extraction view of an older
// level is turned round, one of a later level is left as stored.
TEST_F(extractionViews, InitialisingTheContainerUpgradesItsExtractionViews) {
  for (const auto& [level, turned] : {std::pair{51200, true}, std::pair{51202, false}}) {
    OlderExtraction part(0, kAligned, level, true);
    const QEXInit_var initialisation(static_cast<QEXIContainer*>(&part.Container));
    ASSERT_FALSE(initialisation.IsNull());
    // Nothing here calls Upgrade on the view itself, so a change in the order can only come from
    // the container's initialisation.
    initialisation->Init(false);
    std::vector<QEXITPSView*> order;
    for (const QEX_var<QEXITPSView>& view : part.Sources) order.push_back(view.Get());
    if (turned) std::ranges::reverse(order);
    EXPECT_EQ(SourcesOf(part.Extraction), order) << level;
    // The first view points along the first segment, +x, once turned, and keeps the stored -x
    // otherwise.
    EXPECT_NEAR(PlaneOf(part.Sources[0]).GetFirstDirection().X, turned ? 1 : -1, 1e-9) << level;
  }
}

// A segment's view stands on the plane that holds the segment and the sketch's normal, its first
// direction along the segment, against it on the inverted side.
TEST_F(extractionViews, TheBuildKeepsTheSourcesDefinedByTTRSAndMakesThoseTheProfileLacks) {
  ExtractedBlock part;
  part.Profile(kAligned);
  const QEXMathPlane first(QEXMathPoint{0, 0, 0}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 0, 1});
  const QEX_var<QEXITPSView> kept = part.Source(first);
  // On the same plane as the kept view and different only in its flag, so the flag alone decides
  // that it goes.
  const QEX_var<QEXITPSView> loose = part.Source(first, false);
  ASSERT_EQ(QEX_var<QEXIBuild>(part.Extraction)->Build(), S_OK);
  const std::vector<QEXITPSView*> sources = SourcesOf(part.Extraction);
  ASSERT_EQ(sources.size(), 2u) << "the loose view dropped, the second segment given a new one";
  EXPECT_EQ(sources[0], kept.Get());
  EXPECT_NE(sources[1], loose.Get());
  // The new view stands on the second segment, from (10, 0) to (10, 10): its origin is the
  // segment's start, its first direction is y, and its second is the sketch's normal, z.
  const QEXMathPlane made = PlaneOf(QEX_var<QEXITPSView>(sources[1]));
  EXPECT_NEAR(made.GetOrigin().X, 10, 1e-9);
  EXPECT_NEAR(made.GetFirstDirection().Y, 1, 1e-9);
  EXPECT_NEAR(made.GetSecondDirection().Z, 1, 1e-9);
  bool inverted = true;
  ASSERT_EQ(part.Extraction->IsInverted(&inverted), S_OK);
  EXPECT_FALSE(inverted);

  ASSERT_EQ(QEX_var<QEXIBuild>(part.Extraction)->Build(), S_OK);
  EXPECT_EQ(SourcesOf(part.Extraction), sources) << "a second build finds nothing to do";
}

// On a sketch tilted 45 degrees about x (first direction (1, 0, 0), second (0, r, r) with r = 1/sqrt(2),
// normal (0, -r, r)), the profile (0, 0), (10, 0), (10, 10) runs from the origin to (10, 0, 0) and on
// to (10, 10r, 10r); the second segment's view stands at (10, 0, 0) along (0, r, r), looking across it.
TEST_F(extractionViews, TheBuildPlacesTheViewsOfAProfileOnAnInclinedPlane) {
  ExtractedBlock part;
  const double r = 1 / std::sqrt(2.0);
  part.Profile(kAligned, QEXMathAxis(QEXMathO, QEXMathVector{1, 0, 0}, QEXMathVector{0, r, r},
                                     QEXMathVector{0, -r, r}));
  // Stands on the first segment as the build would place it: first direction along the segment,
  // second along the tilted sketch's normal. That is why it is kept and the side stays the first
  // one.
  const QEX_var<QEXITPSView> kept =
      part.Source(QEXMathPlane(QEXMathO, QEXMathVector{1, 0, 0}, QEXMathVector{0, -r, r}));
  ASSERT_EQ(QEX_var<QEXIBuild>(part.Extraction)->Build(), S_OK);
  const std::vector<QEXITPSView*> sources = SourcesOf(part.Extraction);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0], kept.Get());
  bool inverted = true;
  ASSERT_EQ(part.Extraction->IsInverted(&inverted), S_OK);
  EXPECT_FALSE(inverted) << "the kept view looks from the profile's own side";
  const QEXMathPlane made = PlaneOf(QEX_var<QEXITPSView>(sources[1]));
  EXPECT_TRUE(Near(made.GetOrigin(), QEXMathPoint{10, 0, 0}, 1e-9));
  EXPECT_TRUE(Near(made.GetFirstDirection(), QEXMathVector{0, r, r}, 1e-9));
  // The second direction follows the sketch's own normal; a build that assumed z, as is right for
  // a profile on XY, would fail here.
  EXPECT_TRUE(Near(made.GetSecondDirection(), QEXMathVector{0, -r, r}, 1e-9));
}

TEST_F(extractionViews, TheBuildTurnsTheSideWhenTheSourcesLookFromTheOtherSide) {
  ExtractedBlock part;
  part.Profile(kAligned);
  // The first segment runs along +x and this view along -x; the next one runs along -y on a
  // segment that goes along +y. Both sources look from the other side, so the build changes the
  // side and keeps the views.
  const QEXMathPlane turned(QEXMathPoint{0, 0, 0}, QEXMathVector{-1, 0, 0}, QEXMathVector{0, 0, 1});
  const QEX_var<QEXITPSView> first = part.Source(turned);
  const QEXMathPlane second(QEXMathPoint{10, 0, 0}, QEXMathVector{0, -1, 0}, QEXMathVector{0, 0, 1});
  const QEX_var<QEXITPSView> next = part.Source(second);
  ASSERT_EQ(QEX_var<QEXIBuild>(part.Extraction)->Build(), S_OK);
  bool inverted = false;
  ASSERT_EQ(part.Extraction->IsInverted(&inverted), S_OK);
  EXPECT_TRUE(inverted);
  EXPECT_EQ(SourcesOf(part.Extraction), (std::vector<QEXITPSView*>{first.Get(), next.Get()}));
  EXPECT_NEAR(PlaneOf(next).GetFirstDirection().Y, -1, 1e-9) << "placed again on the inverted side";
  EXPECT_NEAR(PlaneOf(next).GetOrigin().X, 10, 1e-9);

  // Without a profile the build leaves the views as they stand.
  ExtractedBlock bare;
  // The profile is what the build works from, so without one it still succeeds but neither turns,
  // drops nor adds a view.
  const QEX_var<QEXITPSView> alone = bare.Source(turned);
  EXPECT_EQ(QEX_var<QEXIBuild>(bare.Extraction)->Build(), S_OK);
  EXPECT_EQ(SourcesOf(bare.Extraction), (std::vector<QEXITPSView*>{alone.Get()}));
}

TEST_F(extractionViews, APlaneSeenInASourceViewIsCarriedOntoTheFirstSourceView) {
  ExtractedBlock part;
  const QEXMathPlane onXY;
  const QEXMathPlane across(QEXMathPoint{100, 0, 0}, QEXMathVector{0, 1, 0}, QEXMathVector{0, 0, 1});
  part.Source(onXY);
  const QEX_var<QEXITPSView> other = part.Source(across);
  const QEX_var<QEXITPS> annotation = part.Annotation("QEXTPSToleranceWithoutDRF");
  DrawAs(annotation, TextIn(part.DraftingViewOf(other), 20, 40));
  // A point 5 along the second direction of the other view lands 5 along the first view's.
  QEXMathPlane plane(QEXMathPoint{100, 0, 5}, QEXMathVector{0, 1, 0}, QEXMathVector{0, 0, 1});
  int data = 0;
  // The annotation tells which source is meant, the one whose drafting view draws it, and the
  // plane is both input and output. The point (100, 0, 5) is 0 along the source's first direction
  // and 5 along its second, so it becomes (0, 5, 0) on the first source.
  ASSERT_EQ(part.Extraction->ComputeTransformation(QEXITPSComponent_var(annotation).Get(), &data, &plane),
            S_OK);
  EXPECT_NEAR(plane.GetOrigin().X, 0, 1e-9);
  EXPECT_NEAR(plane.GetOrigin().Y, 5, 1e-9);
  EXPECT_NEAR(plane.GetOrigin().Z, 0, 1e-9);
  EXPECT_NEAR(plane.GetFirstDirection().X, 1, 1e-9);
  EXPECT_NEAR(plane.GetSecondDirection().Y, 1, 1e-9);

  // A source turned half round the oblique axis (1, 1, 0), at (100, 50, 30): directions (0, 1, 0) and
  // (1, 0, 0), normal (0, 0, -1). Its point 5, 7 and 2 along them, (107, 55, 28), lands at (5, 7, 2)
  // for the first source, and its directions on the first source's.
  const QEX_var<QEXITPSView> turned =
      part.Source(QEXMathPlane(QEXMathPoint{100, 50, 30}, QEXMathVector{0, 1, 0}, QEXMathVector{1, 0, 0}));
  const QEX_var<QEXITPS> inTurned = part.Annotation("QEXTPSToleranceWithoutDRF");
  DrawAs(inTurned, TextIn(part.DraftingViewOf(turned), 20, 40));
  // From the source's origin (100, 50, 30) this point is (7, 5, -2) away: 5 along the first
  // direction (0, 1, 0), 7 along the second (1, 0, 0), and 2 along the normal (0, 0, -1).
  QEXMathPlane seen(QEXMathPoint{107, 55, 28}, QEXMathVector{0, 1, 0}, QEXMathVector{1, 0, 0});
  ASSERT_EQ(part.Extraction->ComputeTransformation(QEXITPSComponent_var(inTurned).Get(), &data, &seen), S_OK);
  EXPECT_TRUE(Near(seen.GetOrigin(), QEXMathPoint{5, 7, 2}, 1e-9));
  EXPECT_TRUE(Near(seen.GetFirstDirection(), QEXMathVector{1, 0, 0}, 1e-9));
  EXPECT_TRUE(Near(seen.GetSecondDirection(), QEXMathVector{0, 1, 0}, 1e-9));

  const QEX_var<QEXITPS> elsewhere = part.Annotation("QEXTPSToleranceWithoutDRF");
  // The call rewrites its plane in place, so a copy is needed to tell that a refused call left it
  // alone.
  const QEXMathPlane before = plane;
  EXPECT_EQ(part.Extraction->ComputeTransformation(QEXITPSComponent_var(elsewhere).Get(), &data, &plane),
            E_FAIL);
  EXPECT_NEAR(plane.GetOrigin().Y, before.GetOrigin().Y, 1e-9)
      << "an object no source view draws moves nothing";
}

TEST_F(extractionViews, TheChainOfAViewHoldsTheViewsProjectedFromItInOrder) {
  ExtractedBlock part;
  const QEXMathPlane plane(QEXMathPoint{0, 0, 10}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0});
  const auto made = [&](int iType, QEXITPSView* iMother) {
    QEX_var<QEXITPSView> view;
    EXPECT_EQ(part.Factory->CreateView(view.Out(), &plane, iType, false, nullptr, nullptr, 2, iMother, 0, 0),
              S_OK);
    return view;
  };
  const QEX_var<QEXITPSView> front = made(static_cast<int>(QEXDrwViewType::Projection), nullptr);
  const QEX_var<QEXITPSView> left = made(static_cast<int>(QEXDrwViewType::Left), front.Get());
  // Projected from left, not from front, so the chain of front has to follow views more than one
  // step away. It goes down a branch to its end before the next, which puts top ahead of right.
  const QEX_var<QEXITPSView> top = made(static_cast<int>(QEXDrwViewType::Top), left.Get());
  const QEX_var<QEXITPSView> right = made(static_cast<int>(QEXDrwViewType::Right), front.Get());
  QEXTPSBaseComponent45_var chains;
  ASSERT_EQ(QEXTPSInstantiateComponentBase(QEXTPSBaseComponentNumber::ExtractionViews,
                                           IID_QEXTPSBaseComponent45, reinterpret_cast<void**>(chains.Out())),
            S_OK);
  QEX_var<QEXTPSViewChain> chain;
  ASSERT_EQ(chains->GetViewChain(front.Get(), chain.Out()), S_OK);
  QEX_var<QEXITPSViewList> views;
  ASSERT_EQ(chain->GetViews(views.Out()), S_OK);
  EXPECT_EQ(Items<QEXITPSView>(views.Get()),
            (std::vector<QEXITPSView*>{front.Get(), left.Get(), top.Get(), right.Get()}));
  // The handle still holds front's chain going in, so finding it null afterwards shows that a
  // failed call clears the output.
  EXPECT_EQ(chains->GetViewChain(top.Get(), chain.Out()), E_FAIL) << "nothing hangs from it";
  EXPECT_TRUE(chain.IsNull());
}

TEST_F(extractionViews, ASourceViewsPlaneIsThatOfTheSegmentThatCarriesIt) {
  ExtractedBlock part;
  part.Extraction->SetExtractionType(2);
  part.Profile(kOffset);
  const QEXMathPlane onXY;
  // Both sources lie on XY, not on their segments. The plane expected below can then only come
  // from the profile and the source's place in the list, not from the plane the view has now.
  part.Source(onXY);
  const QEX_var<QEXITPSView> second = part.Source(onXY);
  // Made with View and not Source, so it never enters the extraction view's list and no segment
  // carries it.
  const QEX_var<QEXITPSView> stranger = part.View(QEXDrwViewType::SectionView, onXY);
  QEXTPSComponent45_var planes;
  ASSERT_EQ(QEXTPSInstantiateComponent(QEXTPSComponentNumber::ExtractionViews, IID_QEXTPSComponent45,
                                       reinterpret_cast<void**>(planes.Out())),
            S_OK);
  QEXListValQEXBaseUnknown_var segments;
  bool turned = true;
  QEXMathPlane plane;
  // The false argument leaves out the question of the side, and the output, which starts true,
  // must come back false. The segments and the plane are filled by the same call.
  ASSERT_EQ(
      planes->ComputeExtractionPlanes(part.Extraction.Get(), false, &turned, &segments, second.Get(), &plane),
      S_OK);
  EXPECT_EQ(segments.Size(), 5) << "one entry a segment";
  EXPECT_FALSE(turned) << "not asked";
  // The second view of an offset extraction stands on the third segment, (10, 10) to (20, 10).
  EXPECT_NEAR(plane.GetOrigin().X, 10, 1e-9);
  EXPECT_NEAR(plane.GetOrigin().Y, 10, 1e-9);
  EXPECT_NEAR(plane.GetFirstDirection().X, 1, 1e-9);
  EXPECT_NEAR(plane.GetSecondDirection().Z, 1, 1e-9);
  EXPECT_EQ(
      planes->ComputeExtractionPlanes(part.Extraction.Get(), false, &turned, nullptr, stranger.Get(), &plane),
      E_FAIL);
  // A null extraction view is answered with E_INVALIDARG, apart from the E_FAIL given when the
  // view is there but the answer can't be found.
  EXPECT_EQ(planes->ComputeExtractionPlanes(nullptr, false, &turned, nullptr, nullptr, nullptr),
            E_INVALIDARG);

  ExtractedBlock bare;
  EXPECT_EQ(planes->ComputeExtractionPlanes(bare.Extraction.Get(), true, &turned, nullptr, nullptr, nullptr),
            E_FAIL)
      << "no profile";
}
}  // namespace
