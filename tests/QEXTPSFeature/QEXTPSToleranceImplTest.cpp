/*
 * Checks how the type code stored in a tolerance's TolBloc decides which interfaces the tolerance
 * answers and which identifiers it reports. Tolerance makes an annotation and writes the code,
 * Answers probes it with QueryInterface, and TypeOf reads back the characteristic or the family.
 * The tests cover codes with a known characteristic, a code rewritten in place, codes and
 * annotations that give no type, and whether one or several features are toleranced. Cases looped
 * within a test share one AnnotatedBlock.
 */
#include <optional>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "features/QEXIEarlySpec.h"
#include "tolerancing/QEXIKEBSemanticGDT.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"

namespace {
using tolerances = QEXTestFixture;

constexpr const char* kWithDRF = "QEXTPSToleranceWithDRF";
constexpr const char* kWithoutDRF = "QEXTPSToleranceWithoutDRF";

// A tolerance of the kind with its type code written, as its creation writes it.
QEX_var<QEXITPS> Tolerance(AnnotatedBlock& ioPart, const char* iKind, int iType) {
  QEX_var<QEXITPS> tolerance = ioPart.Annotation(iKind);
  QEX_var<QEXIEarlySpec> blocs(tolerance);
  // SetInteger names no bloc, so it relies on AddBloc having just made TolBloc the current one.
  // Code that comes back later with a new handle has to call SelectBloc first.
  blocs->AddBloc("QEXTPSToleranceData", "TolBloc", 1, 1, 0);
  blocs->SetInteger(iType, 1);
  return tolerance;
}

bool Answers(const QEX_var<QEXITPS>& iTolerance, const QEXIID& iIID) {
  QEXBaseUnknown_var answered;
  return SUCCEEDED(iTolerance->QueryInterface(iIID, answered.OutVoid()));
}

// The identifier written, compared by value: each library has its own copy of the constant.
std::optional<QEXIID> TypeOf(const QEX_var<QEXITPS>& iTolerance, bool iFamily) {
  // Starts null because the calls' results are not looked at: a call that fails and one that finds
  // no identifier both end as nullopt.
  const QEXIID* identifier = nullptr;
  QEX_var<QEXITPSPrivateAccess> access(iTolerance);
  if (iFamily)
    access->GetBaseTypeIID(&identifier);
  else
    access->GetTypeIID(&identifier);
  if (!identifier) return std::nullopt;
  return *identifier;
}

TEST_F(tolerances, EachCodeAnswersItsCharacteristicAndFamilyAlone) {
  struct Case {
    const char* Kind;
    int Type;
    const QEXIID* Characteristic;
    const QEXIID* Family;
    const QEXIID* NotAnswered;
  };
  // NotAnswered is often a sibling in the same family: code 9 must answer the position family but
  // not symmetry, which is code 17 of that family. Codes 9 and 30 share one characteristic, and
  // code 20 belongs to the form family although it is a pattern position.
  const Case cases[] = {
      {kWithDRF, 9, &IID_QEXITPSTruePosition, &IID_QEXITPSPosition, &IID_QEXITPSSymmetry},
      {kWithDRF, 30, &IID_QEXITPSTruePosition, &IID_QEXITPSPosition, &IID_QEXITPSOrientation},
      {kWithDRF, 31, &IID_QEXITPSAngularity, &IID_QEXITPSOrientation, &IID_QEXITPSParallelism},
      {kWithDRF, 27, &IID_QEXITPSPerpendicularity, &IID_QEXITPSOrientation, &IID_QEXITPSAngularity},
      {kWithDRF, 17, &IID_QEXITPSSymmetry, &IID_QEXITPSPosition, &IID_QEXITPSTruePosition},
      {kWithDRF, 24, &IID_QEXITPSCircularRunOut, &IID_QEXITPSRunOut, &IID_QEXITPSTotalRunOut},
      {kWithoutDRF, 6, &IID_QEXITPSFlatness, &IID_QEXITPSForm, &IID_QEXITPSStraightness},
      {kWithoutDRF, 12, &IID_QEXITPSCylindricity, &IID_QEXITPSForm, &IID_QEXITPSCircularity},
      {kWithoutDRF, 20, &IID_QEXITPSPatternTruePos, &IID_QEXITPSForm, &IID_QEXITPSTruePosition},
  };
  AnnotatedBlock part;
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Kind) + " " + std::to_string(test.Type));
    const QEX_var<QEXITPS> tolerance = Tolerance(part, test.Kind, test.Type);
    EXPECT_TRUE(Answers(tolerance, *test.Characteristic));
    EXPECT_TRUE(Answers(tolerance, *test.Family));
    EXPECT_FALSE(Answers(tolerance, *test.NotAnswered));
    EXPECT_EQ(TypeOf(tolerance, false), *test.Characteristic);
    EXPECT_EQ(TypeOf(tolerance, true), *test.Family);
    // Compares pointers, not text. This holds because the table's rows use the same two constants;
    // a literal typed into a row need not have the same address.
    EXPECT_EQ(QEX_var<QEXIKEBSemanticGDT>(tolerance)->IsWithDRF(), test.Kind == kWithDRF);
  }
}

