/*
 * Builds annotations on a holed block and pins what the semantic rule check answers for them.
 * Tolerance() makes a typed tolerance on given TTRS, the tests query the checker interface from
 * the annotation itself, and RunOn() folds a run, its status and its failed rules into one Outcome
 * to compare. In the expected values status 1 goes with no failed rule, 2 with at least one rule
 * key, and 0 with a run that could not decide. A run must come before its status is read, and it
 * uses up a limit set by SetTTRS.
 */
#include <memory>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "features/QEXIEarlySpec.h"
#include "tolerancing/QEXITPSSemanticRuleCheck.h"

namespace {
using tolerancing = QEXTestFixture;

constexpr const char* kWithDRF = "QEXTPSToleranceWithDRF";
constexpr const char* kWithoutDRF = "QEXTPSToleranceWithoutDRF";

// Type codes as the tolerances store them.
constexpr int kFlatness = 6;
constexpr int kCylindricity = 12;
constexpr int kPosition = 9;
constexpr int kPerpendicularity = 27;

// The type is written into a bloc added here, so an annotation taken straight from Annotation()
// carries none. The precondition test relies on that difference to get
// TPSRuleToleranceTypeUnknown.
QEX_var<QEXITPS> Tolerance(AnnotatedBlock& ioPart, const char* iKind, int iType,
                           std::initializer_list<QEX_var<QEXITTRS>> iTTRS) {
  QEX_var<QEXITPS> tolerance = ioPart.Annotation(iKind);
  QEX_var<QEXIEarlySpec> blocs(tolerance);
  blocs->AddBloc("QEXTPSToleranceData", "TolBloc", 1, 1, 0);
  blocs->SetInteger(iType, 1);
  tolerance->SetTTRS(ListOf(iTTRS).Get());
  return tolerance;
}

// A null list and an empty one both become an empty vector, so a run that reports no rules
// compares equal either way.
std::vector<std::string> Keys(const std::unique_ptr<QEXListValQEXString>& iRules) {
  if (!iRules) return {};
  return {iRules->begin(), iRules->end()};
}

// The status and the failed rules of a run.
struct Outcome {
  // No expected outcome uses -1, so a status that the checker never wrote fails the comparison.
  int Status = -1;
  std::vector<std::string> Keys;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};
// Lets a failed comparison print readable values, such as "2 TPSRuleFlatnessNotOnPlane".
std::ostream& operator<<(std::ostream& oStream, const Outcome& iOutcome) {
  oStream << iOutcome.Status;
  for (const std::string& key : iOutcome.Keys) oStream << " " << key;
  return oStream;
}

// Uses EXPECT rather than ASSERT because the function returns a value, which a fatal assertion
// does not allow.
Outcome RunOn(QEXITPSSemanticRuleCheck& iChecker) {
  Outcome outcome;
  EXPECT_EQ(iChecker.Run(), S_OK);
  EXPECT_EQ(iChecker.GetStatus(outcome.Status), S_OK);
  std::unique_ptr<QEXListValQEXString> rules;
  EXPECT_EQ(iChecker.GetFailedRules(rules), S_OK);
  outcome.Keys = Keys(rules);
  return outcome;
}

TEST_F(tolerancing, AFormToleranceHoldsOnlyOnTheSurfaceItsCharacteristicNeeds) {
  AnnotatedBlock part;
  struct Case {
    const char* Kind;
    int Type;
    // This is a view of an array that lives as long as the braced table below. Copying a Case
    // would copy the view and not the handles.
    std::initializer_list<QEX_var<QEXITTRS>> TTRS;
    Outcome Expected;
  };
  // One unsuitable TTRS is enough to fail: the hole side passes cylindricity alone but fails
  // together with the top. A composite of two planes fails flatness too, although either member is
  // planar. Position accepts both surfaces.
  const Case cases[] = {
      {kWithoutDRF, kFlatness, {part.Top}, {1, {}}},
      {kWithoutDRF, kFlatness, {part.HoleSide}, {2, {"TPSRuleFlatnessNotOnPlane"}}},
      {kWithoutDRF, kFlatness, {part.Composite({part.Top, part.Bottom})}, {2, {"TPSRuleFlatnessNotOnPlane"}}},
      {kWithoutDRF, kCylindricity, {part.HoleSide}, {1, {}}},
      {kWithoutDRF, kCylindricity, {part.Top}, {2, {"TPSRuleCylindricityNotOnCylinder"}}},
      {kWithoutDRF, kCylindricity, {part.HoleSide, part.Top}, {2, {"TPSRuleCylindricityNotOnCylinder"}}},
      {kWithDRF, kPosition, {part.HoleSide}, {1, {}}},
      {kWithDRF, kPosition, {part.Top}, {1, {}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.Type) + " on " + std::to_string(test.TTRS.size()) + " TTRS");
    const QEX_var<QEXITPSSemanticRuleCheck> checker(Tolerance(part, test.Kind, test.Type, test.TTRS));
    ASSERT_TRUE(checker);
    EXPECT_EQ(RunOn(*checker), test.Expected);
  }
  const QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");
  text->SetTTRS(ListOf({part.HoleSide}).Get());
  EXPECT_EQ(RunOn(*QEX_var<QEXITPSSemanticRuleCheck>(text)), (Outcome{1, {}})) << "a text has no rule";
}

TEST_F(tolerancing, ARunLimitedToOneTTRSChecksThatOneOnly) {
  AnnotatedBlock part;
  const QEX_var<QEXITPSSemanticRuleCheck> checker(
      Tolerance(part, kWithoutDRF, kFlatness, {part.Top, part.HoleSide}));
  // The odd starting value shows that a refused GetStatus leaves its output untouched.
  int status = 77;
  EXPECT_EQ(checker->GetStatus(status), E_FAIL);
  EXPECT_EQ(status, 77) << "no run yet";

  // With the limit on the top the first run passes. The second run sees both TTRS again and fails
  // on the hole side, without any call in between.
  EXPECT_EQ(checker->SetTTRS(part.Top.Get()), S_OK);
  EXPECT_EQ(RunOn(*checker), (Outcome{1, {}}));
  EXPECT_EQ(RunOn(*checker), (Outcome{2, {"TPSRuleFlatnessNotOnPlane"}})) << "the limit is lifted by a run";
  EXPECT_EQ(checker->SetTTRS(part.HoleSide.Get()), S_OK);
  EXPECT_EQ(checker->SetTTRS(nullptr), S_OK);
  EXPECT_EQ(RunOn(*checker), (Outcome{2, {"TPSRuleFlatnessNotOnPlane"}})) << "null lifts the limit";

  // The checker stands in as an object that is not a TTRS.
  EXPECT_EQ(checker->SetTTRS(QEX_var<QEXBaseUnknown>(checker).Get()), E_INVALIDARG) << "no TTRS";
  EXPECT_EQ(checker->SetTTRS(part.HoleSide.Get()), S_OK) << "a limit kept until the part closes";
}

TEST_F(tolerancing, AnAnnotationWhoseTTRSCannotBeReadLeavesTheRunUndecided) {
  AnnotatedBlock part;
  // The feature gets neither a bloc nor a TTRS. The run fails, yet GetStatus then succeeds and
  // overwrites the 1 with 0, unlike before a first run, where it fails itself.
  QEXISpecObject_var bare;
  ASSERT_EQ(part.Container.CreateFeature(kWithoutDRF, "bare", bare.Out()), S_OK);
  const QEX_var<QEXITPSSemanticRuleCheck> checker(bare);
  ASSERT_TRUE(checker);
  EXPECT_EQ(checker->Run(), E_FAIL);
  int status = 1;
  EXPECT_EQ(checker->GetStatus(status), S_OK);
  EXPECT_EQ(status, 0);
}

TEST_F(tolerancing, ATolerancesPreconditionIsItsTypeAndItsDatumsClose) {
  AnnotatedBlock part;
  // Preconditions are asked directly, with no Run before them.
  auto preconditions = [](const QEX_var<QEXITPS>& iAnnotation) {
    Outcome outcome;
    std::unique_ptr<QEXListValQEXString> rules;
    EXPECT_EQ(QEX_var<QEXITPSSemanticRuleCheck>(iAnnotation)->CheckPreconditions(rules, outcome.Status),
              S_OK);
    outcome.Keys = Keys(rules);
    return outcome;
  };
  EXPECT_EQ(preconditions(Tolerance(part, kWithoutDRF, kFlatness, {part.Top})), (Outcome{1, {}}));
  EXPECT_EQ(preconditions(part.Annotation("QEXTPSText")), (Outcome{1, {}}));
  EXPECT_EQ(preconditions(part.Annotation(kWithDRF)), (Outcome{2, {"TPSRuleToleranceTypeUnknown"}}));

  // An orientation tolerance needs a reference frame; a form tolerance none.
  const QEX_var<QEXITPSSemanticRuleCheck> perpendicularity(
      Tolerance(part, kWithDRF, kPerpendicularity, {part.HoleSide}));
  // The failed key is appended to the text already there, with one blank between, and the status
  // goes from 1 to 2.
  QEXUnicodeString keys = "TPSRuleKeyBefore";
  int status = 1;
  EXPECT_EQ(perpendicularity->CheckPostconditions(keys, status), S_OK);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(keys, QEXUnicodeString("TPSRuleKeyBefore TPSRuleOrientationWithoutDatum"));
  keys = "";
  EXPECT_EQ(perpendicularity->CheckPostconditions(keys, status), S_OK);
  EXPECT_EQ(keys, QEXUnicodeString("TPSRuleOrientationWithoutDatum")) << "no blank before the first key";

  const QEX_var<QEXITPSSemanticRuleCheck> flatness(Tolerance(part, kWithoutDRF, kFlatness, {part.Top}));
  // The trailing blank would reveal any rewriting: when nothing fails, both the text and the
  // status stay as given.
  keys = "TPSRuleKeyBefore ";
  status = 1;
  EXPECT_EQ(flatness->CheckPostconditions(keys, status), S_OK);
  EXPECT_EQ(flatness->CheckComplements(keys, status), S_OK);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(keys, QEXUnicodeString("TPSRuleKeyBefore "));
}

TEST_F(tolerancing, AConstructedGeometryIsCheckedOnTheTTRSItIsGiven) {
  AnnotatedBlock part;
  Document geometries{"QEXPrtCont"};
  const QEX_var<QEXITPSSemanticRuleCheck> checker(geometries.StartUp("TPSCGPlane", "Plane.1"));
  ASSERT_TRUE(checker);
  // The geometry has no TTRS of its own here, so the first run uses the one set and the second has
  // nothing left to check and still passes.
  EXPECT_EQ(checker->SetTTRS(part.Top.Get()), S_OK);
  EXPECT_EQ(RunOn(*checker), (Outcome{1, {}}));
  EXPECT_EQ(RunOn(*checker), (Outcome{1, {}})) << "no TTRS to check";
}

TEST_F(tolerancing, ARemovedObjectIsNotChecked) {
  AnnotatedBlock part;
  // Held by pointer so that the document can be destroyed while the checker handle is still in
  // use.
  auto geometries = std::make_unique<Document>("QEXPrtCont");
  const QEX_var<QEXITPSSemanticRuleCheck> checker(geometries->StartUp("TPSCGPlane", "Plane.1"));
  ASSERT_TRUE(checker);
  EXPECT_EQ(checker->SetTTRS(part.Top.Get()), S_OK);
  geometries.reset();

  EXPECT_EQ(checker->Run(), E_FAIL);
  int status = 1;
  EXPECT_EQ(checker->GetStatus(status), S_OK);
  EXPECT_EQ(status, 0) << "undecided";
  std::unique_ptr<QEXListValQEXString> rules;
  // Set back to 1 after the run's 0, so that the last expectations show that the three failing
  // checks changed neither status nor keys.
  status = 1;
  EXPECT_EQ(checker->CheckPreconditions(rules, status), E_FAIL);
  QEXUnicodeString keys = "TPSRuleKeyBefore";
  EXPECT_EQ(checker->CheckPostconditions(keys, status), E_FAIL);
  EXPECT_EQ(checker->CheckComplements(keys, status), E_FAIL);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(keys, QEXUnicodeString("TPSRuleKeyBefore"));
}
}  // namespace
