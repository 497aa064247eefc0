/*
 * Exercises the unit-basis refinement of a flatness tolerance through real parts and annotations.
 * The tests switch the refinement through one interface, then read the outcome back through the
 * value interfaces and the stored attributes, so both views must agree. The value interfaces speak
 * millimetres while the stored length parameters hold metres, which is why the same length appears
 * as 10 in one check and 0.01 in another. Each test builds its own part, and the steps inside a
 * test depend on the state left by the ones before.
 */
#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "features/QEXIContainer.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXICkeParmRange.h"
#include "semantic-attributes/QEXTolerancedPartTesting.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/semantic/QEXITPSTolerancePerUnitBasisRestrictiveValue.h"
#include "tolerancing/semantic/QEXITPSToleranceUnitBasisValue.h"
#include "tolerancing/semantic/QEXITPSUnitBasisRefinement.h"

namespace {
using unitBases = QEXTestFixture;
using tolerance_type::kFlatness;

// Reads both lengths in millimetres. The pair starts at -1, so a call that fails to write cannot
// pass for a real length. Call it only while the unit basis is on, since the value interface is
// not offered otherwise.
std::pair<double, double> Lengths(const QEX_var<QEXITPS>& iTolerance) {
  std::pair<double, double> lengths{-1, -1};
  EXPECT_EQ(
      QEXITPSToleranceUnitBasisValue_var(iTolerance)->GetUnitBasisValues(&lengths.first, &lengths.second),
      S_OK);
  return lengths;
}

// Switching the unit basis on offers its lengths; switching it off withdraws them and the restrictive
// value with them.
TEST_F(unitBases, TheUnitBasisOffersItsLengthsWhileItIsOn) {
  TolerancedPart part;
  const QEX_var<QEXITPS> flatness = part.WithoutFrame(kFlatness, part.Top());
  // This handle is taken while the unit basis is off and serves in both states. The value
  // interfaces come and go with the state, so they are converted afresh from the tolerance at each
  // check.
  const QEXITPSUnitBasisRefinement_var refinement(flatness);
  EXPECT_TRUE(QEXITPSToleranceUnitBasisValue_var(flatness).IsNull()) << "a new tolerance has it off";

  ASSERT_EQ(refinement->SetUnitBasis(true), S_OK);
  ASSERT_FALSE(QEXITPSToleranceUnitBasisValue_var(flatness).IsNull());
  EXPECT_EQ(Lengths(flatness), (std::pair<double, double>{20, 20}));
  ASSERT_EQ(QEXITPSToleranceUnitBasisValue_var(flatness)->SetUnitBasisValues(10, 25), S_OK);
  // The values set in millimetres land in the linked parameters in metres: 10 becomes 0.01 and 25
  // becomes 0.025.
  EXPECT_DOUBLE_EQ(MetresOf(flatness, "UnitBasisLength1"), 0.01);
  EXPECT_DOUBLE_EQ(MetresOf(flatness, "UnitBasisLength2"), 0.025);
  double unused = 0;
  // Both outputs are required; one null pointer fails the call.
  EXPECT_EQ(QEXITPSToleranceUnitBasisValue_var(flatness)->GetUnitBasisValues(&unused, nullptr), E_FAIL);

  // The unit basis alone does not bring the restrictive value; it has a switch of its own.
  EXPECT_TRUE(QEXITPSTolerancePerUnitBasisRestrictiveValue_var(flatness).IsNull());
  ASSERT_EQ(refinement->SetRestrictiveValue(true), S_OK);
  double restrictive = 0;
  ASSERT_EQ(QEXITPSTolerancePerUnitBasisRestrictiveValue_var(flatness)->GetRestrictiveValue(&restrictive),
            S_OK);
  EXPECT_DOUBLE_EQ(restrictive, 0.05);

  ASSERT_EQ(refinement->SetUnitBasis(false), S_OK);
  // The stored flag is read as well, because the missing interface alone would not show that the
  // restrictive value was itself switched off.
  EXPECT_FALSE(Stored<bool>(flatness, "RestrictiveValue"));
  EXPECT_TRUE(QEXITPSToleranceUnitBasisValue_var(flatness).IsNull());
  EXPECT_TRUE(QEXITPSTolerancePerUnitBasisRestrictiveValue_var(flatness).IsNull());
  // Starts as true so that the false below must come from the call.
  bool on = true;
  EXPECT_EQ(refinement->GetUnitBasis(&on), S_OK);
  EXPECT_FALSE(on);
}

// An older tolerance receives the unit-basis data, with its defaults, when the unit basis is first
// switched on; a second time adds nothing.
TEST_F(unitBases, AnOlderToleranceReceivesTheUnitBasisData) {
  // The first of the editor's semantic steps is the restrictive value's.
  const double steps[] = {0.5, 1, 100, 0.0001, 0.000001};
  // Written before the unit basis is switched on, because that is when the parameter and its range
  // are created. The 5 is the number of entries in the array, and the first, 0.5, is the step
  // expected further down.
  QEXSettingRepository::GetRepository("QEXTPSEditor")
      ->WriteSetting("TPS_ANNOT_SEMANTICSTEP_SETTING", steps, 5);
  AnnotatedBlock part;
  const QEX_var<QEXITPS> older = part.Annotation("QEXTPSToleranceWithoutDRF");
  const QEXITPSUnitBasisRefinement_var refinement(older);
  bool on = true;
  EXPECT_EQ(refinement->GetUnitBasis(&on), E_FAIL);
  EXPECT_TRUE(on) << "untouched";
  // Without the unit-basis data there is nothing to hold a restrictive value, so switching it on
  // is refused and does not create the data.
  EXPECT_EQ(refinement->SetRestrictiveValue(true), E_FAIL);
  EXPECT_EQ(refinement->SetUnitBasis(false), S_OK) << "nothing to switch off";
  // Switching off succeeded without declaring the attribute, so the tolerance is still in its
  // older shape.
  EXPECT_FALSE(QEXAttributes(older.Get()).Declares(Attribute<bool>("UnitBasis")));

  ASSERT_EQ(refinement->SetUnitBasis(true), S_OK);
  EXPECT_EQ(Lengths(older), (std::pair<double, double>{20, 20}));
  int form = 0;
  EXPECT_EQ(refinement->GetUnitBasisAreaRadio(&form), S_OK);
  EXPECT_EQ(form, 2);
  EXPECT_FALSE(Stored<bool>(older, "UnitBasisSquareArea"));
  EXPECT_FALSE(Stored<bool>(older, "RestrictiveValue"));
  // In metres, the equivalent of 0.05 mm.
  EXPECT_DOUBLE_EQ(MetresOf(older, "ResNumValue"), 0.00005);
  const QEXICkeParmRange_var range =
      QEXICkeParm_var(Stored<QEXISpecObject_var>(older, "ResNumValue").Get())->GetRangeAndStep();
  double step = 0;
  ASSERT_EQ(range->GetStep(step), S_OK);
  EXPECT_DOUBLE_EQ(step, 0.5);
  // The lower bound and the kinds start at values other than those expected, so a call that wrote
  // nothing would be noticed.
  double lower = -1;
  double upper = 0;
  QEXCkeBound lowerKind = QEXCkeBound::Exclusive;
  QEXCkeBound upperKind = QEXCkeBound::Exclusive;
  ASSERT_EQ(range->GetRange(lower, lowerKind, upper, upperKind), S_OK);
  EXPECT_EQ(lower, 0.0) << "no negative restrictive value";
  EXPECT_EQ(lowerKind, QEXCkeBound::Inclusive);
  // Kept to compare identity after the second switch-on; equal values would not reveal a replaced
  // parameter.
  const QEXISpecObject_var length = Stored<QEXISpecObject_var>(older, "UnitBasisLength1");

  ASSERT_EQ(refinement->SetUnitBasis(true), S_OK);
  EXPECT_TRUE(QEXComCmp(Stored<QEXISpecObject_var>(older, "UnitBasisLength1").Get(), length.Get()))
      << "the same parameters";
}

// The form keeps the square-area flag in step; two lengths are a form of the ASME standards only.
TEST_F(unitBases, TheFormKeepsTheSquareAreaInStep) {
  TolerancedPart part;
  const QEX_var<QEXITPS> flatness = part.WithoutFrame(kFlatness, part.Top());
  const QEXITPSUnitBasisRefinement_var refinement(flatness);
  // The form can be set although the unit basis was never switched on here.
  ASSERT_EQ(refinement->SetUnitBasisAreaRadio(2), S_OK);
  EXPECT_TRUE(Stored<bool>(flatness, "UnitBasisSquareArea"));
  ASSERT_EQ(refinement->SetUnitBasisAreaRadio(0), S_OK);
  EXPECT_FALSE(Stored<bool>(flatness, "UnitBasisSquareArea"));
  EXPECT_EQ(refinement->SetUnitBasisAreaRadio(1), E_FAIL) << "under ISO";
  // The refused form leaves the previous one, 0, in place.
  EXPECT_EQ(Stored<int>(flatness, "UnitBasisAreaRadio"), 0);
  part.SetStandard("ASME");
  EXPECT_EQ(refinement->SetUnitBasisAreaRadio(1), S_OK);
  EXPECT_EQ(Stored<int>(flatness, "UnitBasisAreaRadio"), 1);
  // The standard is still ASME, and the same call succeeded just before, so the level decides as
  // well as the name.
  part.SetStandardLevel(3);
  EXPECT_EQ(refinement->SetUnitBasisAreaRadio(1), E_FAIL) << "an older standard";
}

// The restrictive value is a length or a text, whose parameter must be of its kind.
TEST_F(unitBases, TheRestrictiveValueIsALengthOrAText) {
  TolerancedPart part;
  const QEX_var<QEXITPS> flatness = part.WithoutFrame(kFlatness, part.Top());
  const QEXITPSUnitBasisRefinement_var refinement(flatness);
  ASSERT_EQ(refinement->SetUnitBasis(true), S_OK);
  ASSERT_EQ(refinement->SetRestrictiveValue(true), S_OK);
  EXPECT_EQ(refinement->SetRestrictiveValueType(2), E_FAIL);
  // Type 0 is the length and 1 the text; the refused 2 leaves the length selected.
  EXPECT_EQ(Stored<int>(flatness, "ResValueType"), 0);

  // Adopt takes over the reference that GetOwningContainer hands out, so it is released with the
  // handle.
  const QEXICkeParmFactory_var parameters(
      QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(flatness)->GetOwningContainer()));
  QEXICkeParm_var text = parameters->CreateString("Class", "A");
  EXPECT_EQ(refinement->SetRestrictiveParameter(text), E_FAIL) << "a text for a length";
  QEXICkeParm_var none;
  // A null parameter is no error: S_FALSE reports that nothing was done, and the linked parameter
  // stays, as the name read below confirms.
  EXPECT_EQ(refinement->SetRestrictiveParameter(none), S_FALSE);
  QEXICkeParm_var read;
  ASSERT_EQ(refinement->GetRestrictiveParameter(read), S_OK);
  EXPECT_EQ(read->GetName(), QEXUnicodeString("ResNumValue"));