// The markers follow the stored code as it stands: one answered before the code is rewritten is
// answered no more after it, and the new code's is.
TEST_F(tolerances, TheMarkersFollowACodeRewritten) {
  struct Case {
    const char* Kind;
    int First;
    int Then;
    const QEXIID* Before;
    const QEXIID* After;
  };
  // The second row checks families instead of characteristics: going from 3 to 24 must drop
  // orientation and bring run-out.
  const Case cases[] = {
      {kWithDRF, 9, 17, &IID_QEXITPSTruePosition, &IID_QEXITPSSymmetry},
      {kWithDRF, 3, 24, &IID_QEXITPSOrientation, &IID_QEXITPSRunOut},
      {kWithoutDRF, 6, 12, &IID_QEXITPSFlatness, &IID_QEXITPSCylindricity},
  };
  AnnotatedBlock part;
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Kind) + " " + std::to_string(test.First));
    const QEX_var<QEXITPS> tolerance = Tolerance(part, test.Kind, test.First);
    // Asked before the rewrite on purpose, so that an answer remembered from this query would make
    // the check after it fail.
    ASSERT_TRUE(Answers(tolerance, *test.Before));
    QEX_var<QEXIEarlySpec> blocs(tolerance);
    ASSERT_EQ(blocs->SelectBloc("TolBloc"), S_OK);
    ASSERT_EQ(blocs->SetInteger(test.Then, 1), S_OK);
    EXPECT_FALSE(Answers(tolerance, *test.Before));
    EXPECT_TRUE(Answers(tolerance, *test.After));
  }
}

TEST_F(tolerances, ACodeWithoutARowHasNoCharacteristic) {
  AnnotatedBlock part;
  // 32 is one past 31, the highest code in the table of the first test. With a reference frame,
  // such a code loses the family too, whereas codes 5 and 19 without a frame keep the form family.
  const QEX_var<QEXITPS> beyond = Tolerance(part, kWithDRF, 32);
  EXPECT_EQ(TypeOf(beyond, false), std::nullopt);
  EXPECT_EQ(TypeOf(beyond, true), std::nullopt);
  EXPECT_FALSE(Answers(beyond, IID_QEXITPSAngularity));
  EXPECT_FALSE(Answers(beyond, IID_QEXITPSOrientation));
  for (int type : {5, 19}) {
    const QEX_var<QEXITPS> none = Tolerance(part, kWithoutDRF, type);
    EXPECT_EQ(TypeOf(none, false), std::nullopt) << type;
    EXPECT_EQ(TypeOf(none, true), IID_QEXITPSForm) << "every form tolerance is of the form family";
  }

  // A tolerance with a reference frame but no type attribute, or one without a frame and without its
  // tolerance bloc, has no type to give.
  const QEX_var<QEXITPS> untyped = part.Annotation(kWithDRF);
  for (const QEX_var<QEXITPS>& tolerance : {untyped, part.Annotation(kWithoutDRF)}) {
    // Any value the call would not write by itself will do; finding 77 again shows that a failed
    // call leaves the output alone.
    int type = 77;
    EXPECT_EQ(QEX_var<QEXIKEBSemanticGDT>(tolerance)->GetToleranceType(&type), E_FAIL);
    EXPECT_EQ(type, 77);
  }
  // The same tolerance gives E_FAIL for a valid pointer, so E_INVALIDARG here shows that the null
  // pointer is tested before the type is looked for.
  EXPECT_EQ(QEX_var<QEXIKEBSemanticGDT>(untyped)->GetToleranceType(nullptr), E_INVALIDARG);
  EXPECT_EQ(QEX_var<QEXIKEBSemanticGDT>(untyped)->GetTolerancedFeatureKind(nullptr), E_INVALIDARG);
  EXPECT_EQ(TypeOf(untyped, false), std::nullopt);
}

TEST_F(tolerances, TheTolerancedFeatureIsOneOrSeveralByCodeThenByTTRS) {
  AnnotatedBlock part;
  auto kindOf = [](const QEX_var<QEXITPS>& iTolerance) {
    int kind = -1;
    // EXPECT and not ASSERT, since the lambda returns a value and ASSERT can only be used where
    // the function returns void.
    EXPECT_EQ(QEX_var<QEXIKEBSemanticGDT>(iTolerance)->GetTolerancedFeatureKind(&kind), S_OK);
    return static_cast<QEXTolerancedFeatureKind>(kind);
  };
  const QEX_var<QEXITPS> single = Tolerance(part, kWithDRF, 11);
  single->SetTTRS(ListOf({part.Top, part.Bottom}).Get());
  EXPECT_EQ(kindOf(single), QEXTolerancedFeatureKind::Single) << "code 11 applies to one feature";

  // With code 9 the TTRS decide: one gives Single, two give Several, and a list of one composite
  // made from two faces also gives Several, so counting the list's items is not enough.
  const QEX_var<QEXITPS> position = Tolerance(part, kWithDRF, 9);
  position->SetTTRS(ListOf({part.HoleSide}).Get());
  EXPECT_EQ(kindOf(position), QEXTolerancedFeatureKind::Single);
  position->SetTTRS(ListOf({part.HoleSide, part.Top}).Get());
  EXPECT_EQ(kindOf(position), QEXTolerancedFeatureKind::Several);
  position->SetTTRS(ListOf({part.Composite({part.Top, part.Bottom})}).Get());
  EXPECT_EQ(kindOf(position), QEXTolerancedFeatureKind::Several) << "a composite TTRS";

  // Made straight from the container, then given its bloc and code 9 by hand, so that it has a
  // code but no TTRS. kindOf still expects S_OK: not determined is an answer, not an error.
  QEXISpecObject_var bare;
  ASSERT_EQ(part.Container.CreateFeature(kWithDRF, "bare", bare.Out()), S_OK);
  QEX_var<QEXIEarlySpec>(bare)->AddBloc("QEXTPSToleranceData", "TolBloc", 1, 1, 0);
  QEX_var<QEXIEarlySpec>(bare)->SetInteger(9, 1);
  EXPECT_EQ(kindOf(QEX_var<QEXITPS>(bare)), QEXTolerancedFeatureKind::NotDetermined) << "no TTRS at all";
  EXPECT_EQ(kindOf(Tolerance(part, kWithoutDRF, 8)), QEXTolerancedFeatureKind::Single);
}
}  // namespace
