/*
 * Tests the tolerancing set itself through its older and newer interfaces: annotation and view
 * lists, flags, part and drafting container, standards, display events, section operator and view
 * observers. Most tests build a part, take its set, write annotations or blocs, then compare what
 * the set returns with what lies in its blocs. Sets from PartSet are used where the part container
 * is needed, and view tests use a ViewedBlock. Log, journal, component notifications and settings
 * are shared records, so tests clear or drain them before the step they observe. Fresh lists are
 * made when a null list is passed, while a caller's own list is usually extended.
 */
#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXFrmEditor.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXIProperty.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "geometry/QEXGeoFactory.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXIStringList.h"
#include "runtime/QEXLog.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXIKEBStandardSwitched.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTPSObservers.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "visu/QEX3DRep.h"
#include "visu/QEXVisuJournal.h"

namespace {
using sets = QEXTestFixture;

// Appends by inserting at the current count, as list positions start at 0. Adopt takes over the
// reference the creator returned. Tests pass Get() of the returned temporary straight into a call,
// which is valid because the temporary lives until that full expression ends.
QEXITPSList_var TPSListOf(std::initializer_list<QEXBaseUnknown*> iItems) {
  auto list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  for (QEXBaseUnknown* item : iItems) list->InsertItem(list->GetCount(), QEXITPSComponent_var(item).Get());
  return list;
}

// The handle is null when passed, so the set makes a new list and the result holds its annotations
// alone. Places left empty in the bloc do not appear.
std::vector<QEXITPSComponent*> Annotations(const QEXIKEBSet_var& iSet) {
  QEXITPSList_var annotations;
  EXPECT_EQ(iSet->GetTPSs(annotations.Out()), S_OK);
  return Items<QEXITPSComponent>(annotations.Get());
}

// Establishes the starting state the other tests build on: both blocs present, and empty lists
// instead of errors.
TEST_F(sets, ANewSetHasItsTwoBlocsInOrderAndEmpty) {
  AnnotatedBlock part;
  QEXIKEBSet_var set(part.Set());
  ASSERT_FALSE(set.IsNull());
  QEX_var<QEXIEarlySpec> blocs(set);
  ASSERT_TRUE(blocs->HasBloc("SetBloc"));
  ASSERT_TRUE(blocs->HasBloc("SetViewBloc"));
  EXPECT_TRUE(Annotations(set).empty());
  QEXITPSViewList_var views;
  EXPECT_EQ(set->GetViews(views.Out()), S_OK);
  // An empty set still hands out a real view list; it can be used without a null check after S_OK.
  EXPECT_EQ(views->GetCount(), 0);
  EXPECT_EQ(QEXITPSSet_var(set)->IsSet(), 1);
}

// Writes five annotations and then three, to show that a shorter list leaves nothing of the longer
// one visible.
TEST_F(sets, RewritingTheAnnotationsEmptiesThePositionsPastTheNewOnes) {
  AnnotatedBlock part;
  QEXIKEBSet_var set(part.Set());
  std::vector<QEX_var<QEXITPS>> made;
  for (const char* type : {"QEXTPSToleranceWithDRF", "QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithoutDRF",
                           "QEXTPSToleranceWithDRF", "QEXTPSToleranceWithDRF"})
    made.push_back(part.Annotation(type));
  ASSERT_EQ(set->SetTPSs(
                TPSListOf({made[0].Get(), made[1].Get(), made[2].Get(), made[3].Get(), made[4].Get()}).Get()),
            S_OK);
  ASSERT_EQ(set->SetTPSs(TPSListOf({made[4].Get(), made[2].Get(), made[0].Get()}).Get()), S_OK);
  // The new order reverses and thins the old one (fifth, third, first), so entries left over or
  // kept in their old places would show.
  const std::vector<QEXITPSComponent*> expected{QEXITPSComponent_var(made[4]).Get(),
                                                QEXITPSComponent_var(made[2]).Get(),
                                                QEXITPSComponent_var(made[0]).Get()};
  EXPECT_EQ(Annotations(set), expected);
  QEX_var<QEXIEarlySpec> blocs(set);
  blocs->SelectBloc("SetBloc");
  // The bloc keeps its five places, and the two past the new list are emptied, not removed. Code
  // that walks the bloc must therefore expect empty items and cannot take the item count as the
  // number of annotations.
  EXPECT_EQ(blocs->GetItemCount(), 5) << "positions 4 and 5 stay, empty";

  EXPECT_EQ(set->SetTPSs(nullptr), E_FAIL);
}

// Covers both list conventions: GetTPSs extends the caller's list in place, while
// GetTPSsByInterface consumes it and returns another.
TEST_F(sets, ListsAppendToTheCallersAndSplitByInterface) {
  AnnotatedBlock part;
  QEXIKEBSet_var set(part.Set());
  // Tolerances with a reference frame, and one without: a form tolerance.
  QEX_var<QEXITPS> framed = part.Annotation("QEXTPSToleranceWithDRF");
  QEX_var<QEXITPS> form = part.Annotation("QEXTPSToleranceWithoutDRF");
  QEX_var<QEXITPS> alsoFramed = part.Annotation("QEXTPSToleranceWithDRF");
  ASSERT_EQ(set->SetTPSs(TPSListOf({framed.Get(), form.Get(), alsoFramed.Get()}).Get()), S_OK);

  QEXITPSList_var caller = TPSListOf({alsoFramed.Get(), alsoFramed.Get()});
  // A second raw pointer is passed so that the call sees a list already there. The handle keeps
  // its ownership, and the items arrive in the list it holds.
  QEXITPSList* extended = caller.Get();
  ASSERT_EQ(set->GetTPSs(&extended), S_OK);
  // Two given plus three found make five. The same annotation now appears three times, so this
  // query does not remove duplicates.
  EXPECT_EQ(caller->GetCount(), 5) << "the annotations follow the caller's two items";

  // With an empty list, the set's annotations are split; with a list, that list alone.
  QEXITPSList_var matching;
  QEXITPSList_var others;
  // Both handles are null, so the set's own annotations are split. All three answer the general
  // interface, which leaves the second list empty but made.
  ASSERT_EQ(set->GetTPSsByInterface(matching.Out(), IID_QEXITPS, others.Out()), S_OK);
  EXPECT_EQ(matching->GetCount(), 3);
  EXPECT_EQ(others->GetCount(), 0);
  // The caller's list is released and replaced by the matching ones.
  QEXITPSList* given = TPSListOf({framed.Get(), form.Get()}).Detach();
  // The input list was detached from its handle because the call releases it; a handle still
  // holding it would release it a second time.
  QEXITPSList_var rest;
  ASSERT_EQ(set->GetTPSsByInterface(&given, IID_QEXITPSForm, rest.Out()), S_OK);
  // The pointer now names the replacement list, whose reference the caller owns. Adopting it keeps
  // the count right.
  const QEXITPSList_var forms = QEXITPSList_var::Adopt(given);
  EXPECT_EQ(Items<QEXITPSComponent>(forms.Get()),
            std::vector<QEXITPSComponent*>{QEXITPSComponent_var(form).Get()});
  EXPECT_EQ(Items<QEXITPSComponent>(rest.Get()),
            std::vector<QEXITPSComponent*>{QEXITPSComponent_var(framed).Get()});
  EXPECT_EQ(set->GetTPSsByInterface(nullptr, IID_QEXITPS, nullptr), E_FAIL);
}

// The opposite of the annotation list: here duplicates are dropped, both between annotations and
// against what the caller passed in.
TEST_F(sets, AnnotationsSharingATTRSGiveItOnce) {
  AnnotatedBlock part;
  QEXIKEBSet_var set(part.Set());
  QEX_var<QEXITPS> first = part.Annotation("QEXTPSToleranceWithoutDRF");
  QEX_var<QEXITPS> second = part.Annotation("QEXTPSToleranceWithDRF");
  // The two annotations overlap on HoleSide, and the second also carries Bottom, which the
  // caller's list will already contain.
  first->SetTTRS(ListOf({part.Top, part.HoleSide}).Get());
  second->SetTTRS(ListOf({part.HoleSide, part.Bottom}).Get());
  ASSERT_EQ(set->SetTPSs(TPSListOf({first.Get(), second.Get()}).Get()), S_OK);

  QEXITTRSList_var ttrs = ListOf({part.Bottom});
  QEXITTRSList* extended = ttrs.Get();
  ASSERT_EQ(set->GetTTRSs(&extended), S_OK);
  // The first annotation adds Top and HoleSide to the given Bottom; the second adds nothing, as
  // HoleSide and Bottom are both present. Items keep the order in which they were first met.
  EXPECT_EQ(Items<QEXITTRS>(ttrs.Get()),
            (std::vector<QEXITTRS*>{part.Bottom.Get(), part.Top.Get(), part.HoleSide.Get()}))
      << "compared with the caller's items too";
}

// Each flag is read before and after its source is written, so that the default and the stored
// value are both covered.
TEST_F(sets, FlagsAndCountsReadTheSetFeature) {
  AnnotatedBlock part;
  QEXISpecObject_var feature = part.Set();
  QEXIKEBSet_var set(feature);
  bool flag = false;
  EXPECT_EQ(set->GetStandardVersion(&flag), S_OK);
  EXPECT_TRUE(flag) << "no standard version reads as the current generation";
  // With the bloc absent the flag was true. Once it exists its number decides, and the cases set
  // the limit between 2 and 3: version 2 reads false, 3 and 5 read true.
  QEX_var<QEXIEarlySpec>(feature)->AddBloc("QEXTPSStandardVersionData", "StandardVersion", 1, 1, 0);
  QEX_var<QEXISpecAttrAccess> access(feature);
  for (const auto& [version, expected] : {std::pair{2, false}, {3, true}, {5, true}}) {
    access->SetInteger(access->GetAttrKey("StandardVersion"), version);
    EXPECT_EQ(set->GetStandardVersion(&flag), S_OK);
    EXPECT_EQ(flag, expected) << version;
  }

  EXPECT_EQ(set->IsAssemblySet(&flag), S_OK);
  EXPECT_FALSE(flag);
  // The flag comes from a property on the feature, and an absent property reads as false.
  QEX_var<QEXIProperty>(feature)->SetProperty("AssemblySet", 1);
  EXPECT_EQ(set->IsAssemblySet(&flag), S_OK);
  EXPECT_TRUE(flag);

  EXPECT_EQ(set->GetUpdateFlag(&flag), S_OK);
  EXPECT_TRUE(flag) << "true at first";
  set->SetUpdateFlag(false);
  EXPECT_EQ(set->GetUpdateFlag(&flag), S_OK);
  EXPECT_FALSE(flag);
  int value = -1;
  EXPECT_EQ(set->GetReserved34(&value), S_OK);
  EXPECT_EQ(value, 0);
  // The count is of aggregated members. Annotations that are only listed by SetTPSs do not enter
  // into it, so the two must not be taken for one another.
  EXPECT_EQ(set->GetMemberCount(&value), S_OK);
  EXPECT_EQ(value, 0) << "no aggregated members yet";
  EXPECT_EQ(set->Reserved23(), E_NOTIMPL);
  EXPECT_EQ(set->Reserved62(), E_NOTIMPL);
}

// A set that can no longer read its blocs hands out no list of captures, through either interface.
TEST_F(sets, ARemovedSetHandsOutNoCaptureList) {
  AnnotatedBlock part;
  QEXISpecObject_var feature = part.Set();
  QEXITPSSet_var set(feature);
  QEXIKEBSet_var current(feature);
  // Both interface handles were taken while the set was whole. They remain callable after the
  // removal, and it is the reading of the blocs behind them that fails.
  QEXRemoveFeature(feature.Get(), 0);
  QEXITPSCaptureList* older = nullptr;
  EXPECT_EQ(set->GetCaptures(&older), E_FAIL);
  // The output must still be null after the failure, since a caller that releases what it was
  // given would otherwise touch a stray pointer.
  EXPECT_EQ(older, nullptr);
  QEXIKEBCaptureList* newer = nullptr;
  EXPECT_EQ(current->GetCaptures(&newer), E_FAIL);
  EXPECT_EQ(newer, nullptr);
}

// Pins which empty results are successes and which are failures, as the queries differ and callers
// depend on the code they return.
TEST_F(sets, WithoutViewsOrCapturesTheirQueriesAnswerAsTheyMust) {
  AnnotatedBlock part;
  QEXIKEBSet_var set(part.Set());
  QEXITPSView_var view;
  // A single view cannot be returned empty, so this fails, whereas the list queries below succeed
  // with no items.
  EXPECT_EQ(set->GetActiveView(view.Out()), E_FAIL);
  EXPECT_TRUE(view.IsNull());
  QEXITPSViewList_var extraction;
  EXPECT_EQ(set->GetExtractionViews(extraction.Out()), S_OK) << "read, with none found";
  ASSERT_FALSE(extraction.IsNull());
  QEXIKEBCaptureList_var captures;
  EXPECT_EQ(set->GetCaptures(captures.Out()), S_OK) << "no capture bloc yet";
  EXPECT_EQ(captures->GetCount(), 0);

  QEXITTRSList_var made;
  EXPECT_EQ(set->GetDescendantTTRSs(made.Out()), S_OK) << "a new list, found empty";
  QEXITTRSList_var given = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  QEXITTRSList* extended = given.Get();
  // The same query on the same set gives two results: S_OK when it makes the list itself, E_FAIL
  // when a given list gained nothing. A caller passing its own list must not read this failure as
  // a broken set.
  EXPECT_EQ(set->GetDescendantTTRSs(&extended), E_FAIL) << "a caller's list to which nothing was added";
}
}  // namespace

