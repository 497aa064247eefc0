/*
 * Drives the visualisation of an annotation set through its interfaces and checks the result in
 * three places: the representation with its children, the journal of viewer requests, and the tree
 * nodes. AnnotatedPart supplies a small set to most tests; they change it, then read it back by
 * name, by event kind or by object identity. The journal is shared by whatever runs in the
 * process, so it is cleared around the stretch a test wants to read. A representation exists after
 * PrepareVisu, which therefore comes before checks on what is shown. Positions in the lists, paths
 * and representations used here start at 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXLibrary.h"
#include "visu/KIRVOPart.h"
#include "visu/QEXI3DGeoVisu.h"
#include "visu/QEXIKEBSetVisuManagement.h"
#include "visu/QEXIRedrawEvent.h"
#include "visu/QEXITPSQuerySet.h"
#include "visu/QEXITPSVisuUpdate.h"
#include "visu/QEXITreeNodeAccess.h"
#include "visu/QEXVisuJournal.h"

namespace {
using visu = QEXTestFixture;

// An annotation set of a part with an active view, a second view and a tolerance, as the factories
// register them, and nothing shown yet.
struct AnnotatedPart {
  // The library is loaded first because the features created below are of types it brings. The
  // steps use EXPECT, so a failed one is reported and the construction still runs on.
  AnnotatedPart() {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
    Set = Create("QEXTPSSet", "Annotation Set.1");
    QEX_var<QEXIEarlySpec> blocs(Set);
    EXPECT_EQ(blocs->AddBloc("QEXTPSSetData", "SetBloc", 1024, 1, 1), S_OK);
    EXPECT_EQ(blocs->AddBloc("QEXTPSSetViewData", "SetViewBloc", 1, 0, 1), S_OK);
    EXPECT_EQ(blocs->AddBloc("QEXTPSSetCaptureData", "SetCaptureBloc", 1, 0, 1), S_OK);
    ActiveView = Create("QEXTPSView", "Front View.1");
    View = Create("QEXTPSView", "Top View.2");
    Tolerance = Create("QEXTPSToleranceWithDRF", "Position.1");
    // The selected bloc is the one the SetSpecItem calls below write to: the active view at
    // position 1, the listed views from position 2.
    blocs->SelectBloc("SetViewBloc");
    blocs->SetSpecItem(ActiveView.Get(), 1, 0, 0);
    // The active view is listed among the views too: the set shows it once.
    blocs->SetSpecItem(ActiveView.Get(), 2, 0, 0);
    blocs->SetSpecItem(View.Get(), 3, 0, 0);
    // Selects SetBloc for itself, so the items of SetViewBloc are written before it.
    AddAnnotation(Tolerance);
    // Whatever the set-up recorded is dropped, so that a test can compare the set's complete list
    // of events from here on.
    QEXClearVisuJournal();
  }
  ~AnnotatedPart() { QEXClearVisuJournal(); }

  QEXISpecObject_var Create(const char* iType, const char* iName) {
    QEXISpecObject_var feature;
    EXPECT_EQ(Document.Container().CreateFeature(iType, iName, feature.Out()), S_OK) << iType;
    return feature;
  }
  // Appends: the count is taken after SetBloc is selected, so it is that bloc's. With Position.1
  // already held, the next annotation goes to position 2.
  void AddAnnotation(const QEXISpecObject_var& iAnnotation) {
    QEX_var<QEXIEarlySpec> blocs(Set);
    blocs->SelectBloc("SetBloc");
    blocs->SetSpecItem(iAnnotation.Get(), blocs->GetItemCount() + 1, 0, 0);
  }
  // GetRep hands over a reference, which Adopt takes without adding another. The set is asked anew
  // at each call, so a representation held from before can be compared with the present one. Null
  // until PrepareVisu has run.
  QEX3DBagRep_var Rep() { return QEX3DBagRep_var(QEX3DRep_var::Adopt(QEXI3DGeoVisu_var(Set)->GetRep())); }
  // The model objects that the set's representation shows, by name.
  std::vector<std::string> Shown() {
    // Needs a prepared set, since the representation is used without a null check. The names come
    // in the order of the children.
    std::vector<std::string> names;
    const QEX3DBagRep_var rep = Rep();
    for (int position = 1; position <= rep->GetChildCount(); ++position) {
      const QEXISpecObject_var shown(QEXBaseUnknown_var::Adopt(rep->GetChildRep(position)->GetModelObject()));
      // A child whose model object is no feature still gets an entry, an empty name, so that a
      // comparison sees its presence and position.
      names.push_back(shown.IsNull() ? "" : shown->GetName().ConvertToChar());
    }
    return names;
  }
  // The kinds the journal holds for the set, in order.
  std::vector<QEXVisuEventKind> Events() const {
    std::vector<QEXVisuEventKind> kinds;
    // Events of the views, annotations and tree nodes are left out by comparing the sender with
    // the set's identity. Tests that want those read the journal directly.
    for (const QEXVisuEvent& event : QEXVisuJournal())
      if (event.Sender == QEXVisuIdentity(Set.Get())) kinds.push_back(event.Kind);
    return kinds;
  }

  // Declared first, so it exists before the constructor creates features in it and is destroyed
  // after the feature handles below are released.
  QEXPartDocument Document;
  QEXISpecObject_var Set;
  QEXISpecObject_var ActiveView;
  QEXISpecObject_var View;
  QEXISpecObject_var Tolerance;
};
}  // namespace

TEST_F(visu, SetShowsItsViewsAndAnnotationsAndFollowsThem) {
  AnnotatedPart part;
  const QEXITPSVisuUpdate_var visu(part.Set);
  ASSERT_FALSE(visu.IsNull());
  EXPECT_TRUE(part.Rep().IsNull()) << "nothing is shown before the set's visualisation is prepared";
  // The call has nothing to refresh yet, but it is journalled all the same: Refresh heads the
  // events expected at the end.
  EXPECT_EQ(visu->Refresh(), S_FALSE);

  // As after the set's creation: prepared, then rebuilt.
  ASSERT_EQ(visu->PrepareVisu(nullptr, 0), S_OK);
  ASSERT_EQ(visu->RebuildVisu(), S_OK);
  // Four items were written, three are shown: the front view stands at positions 1 and 2 of its
  // bloc and gives one child.
  EXPECT_EQ(part.Shown(), (std::vector<std::string>{"Front View.1", "Top View.2", "Position.1"}));
  EXPECT_TRUE(part.Rep()->IsShown());
  EXPECT_TRUE(part.Rep()->IsPickable());

  // An annotation added: the redraw request brings the representation in step and redraws the set.
  const QEXISpecObject_var flatness = part.Create("QEXTPSToleranceWithoutDRF", "Flatness.1");
  part.AddAnnotation(flatness);
  // Keeping the old representation alive through the update means a new one cannot take its
  // address, so the identity check below is meaningful.
  const QEX3DBagRep_var before = part.Rep();
  // This question leaves no event of its own. UpdateVisu(1) then records Update followed by
  // Redraw, while UpdateVisu(0) further down, with nothing changed, records Update alone.
  ASSERT_EQ(visu->IsVisuUpdatable(), S_OK);
  ASSERT_EQ(visu->UpdateVisu(1), S_OK);
  EXPECT_EQ(part.Shown(),
            (std::vector<std::string>{"Front View.1", "Top View.2", "Position.1", "Flatness.1"}));
  EXPECT_FALSE(QEXComCmp(before.Get(), part.Rep().Get())) << "a changed set gets a new representation";

  // In step already: updated in place, no redraw asked.
  const QEX3DBagRep_var current = part.Rep();
  ASSERT_EQ(visu->UpdateVisu(0), S_OK);
  EXPECT_TRUE(QEXComCmp(current.Get(), part.Rep().Get()));
  ASSERT_EQ(visu->SetMode(2), S_OK);
  EXPECT_EQ(part.Rep()->GetMode(), 2);

  using Kind = QEXVisuEventKind;
  // Adding the annotation impacted the set, whose node was drawn again.
  EXPECT_EQ(part.Events(), (std::vector<Kind>{Kind::Refresh, Kind::Prepare, Kind::Rebuild, Kind::RedrawNode,
                                              Kind::Update, Kind::Redraw, Kind::Update, Kind::SetMode}));
  EXPECT_EQ(QEXVisuJournal().back().SenderName, "Annotation Set.1");
  // The argument recorded is the mode passed to SetMode.
  EXPECT_EQ(QEXVisuJournal().back().Argument, 2);
}

TEST_F(visu, SetDisplayAndLiveStatesFollowTheCodes) {
  // What a call is given and what it must leave: Shown is compared with GetState, Live with
  // GetLiveState, and Redrawn tells whether the set's last event is a Redraw. Code 13 changes the
  // first state alone, giving false and true; code 9 then brings the second in line, giving false
  // and false, and redraws.
  struct Step {
    int Code;
    int Scope;
    HRESULT Result;
    bool Shown;
    bool Live;
    bool Redrawn;
  };
  // One sequence on one set: each step starts from the state the one before left.
  const Step steps[] = {
      {13, 0, S_OK, false, true, false},  // hidden in the display state: the viewer still shows it
      {9, 0, S_OK, false, false, true},   // the viewer takes the display state
      {14, 0, S_OK, true, false, false},
      {1, 1, S_OK, true, true, true},
      {3, 0, S_OK, false, false, true},
      {3, 0, S_OK, false, false, false},  // already hidden: nothing to redraw
      {2, 0, E_INVALIDARG, false, false, false},
      {1, 5, E_INVALIDARG, false, false, false},
  };
  AnnotatedPart part;
  const QEXIKEBSetVisuManagement_var management(part.Set);
  ASSERT_FALSE(management.IsNull());
  bool shown = false;
  bool live = false;
  ASSERT_EQ(management->GetState(&shown), S_OK);
  ASSERT_EQ(management->GetLiveState(&live), S_OK);
  EXPECT_TRUE(shown && live) << "a new set is shown";
  // The loop reads the representation at each step, so it has to exist beforehand.
  QEXITPSVisuUpdate_var(part.Set)->PrepareVisu(nullptr, 0);
  for (const Step& step : steps) {
    SCOPED_TRACE("code " + std::to_string(step.Code) + ", scope " + std::to_string(step.Scope));
    // Without this, a Redraw from an earlier step could pass for one of a step that asks for none.
    QEXClearVisuJournal();
    EXPECT_EQ(management->SetVisuMode(step.Code, step.Scope), step.Result);
    // Both states are read after refused codes too, which shows that E_INVALIDARG leaves them as
    // the step before did.
    ASSERT_EQ(management->GetState(&shown), S_OK);
    ASSERT_EQ(management->GetLiveState(&live), S_OK);
    EXPECT_EQ(shown, step.Shown);
    EXPECT_EQ(live, step.Live);
    const std::vector<QEXVisuEventKind> events = part.Events();
    // The emptiness test comes first because back() on an empty vector is undefined, and a step
    // may record nothing for the set.
    EXPECT_EQ(!events.empty() && events.back() == QEXVisuEventKind::Redraw, step.Redrawn);
    // The representation goes with the live state, not the display state: after code 13 the set is
    // hidden in the latter, yet its representation still shows.
    EXPECT_EQ(part.Rep()->IsShown(), step.Live) << "the representation shows what the viewer does";
    EXPECT_EQ(part.Rep()->IsPickable(), step.Live);
  }
  // Shown with its members (scope 1), then hidden alone: the members' representations keep showing.
  ASSERT_EQ(management->SetVisuMode(1, 1), S_OK);
  ASSERT_EQ(management->SetVisuMode(3, 0), S_OK);
  EXPECT_FALSE(part.Rep()->IsShown());
  // Child 1 is the front view, which the call with scope 1 had shown; hiding with scope 0 did not
  // reach it.
  EXPECT_TRUE(part.Rep()->GetChildRep(1)->IsShown());
  EXPECT_EQ(management->GetState(nullptr), E_INVALIDARG);
}

TEST_F(visu, SetQueryFindsItsObjectsByTheInterfacesTheyAnswer) {
  AnnotatedPart part;
  const QEXITPSQuerySet_var query(part.Set);
  ASSERT_FALSE(query.IsNull());
  const QEXIID feature = QEXISpecObject::kIID;
  const QEXIID partMark = KIRVOPart::kIID;
  // A query lists its subjects, its rule and its interfaces. Subjects add up: 1 for views, 2 for
  // annotations and 4 for captures, so 7 asks for all three and 8 is refused. Rule 1 takes no
  // interfaces, rule 2 wants one of them answered, rule 4 all of them. The pair partMark and
  // feature thus finds the views under rule 2, through feature, but no annotation under rule 4.
  struct Case {
    const char* What;
    QEXTPSQuery Query;
    HRESULT Result;
    std::vector<std::string> Found;
  };
  const Case cases[] = {
      {"annotations answering every interface", {2, 4, {feature}}, S_OK, {"Position.1"}},
      {"views, annotations and captures", {7, 1, {}}, S_OK, {"Front View.1", "Top View.2", "Position.1"}},
      {"views answering any interface", {1, 2, {partMark, feature}}, S_OK, {"Front View.1", "Top View.2"}},
      {"annotations answering both", {2, 4, {partMark, feature}}, S_FALSE, {}},
      {"captures", {4, 1, {}}, S_FALSE, {}},
      {"no subjects", {0, 1, {}}, E_INVALIDARG, {}},
      {"an unknown subject", {8, 1, {}}, E_INVALIDARG, {}},
      {"an unknown rule", {2, 3, {feature}}, E_INVALIDARG, {}},
      {"a rule by interfaces without one", {2, 4, {}}, E_INVALIDARG, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    QEXListValQEXBaseUnknown_var answer;
    EXPECT_EQ(query->Query(test.Query, answer), test.Result);
    std::vector<std::string> found;
    for (const QEXBaseUnknown_var& object : answer)
      found.push_back(QEXISpecObject_var(object)->GetName().ConvertToChar());
    // The order counts as well: views come before annotations, and the active view appears once
    // although the set lists it twice.
    EXPECT_EQ(found, test.Found);
  }
}

TEST_F(visu, RemovedSetFailsAndItsLastRedrawDropsItsRepresentation) {
  AnnotatedPart part;
  QEXITPSVisuUpdate_var visu(part.Set);
  const QEXIKEBSetVisuManagement_var management(part.Set);
  const QEXITPSQuerySet_var query(part.Set);
  ASSERT_EQ(visu->PrepareVisu(nullptr, 0), S_OK);
  // Held past the removal, because the child count is read from it once the set is gone.
  const QEX3DBagRep_var rep = part.Rep();
  // Makes the later count of 0 mean that three members were let go, not that there were none.
  ASSERT_EQ(rep->GetChildCount(), 3);

  // As the set's removal does: mode and context reset, the feature removed, then the redraw.
  ASSERT_EQ(visu->SetMode(0), S_OK);
  ASSERT_EQ(visu->SetContext(nullptr), S_OK);
  // The interface handles taken above remain usable for calls after this; the calls answer E_FAIL,
  // except RedrawAll, which still succeeds and empties the representation.
  QEX_var<LifeCycleObject>(part.Set)->remove(0);
  EXPECT_EQ(visu->RedrawAll(), S_OK);
  EXPECT_EQ(rep->GetChildCount(), 0) << "the representation lets the set's members go";

  bool state = false;
  QEXListValQEXBaseUnknown_var answer;
  EXPECT_EQ(visu->PrepareVisu(nullptr, 0), E_FAIL);
  EXPECT_EQ(visu->IsVisuUpdatable(), E_FAIL);
  EXPECT_EQ(visu->UpdateVisu(1), E_FAIL);
  EXPECT_EQ(visu->RebuildVisu(), E_FAIL);
  EXPECT_EQ(management->SetVisuMode(1, 0), E_FAIL);
  EXPECT_EQ(management->GetState(&state), E_FAIL);
  EXPECT_EQ(query->Query({2, 1, {}}, answer), E_FAIL);
  // A failed query leaves the caller's list empty.
  EXPECT_EQ(answer.Size(), 0);
}

TEST_F(visu, PartIsMarkedInItsSelectionPaths) {
  QEXPartDocument document;
  QEXPartAuthoring author(document);
  const QEXISpecObject_var block = author.Block(100, 60, 20);
  const QEXPathElement_var path = author.Path(QEXPartAuthoring::NameOf(block, "Top"));
  // Walking down the path, the part is the one element that says it is one.
  std::vector<int> marked;
  for (int position = 1; position <= path->GetSize(); ++position)
    if (!KIRVOPart_var(path->GetElement(position)).IsNull()) marked.push_back(position);
  // An assertion, since front() below needs an element.
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_TRUE(QEXComCmp(path->GetElement(marked.front()), document.PartFeature().Get()));
  // The block lies inside the part but does not answer for it.
  EXPECT_TRUE(KIRVOPart_var(block).IsNull());
}

TEST_F(visu, SetTreeGathersAnnotationsByKindAndRedrawsTheirNodes) {
  AnnotatedPart part;
  const QEXISpecObject_var flatness = part.Create("QEXTPSToleranceWithoutDRF", "Flatness.1");
  const QEXISpecObject_var text = part.Create("QEXTPSText", "Text.1");
  const QEXISpecObject_var target = part.Create("QEXTPSTarget", "A1");
  // The text goes in between the two tolerances, so the order of insertion is Position.1, Text.1,
  // Flatness.1, A1. The tree expected below differs from it: both tolerances share one node, ahead
  // of the texts.
  part.AddAnnotation(text);
  part.AddAnnotation(flatness);
  part.AddAnnotation(target);
  const QEXITreeNodeAccess_var tree(part.Set);
  ASSERT_FALSE(tree.IsNull());

  // Turns nodes into their kinds, in order, so that a tree level can be compared as a plain list.
  const auto kinds = [](const QEXListValQEXBaseUnknown_var& iNodes) {
    std::vector<QEXTreeNodeKind> found;
    for (const QEXBaseUnknown_var& node : iNodes) {
      int kind = 0;
      QEXITreeNodeKind_var(node)->GetKind(&kind);
      found.push_back(static_cast<QEXTreeNodeKind>(kind));
    }
    return found;
  };
  using Kind = QEXTreeNodeKind;
  QEXListValQEXBaseUnknown_var nodes;
  ASSERT_EQ(tree->GetChildNodes(nodes), S_OK);
  EXPECT_EQ(kinds(nodes),
            (std::vector<Kind>{Kind::View, Kind::View, Kind::Tolerances, Kind::Texts, Kind::Annotation}))
      << "views, then the annotations by kind; a datum target has no node of its kind";
  // Lists count from 1: after the two views, the third node is the one gathering the tolerances.
  const QEXITreeNodeKind_var tolerances(nodes[3]);
  QEXListValQEXBaseUnknown_var gathered;
  ASSERT_EQ(tolerances->GetChildren(gathered), S_OK);
  ASSERT_EQ(gathered.Size(), 2);
  // GetNodeObject hands over a reference, adopted here and released at the end of the statement.
  // Within the kind, the tolerances keep the order in which they were added.
  EXPECT_TRUE(QEXComCmp(QEXBaseUnknown_var::Adopt(QEXITreeNodeKind_var(gathered[1])->GetNodeObject()).Get(),
                        part.Tolerance.Get()));
  EXPECT_TRUE(QEXComCmp(QEXBaseUnknown_var::Adopt(QEXITreeNodeKind_var(gathered[2])->GetNodeObject()).Get(),
                        flatness.Get()));

  // The node of an annotation stays the one the tree holds; it redraws for what it shows.
  QEXBaseUnknown_var node;
  ASSERT_EQ(tree->GetNodeOf(flatness.Get(), node.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(node.Get(), gathered[2].Get()));
  QEXClearVisuJournal();
  EXPECT_EQ(QEXIRedrawEvent_var(node)->Redraw(), S_OK);
  EXPECT_EQ(QEXIRedrawEvent_var(tolerances)->RedrawContainer(), S_OK);
  // Flatness.1 comes from redrawing its own node. RedrawContainer then gives the other three: the
  // gathering node, whose sender name is empty, followed by its two children.
  std::vector<std::string> redrawn;
  for (const QEXVisuEvent& event : QEXVisuJournal()) {
    EXPECT_EQ(event.Kind, QEXVisuEventKind::RedrawNode);
    redrawn.push_back(event.SenderName);
  }
  EXPECT_EQ(redrawn, (std::vector<std::string>{"Flatness.1", "", "Position.1", "Flatness.1"}));

  // The set's own redraw events, and the node of an object that is not in the set.
  QEXClearVisuJournal();
  // On the set itself the two calls stay apart in the journal: SendNodeRedraw concerns the tree
  // node, SendRedraw the representation.
  const QEXIRedrawEvent_var setRedraw(part.Set);
  EXPECT_EQ(setRedraw->SendNodeRedraw(), S_OK);
  EXPECT_EQ(setRedraw->SendRedraw(), S_OK);
  EXPECT_EQ(part.Events(), (std::vector<QEXVisuEventKind>{QEXVisuEventKind::RedrawNode,
                                                          QEXVisuEventKind::RedrawRepresentation}));
  // Created in the same document but not added to the set, so asking for its node is a valid
  // question with no answer, S_FALSE, whereas a null object is an error.
  const QEXISpecObject_var outsider = part.Create("QEXTPSText", "Text.2");
  QEXBaseUnknown_var none;
  EXPECT_EQ(tree->GetNodeOf(outsider.Get(), none.Out()), S_FALSE);
  EXPECT_TRUE(none.IsNull());
  EXPECT_EQ(tree->GetNodeOf(nullptr, none.Out()), E_INVALIDARG);

  // A removed text leaves the tree, and its kind's node goes with it.
  QEX_var<LifeCycleObject>(text)->remove(0);
  QEXListValQEXBaseUnknown_var after;
  ASSERT_EQ(tree->GetChildNodes(after), S_OK);
  EXPECT_EQ(kinds(after), (std::vector<Kind>{Kind::View, Kind::View, Kind::Tolerances, Kind::Annotation}));
  // The earlier handle still holds the old node, so equal identity shows that the tree reused it
  // instead of building another.
  EXPECT_TRUE(QEXComCmp(after[3].Get(), tolerances.Get())) << "the nodes of what stays are kept";
}

TEST_F(visu, ResultSetIsDisplayedAndRedrawnAsASetIs) {
  std::string error;
  // No AnnotatedPart is used here, so the test loads the library and clears the journal itself.
  ASSERT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  Document part("QEXPrtCont");
  const QEXISpecObject_var results = part.StartUp("QEXTPSResultSet", "Results.1");
  const QEXITPSVisuUpdate_var visu(results);
  ASSERT_FALSE(visu.IsNull());
  ASSERT_EQ(visu->PrepareVisu(nullptr, 0), S_OK);
  const QEX3DBagRep_var rep(QEX3DRep_var::Adopt(QEXI3DGeoVisu_var(results)->GetRep()));
  ASSERT_FALSE(rep.IsNull());
  EXPECT_EQ(rep->GetChildCount(), 0) << "a result set lists nothing to show";
  // Drops what the preparation recorded: the size check below counts the whole journal, not just
  // the events of one sender.
  QEXClearVisuJournal();
  EXPECT_EQ(QEXIRedrawEvent_var(results)->SendNodeRedraw(), S_OK);
  ASSERT_EQ(QEXVisuJournal().size(), 1u);
  EXPECT_EQ(QEXVisuJournal().front().SenderName, "Results.1");
  EXPECT_EQ(QEXVisuJournal().front().Kind, QEXVisuEventKind::RedrawNode);
  // Unlike an annotation set, a result set does not answer this interface, so SetVisuMode and the
  // two states are not available on it.
  EXPECT_TRUE(QEXIKEBSetVisuManagement_var(results).IsNull()) << "its display follows no states of its own";
  QEXClearVisuJournal();
}
