/*
 * Exercises the extension interfaces that a tolerancing set answers: its schema, its descendants,
 * its part in updates, its display state and its result-set side. Each test builds its own
 * AnnotatedBlock, takes either the bare set of that part or one made by the set factory, converts
 * it to the interface under test and checks return codes, outputs and side effects. The choice of
 * set matters, since a factory set owns its annotations while the bare one has no owned features.
 * Side effects are read from the display journal and the log, which are cleared just before the
 * step under test so that only its own entries count.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXApplicativeContainer.h"
#include "features/QEXIDescendants.h"
#include "features/QEXIGPSUpdateBehavior.h"
#include "features/QEXIProperty.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXLog.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXIKEBTolerancingSchema.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSPrivateSet.h"
#include "tolerancing/QEXITPSSetFactory.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "tolerancing/sets/QEXIKEBSetCacheMngt.h"
#include "tolerancing/sets/QEXIKEBSetVisu.h"
#include "tolerancing/sets/QEXITPSSetVisu.h"
#include "visu/QEXIKEBSetVisuManagement.h"
#include "visu/QEXVisuJournal.h"

namespace {
using setExtensions = QEXTestFixture;

// A set of the part made by the set factory, with its list of owned features.
QEXISpecObject_var FactorySet(const AnnotatedBlock& iPart) {
  // The document's container itself answers the set factory interface. The call is checked with
  // EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
  QEX_var<QEXITPSSetFactory> factory(&iPart.Document.Container());
  QEXIKEBSet_var set;
  EXPECT_EQ(factory->CreateSet(L"ISO", set.Out()), S_OK);
  return QEXISpecObject_var(set);
}

// An annotation made through the set's own factory, so that the set lists and owns it.
QEXISpecObject_var MemberOf(const QEXISpecObject_var& iSet) {
  // The same handle is used for sets of both origins, so the tests can add annotations without
  // knowing whether the set owns them or merely lists them.
  QEX_var<QEXITPSForm> flatness;
  EXPECT_EQ(QEXITPSFactory_var(iSet)->CreateToleranceWithoutDRF(flatness.Out(), 6), S_OK);
  return QEXISpecObject_var(flatness);
}

// The pointers are borrowed: the handle returned by GetMemberAt is dropped after each pass. Use
// the result for comparison while the test still holds its own handles to the features.
std::vector<QEXISpecObject*> MembersOf(QEXIDescendants& iDescendants) {
  std::vector<QEXISpecObject*> members;
  // Member positions run from 1 to the count inclusive; position 0 is no member.
  for (int position = 1; position <= iDescendants.GetMemberCount(); ++position)
    members.push_back(iDescendants.GetMemberAt(position).Get());
  return members;
}

// A set has two display states, the live one of the viewer and the stored one, which can differ
// until the viewer synchronises. The flag picks which is read, and a failed read leaves false
// after reporting.
bool Shown(QEXIKEBSetVisuManagement& iDisplay, bool iLive) {
  bool shown = false;
  EXPECT_EQ(iLive ? iDisplay.GetLiveState(&shown) : iDisplay.GetState(&shown), S_OK);
  return shown;
}

// The test that calls this does so before building its part, and the set then reads mode 0 where
// the ordinary test reads 1. The ASSERT inside leaves this helper alone on failure, not the
// calling test.
void AskForTheBrowserWorkbench() {
  const int one = 1;
  ASSERT_EQ(
      QEXSettingRepository::GetRepository("QEXTPSEditorVisu")->WriteSetting("BrowserWorkbench", &one, 1),
      S_OK);
}

// Follows one schema through its states: no bloc, bloc without texts, texts without stamp,
// stamped, outdated and stamped again. The steps build on each other, so their order cannot be
// changed freely.
TEST_F(setExtensions, ASetReadsAsASchemaOnlyOnceItCarriesTheSchemaBloc) {
  AnnotatedBlock part;
  const QEXISpecObject_var set = FactorySet(part);
  EXPECT_TRUE(QEXIKEBTolerancingSchema_var(set).IsNull());
  QEX_var<QEXIKEBServicesContainers> services;
  ASSERT_EQ(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out()), S_OK);
  ASSERT_EQ(services->AddSetSchemaBloc(set.Get()), S_OK);
  // The conversion is made anew after the bloc is added, because a handle converted earlier, as in
  // the first check, stays null.
  const QEXIKEBTolerancingSchema_var schema(set);
  ASSERT_FALSE(schema.IsNull());

  // Until both texts are written there is no schema to read or stamp.
  QEXUnicodeString first = "kept";
  QEXUnicodeString second = "kept";
  // The output was filled beforehand, so the next check can tell that a failing read leaves the
  // caller's text alone instead of emptying it.
  EXPECT_EQ(schema->GetSchemaStrings(&first, &second), E_FAIL);
  EXPECT_EQ(first, QEXUnicodeString("kept"));
  EXPECT_EQ(schema->StampSchema(), E_FAIL);
  // The answer has three values: E_FAIL without a stamp to compare, S_OK when the stamp still
  // matches and S_FALSE when the set has changed since. S_FALSE is a success code, so a caller
  // must compare values and not merely test for failure.
  EXPECT_EQ(schema->IsSchemaModified(), E_FAIL);
  const QEXUnicodeString name = "Assembly schema";
  const QEXUnicodeString version = "2";
  EXPECT_EQ(schema->SetSchemaStrings(&name, nullptr), E_INVALIDARG);
  EXPECT_EQ(schema->SetSchemaStrings(nullptr, &version), E_INVALIDARG);
  // The texts are still unwritten here, yet the result is E_INVALIDARG and not E_FAIL: a null
  // argument is refused ahead of the check for a readable schema.
  EXPECT_EQ(schema->GetSchemaStrings(&first, nullptr), E_INVALIDARG);
  EXPECT_EQ(schema->GetSchemaStrings(nullptr, &second), E_INVALIDARG);

  // Both texts are written in one call. The refused calls above stored neither, or the read that
  // follows could not be told from a partial write.
  ASSERT_EQ(schema->SetSchemaStrings(&name, &version), S_OK);
  ASSERT_EQ(schema->GetSchemaStrings(&first, &second), S_OK);
  EXPECT_EQ(first, name);
  EXPECT_EQ(second, version);
  EXPECT_EQ(schema->IsSchemaModified(), E_FAIL) << "never stamped";

  // The stamp is the set's change stamp in decimal; writing the schema is no change of the set.
  ASSERT_EQ(schema->StampSchema(), S_OK);
  const QEX_var<QEXISpecAttrAccess> access(set);
  // The stamp is the third string of SchemaData. Comparing it with the change stamp read after
  // stamping also shows that stamping did not advance that number; otherwise the schema would read
  // as modified at once.
  EXPECT_EQ(access->GetString(access->GetAttrKey("SchemaData"), 3),
            QEXUnicodeString(std::to_string(set->GetChangeStamp()).c_str()));
  EXPECT_EQ(schema->IsSchemaModified(), S_OK);
  MemberOf(set);
  EXPECT_EQ(schema->IsSchemaModified(), S_FALSE) << "a new annotation changed the set";
  // Stamping again takes the set's present state as the new reference, so the annotation just
  // added no longer counts as a change.
  ASSERT_EQ(schema->StampSchema(), S_OK);
  EXPECT_EQ(schema->IsSchemaModified(), S_OK);
}

// Runs the same edits on both kinds of set to show that callers get one behaviour, whichever list
// lies behind the interface.
TEST_F(setExtensions, TheDescendantsOfASetAreItsOwnedFeaturesOrElseItsMembers) {
  AnnotatedBlock part;
  // A set of the factory owns its annotations; the modeler's bare set only lists them.
  for (const bool owning : {true, false}) {
    SCOPED_TRACE(owning ? "owned features" : "members");
    const QEXISpecObject_var set = owning ? FactorySet(part) : part.Set();
    const QEX_var<QEXIDescendants> descendants(set);
    ASSERT_FALSE(descendants.IsNull());
    EXPECT_EQ(descendants->GetMemberCount(), 0);
    const QEXISpecObject_var a = MemberOf(set);
    const QEXISpecObject_var b = MemberOf(set);
    const QEXISpecObject_var c = MemberOf(set);
    EXPECT_EQ(MembersOf(*descendants), (std::vector{a.Get(), b.Get(), c.Get()}));
    // Positions answer in the same base as GetMemberAt: the third member gives 3, and a position
    // past the end gives a null handle rather than an error.
    EXPECT_EQ(descendants->GetMemberPosition(c), 3);
    EXPECT_TRUE(descendants->GetMemberAt(4).IsNull());

    // Moving c from 3 to 1 shifts the others down by one, so a, b, c becomes c, a, b; nothing is
    // swapped or duplicated.
    descendants->SetMemberPosition(c, 1);
    EXPECT_EQ(MembersOf(*descendants), (std::vector{c.Get(), a.Get(), b.Get()}));
    descendants->RemoveMember(a);
    EXPECT_EQ(MembersOf(*descendants), (std::vector{c.Get(), b.Get()}));
    // Position 0 means that the feature is not a member, which is why 0 can never be a place to
    // insert at.
    EXPECT_EQ(descendants->GetMemberPosition(a), 0);
    descendants->InsertMemberAt(a, 0);
    EXPECT_EQ(MembersOf(*descendants), (std::vector{c.Get(), b.Get()})) << "no position 0";
    // Inserting at 2 puts a before the member that held that place: c, b becomes c, a, b.
    descendants->InsertMemberAt(a, 2);
    EXPECT_EQ(MembersOf(*descendants), (std::vector{c.Get(), a.Get(), b.Get()}));
    // Removing and appending moves a member to the end: c, a, b becomes a, b and then a, b, c.
    descendants->RemoveMember(c);
    descendants->Append(c);
    EXPECT_EQ(MembersOf(*descendants), (std::vector{a.Get(), b.Get(), c.Get()}));

    // Children are selected by the interface they answer; a name no interface bears selects none.
    QEXListValQEXISpecObject_var children;
    children.Append(set);
    descendants->ListAllMembersOfType("QEXITPSForm", children);
    // The list already held the set at position 1, so the three annotations take positions 2 to 4.
    ASSERT_EQ(children.Size(), 4) << "appended to what the list held";
    EXPECT_EQ(children[2].Get(), a.Get());
    EXPECT_EQ(children[4].Get(), c.Get());
    QEXListValQEXISpecObject_var none;
    descendants->GetAllChildren("QEXITPSDatum", none);
    descendants->GetAllChildren("NoSuchInterface", none);
    EXPECT_TRUE(none.IsEmpty());
    // A null name, unlike an unknown one, applies no filter. The list is still empty at this
    // point, so the three entries all come from this call.
    descendants->GetAllChildren(nullptr, none);
    EXPECT_EQ(none.Size(), 3);
  }
}

// Checks the switch in both directions: members are taken out of the set's updates, edited, and
// brought back in.
TEST_F(setExtensions, AMemberKeptOutOfUpdatesNoLongerPutsTheSetOutOfDate) {
  AnnotatedBlock part;
  const QEXISpecObject_var set = FactorySet(part);
  const QEXISpecObject_var member = MemberOf(set);
  const QEX_var<QEXIGPSUpdateBehavior> behavior(set);
  ASSERT_FALSE(behavior.IsNull());
  EXPECT_EQ(behavior->IsUpdateActive(), 1);
  // The set is brought up to date first; from any other start, the later checks could not tell a
  // member's edit from a state that was already old.
  ASSERT_EQ(set->Update(), S_OK);
  ASSERT_TRUE(set->IsUpToDate());

  QEXClearVisuJournal();
  ASSERT_EQ(behavior->DeactivateUpdate(), S_OK);
  EXPECT_EQ(behavior->IsUpdateActive(), 0);
  // The journal may hold other events of the same call, so it is searched for one match by kind,
  // argument and sender instead of being compared whole.
  const bool refreshed = std::ranges::any_of(QEXVisuJournal(), [&](const QEXVisuEvent& iEvent) {
    return iEvent.Kind == QEXVisuEventKind::RefreshVisu && iEvent.Argument == 1 &&
           iEvent.Sender == QEXVisuIdentity(set.Get());
  });
  EXPECT_TRUE(refreshed) << "the set's display and its members are refreshed";
  QEX_var<QEXITPS>(member)->SetHiddenText("edited");
  EXPECT_TRUE(set->IsUpToDate()) << "its members are out of its updates";

  ASSERT_EQ(behavior->ActivateUpdate(), S_OK);
  EXPECT_EQ(behavior->IsUpdateActive(), 1);
  // Reactivating leaves the set out of date without a further edit, so an Update has to follow
  // before it can be relied on.
  EXPECT_FALSE(set->IsUpToDate());
  ASSERT_EQ(set->Update(), S_OK);
  EXPECT_TRUE(set->IsUpToDate());

  // A set without owned features takes part in updates and has no state to change.
  const QEX_var<QEXIGPSUpdateBehavior> bare(part.Set());
  EXPECT_EQ(bare->IsUpdateActive(), 1);
  // A refused deactivation changes nothing: the bare set still reports 1 afterwards.
  EXPECT_EQ(bare->DeactivateUpdate(), E_FAIL);
  EXPECT_EQ(bare->IsUpdateActive(), 1);
}

// In mode 1 the interfaces share one live state, so a write through either visu interface is read
// back through the other and through the display management.
TEST_F(setExtensions, ALiveDisplayStateFollowsTheSetsDisplayAndItsProperty) {
  AnnotatedBlock part;
  const QEXISpecObject_var set = part.Set();
  const QEXIKEBSetVisu_var visu(set);
  const QEXITPSSetVisu_var older(set);
  const QEXIKEBSetVisuManagement_var display(set);
  ASSERT_FALSE(visu.IsNull());
  ASSERT_FALSE(older.IsNull());
  // Starting from -1, a value no check expects, shows that the call really wrote its output.
  int mode = -1;
  ASSERT_EQ(visu->GetVisuMode(&mode), S_OK);
  EXPECT_EQ(mode, 1);

  bool shown = false;
  ASSERT_EQ(visu->IsShown(&shown), S_OK);
  EXPECT_TRUE(shown);
  ASSERT_EQ(older->SetShown(false), S_OK);
  EXPECT_FALSE(Shown(*display, true)) << "hidden at once";
  // In this mode hiding changes the live and the stored state together, unlike in the browser
  // workbench, where they part.
  EXPECT_FALSE(Shown(*display, false));
  ASSERT_EQ(visu->IsShown(&shown), S_OK);
  EXPECT_FALSE(shown);
  ASSERT_EQ(visu->SetShown(true), S_OK);
  ASSERT_EQ(older->GetState(&shown), S_OK);
  EXPECT_TRUE(shown);

  // The property is shown while never written, and each write reaches it.
  ASSERT_EQ(visu->GetGraphVisu(&shown), S_OK);
  EXPECT_TRUE(shown);
  ASSERT_EQ(visu->SetGraphVisu(false), S_OK);
  int stored = -1;
  // The write is read back from the feature's own property, where false is stored as 0, so the
  // flag is shown to live there and not just in the visu object.
  ASSERT_EQ(QEX_var<QEXIProperty>(set)->GetProperty("EditorGraphVisu", stored), S_OK);
  EXPECT_EQ(stored, 0);
  ASSERT_EQ(visu->GetGraphVisu(&shown), S_OK);
  EXPECT_FALSE(shown);

  // Null outputs: the display's questions report and refuse, the mode's plainly refuse.
  QEXLog::Clear();
  EXPECT_EQ(visu->IsShown(nullptr), E_UNEXPECTED);
  EXPECT_EQ(older->GetState(nullptr), E_UNEXPECTED);
  // Two null calls must give exactly two reports. The size is asserted because the lines below
  // index the first record.
  ASSERT_EQ(QEXLog::Records().size(), 2u);
  EXPECT_NE(QEXLog::Records()[0].Text.find("ON POINTER"), std::string::npos);
  EXPECT_NE(QEXLog::Records()[0].Text.find("QEXTPSModel/QEXTPSFeature/src/QEXETPSSetVisu:"),
            std::string::npos);
  EXPECT_EQ(visu->GetVisuMode(nullptr), E_FAIL);
  EXPECT_EQ(visu->GetGraphVisu(nullptr), E_FAIL);

  // The cache flag is the callers', true at first.
  const QEXIKEBSetCacheMngt_var cache(set);
  bool cached = false;
  ASSERT_EQ(cache->GetCacheState(&cached), S_OK);
  EXPECT_TRUE(cached);
  // Only the flag's own round trip is checked: it starts true and returns what was last written.
  ASSERT_EQ(cache->SetCacheState(false), S_OK);
  ASSERT_EQ(cache->GetCacheState(&cached), S_OK);
  EXPECT_FALSE(cached);
  EXPECT_EQ(cache->GetCacheState(nullptr), E_FAIL);
}

// The counterpart of the live test: with mode 0, writes stay in the cached and stored states and
// leave both the property and the viewer untouched.
TEST_F(setExtensions, InTheBrowserWorkbenchTheDisplayStateLivesInTheCache) {
  AskForTheBrowserWorkbench();
  AnnotatedBlock part;
  const QEXISpecObject_var set = part.Set();
  const QEXIKEBSetVisu_var visu(set);
  const QEXIKEBSetVisuManagement_var display(set);
  int mode = -1;
  ASSERT_EQ(visu->GetVisuMode(&mode), S_OK);
  EXPECT_EQ(mode, 0);

  // The cache starts from the live state and changes alone.
  bool shown = false;
  ASSERT_EQ(visu->GetGraphVisu(&shown), S_OK);
  EXPECT_TRUE(shown);
  // Writes false to the cache, which had started at true. The missing property checked below
  // proves that the write went no further.
  ASSERT_EQ(visu->SetGraphVisu(false), S_OK);
  ASSERT_EQ(visu->GetGraphVisu(&shown), S_OK);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(QEX_var<QEXIProperty>(set)->HasProperty("EditorGraphVisu"));

  // Shows and hides reach the display state; the viewer follows at its next synchronisation.
  ASSERT_EQ(visu->SetShown(false), S_OK);
  // The stored state is now hidden while the live one is still shown, so reading the wrong one of
  // the two would give the opposite answer.
  EXPECT_FALSE(Shown(*display, false));
  EXPECT_TRUE(Shown(*display, true));
  ASSERT_EQ(visu->IsShown(&shown), S_OK);
  EXPECT_FALSE(shown) << "read from the display state";
  ASSERT_EQ(visu->SetShown(true), S_OK);
  EXPECT_TRUE(Shown(*display, false));

  // Back in the live mode, the property is written again.
  ASSERT_EQ(visu->SetVisuMode(1), S_OK);
  // The same call that left no property in mode 0 now creates it, since SetVisuMode switched the
  // destination of the write.
  ASSERT_EQ(visu->SetGraphVisu(false), S_OK);
  EXPECT_TRUE(QEX_var<QEXIProperty>(set)->HasProperty("EditorGraphVisu"));
}

// Shows that tree visibility uses the stored state and asks for a redraw by itself, without a
// change of mode.
TEST_F(setExtensions, ShowingInTheTreeSetsTheDisplayStateAndRedrawsTheSetsNode) {
  AnnotatedBlock part;
  const QEXISpecObject_var set = part.Set();
  const QEXIKEBSetVisuManagement_var display(set);
  QEXClearVisuJournal();
  ASSERT_EQ(QEXITPSSetVisu_var(set)->ShowInTree(false), S_OK);
  EXPECT_FALSE(Shown(*display, false));
  EXPECT_TRUE(Shown(*display, true)) << "the viewer is left to its next synchronisation";
  const auto redraws = std::ranges::count_if(QEXVisuJournal(), [&](const QEXVisuEvent& iEvent) {
    return iEvent.Kind == QEXVisuEventKind::RedrawNode && iEvent.Sender == QEXVisuIdentity(set.Get());
  });
  // One ShowInTree call gives exactly two redraws of this set's node. They are counted before the
  // second call, which would add its own events.
  EXPECT_EQ(redraws, 2);
  ASSERT_EQ(QEXITPSSetVisu_var(set)->ShowInTree(true), S_OK);
  EXPECT_TRUE(Shown(*display, false));
}

TEST_F(setExtensions, AResultSetKeepsNoDraftingAnnotationsToLoad) {
  AnnotatedBlock part;
  QEXISpecObject_var resultSet;
  ASSERT_EQ(QEX_var<QEXITPSSetFactory>(&part.Document.Container())->CreateResultSet(L"", resultSet.Out()),
            S_OK);
  const QEX_var<QEXITPSPrivateSet> privateSet(resultSet);
  ASSERT_FALSE(privateSet.IsNull());
  // The interface is answered by the result set, but this operation is refused with E_NOTIMPL
  // instead of reporting an empty success.
  EXPECT_EQ(privateSet->LoadDrwAnnotations(), E_NOTIMPL);
}
}  // namespace