namespace {
// A set of the part document, in the part container, as a part's sets are.
QEXISpecObject_var PartSet(AnnotatedBlock& ioPart) {
  // Created through the document's own container, which is what lets GetPart find the part; the
  // set that AnnotatedBlock provides lies in another container.
  QEXISpecObject_var set;
  EXPECT_EQ(ioPart.Document.Container().CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
  return set;
}

// Takes ownership: the text is copied first, then the buffer is released with std::free, so the
// pointer must not be used afterwards. This also lets a test reuse one variable for several calls
// without leaking.
std::string Text(wchar_t* iOwned) {
  const std::string text = QEXUnicodeString(iOwned).ConvertToChar();
  std::free(iOwned);
  return text;
}

// Walks a part set from its part to the drafting container and on to the standard, where each step
// needs the one before it.
TEST_F(sets, APartSetFindsItsPartAndMakesItsDraftingContainerOnce) {
  AnnotatedBlock part;
  QEXIKEBSet_var set(PartSet(part));
  int kind = 0;
  EXPECT_EQ(set->RunComponentService46(&kind), S_OK);
  EXPECT_EQ(kind, 1) << "a part document";
  QEX_var<IUnknown> found;
  ASSERT_EQ(set->GetPart(found.Out()), S_OK);
  // The two handles have different interface types, so the objects are compared by identity with
  // QEXComCmp and not by raw pointer.
  EXPECT_TRUE(QEXComCmp(found.Get(), part.Document.PartFeature().Get()));

  QEX_var<QEXIContainer> drafting;
  ASSERT_EQ(set->GetDrwContainer(drafting.Out()), S_OK);
  EXPECT_STREQ(drafting->ClassName(), "QEXDrwCont");
  QEX_var<QEXIEarlySpec> blocs(set);
  // The bloc has to be selected before its items are read by position. The first link of SetBloc
  // holds the container, so the set can find it again.
  blocs->SelectBloc("SetBloc");
  EXPECT_TRUE(QEXComCmp(QEXBaseUnknown_var::Adopt(blocs->GetLinkItem(1)).Get(), drafting.Get()))
      << "linked from the set";
  QEX_var<QEXIContainer> again;
  ASSERT_EQ(set->GetDrwContainer(again.Out()), S_OK);
  // The second request returns the linked container instead of making another; imports done on one
  // handle are therefore seen through any other.
  EXPECT_TRUE(QEXComCmp(again.Get(), drafting.Get()));

  wchar_t* name = nullptr;
  // The container alone is not enough for a name: the query fails until a standard has been
  // imported into it, as the next step does.
  EXPECT_EQ(set->GetStandardName(&name), E_FAIL) << "no standard imported yet";
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), "JIS"), S_OK);
  ASSERT_EQ(set->GetStandardName(&name), S_OK);
  EXPECT_EQ(Text(name), "JIS");
  ASSERT_EQ(set->GetStandardFileName(&name), S_OK);
  EXPECT_EQ(Text(name), "JIS");

  QEXIStringList_var standards;
  ASSERT_EQ(set->ListStandards(standards.OutVoid()), S_OK);
  std::vector<std::string> names;
  // This string list counts from 0, whereas bloc items and the value lists used elsewhere in these
  // tests count from 1.
  for (int position = 0; position < standards->GetCount(); ++position) {
    QEXUnicodeString standard;
    standards->GetItem(position, &standard);
    names.push_back(standard.ConvertToChar());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"ANSI", "ASME", "ISO", "JIS"}));
  // A null output here gives E_INVALIDARG, while many other queries of the set give E_FAIL for it.
  EXPECT_EQ(set->ListStandards(nullptr), E_INVALIDARG);
}