  // The type selects which linked parameter is handed out: ResNumValue for 0, ResTabValue for 1.
  ASSERT_EQ(refinement->SetRestrictiveValueType(1), S_OK);
  ASSERT_EQ(refinement->GetRestrictiveParameter(read), S_OK);
  EXPECT_EQ(read->GetName(), QEXUnicodeString("ResTabValue"));
  // The value of a textual restrictive value is that of the parameter it names, as stored.
  double value = 0;
  ASSERT_EQ(QEXITPSTolerancePerUnitBasisRestrictiveValue_var(flatness)->GetRestrictiveValue(&value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.05);
  EXPECT_EQ(QEXITPSTolerancePerUnitBasisRestrictiveValue_var(flatness)->GetRestrictiveValue(nullptr), E_FAIL);
}

// The lengths are changed through the handles the tolerance gives; a parameter of another type takes
// the place of the linked one.
TEST_F(unitBases, TheLengthsAreTheLinkedParameters) {
  TolerancedPart part;
  const QEX_var<QEXITPS> flatness = part.WithoutFrame(kFlatness, part.Top());
  const QEXITPSUnitBasisRefinement_var refinement(flatness);
  QEXICkeParm_var first;
  QEXICkeParm_var second;
  // The length parameters can be reached before the unit basis is on.
  ASSERT_EQ(refinement->GetUnitBasisLengths(first, second), S_OK);
  ASSERT_TRUE(first && second);
  // Writes 0.03 m straight into the linked parameter. Switching on afterwards must not reset it to
  // the default, so the lengths read 30 and 20.
  ASSERT_EQ(first->SetRealValue(0.03), S_OK);
  ASSERT_EQ(refinement->SetUnitBasis(true), S_OK);
  EXPECT_EQ(Lengths(flatness), (std::pair<double, double>{30, 20}));

  const QEXICkeParmFactory_var parameters(
      QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(flatness)->GetOwningContainer()));
  QEXICkeParm_var length = parameters->CreateLength("Other", 0.04);
  QEXICkeParm_var angle = parameters->CreateAngle("Angle", 0.5);
  QEXICkeParm_var none;
  // The null leaves the second length alone. The first is of the type already linked, so neither
  // the link nor its value changes: 30 is read, not the 40 of the new parameter.
  ASSERT_EQ(refinement->SetUnitBasisLengths(length, none), S_OK);
  EXPECT_EQ(Lengths(flatness), (std::pair<double, double>{30, 20})) << "a length stays linked";
  ASSERT_EQ(refinement->SetUnitBasisLengths(none, angle), S_OK);
  QEXICkeParm_var read;
  ASSERT_EQ(refinement->GetUnitBasisLengths(first, read), S_OK);
  // Identity is compared, which shows that the angle itself is now linked and not a copy of its
  // value.
  EXPECT_TRUE(QEXComCmp(read.Get(), angle.Get()));
}
}  // namespace
