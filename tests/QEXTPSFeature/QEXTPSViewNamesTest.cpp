/*
 * Covers the names, texts and reframe areas of views, and the upgrade of views stored at older
 * data levels. NamedViews makes views and extraction views through the set's factory; names are
 * then written through the drafting toolbox or an alias, read back with ValuesOf, and each rename
 * is counted by a NameListener. Whether a view answers the name and text interfaces depends on its
 * data level, on an environment variable and, for texts, on whether other views are placed from
 * it. The upgrade tests store a view at a level, upgrade it and compare its plane.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDbiViewToolbox.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftReframeAreaDefinition.h"
#include "drafting/QEXIDftViewNameListener.h"
#include "drafting/QEXIDftViewNameObservable.h"
#include "drafting/QEXIDrwViewTextAccess.h"
#include "drafting/QEXIViewNameOwner.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIAlias.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXIUpgrade.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBConsumable.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSViewTextAccess.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTPSObservers.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
using viewNames = QEXTestFixture;

namespace attr {
// The kind of title a drafting text of a view name is.
inline constexpr Attribute<int> TitleKind{"TitleKind"};
}  // namespace attr

// Writes down each view it is told was renamed, by a view or by the set it observes; it hears
// nothing else of the set's views.
class NameListener final : public QEXObjectWith<QEXIKEBViewsObserver, QEXIDftViewNameListener> {
 public:
  NameListener() : QEXObjectWith(QEXLateType::Declare("TestViewNameListener")) {}
  static QEX_var<NameListener> Make() { return QEX_var<NameListener>::Adopt(new NameListener()); }
  // Goes through QEXObject so that the conversion to the common base takes one definite path
  // although the class implements two interfaces; the tests register and remove the listener with
  // this same pointer.
  QEXBaseUnknown* Identity() { return static_cast<QEXObject*>(this); }

  int Heard = 0;
  // Holds a counted reference to the renamed view, so the tests that received one set it back to
  // null when they are done.
  QEXBaseUnknown_var Last;
  HRESULT ViewNameChanged(QEXBaseUnknown* iView) override {
    // Counts calls, not different names: being told twice of the same view and name adds two.
    ++Heard;
    Last = QEXBaseUnknown_var(iView);
    return S_OK;
  }
  HRESULT OnViewRemoved(QEXBaseUnknown*, QEXBaseUnknown*, QEXBaseUnknown*) override { return S_OK; }
  HRESULT OnViewCreated(QEXBaseUnknown*, QEXBaseUnknown*) override { return S_OK; }
  HRESULT OnViewsReordered(QEXBaseUnknown*) override { return S_OK; }
  HRESULT OnViewChanged(QEXBaseUnknown*, QEXBaseUnknown*) override { return S_OK; }
  HRESULT OnActiveViewChanged(QEXBaseUnknown*, QEXBaseUnknown*) override { return S_OK; }
};

// Something that listens to nothing.
class Bystander final : public QEXObjectWith<QEXIDftReframeAreaDefinition> {
 public:
  Bystander() : QEXObjectWith(QEXLateType::Declare("TestBystander")) {}
  static QEX_var<Bystander> Make() { return QEX_var<Bystander>::Adopt(new Bystander()); }
  // The methods only fail, since the class exists to be refused: it implements an interface, but
  // not the one a listener needs.
  HRESULT SetReframeArea(const QEXMathPoint2D*, double, double) override { return E_FAIL; }
  HRESULT GetReframeArea(QEXMathPoint2D*, double*, double*) override { return E_FAIL; }
  HRESULT ResetReframeArea() override { return E_FAIL; }
};

struct ViewValues {
  QEXUnicodeString Prefix, Ident, Suffix, Title, Shown;
};
ViewValues ValuesOf(QEXBaseUnknown* iOwner) {
  ViewValues values;
  // The five values come back in the order prefix, identifier, suffix, title and the text shown.
  // EXPECT is used because the function returns a value, which ASSERT does not allow.
  EXPECT_EQ(QEXDbiViewToolbox::GetViewNameValues(iOwner, values.Prefix, values.Ident, values.Suffix,
                                                 values.Title, values.Shown),
            S_OK);
  return values;
}

struct NamedViews : ViewedBlock {
  // Queried from ViewSet, a member of the base, which is already built when this member is
  // initialised.
  QEXIKEBViewFactory_var Factory{ViewSet};

  // A view made by the set's factory, without a view text.
  QEX_var<QEXITPSView> Made(QEXDrwViewType iType, QEXITPSView* iMother = nullptr, int iSuffix = 0) {
    const QEXMathPlane plane(QEXMathPoint{0, 0, 10}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0});
    QEX_var<QEXITPSView> view;
    // Without a mother and with suffix number 0 the factory numbers the view itself; the first
    // naming test shows what each combination gives.
    EXPECT_EQ(Factory->CreateView(view.Out(), &plane, static_cast<int>(iType), false, nullptr, nullptr, 2,
                                  iMother, 0, iSuffix),
              S_OK);
    return view;
  }

  // An extraction view of the type, drawn from the source views.
  QEX_var<QEXITPSExtractionView> Extraction(int iType, std::initializer_list<QEXITPSView*> iSources) {
    QEX_var<QEXITPSExtractionView> extraction;
    EXPECT_EQ(Factory->CreateExtractionView(extraction.Out(), iType), S_OK);
    auto sources = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
    // Inserted at the end each time, so the list keeps the caller's order. The order matters,
    // because an extraction view's text goes by the first source.
    for (QEXITPSView* source : iSources) sources->InsertItem(sources->GetCount(), source);
    EXPECT_EQ(extraction->SetViews(sources.Get()), S_OK);
    return extraction;
  }

  // The last view the set lists.
  QEXISpecObject_var LastListed() {
    QEX_var<QEXIEarlySpec> blocs(ViewSet);
    blocs->SelectBloc("SetViewBloc");
    // Item 1 is the active view; the views follow.
    return QEXISpecObject_var::Adopt(blocs->GetSpecItem(blocs->GetItemCount() + 1));
  }

  // The text annotations the set lists.
  int TextCount() {
    QEX_var<QEXITPSList> all;
    // The result is not checked: should no list come back, the loop's test on the handle ends it
    // at once and the count is 0.
    QEXIKEBSet_var(ViewSet)->GetTPSs(all.Out());
    int texts = 0;
    for (int index = 0; all && index < all->GetCount(); ++index) {
      QEX_var<QEXITPSComponent> item;
      all->GetItem(index, item.Out());
      if (QEXISpecObject_var(item.Get())->GetType() == std::string("QEXTPSText")) ++texts;
    }
    return texts;
  }
};

// Puts the feature's data level back to that of data made before views had names and texts.
void MakeOlder(QEXBaseUnknown* iFeature) {
  QEXITTRSVersionningServices_var levels;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(levels.Out()), S_OK);
  ASSERT_EQ(levels->SetDataLevel(iFeature, 60800, nullptr), S_OK);
}

TEST_F(viewNames, TheFactoryNamesViewsThroughTheirDraftingViews) {
  NamedViews part;
  // Projected and axis views are numbered by their type, sections by their identifier; a view made
  // from a mother takes its identifier and the suffix number asked for.
  const QEX_var<QEXITPSView> first = part.Made(QEXDrwViewType::Projection);
  const QEX_var<QEXITPSView> second = part.Made(QEXDrwViewType::Projection);
  const QEX_var<QEXITPSView> sectionA = part.Made(QEXDrwViewType::SectionView);
  const QEX_var<QEXITPSView> sectionB = part.Made(QEXDrwViewType::SectionCut);
  const QEX_var<QEXITPSView> left = part.Made(QEXDrwViewType::Left, sectionA.Get(), 3);
  const QEX_var<QEXITPSView> top = part.Made(QEXDrwViewType::Top, first.Get());
  // Holds references to the handles above and copies nothing, so those handles have to outlive the
  // table.
  const struct {
    const QEX_var<QEXITPSView>& View;
    const char* Ident;
    const char* Suffix;
  } cases[] = {{first, "", ".1"},   {second, "", ".2"}, {sectionA, "A", ""},
               {sectionB, "B", ""}, {left, "A", ".3"},  {top, "", ""}};
  for (const auto& expected : cases) {
    const ViewValues values = ValuesOf(expected.View.Get());
    EXPECT_EQ(values.Ident, QEXUnicodeString(expected.Ident)) << expected.Ident << expected.Suffix;
    EXPECT_EQ(values.Suffix, QEXUnicodeString(expected.Suffix)) << expected.Ident << expected.Suffix;
    // The view's name is its drafting view's.
    const QEXIViewNameOwner_var owner(expected.View);
    ASSERT_FALSE(owner.IsNull());
    QEXUnicodeString shown;
    owner->GetViewName()->GetText(shown);
    // Compares two ways to the same text: the name object reached through the view, and the text
    // its drafting view reports.
    EXPECT_EQ(shown, QEXIView_var(ViewedBlock::DraftingViewOf(expected.View))->GetViewNameText());
    // The alias is the name shown, or the feature's while the name shows nothing.
    const QEXUnicodeString alias = shown.IsEmpty() ? QEXISpecObject_var(expected.View)->GetName() : shown;
    EXPECT_EQ(QEXIAlias_var(expected.View)->GetAlias(), alias);
  }
}

TEST_F(viewNames, TheOwnerAnswersForItsDraftingViewsName) {
  NamedViews part;
  const QEX_var<QEXITPSView> view = part.Made(QEXDrwViewType::SectionView);
  const QEXIViewNameOwner_var owner(view);
  const QEXIViewNameOwner_var drafting(ViewedBlock::DraftingViewOf(view));
  // Both sides give the same object, not equal copies, so a change made through one is seen
  // through the other.
  EXPECT_TRUE(QEXComCmp(owner->GetViewName().Get(), drafting->GetViewName().Get()));
  EXPECT_TRUE(QEXComCmp(owner->GetViewNameAsLiteral().Get(), drafting->GetViewNameAsLiteral().Get()));
  int version = 0;
  EXPECT_EQ(owner->GetViewNameVersion(&version), S_OK);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(owner->UpdateViewName(), S_OK);
  QEX_var<QEXIViewName> made;
  EXPECT_EQ(owner->CreateViewName(made.Out()), E_FAIL) << "the drafting side makes names";

  // A view without a drafting view has no name.
  const QEXIViewNameOwner_var bare(part.View(QEXDrwViewType::Projection, {}, false));
  // The interface is answered even without a drafting view, so a caller has to test the name it
  // gets and not only the owner.
  ASSERT_FALSE(bare.IsNull());
  EXPECT_TRUE(bare->GetViewName().IsNull());
  EXPECT_TRUE(bare->GetViewNameAsLiteral().IsNull());
  EXPECT_EQ(bare->GetViewNameVersion(&version), E_UNEXPECTED);
  const QEX_var<NameListener> listener = NameListener::Make();
  // A view hears of renames by following its name, so without a name there is nothing to follow
  // and the listener is refused.
  EXPECT_EQ(QEXIDftViewNameObservable_var(bare)->AddViewNameListener(listener->Identity()), E_UNEXPECTED);
}

TEST_F(viewNames, NamesAndTextsServeOnlyDataMadeWithThemUnlessSwitchedOff) {
  NamedViews part;
  const QEX_var<QEXITPSView> view = part.Made(QEXDrwViewType::Projection);
  EXPECT_FALSE(QEXIViewNameOwner_var(view).IsNull());
  EXPECT_FALSE(QEXIDrwViewTextAccess_var(view).IsNull());
  EXPECT_FALSE(QEXITPSViewTextAccess_var(view).IsNull());
  // Set after the same view has answered, which shows that the variable is read at each query and
  // not kept from the first one.
  setenv("QEX_NOT_VTE", "1", 1);
  EXPECT_TRUE(QEXIViewNameOwner_var(view).IsNull());
  EXPECT_TRUE(QEXIDftViewNameObservable_var(view).IsNull());
  EXPECT_TRUE(QEXITPSViewTextAccess_var(view).IsNull());
  // The variable belongs to the whole process. It has to be cleared before the next step, which
  // must fail for the data level alone, and before other tests that need these interfaces.
  unsetenv("QEX_NOT_VTE");
  MakeOlder(view.Get());
  EXPECT_TRUE(QEXIViewNameOwner_var(view).IsNull());
  EXPECT_TRUE(QEXIDrwViewTextAccess_var(view).IsNull());
  EXPECT_FALSE(QEXIAlias_var(view).IsNull()) << "the alias serves every view";
}

// A view that other views are placed from keeps its name but leaves the text to its chain; the views
// at the chain's end, and extraction views, have texts of their own.
TEST_F(viewNames, OnlyAViewNoViewIsPlacedFromHasATextAccess) {
  NamedViews part;
  // The chain built below is mother, placed, placedFromPlaced. The mother answers for a text until
  // placed is made from it, and placed, being both a child and a mother, does not answer either.
  const QEX_var<QEXITPSView> mother = part.Made(QEXDrwViewType::Projection);
  EXPECT_FALSE(QEXITPSViewTextAccess_var(mother).IsNull()) << "nothing hangs from it yet";
  const QEX_var<QEXITPSView> placed = part.Made(QEXDrwViewType::Top, mother.Get());
  const QEX_var<QEXITPSView> placedFromPlaced = part.Made(QEXDrwViewType::Left, placed.Get());
  const struct {
    const QEX_var<QEXITPSView>& View;
    bool HasText;
  } cases[] = {{mother, false}, {placed, false}, {placedFromPlaced, true}};
  for (const auto& expected : cases) {
    EXPECT_EQ(QEXIDrwViewTextAccess_var(expected.View).IsNull(), !expected.HasText) << expected.HasText;
    EXPECT_EQ(QEXITPSViewTextAccess_var(expected.View).IsNull(), !expected.HasText) << expected.HasText;
    EXPECT_FALSE(QEXIViewNameOwner_var(expected.View).IsNull()) << "every view owns its name";
  }
  QEX_var<QEXITPSExtractionView> extraction;
  ASSERT_EQ(part.Factory->CreateExtractionView(extraction.Out(), 0), S_OK);
  // An extraction view has no view placed from it, so it answers. It is fetched from the set's
  // list because the text access is asked of the listed feature.
  EXPECT_FALSE(QEXITPSViewTextAccess_var(part.LastListed()).IsNull());
}

TEST_F(viewNames, ListenersHearEachRenameOnceWhileRegistered) {
  NamedViews part;
  const QEX_var<QEXITPSView> view = part.Made(QEXDrwViewType::SectionView);
  const QEXIDftViewNameObservable_var observable(view);
  const QEX_var<NameListener> first = NameListener::Make();
  const QEX_var<NameListener> second = NameListener::Make();
  const QEX_var<Bystander> bystander = Bystander::Make();
  // ASSERT works in this lambda because it returns nothing.
  const auto rename = [&](const char* iIdent) {
    ASSERT_EQ(QEXDbiViewToolbox::SetViewName(view.Get(), "", iIdent, "", ""), S_OK);
  };

  // The codes tell the cases apart: S_FALSE for a listener that is not registered, E_UNEXPECTED
  // for null or for an object that cannot listen.
  EXPECT_EQ(observable->RemoveViewNameListener(first->Identity()), S_FALSE) << "none registered yet";
  EXPECT_EQ(observable->AddViewNameListener(nullptr), E_UNEXPECTED);
  EXPECT_EQ(observable->AddViewNameListener(static_cast<QEXObject*>(bystander.Get())), E_UNEXPECTED);
  ASSERT_EQ(observable->AddViewNameListener(first->Identity()), S_OK);
  ASSERT_EQ(observable->AddViewNameListener(second->Identity()), S_OK);
  // After this rename both have heard 1. With the first removed, the next rename leaves it at 1
  // and brings the second to 2, and the third rename, with nobody registered, leaves 2.
  rename("C");
  EXPECT_EQ(first->Heard, 1) << "one callback on the name, however many listeners";
  EXPECT_EQ(second->Heard, 1);
  EXPECT_TRUE(QEXComCmp(first->Last.Get(), view.Get()));

  ASSERT_EQ(observable->RemoveViewNameListener(first->Identity()), S_OK);
  rename("D");
  EXPECT_EQ(first->Heard, 1);
  EXPECT_EQ(second->Heard, 2);
  ASSERT_EQ(observable->RemoveViewNameListener(second->Identity()), S_OK);
  rename("E");
  EXPECT_EQ(second->Heard, 2) << "the last one gone, the name is no longer followed";
  EXPECT_EQ(observable->RemoveViewNameListener(second->Identity()), S_FALSE);
  EXPECT_EQ(observable->RemoveViewNameListener(nullptr), E_UNEXPECTED);
  first->Last = nullptr;
  second->Last = nullptr;
}

TEST_F(viewNames, AViewThatGoesStopsFollowingItsName) {
  NamedViews part;
  const QEX_var<NameListener> listener = NameListener::Make();
  // Declared outside the inner block so that the drafting view can still be renamed when the
  // view's handle is gone.
  QEXISpecObject_var drafting;
  {
    // A view of its own drafting view, which outlives it.
    const QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);
    drafting = ViewedBlock::DraftingViewOf(view);
    ASSERT_EQ(QEXIDftViewNameObservable_var(view)->AddViewNameListener(listener->Identity()), S_OK);
    // The listener is left registered on purpose: the view itself has to stop following the name
    // when it is removed, or the rename below would still reach the listener.
    QEXRemoveFeature(view.Get(), 0);
  }
  // The drafting view still has its name and the rename succeeds, so the count of 0 means that
  // nobody was told, not that nothing happened.
  ASSERT_EQ(QEXDbiViewToolbox::SetViewName(drafting.Get(), "", "F", "", ""), S_OK);
  EXPECT_EQ(listener->Heard, 0);
}

TEST_F(viewNames, RenamingAViewTellsTheSetsListenersAndWritesItsName) {
  NamedViews part;
  const QEX_var<QEXITPSView> view = part.Made(QEXDrwViewType::SectionView);
  const QEX_var<NameListener> listener = NameListener::Make();
  const QEX_var<QEXIKEBViewsObservable> set(part.ViewSet);
  // Registered with the set and not with the view: the set passes on the renames of the views it
  // lists.
  ASSERT_EQ(set->AddObserver(listener->Identity()), S_OK);
  const QEXIAlias_var alias(view);
  // The set's first section view gets the identifier A, so writing A next is a rename to the same
  // name.
  ASSERT_EQ(alias->GetAlias(), QEXUnicodeString("A"));
  alias->SetAlias("A");
  EXPECT_EQ(listener->Heard, 1) << "also when nothing changes";
  // The alias is split at the point, which stays with the suffix: C.3 gives the identifier C and
  // the suffix .3. The feature's own name takes the whole text.
  alias->SetAlias("C.3");
  EXPECT_EQ(listener->Heard, 2);
  EXPECT_TRUE(QEXComCmp(listener->Last.Get(), view.Get()));
  ViewValues values = ValuesOf(view.Get());
  EXPECT_EQ(values.Ident, QEXUnicodeString("C"));
  EXPECT_EQ(values.Suffix, QEXUnicodeString(".3"));
  EXPECT_EQ(alias->GetAlias(), QEXUnicodeString("C.3"));
  EXPECT_EQ(QEXISpecObject_var(view)->GetName(), QEXUnicodeString("C.3"));

  // A view whose name shows nothing yet takes the alias into its name all the same.
  const QEX_var<QEXITPSView> unnamed = part.View(QEXDrwViewType::Projection);
  // Checks the starting state: the view has a name object, but its text is empty.
  ASSERT_TRUE(QEXIViewNameOwner_var(unnamed)->GetViewName()->GetText(values.Shown) == S_OK &&
              values.Shown.IsEmpty());
  QEXIAlias_var(unnamed)->SetAlias("G.2");
  EXPECT_EQ(ValuesOf(unnamed.Get()).Ident, QEXUnicodeString("G"));
  EXPECT_EQ(ValuesOf(unnamed.Get()).Suffix, QEXUnicodeString(".2"));
  // The listener is taken off the set before the handles go, and its reference to the view is
  // dropped with it.
  set->RemoveObserver(listener->Identity());
  listener->Last = nullptr;
}

TEST_F(viewNames, AnAliasShowsTheTextOfATypeCodeInItsViewName) {
  // The annotation set's code has a text in the catalog; a code must end just before the first point.
  const std::string code = "f4a2d38f3ddc11d3a929006094b99c4b";
  const struct {
    std::string Ident;
    // The first row has the code alone before .2, so its text takes the code's place and the
    // suffix is kept. With an x in front of the code, or with an ordinary identifier, the name is
    // shown as written.
    std::string Alias;
  } cases[] = {{code, "Annotation Set.2"}, {"x" + code, "x" + code + ".2"}, {"B", "B.2"}};
  for (const auto& expected : cases) {
    NamedViews part;
    const QEX_var<QEXITPSView> view = part.Made(QEXDrwViewType::SectionView);
    ASSERT_EQ(QEXDbiViewToolbox::SetViewName(view.Get(), "", expected.Ident, ".2", ""), S_OK);
    EXPECT_EQ(QEXIAlias_var(view)->GetAlias(), QEXUnicodeString(expected.Alias)) << expected.Ident;
  }
}

TEST_F(viewNames, AViewTextIsMadeOnceAndFoundFromItsDraftingText) {
  NamedViews part;
  const QEX_var<QEXITPSView> view = part.Made(QEXDrwViewType::Projection);
  const QEXITPSViewTextAccess_var access(view);
  QEX_var<QEXITPSText> text;
  EXPECT_EQ(access->GetViewText(nullptr), E_UNEXPECTED);
  // Having no text yet is S_FALSE with a null output, which SUCCEEDED lets through, so a caller
  // has to test the text itself or compare with S_OK.
  EXPECT_EQ(access->GetViewText(text.Out()), S_FALSE);
  EXPECT_TRUE(text.IsNull());

  // Counted beforehand so that the checks measure what CreateViewText adds and do not depend on
  // what the set already lists.
  const int before = part.TextCount();
  ASSERT_EQ(access->CreateViewText(), S_OK);
  ASSERT_EQ(access->GetViewText(text.Out()), S_OK);
  ASSERT_FALSE(text.IsNull());
  EXPECT_EQ(part.TextCount(), before + 1);
  EXPECT_EQ(QEXIAlias_var(text)->GetAlias(), QEXUnicodeString("View Text.1"));
  bool consumable = true;
  QEX_var<QEXIKEBConsumable>(text)->IsConsumable(&consumable);
  EXPECT_FALSE(consumable);
  // It draws the drafting view's view text.
  QEXBaseUnknown_var draftingText;
  ASSERT_EQ(QEXIDrwViewTextAccess_var(ViewedBlock::DraftingViewOf(view))->GetViewText(draftingText), 0);
  QEXIDftAnnotation_var drawn;
  ASSERT_EQ(QEX_var<QEXIKEBDrawable>(text)->GetAnnotation(drawn.Out()), S_OK);
  // The tolerancing text draws the very object that the drafting view holds as its view text, so
  // there is one drafting text and not a copy.
  EXPECT_TRUE(QEXComCmp(drawn.Get(), draftingText.Get()));
  QEXBaseUnknown_var found;
  // Asked through the drafting interface, the tolerancing view gives its own text feature, whereas
  // its drafting view gives the drafting text.
  EXPECT_EQ(QEXIDrwViewTextAccess_var(view)->GetViewText(found), 0);
  EXPECT_TRUE(QEXComCmp(found.Get(), text.Get()));

  EXPECT_EQ(access->CreateViewText(), S_FALSE) << "a view has one text";
  EXPECT_EQ(part.TextCount(), before + 1);
}

TEST_F(viewNames, AViewTextThatCannotBeDrawnLeavesNothing) {
  NamedViews part;
  const QEXITPSViewTextAccess_var bare(part.View(QEXDrwViewType::Projection, {}, false));
  ASSERT_FALSE(bare.IsNull());
  EXPECT_EQ(bare->CreateViewText(), E_UNEXPECTED);
  // A text feature made before the drawing failed would be counted here, so 0 shows that none is
  // left in the set.
  EXPECT_EQ(part.TextCount(), 0);
}

TEST_F(viewNames, AnExtractionViewWithoutSourceViewsHasNoTextToFindOrMake) {
  NamedViews part;
  QEX_var<QEXITPSExtractionView> extraction;
  part.Factory->CreateExtractionView(extraction.Out(), 0);
  const QEXITPSViewTextAccess_var access(part.LastListed());
  ASSERT_FALSE(access.IsNull());
  QEX_var<QEXITPSText> text;
  EXPECT_EQ(access->GetViewText(text.Out()), S_FALSE);
  // With no source view there is no drafting view to put the text in, so making one is an error,
  // while looking for one only finds nothing.
  EXPECT_EQ(access->CreateViewText(), E_UNEXPECTED);
  EXPECT_EQ(part.TextCount(), 0);
}

// An extraction view's text lies in the drafting view of its first source view, as that view's text,
// titled as a section view or a section cut after the extraction's type.
TEST_F(viewNames, AnExtractionViewsTextIsMadeOnceInItsFirstSourceView) {
  const struct {
    int Type;
    QEXDrwViewTitle Title;
  } cases[] = {{0, QEXDrwViewTitle::SectionView},
               {1, QEXDrwViewTitle::SectionCut},
               {2, QEXDrwViewTitle::SectionView},
               {3, QEXDrwViewTitle::SectionCut}};
  for (const auto& expected : cases) {
    NamedViews part;
    const QEX_var<QEXITPSView> source = part.Made(QEXDrwViewType::SectionView);
    // A second source, so that the checks can show that the text goes to the first one given.
    const QEX_var<QEXITPSView> other = part.Made(QEXDrwViewType::SectionView);
    const QEXITPSViewTextAccess_var access(part.Extraction(expected.Type, {source.Get(), other.Get()}));
    ASSERT_FALSE(access.IsNull());

    ASSERT_EQ(access->CreateViewText(), S_OK) << expected.Type;
    QEX_var<QEXITPSText> text;
    ASSERT_EQ(access->GetViewText(text.Out()), S_OK) << "found again, " << expected.Type;
    EXPECT_EQ(QEXIAlias_var(text)->GetAlias(), QEXUnicodeString("View Text.1"));
    QEXBaseUnknown_var draftingText;
    // Read from the source's drafting view, not from the extraction view: the text just made has
    // to be the one found there.
    ASSERT_EQ(QEXIDrwViewTextAccess_var(ViewedBlock::DraftingViewOf(source))->GetViewText(draftingText), 0);
    QEXIDftAnnotation_var drawn;
    ASSERT_EQ(QEX_var<QEXIKEBDrawable>(text)->GetAnnotation(drawn.Out()), S_OK);
    EXPECT_TRUE(QEXComCmp(drawn.Get(), draftingText.Get()));
    int title = -1;
    // The title is read from the attribute on the drafting text, since the text feature only draws
    // it. The preset of -1 shows whether anything was read.
    ASSERT_EQ(QEXAttributes(QEXISpecObject_var(draftingText.Get()).Get()).Read(attr::TitleKind, title), S_OK);
    EXPECT_EQ(title, static_cast<int>(expected.Title)) << expected.Type;

    EXPECT_EQ(access->CreateViewText(), S_FALSE) << "one text, " << expected.Type;
    // Each case has a part of its own, so the total is exactly the one text made here.
    EXPECT_EQ(part.TextCount(), 1);
  }
}

// While its first source view has a text of its own, an extraction view shows that one.
TEST_F(viewNames, AnExtractionViewWhoseFirstSourceHasATextMakesNone) {
  NamedViews part;
  const QEX_var<QEXITPSView> source = part.Made(QEXDrwViewType::SectionView);
  const QEXITPSViewTextAccess_var own(source);
  // Made before the extraction view exists, so the extraction finds a text already there and has
  // only to show it.
  ASSERT_EQ(own->CreateViewText(), S_OK);
  const QEXITPSViewTextAccess_var access(part.Extraction(0, {source.Get()}));
  EXPECT_EQ(access->CreateViewText(), S_FALSE);
  QEX_var<QEXITPSText> sourceText;
  QEX_var<QEXITPSText> shown;
  ASSERT_EQ(own->GetViewText(sourceText.Out()), S_OK);
  ASSERT_EQ(access->GetViewText(shown.Out()), S_OK);
  // The same text feature is reached from both views, which is why the set still lists one.
  EXPECT_TRUE(QEXComCmp(shown.Get(), sourceText.Get()));
  EXPECT_EQ(part.TextCount(), 1);
}

TEST_F(viewNames, AnExtractionViewOwnsItsNameAndTellsListenersOfRenames) {
  NamedViews part;
  QEX_var<QEXITPSExtractionView> extraction;
  part.Factory->CreateExtractionView(extraction.Out(), 1);
  const QEXISpecObject_var feature = part.LastListed();
  const QEXIViewNameOwner_var owner(feature);
  const QEXIView_var asDrafting(feature);
  ASSERT_FALSE(owner.IsNull());
  // The feature itself answers as a drafting view, which is how the toolbox and the checks below
  // can use it like one.
  ASSERT_FALSE(asDrafting.IsNull());
  // The factory made its name, with the set's first free identifier.
  ASSERT_FALSE(owner->GetViewName().IsNull());
  EXPECT_TRUE(QEXComCmp(asDrafting->GetViewName().Get(), owner->GetViewName().Get()));
  EXPECT_EQ(ValuesOf(feature.Get()).Ident, QEXUnicodeString("A"));
  EXPECT_FALSE(owner->GetViewNameAsLiteral().IsNull());
  EXPECT_EQ(asDrafting->GetViewTypeCode(), static_cast<int>(QEXDrwViewType::SectionCut));
  // The name has the identifier A, yet the drafting interface gives an empty text, and no sketch:
  // for an extraction view the name has to be read from its name object.
  EXPECT_TRUE(asDrafting->GetViewNameText().IsEmpty());
  EXPECT_TRUE(asDrafting->GetSketch().IsNull());

  const QEXIDftViewNameObservable_var observable(feature);
  const QEX_var<NameListener> listener = NameListener::Make();
  // Removing before anything was added is S_FALSE, as for an ordinary view.
  EXPECT_EQ(observable->RemoveViewNameListener(listener->Identity()), S_FALSE);
  ASSERT_EQ(observable->AddViewNameListener(listener->Identity()), S_OK);
  ASSERT_EQ(QEXDbiViewToolbox::SetViewName(feature.Get(), "", "K", "", ""), S_OK);
  EXPECT_EQ(listener->Heard, 1);
  EXPECT_TRUE(QEXComCmp(listener->Last.Get(), feature.Get()));
  ASSERT_EQ(observable->RemoveViewNameListener(listener->Identity()), S_OK);
  ASSERT_EQ(QEXDbiViewToolbox::SetViewName(feature.Get(), "", "L", "", ""), S_OK);
  EXPECT_EQ(listener->Heard, 1);
  listener->Last = nullptr;
}

TEST_F(viewNames, AReframeAreaIsSetReadAndReset) {
  NamedViews part;
  const QEXIDftReframeAreaDefinition_var area(part.Made(QEXDrwViewType::Projection));
  QEXMathPoint2D corner{-1, -1};
  double width = -1;
  double length = -1;
  // S_FALSE here comes with the outputs untouched, since the view has no area to read.
  EXPECT_EQ(area->GetReframeArea(&corner, &width, &length), S_FALSE);
  EXPECT_EQ(corner.X, -1) << "a view that never had an area leaves the outputs";
  EXPECT_EQ(width, -1);
  // Resetting needs an area to reset; on a view that never had one it is an error and not a silent
  // success.
  EXPECT_EQ(area->ResetReframeArea(), E_UNEXPECTED);
  EXPECT_EQ(area->GetReframeArea(nullptr, &width, &length), E_INVALIDARG);
  EXPECT_EQ(area->SetReframeArea(nullptr, 1, 1), E_INVALIDARG);

  const QEXMathPoint2D given{5, 7};
  ASSERT_EQ(area->SetReframeArea(&given, 30, 20), S_OK);
  EXPECT_EQ(area->GetReframeArea(&corner, &width, &length), S_OK);
  EXPECT_EQ(corner.X, 5);
  EXPECT_EQ(corner.Y, 7);
  EXPECT_EQ(width, 30);
  EXPECT_EQ(length, 20);
  // A width of 0 is accepted and stored. Reading then gives S_FALSE again, but this time with the
  // stored values written, here 0 and 20, so the code alone does not tell an empty area from a
  // missing one.
  ASSERT_EQ(area->SetReframeArea(&given, 0, 20), S_OK);
  EXPECT_EQ(area->GetReframeArea(&corner, &width, &length), S_FALSE) << "an empty area is kept, not defined";
  EXPECT_EQ(width, 0);
  EXPECT_EQ(length, 20);

  // The reset sets the values to zero and does not bring back the first state: the corner reads 0,
  // 0 instead of keeping the 5, 7 read earlier.
  ASSERT_EQ(area->ResetReframeArea(), S_OK);
  EXPECT_EQ(area->GetReframeArea(&corner, &width, &length), S_FALSE);
  EXPECT_EQ(corner.X, 0);
  EXPECT_EQ(corner.Y, 0);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(length, 0);
}

// An area whose bloc lacks its length cannot be read: the length, once asked for, reads 0.
TEST_F(viewNames, AReframeAreaThatCannotBeReadLeavesNoLength) {
  static constexpr QEXItemDecl kWithoutLength[] = {
      {QEXItemKind::Double, "CornerX"}, {QEXItemKind::Double, "CornerY"}, {QEXItemKind::Double, "Width"}};
  // Static, with the comma giving true after the call, so the type is declared once even if the
  // test is repeated in one run. The item array is static as well and outlives the test.
  static const bool declared =
      (QEXFeatureCatalog::DeclareBlocType({"TestReframeAreaWithoutLength", kWithoutLength}), true);
  ASSERT_TRUE(declared);
  NamedViews part;
  const QEX_var<QEXITPSView> view = part.Made(QEXDrwViewType::Projection);
  // The bloc gets the name under which the view looks for its area, but is of the type without a
  // length, so the view finds the bloc and then fails on the missing item.
  ASSERT_EQ(QEX_var<QEXIEarlySpec>(view)->AddBloc("TestReframeAreaWithoutLength", "ReframeArea", 1, 0, 1),
            S_OK);
  QEXAttributes(view.Get()).Write(Attribute<double>{"Width"}, 30.0);
  QEXMathPoint2D corner{-1, -1};
  double width = -1;
  double length = -1;
  EXPECT_EQ(QEXIDftReframeAreaDefinition_var(view)->GetReframeArea(&corner, &width, &length), E_UNEXPECTED);
  // The width was read before the length failed, so it holds the 30 written above: after a failure
  // the outputs can be partly filled.
  EXPECT_EQ(width, 30);
  EXPECT_EQ(length, 0);
}

// A view of the part's set on the plane, defined by the block's top face, stored at the data level.
QEX_var<QEXITPSView> StoredView(NamedViews& ioPart, const QEXMathPlane& iPlane, int iLevel) {
  QEX_var<QEXITPSView> view;
  EXPECT_EQ(ioPart.Factory->CreateView(view.Out(), &iPlane, 1, false, ListOf({ioPart.Top}).Get(), nullptr, 2,
                                       nullptr, 0, 0),
            S_OK);
  QEXITTRSVersionningServices_var levels;
  EXPECT_EQ(CreateQEXITTRSVersionningServices(levels.Out()), S_OK);
  // The level is written on the TTRS that defines the view, not on the view itself.
  EXPECT_EQ(levels->SetDataLevel(ioPart.Top.Get(), iLevel, nullptr), S_OK);
  return view;
}

// The view's plane once it has been upgraded.
QEXMathPlane UpgradedPlane(const QEX_var<QEXITPSView>& iView) {
  // The result is not looked at; what counts is the plane read afterwards.
  QEXIUpgrade_var(iView)->Upgrade(nullptr);
  QEXMathPlane* after = nullptr;
  EXPECT_EQ(iView->GetMathPlane(&after), S_OK);
  const std::unique_ptr<QEXMathPlane> owned(after);
  // If no plane came back, the default one is returned, so the callers' comparisons fail instead
  // of a null pointer being followed.
  return owned ? *owned : QEXMathPlane();
}

TEST_F(viewNames, TheUpgradeTurnsRoundViewsOfTheLevelsThatStoredThemTurnedOver) {
  const struct {
    int Level;
    bool DefinedByTTRS;
    bool Extracted;
    bool Turned;
  } cases[] = {{51200, true, false, true},  {51201, true, false, true},  {51300, true, false, true},
               {51202, true, false, false}, {63600, true, false, false}, {51200, false, false, false},
               {51300, true, true, false}};
  for (const auto& expected : cases) {
    NamedViews part;
    const QEXMathPlane plane(QEXMathPoint{0, 0, 10}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0});
    const QEX_var<QEXITPSView> view = StoredView(part, plane, expected.Level);
    // Has to be set before the upgrade, which turns only views defined by TTRS.
    view->SetDefinedByTTRS(expected.DefinedByTTRS);
    // A source view of an extraction view is placed by the extraction's profile, not here.
    if (expected.Extracted) part.Extraction(0, {view.Get()});

    const QEXMathPlane after = UpgradedPlane(view);
    // One sign serves both checks, since the normal follows from the directions: (1,0,0) by
    // (0,1,0) gives +Z, and with the first direction reversed (-1,0,0) by (0,1,0) gives -Z.
    const double facing = expected.Turned ? -1 : 1;
    EXPECT_EQ(after.GetNormal().Z, facing) << expected.Level << expected.DefinedByTTRS << expected.Extracted;
    EXPECT_EQ(after.GetFirstDirection().X, facing)
        << expected.Level << expected.DefinedByTTRS << expected.Extracted;
    EXPECT_EQ(after.GetSecondDirection().Y, 1);
    EXPECT_EQ(after.GetOrigin().Z, 10);
  }
}

// On an oblique plane the view is turned round about its second direction where it stands: its first
// direction reversed, its second and its origin kept.
TEST_F(viewNames, TheUpgradeTurnsAnObliqueViewRoundAboutItsSecondDirection) {
  // Away from the global origin, so that turning about the origin instead of about the view's own
  // place would move it and be noticed.
  const QEXMathPoint origin{5, -3, 7};
  const QEXMathVector second{0, 0, 1};
  for (const int level : {51200, 51201}) {
    NamedViews part;
    const QEX_var<QEXITPSView> view =
        StoredView(part, QEXMathPlane(origin, QEXMathVector{0.6, 0.8, 0}, second), level);
    view->SetDefinedByTTRS(true);
    const QEXMathPlane after = UpgradedPlane(view);
    EXPECT_TRUE(Near(after.GetOrigin(), origin, 1e-9)) << level;
    EXPECT_TRUE(Near(after.GetFirstDirection(), QEXMathVector{-0.6, -0.8, 0}, 1e-9)) << level;
    EXPECT_TRUE(Near(after.GetSecondDirection(), second, 1e-9)) << level;
    // The first direction by the second gives (0.8, -0.6, 0) before the upgrade. Reversing the
    // first gives (-0.8, 0.6, 0), the normal expected here. The comparison allows 1e-9 because 0.6
    // and 0.8 have no exact binary value.
    EXPECT_TRUE(Near(after.GetNormal(), QEXMathVector{-0.8, 0.6, 0}, 1e-9)) << level;
  }
}
}  // namespace