// Shows which services need the part container and which work without one: the part is not found,
// yet tolerances, manager and geometry are.
TEST_F(sets, ASetOfAnotherContainerHasNoPartButItsManagersAndTolerances) {
  AnnotatedBlock part;
  QEXIKEBSet_var set(part.Set());
  QEX_var<IUnknown> found;
  EXPECT_EQ(set->GetPart(found.Out()), E_FAIL) << "its container is no part container";
  double smallest = 0;
  double largest = 0;
  // The limits span a factor of a million, 0.001 to 1000, so a swapped pair of outputs would be
  // caught at once.
  ASSERT_EQ(set->GetModelTolerances(&smallest, &largest), S_OK);
  EXPECT_DOUBLE_EQ(smallest, 0.001) << "the least reduction of a model at scale 1";
  EXPECT_DOUBLE_EQ(largest, 1000.0) << "the greatest";
  EXPECT_EQ(set->GetModelTolerances(nullptr, &largest), E_FAIL);
  QEXBaseUnknown_var manager;
  ASSERT_EQ(set->GetDynamicManagerForRGEs(manager.OutVoid()), S_OK);
  // A second, separate handle is filled so that both results are held together when compared.
  QEXBaseUnknown_var same;
  ASSERT_EQ(set->GetDynamicManagerForRGEs(same.OutVoid()), S_OK);
  EXPECT_TRUE(QEXComCmp(manager.Get(), same.Get())) << "made once";
  QEX_var<QEXGeoFactory> geometry;
  ASSERT_EQ(set->GetGeometricContainer(geometry.Out()), S_OK);
  EXPECT_FALSE(geometry.IsNull());
}

// The switch directions a standard change hands to the set.
TEST_F(sets, AStandardChangeGivesTheSwitchDirectionOfItsFamilies) {
  struct Case {
    const char* From;
    const char* To;
    QEXStandardSwitch Direction;
  };
  // ANSI and ASME count as one family, ISO and JIS as the other. Only a change across them gives a
  // direction: ISO to ASME goes in, ANSI to JIS goes out, and the two changes within a family give
  // None.
  const Case cases[] = {{"ISO", "ASME", QEXStandardSwitch::IntoASME},
                        {"ANSI", "JIS", QEXStandardSwitch::OutOfASME},
                        {"ANSI", "ASME", QEXStandardSwitch::None},
                        {"ISO", "JIS", QEXStandardSwitch::None}};
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.From) + " to " + test.To);
    AnnotatedBlock part;
    QEXIKEBSet_var set(PartSet(part));
    QEX_var<QEXIContainer> drafting;
    // The container is requested first because the imports work on it, and asking the set also
    // makes it and links it to the set.
    ASSERT_EQ(set->GetDrwContainer(drafting.Out()), S_OK);
    ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), test.From), S_OK);
    // The second import is the change under test; the first only sets the standard from which it
    // starts.
    ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), test.To), S_OK);
    int direction = -1;
    // The return value carries the direction itself, so it is compared as a number. A caller
    // testing for S_OK alone would misread a direction other than zero as something else.
    EXPECT_EQ(QEX_var<QEXIKEBStandardSwitched>(set)->GetSwitchType(&direction),
              static_cast<int>(test.Direction))
        << "the direction is also the result";
    EXPECT_EQ(direction, static_cast<int>(test.Direction));
  }
}
}  // namespace

namespace {
// Each call fails because a service is absent from the host, before its arguments are put to use;
// that is why mostly null arguments are enough here.
TEST_F(sets, WithoutCopyOrRepairServicesTheirOperationsReportAndFail) {
  AnnotatedBlock part;
  QEXITPSSet_var set(PartSet(part));
  QEXISpecObject_var target = part.Document.PartFeature();
  QEXLog::Clear();
  EXPECT_EQ(set->CopyTPSsToPart(target.Get(), nullptr, nullptr, 0, nullptr, false, false), E_UNEXPECTED);
  EXPECT_EQ(set->CopyTPSsToPart2(target.Get(), nullptr, 0, nullptr, true, false), E_UNEXPECTED);
  EXPECT_EQ(set->CopyTPSsToPartByFaceTag(nullptr, nullptr, nullptr, 0, nullptr, false, false), E_UNEXPECTED);
  EXPECT_EQ(set->RepairDeleteInvalidFeatures(38), E_UNEXPECTED);
  // The count is taken before the last call, so it covers exactly the four operations above.
  EXPECT_EQ(QEXLog::Records().size(), 4u) << "one assertion report each";
  EXPECT_EQ(QEXIKEBSet_var(set)->RepairDeleteInvalidTPSs(), E_FAIL) << "the host arranges no views";
}
}  // namespace

