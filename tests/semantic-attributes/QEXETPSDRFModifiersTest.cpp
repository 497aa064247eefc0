/*
 * Checks how modifiers of a datum reference frame are written into its compartment texts and read
 * back from them. The tests build a part, give the frame three compartment texts, ask the frame
 * for one modifier interface, then compare the results of its calls and the text left behind. That
 * text is the state the steps of a test share, so a later step starts from what an earlier one
 * wrote. Setters answer S_OK for a change, S_FALSE when there is nothing to change, and a failure
 * code with the text left as it was. The last test also swaps the frame expert for a failing one,
 * a setting that outlives the call and has to be cleared again.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXFrameTesting.h"
#include "QEXTestFixture.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXHostComponents.h"
#include "tolerancing/QEXITPSDRFModifiers.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/QEXITPSSituationFeatures.h"
#include "tolerancing/QEXITPSVariableDistance.h"

namespace {
using frameModifiers = QEXTestFixture;

// A part whose frames are read back with their modifiers and handed to the frame expert (ISO) or parsed
// (ASME).
struct ModifiedPart : FramedPart {
  // The tests pass "ISO" for variable distances, situation features and orientation only, and
  // "ASME" for the basic location and the translation modifier; the last test needs one part of
  // each.
  explicit ModifiedPart(const char* iStandard) {
    SetStandardLevel(4);
    SetStandard(iStandard);
  }
  // The index is the datum's zero-based place in Datums, whereas compartments, groups and entries
  // are counted from 1 in the calls under test.
  QEXBaseUnknown_var Datum(std::size_t iIndex) const { return QEXBaseUnknown_var(Datums[iIndex].Get()); }
  // The same datum through the interface that carries its label. SetLabel needs it, and so do the
  // calls that take one datum instead of a list.
  QEXITPSDatumSimple_var Simple(std::size_t iIndex) const {
    return QEXITPSDatumSimple_var(Datums[iIndex].Get());
  }
};

// The list keeps the order of the indices, which matters: {B, C} is a run in "A-B-C", while {C, B}
// names the same datums and is refused.
QEXListValQEXBaseUnknown_var DatumsOf(const ModifiedPart& iPart,
                                      std::initializer_list<std::size_t> iIndices) {
  QEXListValQEXBaseUnknown_var datums;
  for (std::size_t index : iIndices) datums.Append(iPart.Datum(index));
  return datums;
}

// Joins the labels in list order with single spaces, so the datums A, B and C give "A B C" and an
// empty list gives an empty string. A wrong order therefore fails a comparison as surely as a
// wrong datum.
std::string Labels(const QEXListValQEXBaseUnknown_var& iDatums) {
  std::string labels;
  for (const QEXBaseUnknown_var& datum : iDatums)
    labels.append(labels.empty() ? "" : " ").append(LabelOf(datum));
  return labels;
}

// Places in the part's Datums. They name the datum, not its present label: some tests relabel D as
// "P", "M" or "L" and still reach it by D.
constexpr std::size_t A = 0;
constexpr std::size_t B = 1;
constexpr std::size_t C = 2;
constexpr std::size_t D = 3;

// ---- Variable distance

TEST_F(frameModifiers, AVariableDistanceClosesARunOfDatumsInItsGroup) {
  ModifiedPart part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  // The three texts are compartments 1, 2 and 3 for the calls, but entries 0, 1 and 2 of TextsOf.
  // An empty result is required before the test goes on.
  ASSERT_EQ(SetTexts(frame, L"A-B-C", L"", L""), "");
  const QEX_var<QEXITPSVariableDistance> distance(frame);
  int count = 0;
  EXPECT_EQ(distance->GetGroupCount(1, &count), S_OK);
  EXPECT_EQ(count, 1) << "the compartment itself";
  QEXListValQEXBaseUnknown_var whole;
  EXPECT_EQ(distance->GetGroupDatums(1, 1, &whole), S_OK);
  EXPECT_EQ(Labels(whole), "A B C");

  // Passing a run addresses the group of just these datums; passing null instead, as further down,
  // addresses the whole compartment.
  QEXListValQEXBaseUnknown_var run = DatumsOf(part, {B, C});
  ASSERT_EQ(distance->SetVariableDistance(1, true, &run), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "A-(B-C)[DV]");
  RebuildFrame(frame);
  EXPECT_EQ(TextsOf(frame)[0], "A-(B-C)[DV]") << "kept through a build";
  // The group already ends in "[DV]", so a second request changes nothing, which is told apart
  // from both a change and a failure.
  EXPECT_EQ(distance->SetVariableDistance(1, true, &run), S_FALSE);

  // The group, then the whole compartment around it.
  EXPECT_EQ(distance->GetGroupCount(1, &count), S_OK);
  EXPECT_EQ(count, 2);
  QEXListValQEXBaseUnknown_var datums;
  EXPECT_EQ(distance->GetGroupDatums(1, 1, &datums), S_OK);
  EXPECT_EQ(Labels(datums), "B C");
  // Emptying the reused list keeps "B C" from the first group out of the check on the second,
  // whether the call appends or replaces.
  datums.RemoveAll();
  EXPECT_EQ(distance->GetGroupDatums(1, 2, &datums), S_OK);
  EXPECT_EQ(Labels(datums), "A B C");
  // With two groups, index 3 lies past the end and simply is not found, while 0 can never be an
  // index and is an invalid argument.
  EXPECT_EQ(distance->GetGroupDatums(1, 3, &datums), E_FAIL);
  EXPECT_EQ(distance->GetGroupDatums(1, 0, &datums), E_INVALIDARG);
  bool on = false;
  // The group index is passed by address because it is optional: 1 asks about "(B-C)", and null
  // asks about the last group.
  const int first = 1;
  EXPECT_EQ(distance->HasVariableDistance(1, &on, &first), S_OK);
  EXPECT_TRUE(on);
  EXPECT_EQ(distance->HasVariableDistance(1, &on, nullptr), S_OK);
  EXPECT_FALSE(on) << "the last group, the whole compartment, has none";
  const int beyond = 3;
  EXPECT_EQ(distance->HasVariableDistance(1, &on, &beyond), E_FAIL);

  // Taking the whole compartment's away leaves the group's alone.
  EXPECT_EQ(distance->SetVariableDistance(1, false, nullptr), S_FALSE);
  EXPECT_EQ(TextsOf(frame)[0], "A-(B-C)[DV]");
  // Both datums are in the compartment, but the text has B before C, so the list matches no run
  // and the call fails instead of reordering it.
  QEXListValQEXBaseUnknown_var reversed = DatumsOf(part, {C, B});
  EXPECT_EQ(distance->SetVariableDistance(1, false, &reversed), E_FAIL) << "no run in order";
  ASSERT_EQ(distance->SetVariableDistance(1, false, &run), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "A-(B-C)") << "the parentheses stay";
}

TEST_F(frameModifiers, TheWholeCompartmentTakesTheVariableDistanceAfterItsGroups) {
  ModifiedPart part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"(A-B)[DV]-C", L"D", L""), "");
  const QEX_var<QEXITPSVariableDistance> distance(frame);
  QEXListValQEXBaseUnknown_var datums;
  // Inner groups are numbered before the compartment that encloses them, so 1 is "(A-B)" here
  // although the compartment also holds C.
  EXPECT_EQ(distance->GetGroupDatums(1, 1, &datums), S_OK);
  EXPECT_EQ(Labels(datums), "A B") << "the marked group alone";
  // The only "[DV]" belongs to "(A-B)". Removing the compartment's own has to leave it alone, or a
  // caller would lose a modifier it did not name.
  EXPECT_EQ(distance->SetVariableDistance(1, false, nullptr), S_FALSE);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)[DV]-C");
  // The compartment has no parentheses of its own yet, so they are added around everything, the
  // marked group included: "(A-B)[DV]-C" becomes "((A-B)[DV]-C)[DV]".
  ASSERT_EQ(distance->SetVariableDistance(1, true, nullptr), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "((A-B)[DV]-C)[DV]");
  bool on = false;
  EXPECT_EQ(distance->HasVariableDistance(1, &on, nullptr), S_OK);
  EXPECT_TRUE(on);
  // Only the outer "[DV]" goes. The inner one and both pairs of parentheses stay.
  ASSERT_EQ(distance->SetVariableDistance(1, false, nullptr), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "((A-B)[DV]-C)");

  // One datum makes no group.
  int count = 0;
  // Compartment 2 holds D alone. The count comes back as -1 and not 0, so a caller has to look at
  // the result before using the number.
  EXPECT_EQ(distance->GetGroupCount(2, &count), S_FALSE);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(distance->SetVariableDistance(2, true, nullptr), E_FAIL);
  EXPECT_EQ(distance->GetGroupCount(1, nullptr), E_INVALIDARG);
  EXPECT_EQ(distance->HasVariableDistance(1, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(distance->GetGroupDatums(1, 1, nullptr), E_INVALIDARG);
}

// A label is found as a whole label, never inside a modifier or another label.
TEST_F(frameModifiers, ModifiersFindTheirDatumsByWholeLabels) {
  ModifiedPart part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  // The letters B and C also occur inside "[BSC]". In "A[BSC]-B-C" the first B is at position 2,
  // within the modifier, while the datum B is at position 7; the parenthesis has to open at 7.
  ASSERT_EQ(SetTexts(frame, L"A[BSC]-B-C", L"", L""), "");
  QEXListValQEXBaseUnknown_var run = DatumsOf(part, {B, C});
  ASSERT_EQ(QEX_var<QEXITPSVariableDistance>(frame)->SetVariableDistance(1, true, &run), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "A[BSC]-(B-C)[DV]");

  // The new label comes first, because the text set next names the datum by it. "P" is also a
  // letter of "[PT]", so a plain search would stop inside the modifier of "(A-B)".
  ASSERT_EQ(part.Simple(D)->SetLabel(L"P"), S_OK);
  ASSERT_EQ(SetTexts(frame, L"(A-B)[PT]-P", L"", L""), "");
  QEXListValQEXBaseUnknown_var single = DatumsOf(part, {D});
  // The arguments are the kind, the compartment, on or off, an entry index and the datums. Kind 1
  // is written "[PT]" and kind 2 "[SL]". Index 0 goes with a list of datums; a single datum is
  // enough for a group here, and gets parentheses of its own.
  ASSERT_EQ(QEX_var<QEXITPSSituationFeatures>(frame)->SetSituationFeature(1, 1, true, 0, &single), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)[PT]-(P)[PT]");
}

// A datum labelled as a material condition, set beside a group: its own group, once it has a modifier,
// stays its own through the frame's text and through a write of the whole compartment.
TEST_F(frameModifiers, ADatumSetBesideAGroupKeepsItsGroup) {
  // Written without parentheses, "M" beside the group is a datum. Once it has its own group,
  // "(A-B) (M)[PT]" comes close to "(A-B)(M)", where the same characters are a condition of the
  // group A-B.
  const struct {
    const wchar_t* Label;
    const wchar_t* Text;
  } cases[] = {{L"M", L"(A-B) M"}, {L"L", L"(A-B) L"}};
  for (const auto& test : cases) {
    // Each case relabels D, so each starts with a part of its own.
    ModifiedPart part("ISO");
    const std::string written = QEXUnicodeString(test.Label).ConvertToChar();
    SCOPED_TRACE(written);
    const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
    ASSERT_EQ(part.Simple(D)->SetLabel(test.Label), S_OK);
    ASSERT_EQ(SetTexts(frame, test.Text, L"", L""), "");
    QEXListValQEXBaseUnknown_var single = DatumsOf(part, {D});
    ASSERT_EQ(QEX_var<QEXITPSSituationFeatures>(frame)->SetSituationFeature(1, 1, true, 0, &single), S_OK);
    EXPECT_EQ(TextsOf(frame)[0], "(A-B) (" + written + ")[PT]");
    // The labels show what the text alone could hide: M still counts as a third datum and has not
    // turned into a condition of the other two.
    EXPECT_EQ(BoxLabels(frame, 1), "A B " + written);
    RebuildFrame(frame);
    EXPECT_EQ(TextsOf(frame)[0], "(A-B) (" + written + ")[PT]");

    // Null takes the whole compartment, which is then written anew around both groups. The space
    // between them and the "[PT]" of the second have to survive that.
    ASSERT_EQ(QEX_var<QEXITPSVariableDistance>(frame)->SetVariableDistance(1, true, nullptr), S_OK);
    EXPECT_EQ(TextsOf(frame)[0], "((A-B) (" + written + ")[PT])[DV]");
    EXPECT_EQ(BoxLabels(frame, 1), "A B " + written);
  }
}

// A run of datums that starts or ends inside a group, without holding it whole, makes no group: a group
// around it would cross that one. A run that holds a group closes after it and its modifiers.
TEST_F(frameModifiers, AModifierOfARunHoldsTheGroupsItEntersWhole) {
  ModifiedPart part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  const QEX_var<QEXITPSSituationFeatures> situations(frame);
  const QEX_var<QEXITPSVariableDistance> distance(frame);
  enum class Modifier { Point, VariableDistance };
  // In a refused row Written equals Text. For the run A, B in "A-(B-C)[DV]" the new group would
  // open before A and close between B and C, cutting through "(B-C)". For A, B, C in
  // "A-(B-C)(M)-D" the closing parenthesis goes after "(M)"; placed before it, the condition would
  // pass from "(B-C)" to the new group.
  const struct {
    Modifier Kind;
    const wchar_t* Text;
    std::vector<std::size_t> Run;
    bool On;
    HRESULT Result;
    const char* Written;
  } cases[] = {
      {Modifier::VariableDistance, L"A-(B-C)[DV]", {A, B}, true, E_FAIL, "A-(B-C)[DV]"},
      {Modifier::VariableDistance, L"A-(B-C)[DV]", {A, B}, false, E_FAIL, "A-(B-C)[DV]"},
      {Modifier::VariableDistance, L"(A-B)-C", {B, C}, true, E_FAIL, "(A-B)-C"},
      {Modifier::VariableDistance, L"A-(B-C)-D", {A, B, C}, true, S_OK, "(A-(B-C))[DV]-D"},
      {Modifier::VariableDistance, L"A-(B-C)(M)-D", {A, B, C}, true, S_OK, "(A-(B-C)(M))[DV]-D"},
      {Modifier::VariableDistance, L"(A-B)(M)-C-D", {A, B, C}, true, S_OK, "((A-B)(M)-C)[DV]-D"},
      {Modifier::Point, L"A-(B-C)[DV]", {A, B}, true, E_FAIL, "A-(B-C)[DV]"},
      {Modifier::Point, L"A-(B-C)[PT]", {A, B}, false, E_FAIL, "A-(B-C)[PT]"},
      {Modifier::Point, L"(A-B)[DV]-C", {B, C}, true, E_FAIL, "(A-B)[DV]-C"},
      {Modifier::Point, L"A-(B-C)[DV]", {A, B, C}, true, S_OK, "(A-(B-C)[DV])[PT]"},
      {Modifier::Point, L"(A-B)[DV]-C", {A, B, C}, true, S_OK, "((A-B)[DV]-C)[PT]"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(QEXUnicodeString(test.Text).ConvertToChar());
    // The cases share one frame, so each sets its text afresh and does not depend on what the case
    // before it wrote.
    ASSERT_EQ(SetTexts(frame, test.Text, L"", L""), "");
    QEXListValQEXBaseUnknown_var run;
    for (std::size_t datum : test.Run) run.Append(part.Datum(datum));
    // Both modifiers go through the same table because they follow the same rule about runs; only
    // the notation they write differs.
    EXPECT_EQ(test.Kind == Modifier::Point ? situations->SetSituationFeature(1, 1, test.On, 0, &run)
                                           : distance->SetVariableDistance(1, test.On, &run),
              test.Result);
    EXPECT_EQ(TextsOf(frame)[0], test.Written);
  }
}

// "[DV]" is found among a group's other modifiers, a material condition before it included.
TEST_F(frameModifiers, AVariableDistanceIsFoundAfterTheGroupsCondition) {
  ModifiedPart part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  // The "[DV]" does not follow the closing parenthesis directly here, so looking only at that
  // place would miss it and a further request would write it twice.
  ASSERT_EQ(SetTexts(frame, L"A-(B-C)(M)[DV]", L"", L""), "");
  const QEX_var<QEXITPSVariableDistance> distance(frame);
  const int first = 1;
  // Asks about group 1, "(B-C)", since null would ask about the whole compartment. The flag starts
  // false at each call, so a true can only come from the read.
  const auto carries = [&] {
    bool on = false;
    EXPECT_EQ(distance->HasVariableDistance(1, &on, &first), S_OK);
    return on;
  };
  EXPECT_TRUE(carries());
  QEXListValQEXBaseUnknown_var run = DatumsOf(part, {B, C});
  EXPECT_EQ(distance->SetVariableDistance(1, true, &run), S_FALSE);
  ASSERT_EQ(distance->SetVariableDistance(1, false, &run), S_OK);
  // Only the "[DV]" is taken out; the condition of the same group stays.
  EXPECT_EQ(TextsOf(frame)[0], "A-(B-C)(M)");
  EXPECT_FALSE(carries());
  EXPECT_EQ(distance->SetVariableDistance(1, false, &run), S_FALSE);
  ASSERT_EQ(distance->SetVariableDistance(1, true, &run), S_OK);
  // The order of "(M)" and "[DV]" is left open here. Equal first and last positions rule out a
  // second "[DV]", but they are also equal when there is none, so the check on carries() that
  // follows is needed too.
  const std::string written = TextsOf(frame)[0];
  EXPECT_EQ(written.find("[DV]"), written.rfind("[DV]")) << written << " carries it once";
  EXPECT_TRUE(carries());
  EXPECT_EQ(distance->SetVariableDistance(1, true, &run), S_FALSE);
}

// The whole compartment's group closes before the notations that close the compartment.
TEST_F(frameModifiers, TheWholeCompartmentsVariableDistanceStandsBeforeItsConstraints) {
  // For "B-C▷><" the group ends after C and the closing notations stay outside it: "(B-C)[DV]▷><".
  // Removed differs from Text because the added parentheses remain when the modifier goes.
  const struct {
    const wchar_t* Text;
    const char* Written;
    const char* Removed;
  } cases[] = {
      {L"B-C><", "(B-C)[DV]><", "(B-C)><"},
      {L"B-C▷", "(B-C)[DV]▷", "(B-C)▷"},
      {L"B-C▷><", "(B-C)[DV]▷><", "(B-C)▷><"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Written);
    ModifiedPart part("ISO");
    const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
    // The text under test goes into compartment 2, behind a plain A, so it is entry 1 of TextsOf.
    ASSERT_EQ(SetTexts(frame, L"A", test.Text, L""), "");
    const QEX_var<QEXITPSVariableDistance> distance(frame);
    // Starting from true makes the expected false prove that the call wrote the flag.
    bool on = true;
    EXPECT_EQ(distance->HasVariableDistance(2, &on, nullptr), S_OK);
    EXPECT_FALSE(on);
    ASSERT_EQ(distance->SetVariableDistance(2, true, nullptr), S_OK);
    EXPECT_EQ(TextsOf(frame)[1], test.Written);
    RebuildFrame(frame);
    EXPECT_EQ(TextsOf(frame)[1], test.Written) << "kept through a build";
    EXPECT_EQ(distance->HasVariableDistance(2, &on, nullptr), S_OK);
    EXPECT_TRUE(on);
    EXPECT_EQ(distance->SetVariableDistance(2, true, nullptr), S_FALSE);
    ASSERT_EQ(distance->SetVariableDistance(2, false, nullptr), S_OK);
    EXPECT_EQ(TextsOf(frame)[1], test.Removed);
  }
}

// ---- Situation features

// A group closes after its last datum's own modifiers, which stay that datum's.
TEST_F(frameModifiers, AGroupTakesItsSituationFeatureAfterItsDatums) {
  ModifiedPart part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  const QEX_var<QEXITPSSituationFeatures> situations(frame);
  // In the second case "(M)" belongs to B. Closing the group before it would give "(A-B)(M)", a
  // condition on the group instead of on B.
  const struct {
    const wchar_t* Text;
    const char* Written;
  } cases[] = {{L"A-B", "(A-B)[PT]"}, {L"A-B(M)-C", "(A-B(M))[PT]-C"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Written);
    ASSERT_EQ(SetTexts(frame, test.Text, L"", L""), "");
    QEXListValQEXBaseUnknown_var group = DatumsOf(part, {A, B});
    ASSERT_EQ(situations->SetSituationFeature(1, 1, true, 0, &group), S_OK);
    EXPECT_EQ(TextsOf(frame)[0], test.Written);
  }
}

TEST_F(frameModifiers, ASituationFeatureNarrowsAGroupToItsPoint) {
  ModifiedPart part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A-B-C", L"D", L""), "");
  const QEX_var<QEXITPSSituationFeatures> situations(frame);
  int count = -1;
  // Kind 0 counts the entries of all kinds. Finding none is S_FALSE with a count of 0, unlike the
  // group count above, which reads -1 for a compartment without a group.
  EXPECT_EQ(situations->GetSituationFeatureCount(0, 1, &count), S_FALSE);
  EXPECT_EQ(count, 0);

  QEXListValQEXBaseUnknown_var group = DatumsOf(part, {A, B});
  ASSERT_EQ(situations->SetSituationFeature(1, 1, true, 0, &group), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)[PT]-C");
  RebuildFrame(frame);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)[PT]-C") << "kept through a build";
  EXPECT_EQ(situations->SetSituationFeature(1, 1, true, 0, &group), S_FALSE);

  // After one "[PT]", kind 0 and kind 1 both find it and kind 2 finds none. Kind 4 is not
  // accepted, and its count of -1 keeps that apart from a valid kind with no entries.
  const struct {
    int Kind;
    int Count;
    HRESULT Result;
  } counts[] = {{0, 1, S_OK}, {1, 1, S_OK}, {2, 0, S_FALSE}, {4, -1, E_FAIL}};
  for (const auto& test : counts) {
    SCOPED_TRACE(test.Kind);
    EXPECT_EQ(situations->GetSituationFeatureCount(test.Kind, 1, &count), test.Result);
    EXPECT_EQ(count, test.Count);
  }
  EXPECT_EQ(situations->GetSituationFeatureCount(0, 2, &count), S_FALSE) << "another compartment's";
  int kind = 0;
  EXPECT_EQ(situations->GetSituationFeatureKind(1, 1, &kind), S_OK);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(situations->GetSituationFeatureKind(1, 2, &kind), E_FAIL);
  QEXListValQEXBaseUnknown_var datums;
  // Here the arguments are the kind, the compartment and the entry's index within that kind. Kind
  // 0 again stands for all kinds, so the "[PT]" is its first entry.
  EXPECT_EQ(situations->GetSituationFeatureDatums(0, 1, 1, &datums), S_OK);
  EXPECT_EQ(Labels(datums), "A B");

  // The geometry that realises it.
  const QEX_var<QEXITTRS> top = part.Annotations.TTRS({QEXPartAuthoring::NameOf(part.Block, "Top")});
  // Geometry is attached to an existing entry. Giving the same object again is no change, hence
  // the S_FALSE.
  EXPECT_EQ(situations->SetSituationFeatureObject(1, 1, 1, QEXBaseUnknown_var(top.Get())), S_OK);
  EXPECT_EQ(situations->SetSituationFeatureObject(1, 1, 1, QEXBaseUnknown_var(top.Get())), S_FALSE);
  QEX_var<QEXITTRS> realised;
  EXPECT_EQ(situations->GetSituationFeatureTTRS(0, 1, 1, realised), S_OK);
  EXPECT_TRUE(QEXComCmp(realised.Get(), top.Get()));
  // There is no entry of kind 2, so asking for its geometry fails and does not fall back to the
  // "[PT]" entry.
  EXPECT_EQ(situations->GetSituationFeatureTTRS(2, 1, 1, realised), E_FAIL);

  // Taken away through its entry: the parentheses stay.
  ASSERT_EQ(situations->SetSituationFeature(1, 1, false, 1, nullptr), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)-C");
  EXPECT_EQ(situations->GetSituationFeatureCount(0, 1, &count), S_FALSE);
}

TEST_F(frameModifiers, ASituationFeatureStandsBeforeTheNextCommonDatum) {
  ModifiedPart part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"(A)[PT]-(B)[SL]", L"", L""), "");
  const QEX_var<QEXITPSSituationFeatures> situations(frame);
  QEXListValQEXBaseUnknown_var first = DatumsOf(part, {A});
  QEXListValQEXBaseUnknown_var second = DatumsOf(part, {B});
  // A carries "[PT]" and not "[SL]". A search that ran on past A would meet the "[SL]" of B and
  // remove that one, so the search for a datum's modifier has to end before the next datum.
  EXPECT_EQ(situations->SetSituationFeature(2, 1, false, 0, &first), S_FALSE);
  EXPECT_EQ(situations->SetSituationFeature(1, 1, false, 0, &second), S_FALSE);
  EXPECT_EQ(situations->SetSituationFeature(1, 1, false, 0, &first), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A)-(B)[SL]");
  QEXListValQEXBaseUnknown_var datums;
  EXPECT_EQ(situations->GetSituationFeatureDatums(2, 1, 1, &datums), S_OK);
  EXPECT_EQ(Labels(datums), "B");

  // Kind 0 means all kinds when reading but cannot be written. The reversed list is no run in
  // "(A)-(B)", and a null list fails when switching on, although it is accepted for a removal by
  // entry.
  QEXListValQEXBaseUnknown_var notARun = DatumsOf(part, {B, A});
  const struct {
    int Kind;
    QEXListValQEXBaseUnknown_var* Datums;
    HRESULT Result;
  } refused[] = {{0, &first, E_INVALIDARG},
                 {-1, &first, E_INVALIDARG},
                 {4, &first, E_FAIL},
                 {1, &notARun, E_FAIL},
                 {1, nullptr, E_FAIL}};
  for (const auto& test : refused) {
    SCOPED_TRACE(test.Kind);
    EXPECT_EQ(situations->SetSituationFeature(test.Kind, 1, true, 1, test.Datums), test.Result);
  }
  EXPECT_EQ(TextsOf(frame)[0], "(A)-(B)[SL]");
  EXPECT_EQ(situations->GetSituationFeatureCount(0, 1, nullptr), E_INVALIDARG);
  EXPECT_EQ(situations->GetSituationFeatureKind(1, 1, nullptr), E_INVALIDARG);
  EXPECT_EQ(situations->GetSituationFeatureDatums(2, 1, 1, nullptr), E_INVALIDARG);
}

// A datum's situation feature stands between its label and the next datum, joined by "-" or set beside
// it.
TEST_F(frameModifiers, ADatumSetBesideAnotherKeepsItsOwnSituationFeature) {
  ModifiedPart part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  // The same rule with a space instead of "-" between the datums: each modifier has to stay with
  // the datum before it, although no dash marks the boundary.
  ASSERT_EQ(SetTexts(frame, L"(A)[SL] (B)[PT]", L"", L""), "");
  const QEX_var<QEXITPSSituationFeatures> situations(frame);
  QEXListValQEXBaseUnknown_var first = DatumsOf(part, {A});
  QEXListValQEXBaseUnknown_var second = DatumsOf(part, {B});
  EXPECT_EQ(situations->SetSituationFeature(1, 1, false, 0, &first), S_FALSE);
  EXPECT_EQ(situations->SetSituationFeature(2, 1, false, 0, &second), S_FALSE);
  EXPECT_EQ(TextsOf(frame)[0], "(A)[SL] (B)[PT]");
  ASSERT_EQ(situations->SetSituationFeature(2, 1, false, 0, &first), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A) (B)[PT]");
  // The parentheses left from the removed "[SL]" are used again: the result is "(A)[PT]", not
  // "((A))[PT]".
  ASSERT_EQ(situations->SetSituationFeature(1, 1, true, 0, &first), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A)[PT] (B)[PT]");
  int count = 0;
  EXPECT_EQ(situations->GetSituationFeatureCount(1, 1, &count), S_OK);
  EXPECT_EQ(count, 2);
  // Entries of one kind are numbered from left to right through the compartment, so 1 is A and 2
  // is B.
  for (int index = 1; index <= 2; ++index) {
    QEXListValQEXBaseUnknown_var datums;
    EXPECT_EQ(situations->GetSituationFeatureDatums(1, 1, index, &datums), S_OK);
    EXPECT_EQ(Labels(datums), index == 1 ? "A" : "B");
  }
}

// ---- Basic location, orientation only, translation

TEST_F(frameModifiers, ADatumTakesTheBasicLocation) {
  ModifiedPart part("ASME");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  // "[BASIC]" is accepted as another spelling of "[BSC]", and the texts compared below show only
  // the short form: "C[BASIC]" reads back as "C[BSC]".
  ASSERT_EQ(SetTexts(frame, L"A", L"B", L"C[BASIC]"), "");
  const QEX_var<QEXITPSDatumBSCModifier> basic(frame);
  bool on = true;
  EXPECT_EQ(basic->GetBasicModifier(1, part.Simple(A).Get(), &on), S_OK);
  EXPECT_FALSE(on);
  EXPECT_EQ(basic->GetBasicModifier(3, part.Simple(C).Get(), &on), S_OK);
  EXPECT_TRUE(on) << "written in full";
  ASSERT_EQ(basic->SetBasicModifier(1, part.Simple(A).Get(), true), S_OK);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A[BSC]", "B", "C[BSC]"}));
  RebuildFrame(frame);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A[BSC]", "B", "C[BSC]"})) << "kept through a build";
  EXPECT_EQ(basic->GetBasicModifier(1, part.Simple(A).Get(), &on), S_OK);
  EXPECT_TRUE(on) << "read back after a build";
  EXPECT_EQ(basic->SetBasicModifier(1, part.Simple(A).Get(), true), S_FALSE);
  ASSERT_EQ(basic->SetBasicModifier(3, part.Simple(C).Get(), false), S_OK);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A[BSC]", "B", "C"}));

  // B is in the frame, but in compartment 2. The datum is looked for only in the compartment
  // named, so the call fails instead of marking B where it stands.
  EXPECT_EQ(basic->SetBasicModifier(1, part.Simple(B).Get(), true), E_FAIL) << "not in the compartment";
  // A compartment past the third is E_FAIL here, whereas the orientation and translation calls
  // answer E_INVALIDARG for a number outside their range.
  EXPECT_EQ(basic->SetBasicModifier(4, part.Simple(A).Get(), true), E_FAIL);
  EXPECT_EQ(basic->SetBasicModifier(1, nullptr, true), E_INVALIDARG);
  EXPECT_EQ(basic->GetBasicModifier(1, part.Simple(A).Get(), nullptr), E_INVALIDARG);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A[BSC]", "B", "C"}));
}

TEST_F(frameModifiers, ACompartmentConstrainsOrientationOnly) {
  ModifiedPart part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A", L"", L""), "");
  const QEX_var<QEXITPSOrientationCstOnly> orientation(frame);
  ASSERT_EQ(orientation->SetOrientationOnly(1, true), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "A><");
  bool on = false;
  EXPECT_EQ(orientation->GetOrientationOnly(1, &on), S_OK);
  EXPECT_TRUE(on);
  EXPECT_EQ(orientation->SetOrientationOnly(1, true), S_FALSE);
  RebuildFrame(frame);
  EXPECT_EQ(TextsOf(frame)[0], "A><");
  // A compartment without datums cannot take it: the frame refuses the text, which is a failure.
  EXPECT_EQ(orientation->SetOrientationOnly(2, true), E_FAIL);
  // TextsOf shows a compartment without a text as "(null)", so this confirms that the refused "><"
  // was not stored on its own.
  EXPECT_EQ(TextsOf(frame)[1], "(null)");
  ASSERT_EQ(orientation->SetOrientationOnly(1, false), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "A");
  EXPECT_EQ(orientation->GetOrientationOnly(1, &on), S_OK);
  EXPECT_FALSE(on);
  EXPECT_EQ(orientation->GetOrientationOnly(1, nullptr), E_INVALIDARG);
  // 0 and 4 are the nearest numbers outside the three compartments, and both reading and writing
  // reject them.
  for (int box : {0, 4}) {
    EXPECT_EQ(orientation->SetOrientationOnly(box, true), E_INVALIDARG);
    EXPECT_EQ(orientation->GetOrientationOnly(box, &on), E_INVALIDARG);
  }
}

TEST_F(frameModifiers, ALaterCompartmentTakesTheTranslationModifier) {
  ModifiedPart part("ASME");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A", L"B", L""), "");
  const QEX_var<QEXITPSDatumTranslationModifier> translation(frame);
  ASSERT_EQ(translation->SetTranslationModifier(2, true), S_OK);
  EXPECT_EQ(TextsOf(frame)[1], "B▷");
  RebuildFrame(frame);
  EXPECT_EQ(TextsOf(frame)[1], "B▷") << "kept through a build";
  EXPECT_EQ(translation->SetTranslationModifier(2, true), S_FALSE);
  bool on = false;
  EXPECT_EQ(translation->GetTranslationModifier(2, &on), S_OK);
  EXPECT_TRUE(on);
  // Compartment 3 is a valid place for the modifier but is empty, which is E_FAIL. Compartment 1
  // cannot take it at all, so reading and writing there are both invalid arguments.
  EXPECT_EQ(translation->SetTranslationModifier(3, true), E_FAIL) << "no datum to follow";
  EXPECT_EQ(translation->SetTranslationModifier(1, true), E_INVALIDARG);
  EXPECT_EQ(translation->GetTranslationModifier(1, &on), E_INVALIDARG);
  EXPECT_EQ(translation->GetTranslationModifier(2, nullptr), E_INVALIDARG);
  ASSERT_EQ(translation->SetTranslationModifier(2, false), S_OK);
  EXPECT_EQ(TextsOf(frame)[1], "B");
}

// ---- An expert that fails

// The frame expert replaced by one that fails as its fault says (see the test plug-in).
void FailFrameExpert(const char* iFault) {
  using Stand = QEXComponentCreator (*)(const char*);
  // A static local, so the plug-in is loaded and its function looked up on the first call only;
  // later calls just choose another fault.
  static const Stand standIn = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
    // The cast checks nothing: Stand has to match the signature of the function in the plug-in.
    return reinterpret_cast<Stand>(QEXLibrarySymbol("QEXTestPlugin", "QEXTestFailingFrameExpert"));
  }();
  QEXHostComponents::SetStandIn(QEXKEBComponentNumber::FrameExpert, iFault ? standIn(iFault) : nullptr);
}

// What the expert fails with reaches the caller where the operation opens the expert itself; where it
// only reads a compartment through it, the read fails. A modifier that the expert cannot tell is
// neither read nor changed. Nothing is written.
TEST_F(frameModifiers, AFailingExpertChangesNothing) {
  ModifiedPart asme("ASME");
  const QEX_var<QEXITPSReferenceFrame> american = asme.Frame();
  // Both frames get their texts while the real expert is in place, so that only the operations
  // under test meet a fault.
  ASSERT_EQ(SetTexts(american, L"A", L"B", L"C[BASIC]"), "");
  ModifiedPart iso("ISO");
  const QEX_var<QEXITPSReferenceFrame> international = iso.Frame();
  ASSERT_EQ(SetTexts(international, L"A-B-C", L"", L""), "");
  // Every row is compared with these copies, for both frames, so a write to the frame that was not
  // addressed would show as well.
  const std::array<std::string, 3> americanTexts = TextsOf(american);
  const std::array<std::string, 3> internationalTexts = TextsOf(international);
  QEXListValQEXBaseUnknown_var group = DatumsOf(iso, {A, B});
  const QEX_var<QEXITPSDatumBSCModifier> basic(american);
  const QEX_var<QEXITPSDatumTranslationModifier> translation(american);
  const QEX_var<QEXITPSMaterialCondition> conditions(american);
  const QEX_var<QEXITPSSituationFeatures> situations(international);
  const QEX_var<QEXITPSVariableDistance> distance(international);
  bool on = true;
  int count = 0;
  // The rows of the table hold references to these function objects, so they are named here and
  // have to live as long as the table. Several rows share one object.
  const std::function<HRESULT()> setBasic = [&] {
    return basic->SetBasicModifier(1, asme.Simple(A).Get(), true);
  };
  const std::function<HRESULT()> getBasic = [&] {
    // Set to true before each read, because a successful read has to answer false: compartment 3
    // does hold a basic location, but the failing expert cannot tell it.
    on = true;
    const HRESULT read = basic->GetBasicModifier(3, asme.Simple(C).Get(), &on);
    EXPECT_FALSE(SUCCEEDED(read) && on) << "a modifier not told is no basic location";
    return read;
  };
  const std::function<HRESULT()> setTranslation = [&] {
    return translation->SetTranslationModifier(2, true);
  };
  const std::function<HRESULT()> getTranslation = [&] { return translation->GetTranslationModifier(2, &on); };
  const std::function<HRESULT()> setCondition = [&] {
    return conditions->SetMaterialCondition(1, asme.Simple(B).Get());
  };
  const std::function<HRESULT()> setSituation = [&] {
    return situations->SetSituationFeature(1, 1, true, 0, &group);
  };
  const std::function<HRESULT()> countSituations = [&] {
    return situations->GetSituationFeatureCount(0, 1, &count);
  };
  const std::function<HRESULT()> setDistance = [&] { return distance->SetVariableDistance(1, true, &group); };
  const std::function<HRESULT()> countGroups = [&] { return distance->GetGroupCount(1, &count); };
  // The basic location and translation calls return the expert's own E_UNEXPECTED for
  // "SetAnnotation" and "Load", while situation features and variable distances fail earlier, in
  // reading the compartment, with E_FAIL. For "Apply" all the setters listed return E_UNEXPECTED.
  // With "NoLabels" and "UnknownModifier" the read succeeds with the flag off, but the write
  // fails.
  const struct {
    const char* Fault;
    const char* Operation;
    const std::function<HRESULT()>& Call;
    HRESULT Result;
  } cases[] = {
      {"SetAnnotation", "SetBasicModifier", setBasic, E_UNEXPECTED},
      {"SetAnnotation", "GetBasicModifier", getBasic, E_UNEXPECTED},
      {"SetAnnotation", "SetTranslationModifier", setTranslation, E_UNEXPECTED},
      {"SetAnnotation", "GetTranslationModifier", getTranslation, E_UNEXPECTED},
      {"SetAnnotation", "SetMaterialCondition", setCondition, E_UNEXPECTED},
      {"SetAnnotation", "SetSituationFeature", setSituation, E_FAIL},
      {"SetAnnotation", "GetSituationFeatureCount", countSituations, E_FAIL},
      {"SetAnnotation", "SetVariableDistance", setDistance, E_FAIL},
      {"SetAnnotation", "GetGroupCount", countGroups, E_FAIL},
      {"Load", "SetBasicModifier", setBasic, E_UNEXPECTED},
      {"Load", "GetBasicModifier", getBasic, E_UNEXPECTED},
      {"Load", "SetTranslationModifier", setTranslation, E_UNEXPECTED},
      {"Load", "GetTranslationModifier", getTranslation, E_UNEXPECTED},
      {"Load", "SetSituationFeature", setSituation, E_FAIL},
      {"Load", "SetVariableDistance", setDistance, E_FAIL},
      {"Apply", "SetBasicModifier", setBasic, E_UNEXPECTED},
      {"Apply", "SetTranslationModifier", setTranslation, E_UNEXPECTED},
      {"Apply", "SetMaterialCondition", setCondition, E_UNEXPECTED},
      {"Apply", "SetSituationFeature", setSituation, E_UNEXPECTED},
      {"Apply", "SetVariableDistance", setDistance, E_UNEXPECTED},
      {"NoLabels", "SetBasicModifier", setBasic, E_FAIL},
      {"NoLabels", "GetBasicModifier", getBasic, S_OK},
      {"UnknownModifier", "SetBasicModifier", setBasic, E_FAIL},
      {"UnknownModifier", "GetBasicModifier", getBasic, S_OK},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.Fault) + " in " + test.Operation);
    FailFrameExpert(test.Fault);
    // EXPECT and not ASSERT: an ASSERT that failed would leave the test at once, with the failing
    // expert still in place for the tests after it.
    EXPECT_EQ(test.Call(), test.Result);
    // The real expert is restored before the texts are read, so the comparison shows what is
    // stored and not the effect of the fault.
    FailFrameExpert(nullptr);
    EXPECT_EQ(TextsOf(american), americanTexts);
    EXPECT_EQ(TextsOf(international), internationalTexts);
  }
  // The material condition is written without loading the frame first.
  FailFrameExpert("Load");
  EXPECT_EQ(setCondition(), S_OK);
  FailFrameExpert(nullptr);
  EXPECT_EQ(TextsOf(american)[1], "B(M)");
}
}  // namespace