namespace {
// Events are picked by the sender's name, so the set under test must be called "set" and no other
// object in the test should share that name.
std::vector<QEXVisuEventKind> SetEvents(const std::string& iSetName) {
  std::vector<QEXVisuEventKind> kinds;
  for (const QEXVisuEvent& event : QEXVisuJournal())
    if (event.SenderName == iSetName) kinds.push_back(event.Kind);
  return kinds;
}

TEST_F(sets, ItsNodeIsRedrawnWhenItOrAMemberChangesAndWhenBuilt) {
  AnnotatedBlock part;
  QEXISpecObject_var feature = part.Set();
  QEXIKEBSet_var set(feature);
  QEX_var<QEXITPS> tolerance = part.Annotation("QEXTPSToleranceWithoutDRF");
  // Cleared after the annotation is made, so that only the effects of listing it are seen.
  QEXClearVisuJournal();
  ASSERT_EQ(set->SetTPSs(TPSListOf({tolerance.Get()}).Get()), S_OK);
  EXPECT_FALSE(SetEvents("set").empty()) << "the set was edited";
  // Only the last event is fixed. An edit may journal others first, but the redraw has to come
  // after them to show the final state.
  EXPECT_EQ(SetEvents("set").back(), QEXVisuEventKind::RedrawNode);

  QEXClearVisuJournal();
  QEX_var<QEXITPS>(tolerance)->SetHiddenText("changed");
  // Here the whole sequence is compared: a member's change causes one redraw and nothing else from
  // the set.
  EXPECT_EQ(SetEvents("set"), std::vector<QEXVisuEventKind>{QEXVisuEventKind::RedrawNode})
      << "a member changed";

  QEXClearVisuJournal();
  feature->SetUpToDateState(false);
  EXPECT_TRUE(SetEvents("set").empty()) << "forced out of date: nothing to show";
  // Of the two state changes only the one to up to date redraws, so the node is drawn when a build
  // has finished.
  feature->SetUpToDateState(true);
  EXPECT_EQ(SetEvents("set"), std::vector<QEXVisuEventKind>{QEXVisuEventKind::RedrawNode});
}

// Removed, a set takes its display back to the first mode and out of its context and is drawn again;
// with its document it only closes.
TEST_F(sets, RemovedItsDisplayIsResetAndClosedItChangesItsStateAlone) {
  using Events = std::vector<std::pair<QEXVisuEventKind, int>>;
  // Each case pairs the flag given to the removal with the state left behind and the exact display
  // events, in order. An empty list demands that closing stays silent.
  const struct {
    int Closing;
    QEXComponentState State;
    Events Expected;
  } cases[] = {
      {0,
       QEXComponentState::Live,
       {{QEXVisuEventKind::SetMode, 0},
        {QEXVisuEventKind::SetContext, 0},
        {QEXVisuEventKind::RedrawRepresentation, 0}}},
      {1, QEXComponentState::Closed, {}},
  };
  for (const auto& [closing, state, expected] : cases) {
    SCOPED_TRACE(closing);
    AnnotatedBlock part;
    QEXISpecObject_var feature = part.Set();
    QEXClearVisuJournal();
    // The handle is kept across the removal, as the component state is read from the feature
    // afterwards.
    QEXRemoveFeature(feature.Get(), closing);
    Events events;
    for (const QEXVisuEvent& event : QEXVisuJournal())
      if (event.SenderName == "set") events.emplace_back(event.Kind, event.Argument);
    // Kinds and arguments are compared together and in sequence, so a reset that redraws before it
    // changes mode would fail.
    EXPECT_EQ(events, expected);
    // A removal with flag 0 still reports Live; just the closing one reaches Closed. The component
    // state therefore cannot tell whether a feature was removed.
    EXPECT_EQ(feature->GetComponentState(), static_cast<int>(state));
  }
}
}  // namespace

namespace {
// Proves that the link from document to set does not depend on a test holding the set, by dropping
// its handles before the standard changes.
TEST_F(sets, AChangeOfStandardIsHandedToEveryAnnotationThatFollowsIt) {
  // A reference to the record that the test plug-in fills, not a copy, so later switches appear in
  // it without asking again.
  std::vector<std::string>& switches = qex::test::PlugInRecord("QEXTestStandardSwitches");
  switches.clear();
  AnnotatedBlock part;
  {
    QEXIKEBSet_var set(PartSet(part));
    QEX_var<QEXITPS> first = part.Annotation("QEXTPSToleranceWithoutDRF");
    QEX_var<QEXITPS> second = part.Annotation("QEXTPSToleranceWithDRF");
    QEX_var<QEXITPS> third = part.Annotation("QEXTPSToleranceWithoutDRF");
    // Named apart from the first annotation, so that the two followers can be told from each other
    // in the recorded text.
    QEXISpecObject_var(third)->SetName("third");
    ASSERT_EQ(set->SetTPSs(TPSListOf({first.Get(), second.Get(), third.Get()}).Get()), S_OK);
    QEX_var<QEXIContainer> drafting;
    ASSERT_EQ(set->GetDrwContainer(drafting.Out()), S_OK);
    // ISO is imported first to give the later ASME import a family to leave; without it there
    // would be no change from one to the other.
    ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), "ISO"), S_OK);
  }
  // Every handle is gone: the set hears the change through its document.
  switches.clear();
  QEX_var<QEXIContainer> drafting;
  // The earlier container handle ended with the block, so the container is looked up again through
  // the document, by its kind.
  ASSERT_EQ(QEXGetApplicativeContainer(drafting.OutVoid(), static_cast<QEXObject*>(&part.Document.Object()),
                                       IID_QEXIContainer, QEXUnicodeString(kQEXDraftingContainerKind)),
            S_OK);
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), "ASME"), S_OK);
  // Three annotations are listed but two entries are expected: the one with a reference frame
  // leaves no record, and the others keep their order in the set.
  EXPECT_EQ(switches, (std::vector<std::string>{"annotation 1", "third 1"}))
      << "direction 1, in set order, to those that follow switches";
}
}  // namespace

namespace {
// Uses one set at two versions, so that the version alone decides whether the type can be read and
// written.
TEST_F(sets, TheSpecificationTypeIsOnlyThatOfASetOfTheISO14405Generation) {
  AnnotatedBlock part;
  QEXISpecObject_var feature = PartSet(part);
  QEXITPSSet_var set(feature);
  QEX_var<QEXIEarlySpec> blocs(feature);
  blocs->AddBloc("QEXTPSStandardVersionData", "StandardVersion", 1024, 0, 1);
  // The version is written straight after AddBloc, with no selection by name, and so relies on the
  // new bloc being the current one.
  blocs->SetInteger(4, 1);
  blocs->AddBloc("QEXTPSSetSpecificationTypeData", "SpecificationTypeBloc", 1024, 0, 1);
  int type = -1;
  EXPECT_EQ(set->GetSpecificationType(&type), S_OK);
  EXPECT_EQ(type, 0) << "version 4: not read";
  EXPECT_EQ(set->SetSpecificationType(1), E_FAIL);
  // The value is checked ahead of the version: 2 is refused as an argument even though version 4
  // would have failed a valid value such as 1.
  EXPECT_EQ(set->SetSpecificationType(2), E_INVALIDARG);

  // Another bloc was added since, so this one must be selected again; otherwise the 5 would be
  // written elsewhere and the set would stay at version 4.
  blocs->SelectBloc("StandardVersion");
  blocs->SetInteger(5, 1);
  EXPECT_EQ(set->SetSpecificationType(1), S_OK);
  // Writing the value already held reports S_FALSE, still a success code, which lets a caller see
  // that nothing changed.
  EXPECT_EQ(set->SetSpecificationType(1), S_FALSE) << "already so";
  EXPECT_EQ(set->GetSpecificationType(&type), S_OK);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(set->GetSpecificationType(nullptr), E_FAIL);
}

// Holds the refusal code for queries whose ordinary behaviour is covered elsewhere; none of them
// may write through the null pointer.
TEST_F(sets, NullOutputsAreRefused) {
  AnnotatedBlock part;
  QEXIKEBSet_var set(PartSet(part));
  EXPECT_EQ(set->GetMemberCount(nullptr), E_FAIL);
  EXPECT_EQ(set->GetStandardVersion(nullptr), E_FAIL);
  EXPECT_EQ(set->GetTTRSVersionningServices(nullptr), E_FAIL);
  EXPECT_EQ(set->GetPLMLinkable(nullptr), E_FAIL);
  EXPECT_EQ(set->GetUnequallyDisposedZoneIcon(nullptr), E_FAIL);
  EXPECT_EQ(set->GetStringTriples(nullptr), E_FAIL);
  EXPECT_EQ(set->GetDynamicManagerForRGEs(nullptr), E_FAIL);
  EXPECT_EQ(set->GetMCXCreationManager(nullptr), E_FAIL);
  // The typed nulls state which kind of capture list is meant, as the newer and older interfaces
  // each have their own.
  EXPECT_EQ(set->GetCaptures(static_cast<QEXIKEBCaptureList**>(nullptr)), E_FAIL);
  EXPECT_EQ(QEXITPSSet_var(set)->GetCaptures(static_cast<QEXITPSCaptureList**>(nullptr)), E_FAIL);
}

// The icon depends on two facts at once, the imported standard and the stored version, so each is
// varied while the other is held.
TEST_F(sets, APartSetKnowsItsPLMSideAndTheIconOfItsStandard) {
  AnnotatedBlock part;
  QEXIKEBSet_var set(PartSet(part));
  // Starts at true so that the expected false must have been written by the call.
  bool linkable = true;
  EXPECT_EQ(set->GetPLMLinkable(&linkable), S_OK);
  EXPECT_FALSE(linkable) << "the part document asks for no specialisation";
  QEXBaseUnknown_var product;
  EXPECT_EQ(set->GetPrdObject(product.OutVoid()), S_OK);
  EXPECT_FALSE(product.IsNull());

  QEX_var<QEXIContainer> drafting;
  ASSERT_EQ(set->GetDrwContainer(drafting.Out()), S_OK);
  QEX_var<QEXIEarlySpec> blocs(set);
  blocs->AddBloc("QEXTPSStandardVersionData", "StandardVersion", 1024, 0, 1);
  blocs->SetInteger(4, 1);
  // Asks the set again at each use, so the same lambda shows the effect of every change made
  // between calls.
  const auto icon = [&] {
    QEXUnicodeString name;
    EXPECT_EQ(set->GetUnequallyDisposedZoneIcon(&name), S_OK);
    return name.ConvertToChar();
  };
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), "ISO"), S_OK);
  EXPECT_EQ(icon(), "F_ISO_UnequallyDisposedToleranceZone.bmp");
  blocs->SelectBloc("StandardVersion");
  // ISO at version 4 gave the ISO icon; lowering the version to 3 with the standard unchanged
  // gives the ASME one. The ISO icon thus needs both the ISO standard and a version of at least 4.
  blocs->SetInteger(3, 1);
  EXPECT_EQ(icon(), "F_ASME_UnequallyDisposedToleranceZone.bmp") << "an ISO set below version 4";
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), "ASME"), S_OK);
  // Selected by name once more, so the write does not depend on which bloc the import and the icon
  // query left current.
  blocs->SelectBloc("StandardVersion");
  blocs->SetInteger(5, 1);
  EXPECT_EQ(icon(), "F_ASME_UnequallyDisposedToleranceZone.bmp");

  QEXListValQEXUnicodeString triples;
  EXPECT_EQ(set->GetStringTriples(&triples), S_OK);
  EXPECT_FALSE(triples.IsEmpty());
  // The flat list is read in groups of three, so a remainder would shift every later group.
  EXPECT_EQ(triples.Size() % 3, 0);
}
}  // namespace

namespace {
// The objects the section operator was given since the last look.
std::vector<const void*> SectionInputs() {
  // Taking the notifications empties the record, so each call reports only what came since the
  // previous one and a second call in a row returns nothing. Notifications of other operations are
  // discarded along with the rest.
  std::vector<const void*> inputs;
  for (const QEXComponentNotification& told : QEXTakeComponentNotifications())
    if (told.Operation == "QEXIKEBOperatorSect::SetInput") inputs.push_back(told.Objects.front());
  return inputs;
}

void ShowSections(bool iOn) {
  // The setting lives in a shared repository and not in the set, so it takes effect at the next
  // refresh and stays until written again.
  QEXSettingRepository::GetRepository("QEXTPSEditorUIKEBInfra")->WriteSetting("SectionDisplay", &iOn, 1);
}

// The host's section operator draws nothing: the operator is asked, and no display is made.
TEST_F(sets, TheSectionOperatorIsAskedForTheViewAndItsEmptyAnswerShowsNothing) {
  ViewedBlock part;
  QEXIKEBSet_var set(part.ViewSet);
  QEX_var<QEXITPSView> section = part.View(QEXDrwViewType::SectionView);
  // Drains what building the block and its view recorded, leaving the list empty for the call
  // under test.
  QEXTakeComponentNotifications();
  EXPECT_EQ(set->UpdateSectionOperator(section.Get()), E_FAIL) << "no representation";
  // This also empties the record again, which makes the later size of 1 count the second request
  // alone.
  EXPECT_EQ(SectionInputs(), std::vector<const void*>{QEXIdentityOf(section.Get())});
  QEX3DBagRep* bag = nullptr;
  // Success does not promise a representation: the call returns S_OK with the pointer still null,
  // so callers must test the bag as well.
  EXPECT_EQ(set->GetSectionRep(section.Get(), &bag), S_OK);
  EXPECT_EQ(bag, nullptr) << "the caller's bag is left as it was";
  EXPECT_EQ(SectionInputs().size(), 1u) << "asked again, as there is none";
  EXPECT_EQ(set->GetSectionRep(nullptr, &bag), E_FAIL);
  EXPECT_EQ(set->GetSectionRep(section.Get(), nullptr), E_FAIL);
  EXPECT_EQ(set->UpdateSectionOperator(nullptr), E_FAIL);
  EXPECT_EQ(set->ReleaseSectionOperator(), S_OK);
}

// While the editor works in the set's part, the active view's section is shown when the setting says
// so; a view that is no section, the setting off or no editor show none.
TEST_F(sets, RefreshingFromTheSettingsShowsTheSectionOfASectionViewOnly) {
  ViewedBlock part;
  QEXIKEBSet_var set(part.ViewSet);
  QEX_var<QEXITPSView> plain = part.View(QEXDrwViewType::Projection);
  // Made after the projection on purpose: the first refresh with an editor finds no active view
  // and falls back on the last one, which has to be the section.
  QEX_var<QEXITPSView> section = part.View(QEXDrwViewType::SectionView);
  ShowSections(true);
  QEXTakeComponentNotifications();
  ASSERT_EQ(set->RefreshFromInfraSettings(), S_OK);
  EXPECT_TRUE(SectionInputs().empty()) << "no editor";

  const QEX_var<QEXFrmEditor> editor =
      QEX_var<QEXFrmEditor>::Adopt(QEXCreateEditor(part.Document.PartFeature().Get()));
  // No active view yet: the last view becomes it, and the refresh that this asks for runs once.
  ASSERT_EQ(set->RefreshFromInfraSettings(), S_OK);
  // Storing the fallback view could itself start another refresh. A single input shows that the
  // nested request does not ask the operator twice.
  EXPECT_EQ(SectionInputs(), std::vector<const void*>{QEXIdentityOf(section.Get())});
  QEXITPSView_var active;
  ASSERT_EQ(set->GetActiveView(active.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(active.Get(), section.Get()));

  ASSERT_EQ(set->SetActiveView(plain.Get(), true), S_OK);
  // The active view did change and a refresh was asked for, but its type gives the operator
  // nothing to cut.
  EXPECT_TRUE(SectionInputs().empty()) << "a projection has no section";
  ASSERT_EQ(set->SetActiveView(section.Get(), true), S_OK);
  EXPECT_EQ(SectionInputs().size(), 1u);
  // The flag false stores the view without refreshing, even though the same view with true has
  // just asked the operator.
  ASSERT_EQ(set->SetActiveView(section.Get(), false), S_OK);
  EXPECT_TRUE(SectionInputs().empty()) << "not refreshed";
  ShowSections(false);
  ASSERT_EQ(set->RefreshFromInfraSettings(), S_OK);
  // The section view is still the active one here, so the setting is the one condition that has
  // changed.
  EXPECT_TRUE(SectionInputs().empty()) << "the setting is off";
}
}  // namespace

namespace {
// A view that no feature stands behind: no set can store it.
class DetachedView final : public QEXObjectWith<QEXITPSView> {
 public:
  // A late type is declared so that the object has a type of its own. All the methods below answer
  // E_FAIL, so the set can obtain nothing from this view, and the failed write is caused by the
  // view and not by a missing argument.
  DetachedView() : QEXObjectWith(QEXLateType::Declare("TestDetachedView")) {}
  HRESULT GetSet(QEXITPSSet**) override { return E_FAIL; }
  HRESULT GetTPSs(QEXITPSList**) override { return E_FAIL; }
  HRESULT GetDftView(QEXIDftView**) override { return E_FAIL; }
  HRESULT IsActiveView(bool*) override { return E_FAIL; }
  HRESULT InitViewBlocks(QEXITTRSList*) override { return E_FAIL; }
  HRESULT GetTTRSs(QEXITTRSList**) override { return E_FAIL; }
  HRESULT IsDefinedByTTRS(bool*) override { return E_FAIL; }
  HRESULT SetDefinedByTTRS(bool) override { return E_FAIL; }
  HRESULT GetMathPlane(QEXMathPlane**) override { return E_FAIL; }
  HRESULT GetViewType(int*) override { return E_FAIL; }
  HRESULT ComputeWithViewService(const QEXMathPlane*) override { return E_FAIL; }
  HRESULT Set3DContextValue(double) override { return E_FAIL; }
  HRESULT Get3DContextValue(double*) override { return E_FAIL; }
  HRESULT GetBoundInfo(double[2], double[2]) override { return E_FAIL; }
  HRESULT BuildVisu(QEXBaseUnknown**, QEX3DRep**) override { return E_FAIL; }
  HRESULT Set2DLayoutView(QEXBaseUnknown*) override { return E_FAIL; }
};

// An observer of views that keeps the active views it is told of.
class ActiveViews final : public QEXObjectWith<QEXIKEBViewsObserver> {
 public:
  ActiveViews() : QEXObjectWith(QEXLateType::Declare("TestActiveViews")) {}
  // Borrowed pointers, kept for comparison only; they add no reference to the views.
  std::vector<QEXBaseUnknown*> Told;
  // Goes through the QEXObject base, so that adding and removing the observer pass the same
  // pointer for the same object.
  QEXBaseUnknown* Identity() { return static_cast<QEXObject*>(this); }
  HRESULT OnViewRemoved(QEXBaseUnknown*, QEXBaseUnknown*, QEXBaseUnknown*) override { return S_OK; }
  HRESULT OnViewCreated(QEXBaseUnknown*, QEXBaseUnknown*) override { return S_OK; }
  HRESULT OnViewsReordered(QEXBaseUnknown*) override { return S_OK; }
  HRESULT OnViewChanged(QEXBaseUnknown*, QEXBaseUnknown*) override { return S_OK; }
  // The second argument is the view that was made active, and only that is kept. The other
  // notifications are accepted with S_OK and leave no trace, so the size of Told counts
  // active-view changes alone.
  HRESULT OnActiveViewChanged(QEXBaseUnknown*, QEXBaseUnknown* iView) override {
    Told.push_back(iView);
    return S_OK;
  }
};

// A stored active view is told to the set's views observers; a view the set cannot store is not, yet
// the refresh that was asked for runs all the same, on the view still stored.
TEST_F(sets, SettingTheActiveViewTellsItsObserversOfAWriteAndRefreshesEvenAfterAFailedOne) {
  ViewedBlock part;
  QEXIKEBSet_var set(part.ViewSet);
  QEX_var<QEXITPSView> section = part.View(QEXDrwViewType::SectionView);
  const auto observer = QEX_var<ActiveViews>::Adopt(new ActiveViews());
  QEX_var<QEXIKEBViewsObservable> observable(set);
  ASSERT_EQ(observable->AddObserver(observer->Identity()), S_OK);
  // The editor and the setting are both needed, or no refresh would reach the section operator and
  // the empty results below would prove nothing.
  const QEX_var<QEXFrmEditor> editor =
      QEX_var<QEXFrmEditor>::Adopt(QEXCreateEditor(part.Document.PartFeature().Get()));
  ShowSections(true);
  QEXTakeComponentNotifications();

  ASSERT_EQ(set->SetActiveView(section.Get(), false), S_OK);
  // The expected pointer is converted to the base interface first, since the observer receives
  // views in that form.
  EXPECT_EQ(observer->Told, std::vector<QEXBaseUnknown*>{QEXBaseUnknown_var(section.Get()).Get()});
  EXPECT_TRUE(SectionInputs().empty()) << "no refresh asked";

  const auto detached = QEX_var<DetachedView>::Adopt(new DetachedView());
  EXPECT_EQ(set->SetActiveView(detached.Get(), true), E_FAIL);
  EXPECT_EQ(observer->Told.size(), 1u) << "nothing was stored";
  // The failed call still refreshed, and the operator received the section stored before it, not
  // the detached view.
  EXPECT_EQ(SectionInputs(), std::vector<const void*>{QEXIdentityOf(section.Get())})
      << "refreshed with the section view still active";
  // A null view is refused with the same E_FAIL as one that cannot be stored, so the code alone
  // does not tell them apart.
  EXPECT_EQ(set->SetActiveView(nullptr, true), E_FAIL);
  // The shared setting is put back to off and the observer is taken out before the block goes
  // away.
  ShowSections(false);
  EXPECT_EQ(observable->RemoveObserver(observer->Identity()), S_OK);
}
}  // namespace

namespace {
// The holed block's set with members as the factories make them: aggregated by the set, then listed
// in order. A datum answers as one.
struct MemberedSet : ViewedBlock {
  // The bloc has to exist before the first call of Member, which selects it by name to aggregate
  // its annotation.
  MemberedSet() {
    QEX_var<QEXIEarlySpec>(ViewSet)->AddBloc("QEXTPSFeaturesData", "AgregatedBloc", 1024, 1, 1);
  }
  // Gives each annotation both ties a factory would: ownership through the aggregated bloc and a
  // place in the set's list. Tests that count members need the first, those that list annotations
  // the second.
  QEX_var<QEXITPS> Member(const char* iType, const char* iName,
                          std::initializer_list<QEX_var<QEXITTRS>> iOn) {
    QEX_var<QEXITPS> annotation = Annotation(iType);
    QEXISpecObject_var(annotation)->SetName(iName);
    annotation->SetTTRS(ListOf(iOn).Get());
    QEX_var<QEXIEarlySpec> blocs(ViewSet);
    blocs->SelectBloc("AgregatedBloc");
    // Aggregated positions start at 1, so the present count plus one appends; with two members
    // already there, the third goes to position 3.
    blocs->SetAggregatedItem(QEXISpecObject_var(annotation).Get(), blocs->GetAggregatedItemCount() + 1, 0, 0);
    Listed.push_back(annotation);
    // SetTPSs replaces the whole list, so all members made so far are written again, not just the
    // new one.
    EXPECT_EQ(Set()->SetTPSs(TPSListOf(Listed).Get()), S_OK);
    return annotation;
  }
  QEXIKEBSet_var Set() const { return QEXIKEBSet_var(ViewSet); }
  // This overload takes a vector, as the members grow one by one. Inside the struct its name hides
  // the free function that takes a braced list.
  static QEXITPSList_var TPSListOf(const std::vector<QEX_var<QEXITPS>>& iItems) {
    auto list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
    for (const QEX_var<QEXITPS>& item : iItems)
      list->InsertItem(list->GetCount(), QEXITPSComponent_var(item).Get());
    return list;
  }
  // Holds the annotations in creation order; this order is what the set's list takes on at every
  // rewrite.
  std::vector<QEX_var<QEXITPS>> Listed;
};

// One object can be reached through pointers of several interface types, so addresses are reduced
// to identities before comparing. The const void* result lets lists of different interfaces be
// compared with each other.
template <class Item>
std::vector<const void*> Identities(const std::vector<Item*>& iItems) {
  std::vector<const void*> identities;
  for (Item* item : iItems) identities.push_back(QEXIdentityOf(item));
  return identities;
}

// Takes braced handles such as {first, second}. The vector form cannot serve them, because its
// item type cannot be deduced from a braced list.
template <class Interface>
std::vector<const void*> Identities(std::initializer_list<QEX_var<Interface>> iItems) {
  std::vector<const void*> identities;
  for (const QEX_var<Interface>& item : iItems) identities.push_back(QEXIdentityOf(item.Get()));
  return identities;
}

// An active view found as the last view is stored; from then on the stored one is the active view.
TEST_F(sets, AnActiveViewFoundAsTheLastOneIsStored) {
  ViewedBlock part;
  QEXIKEBSet_var set(part.ViewSet);
  QEX_var<QEXITPSView> first = part.View(QEXDrwViewType::Projection);
  QEX_var<QEXITPSView> last = part.View(QEXDrwViewType::Top);
  QEXITPSView_var active;
  // No active view has been set, so the query falls back on the last view. It is thus a read that
  // can write, as the next check of the bloc shows.
  ASSERT_EQ(set->GetActiveView(active.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(active.Get(), last.Get()));
  QEX_var<QEXIEarlySpec> blocs(part.ViewSet);
  blocs->SelectBloc("SetViewBloc");
  EXPECT_TRUE(QEXComCmp(QEXISpecObject_var::Adopt(blocs->GetSpecItem(1)).Get(), last.Get()));

  // The first view is written straight into the bloc, passing by SetActiveView. The fallback would
  // still give the last view, so getting the first proves that the stored item takes precedence.
  blocs->SetSpecItem(QEXISpecObject_var(first).Get(), 1, 0, 0);
  ASSERT_EQ(set->GetActiveView(active.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(active.Get(), first.Get())) << "read from where it is stored";
}

// Both writers of the annotations leave the place of an item that is no feature empty and write the
// others.
TEST_F(sets, WritingAnItemThatIsNoFeatureLeavesItsPlaceEmpty) {
  using Writer = HRESULT (QEXIKEBSet::*)(QEXITPSList*);
  // Running both member functions through one pointer type holds them to the same rule, each on a
  // fresh part so that no list remains from the other.
  for (const Writer write : {&QEXIKEBSet::SetTPSs, &QEXIKEBSet::SetOrderedTPSs}) {
    AnnotatedBlock part;
    std::string error;
    ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
    QEXIKEBSet_var set(part.Set());
    QEX_var<QEXITPS> first = part.Annotation("QEXTPSToleranceWithoutDRF");
    QEX_var<QEXITPS> second = part.Annotation("QEXTPSToleranceWithDRF");
    const QEXBaseUnknown_var plain = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("TestComponent"));
    // E_FAIL here does not mean that nothing was written: position 1 takes second, position 2
    // stays empty and position 3 takes first. A caller cannot treat the failure as an undone
    // write.
    EXPECT_EQ((set.Get()->*write)(TPSListOf({second.Get(), plain.Get(), first.Get()}).Get()), E_FAIL);
    EXPECT_EQ(Identities(Annotations(set)), Identities({second, first}));
    QEX_var<QEXIEarlySpec> blocs(set);
    blocs->SelectBloc("SetBloc");
    // Reads the place directly, as the annotation list skips empty items and would look the same
    // had the third item moved up.
    EXPECT_EQ(QEXISpecObject_var::Adopt(blocs->GetSpecItem(2)).Get(), nullptr);
    // A correct list then succeeds on the same set: two items fill positions 1 and 2, and the
    // former third place no longer shows.
    EXPECT_EQ((set.Get()->*write)(TPSListOf({first.Get(), second.Get()}).Get()), S_OK);
    EXPECT_EQ(Identities(Annotations(set)), Identities({first, second}));
  }
}

// Members aggregated by the set: counted and searched for datums; the set's components come with its
// views after them.
TEST_F(sets, TheMembersListsFollowTheAnnotationsOfTheSet) {
  MemberedSet part;
  const QEXIKEBSet_var set = part.Set();
  const QEX_var<QEXITPS> flatness = part.Member("QEXTPSToleranceWithoutDRF", "flatness", {part.Top});
  // Placed between the two tolerances, so a datum search that took the first or the last member
  // would be noticed.
  const QEX_var<QEXITPS> datum = part.Member("QEXTPSDatum", "datum A", {part.HoleSide, part.Top});
  const QEX_var<QEXITPS> other = part.Member("QEXTPSToleranceWithDRF", "other", {});
  const QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);

  int count = 0;
  EXPECT_EQ(set->GetMemberCount(&count), S_OK);
  // The view is not counted: three members were aggregated, and the view made afterwards leaves
  // the number as it is.
  EXPECT_EQ(count, 3);
  QEXITPSList_var datums;
  ASSERT_EQ(set->GetDatums(datums.Out()), S_OK);
  EXPECT_EQ(Identities(Items<QEXITPSComponent>(datums.Get())), Identities({datum}))
      << "only the one that answers as a datum";
  QEXITPSList_var components;
  ASSERT_EQ(set->GetComponents(components.Out()), S_OK);
  EXPECT_EQ(Identities(Items<QEXITPSComponent>(components.Get())), Identities({flatness, datum, other}));

  // No constructed geometry among the members: the annotations alone, then the views.
  QEXITPSGeometryList_var geometries;
  // Finding no geometry is a success with an empty list, which is what lets the combined query
  // below return just the annotations.
  ASSERT_EQ(set->GetCGs(geometries.Out()), S_OK);
  EXPECT_EQ(geometries->GetCount(), 0);
  QEXITPSList_var annotations;
  ASSERT_EQ(set->GetTPSsAndCGs(annotations.Out()), S_OK);
  EXPECT_EQ(Identities(Items<QEXITPSComponent>(annotations.Get())), Identities({flatness, datum, other}));
  QEXListValQEXBaseUnknown_var all;
  ASSERT_EQ(set->GetAllComponents(all), S_OK);
  std::vector<const void*> found;
  for (const QEXBaseUnknown_var& item : all) found.push_back(QEXIdentityOf(item.Get()));
  // The expected order is built from the same three identities with the view added last, four in
  // all. A view placed among the annotations would fail the comparison.
  std::vector<const void*> expected = Identities({flatness, datum, other});
  expected.push_back(QEXIdentityOf(view.Get()));
  EXPECT_EQ(found, expected);
}
}  // namespace

namespace {
// The kind of TTRS versioning a part set uses follows the generation of its data.
TEST_F(sets, TheTTRSVersioningOfAPartSetFollowsTheGenerationOfItsData) {
  const struct {
    int Level;
    QEXSetVersionKind Kind;
  } cases[] = {{41000, QEXSetVersionKind::None},
               {51000, QEXSetVersionKind::Part},
               {63600, QEXSetVersionKind::Current},
               {71000, QEXSetVersionKind::Current}};
  // The levels run upwards through the kinds: 41000 gives None, 51000 gives Part, and both 63600
  // and 71000 give Current. The exact limits between them are not fixed by these cases.
  for (const auto& [level, kind] : cases) {
    SCOPED_TRACE(level);
    AnnotatedBlock part;
    QEXISpecObject_var feature = PartSet(part);
    QEXITTRSVersionningServices_var versioning;
    ASSERT_EQ(CreateQEXITTRSVersionningServices(versioning.Out()), S_OK);
    // The level has to be written on the feature first, since the set derives its answer from it.
    ASSERT_EQ(versioning->SetDataLevel(feature.Get(), level, nullptr), S_OK);
    int found = -1;
    EXPECT_EQ(QEXIKEBSet_var(feature)->GetTTRSVersionningServices(&found), S_OK);
    EXPECT_EQ(found, static_cast<int>(kind));
  }
}

// The MCX creation manager is made once, on the set's product; released, the next request makes another.
TEST_F(sets, TheMCXCreationManagerIsMadeOnTheProductUntilReleased) {
  AnnotatedBlock part;
  QEXIKEBSet_var set(PartSet(part));
  QEXBaseUnknown_var product;
  ASSERT_EQ(set->GetPrdObject(product.OutVoid()), S_OK);
  // Emptied after the product is fetched, so that the single notification expected below can only
  // come from making the manager.
  QEXTakeComponentNotifications();
  QEXBaseUnknown_var manager;
  ASSERT_EQ(set->GetMCXCreationManager(manager.OutVoid()), S_OK);
  const std::vector<QEXComponentNotification> told = QEXTakeComponentNotifications();
  ASSERT_EQ(told.size(), 1u);
  // The root object must be the set's product and not the set, and it is given to the manager
  // once, at its making.
  EXPECT_EQ(told.front(),
            (QEXComponentNotification{
                "QEXIKEBMCXCreationManager::SetRootObject", {QEXIdentityOf(product.Get())}, {}}));
  QEXBaseUnknown_var same;
  ASSERT_EQ(set->GetMCXCreationManager(same.OutVoid()), S_OK);
  EXPECT_TRUE(QEXComCmp(manager.Get(), same.Get()));
  EXPECT_EQ(set->ReleaseMCXCreationManager(), S_OK);
  QEXBaseUnknown_var another;
  ASSERT_EQ(set->GetMCXCreationManager(another.OutVoid()), S_OK);
  // The first manager is still held by its handle, so its address cannot be reused, and a
  // different identity really means a new object.
  EXPECT_FALSE(QEXComCmp(manager.Get(), another.Get()));
}
}  // namespace

namespace {
// The leaders of the annotations drawn by elements with leaders come, in set order, after the caller's.
TEST_F(sets, TheLeadersOfTheAnnotationsAreAppendedInSetOrder) {
  ViewedBlock part;
  QEXIKEBSet_var set(part.ViewSet);
  const QEXISpecObject_var view = part.DraftingView(QEXDrwViewType::Projection);
  std::vector<QEX_var<QEXITPS>> annotations;
  std::vector<QEXIDrwLeader_var> leaders;
  // The two annotations differ in the position of their frame, and each gets its own frame and
  // leader, kept at the same index in both vectors.
  for (const double x : {10.0, 30.0}) {
    QEX_var<QEXITPS> annotation = part.Annotation("QEXTPSToleranceWithoutDRF");
    QEX_var<QEXIEarlySpec>(annotation)->AddBloc("QEXTPSAnnotData", "AnnotBloc", 1, 1, 0);
    QEXISpecObject_var frame;
    ASSERT_EQ(QEXCreateDrwSymbol(view.Get(), kQEXDrwGDTLateType, "frame", {x, 0}, frame), S_OK);
    ASSERT_EQ(QEXIKEBDrawable_var(annotation.Get())->SetAnnotation(frame.Get()), S_OK);
    // The annotation is made to answer for its frame's implementation as well, so that the set,
    // which knows the annotation, can reach the element with leaders. The value 0 is success.
    ASSERT_EQ(annotation->GetImpl()->AddDelegatedInterface(frame->GetImpl()), 0);
    QEXIDrwLeader_var leader;
    ASSERT_EQ(QEXIDrwEltWithLeader_var(frame)->AddLeader({x, 5}, leader.Out()), S_OK);
    annotations.push_back(annotation);
    leaders.push_back(leader);
  }
  const QEX_var<QEXITPS> undrawn = part.Annotation("QEXTPSToleranceWithoutDRF");
  // The annotations are listed in the reverse of their making, with an undrawn one between them.
  // This tells set order from creation order and shows that one without a drawing is passed over
  // without failing the query.
  ASSERT_EQ(set->SetTPSs(TPSListOf({annotations[1].Get(), undrawn.Get(), annotations[0].Get()}).Get()), S_OK);
  QEXListValQEXBaseUnknown_var found;
  // The caller's item stays at position 1, as this list counts from 1, and the leaders follow at 2
  // and 3. They are expected with index 1 before index 0, as the set lists them.
  found.Append(QEXBaseUnknown_var(view.Get()));
  ASSERT_EQ(set->GetTPSsWithLeader(&found), S_OK);
  ASSERT_EQ(found.Size(), 3);
  EXPECT_TRUE(QEXComCmp(found[2].Get(), leaders[1].Get()));
  EXPECT_TRUE(QEXComCmp(found[3].Get(), leaders[0].Get()));
  QEXLog::Clear();
  // A null list is answered with E_UNEXPECTED and one log record, unlike the list queries that
  // return E_FAIL for it.
  EXPECT_EQ(set->GetTPSsWithLeader(nullptr), E_UNEXPECTED);
  EXPECT_EQ(QEXLog::Records().size(), 1u) << "reported";
}
}  // namespace
