/*
 * Checks how dimension annotations keep limits, answer interfaces for their kind, and are drawn by
 * a drafting dimension. Two setups feed the tests. AnnotationFactoryBlock with NewDimension gives
 * a dimension on TTRSs whose stored parameters and attributes are read directly; DimensionedPlate
 * adds a part document, a drafting standard and a view, so that printed strings, depth and
 * drafting tolerances can be read too. In the drawn tests a change to limits or to the solid is
 * followed by an update before the printed strings are compared, since the drafting dimension
 * shows what the last build gave it. Lengths pass through the limits interface a thousand times
 * larger than they are stored, while angles pass in radians unchanged.
 */
#include <algorithm>
#include <cwchar>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "QEXRepresentationStringsTesting.h"
#include "QEXTPSFeature/QEXFactoryTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimLine.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/QEXIDrwTextProperties.h"
#include "drafting/QEXIGenerSpec.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIContainer.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXDictionary.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBDimensionValues.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXITPSAdvDim.h"
#include "tolerancing/QEXITPSAssociatedDimVisu.h"
#include "tolerancing/QEXITPSBasicDim.h"
#include "tolerancing/QEXITPSCoordDim.h"
#include "tolerancing/QEXITPSDimUserDefined.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSDimensionPattern.h"
#include "tolerancing/QEXITPSEnvelopCondition.h"
#include "tolerancing/QEXITPSOrientedDimension.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXKEBComponent23.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "tolerancing/QEXTPSDimensionKinds.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSCreationContext.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXTTRSSet.h"

namespace {
using dimensions = QEXTestFixture;

// Kind codes handed to CreateDimension; the marker table further down pairs 1 with the linear
// marker and 2 with the angular one. The kind also decides scaling: an upper limit of 0.02 is
// stored as 2e-05 on a linear dimension, but 0.002 stays 0.002 on an angular one.
constexpr int kLinear = 1;
constexpr int kAngular = 2;

// A new dimension of the type, made by the set's factory, standing on the block's top and bottom faces.
QEX_var<QEXITPS> NewDimension(AnnotationFactoryBlock& ioPart, int iType) {
  QEX_var<QEXITPSDimension> made;
  // An EXPECT, because the fatal ASSERT form can stand only in functions returning void. A failed
  // creation is therefore recorded and the lines below still run.
  EXPECT_EQ(ioPart.Factory->CreateDimension(made.Out(), iType), S_OK) << "the creator ends with its kind";
  const QEX_var<QEXITPS> dimension(made.Get());
  const QEXITTRSList_var on = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  // The list gets one member, a composite of both faces. Tests that need another arrangement call
  // SetTTRS again, which replaces this list: the pattern tests put three faces in its place.
  on->InsertItem(0, ioPart.Composite({ioPart.Top, ioPart.Bottom}).Get());
  dimension->SetTTRS(on.Get());
  return dimension;
}

// Reads the parameter the dimension owns, in its stored unit, and so sees what a writer really
// stored. Going through GetLimits instead would undo the scaling and hide an error made equally on
// writing and reading.
std::string ParameterText(const QEX_var<QEXITPS>& iDimension, const char* iName) {
  return TextOf(OwnedParameter(QEXISpecObject_var(iDimension.Get()), iName));
}

// The -1.0 marks an output that GetLimits did not write. It keeps such a case apart from a refused
// read that does write, as an unlimited dimension does when it sets both to 0.0.
struct Limits {
  double Lower = -1.0;
  double Upper = -1.0;
};
// Checks the result code as well as fetching the values, so a call whose return value is dropped
// is still a check, as with the E_INVALIDARG expected for "H7/g6".
Limits LimitsOf(const QEX_var<QEXITPS>& iDimension, HRESULT iExpected = S_OK) {
  Limits limits;
  EXPECT_EQ(QEXITPSDimensionLimits_var(iDimension)->GetLimits(&limits.Lower, &limits.Upper), iExpected);
  return limits;
}

// A solid made in a part.
using Solid = std::function<QEXISpecObject_var(QEXPartAuthoring&)>;
// The three sizes are the nominal values the printed strings rest on: 100 between Left and Right,
// 60 between Front and Back, 25 between Top and Bottom. Changing one here changes the expected
// text in many tests.
QEXISpecObject_var PlateOf25(QEXPartAuthoring& ioPart) {
  return ioPart.Block(100, 60, 25);
}

// A plate 25 thick (or another solid), its set under a drafting standard and a front view: dimensions
// between its faces are drawn in the view, as an application's command draws them.
struct DimensionedPlate {
  // The body runs after all members are built, so the standard is imported when the view already
  // exists but before a test can make its first dimension. The standard given here settles which
  // limit is printed first and which envelope condition a new dimension starts with.
  explicit DimensionedPlate(const char* iStandard = "ISO", const Solid& iSolid = PlateOf25)
      : Plate(iSolid(Part)) {
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(Annotations.Set()->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), iStandard), S_OK);
  }

  // Members are built in the order of declaration, whatever the initialiser list says: Part needs
  // Document, Plate needs Part, Annotations needs Part, and View needs Annotations. Moving one of
  // them up would hand a constructor an object that is not yet built.
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Plate;
  QEXAnnotationAuthoring Annotations{Part};
  // The plane spans X and Z, so depth off it runs along Y, the direction of the plate's width.
  // That is why the depth test changes "Width" and not "Length" or "Height".
  QEX_var<QEXITPSView> View =
      Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1}));

  // Names a face by its role on the plate instead of holding the face itself. A dimension made
  // from such names follows the solid: after "Height" goes from 25 to 30, the one between Top and
  // Bottom measures 30.
  QEXFaceName Face(const char* iRole) const { return QEXPartAuthoring::NameOf(Plate, iRole); }
  // Limits written to the returned dimension reach its drafting dimension with a later build, so
  // callers run Annotations.Update() before they compare the printed strings.
  QEX_var<QEXITPS> Thickness(int iType = kLinear) {
    return Annotations.Dimension(iType, Face("Top"), Face("Bottom"), {120, 10});
  }
  // A new non-semantic dimension drawn by the drafting dimension that another annotation shows, and
  // answering for it.
  QEX_var<QEXITPS> NonSemanticSharing(const QEXISpecObject_var& iDrafting) {
    QEX_var<QEXITPSNonSemanticDimension> made;
    EXPECT_EQ(QEXITPSFactory_var(Annotations.Set())->CreateNonSemanticDimension(made.Out()), S_OK);
    const QEX_var<QEXITPS> dimension(made.Get());
    // Two separate links are made. SetAnnotation names the drafting dimension as what draws this
    // annotation, and AddDelegatedInterface lets the annotation answer through that object's
    // interfaces. The second returns a plain count-like 0 on success, not a named HRESULT.
    EXPECT_EQ(QEXIKEBDrawable_var(dimension)->SetAnnotation(iDrafting.Get()), S_OK);
    EXPECT_EQ(dimension->GetImpl()->AddDelegatedInterface(iDrafting->GetImpl()), 0);
    return dimension;
  }
};

// The tolerance the drafting dimension of an annotation shows on its main value.
QEXIDrwDimTolerance_var DraftingToleranceOf(const QEX_var<QEXITPS>& iAnnotation) {
  // Walks from the annotation to its drafting counterpart, then to the main value and its
  // tolerance. What comes back is the drafting dimension's own tolerance, so writing to it takes
  // effect: the non-semantic test sets "H7" on it and then reads the matching limits from the
  // annotation.
  QEXIDrwDimValue_var value;
  QEXIDrwDimTolerance_var tolerance;
  EXPECT_EQ(
      QEXIDrwDimDimension_var(QEXAnnotationAuthoring::Counterpart(iAnnotation).Get())->GetValue(value.Out()),
      S_OK);
  EXPECT_EQ(value->GetTolerance(tolerance.Out()), S_OK);
  return tolerance;
}

TEST_F(dimensions, LimitsAreKeptInMetresFromTheirText) {
  AnnotationFactoryBlock part;
  const QEX_var<QEXITPS> linear = NewDimension(part, kLinear);
  const QEXITPSDimensionLimits_var limits(linear);
  // Starts from a value type other than numerical, so that the change to Numerical checked below
  // can only come from SetLimits.
  ASSERT_EQ(limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::SingleLimit)), S_OK);
  ASSERT_EQ(limits->SetLimits(-0.02, 0.02), S_OK);
  EXPECT_EQ(ParameterText(linear, "LowerLimit"), "-2e-05");
  EXPECT_EQ(ParameterText(linear, "UpperLimit"), "2e-05");
  // Set because the lower limit is the upper one negated, -0.02 against 0.02. The pair -0.1 and
  // 12.3456789 written next clears it.
  EXPECT_TRUE(AttributeOf<bool>(QEXISpecObject_var(linear.Get()), "SymetricLowerLimit"));
  int type = 0;
  EXPECT_EQ(limits->GetValueType(&type), S_OK);
  EXPECT_EQ(type, static_cast<int>(QEXTPSDimensionValueType::Numerical)) << "the limits make it numerical";
  Limits read = LimitsOf(linear);
  EXPECT_DOUBLE_EQ(read.Lower, -0.02);
  EXPECT_DOUBLE_EQ(read.Upper, 0.02);

  // More than six significant digits are kept, not rounded away; the lower limit stands on its own
  // once the two no longer cancel out.
  ASSERT_EQ(limits->SetLimits(-0.1, 12.3456789), S_OK);
  // Six significant digits would have left "0.0123457", which reads back as 12.3457. The full text
  // is needed for the exact comparison of the upper limit below.
  EXPECT_EQ(ParameterText(linear, "UpperLimit"), "0.0123456789");
  EXPECT_FALSE(AttributeOf<bool>(QEXISpecObject_var(linear.Get()), "SymetricLowerLimit"));
  read = LimitsOf(linear);
  EXPECT_DOUBLE_EQ(read.Lower, -0.1);
  EXPECT_DOUBLE_EQ(read.Upper, 12.3456789);

  // An angle is neither scaled on writing nor on reading.
  const QEX_var<QEXITPS> angular = NewDimension(part, kAngular);
  ASSERT_EQ(QEXITPSDimensionLimits_var(angular)->SetLimits(-0.001, 0.002), S_OK);
  double radians = 0.0;
  // Fetches the stored number past the limits interface. Were the angle scaled like a length,
  // 0.002 would be stored as 2e-06, and a scaling back on reading would hide it.
  OwnedParameter(QEXISpecObject_var(angular.Get()), "UpperLimit")->GetRealValue(radians);
  EXPECT_DOUBLE_EQ(radians, 0.002);
  EXPECT_DOUBLE_EQ(LimitsOf(angular).Lower, -0.001);
}

TEST_F(dimensions, LimitsAreRefusedWhereTheDimensionCannotTakeThem) {
  AnnotationFactoryBlock part;
  // Without limits of its own, or as a reference: nothing written.
  for (const auto type : {QEXTPSDimensionValueType::Unlimited, QEXTPSDimensionValueType::Reference}) {
    const QEX_var<QEXITPS> dimension = NewDimension(part, kLinear);
    const QEXITPSDimensionLimits_var limits(dimension);
    // The result is not looked at here; the GetValueType below shows both that the type was taken
    // and that the refused SetLimits left it alone, although an accepted SetLimits would have
    // turned it into Numerical.
    limits->SetValueType(static_cast<int>(type));
    EXPECT_EQ(limits->SetLimits(-0.3, 0.3), E_FAIL);
    // A new linear dimension has an upper limit of 0.0001 in stored units, 0.1 through the
    // interface. Had the refused 0.3 been written, the text would be "0.0003".
    EXPECT_EQ(ParameterText(dimension, "UpperLimit"), "0.0001");
    int stored = 0;
    EXPECT_EQ(limits->GetValueType(&stored), S_OK);
    EXPECT_EQ(stored, static_cast<int>(type));
  }
  const QEX_var<QEXITPS> unlimited = NewDimension(part, kLinear);
  QEXITPSDimensionLimits_var(unlimited)->SetValueType(static_cast<int>(QEXTPSDimensionValueType::Unlimited));
  // The read fails and yet writes both outputs: 0.0 replaces the -1.0 that Limits starts with. A
  // caller that ignores the result code sees a zero band, not its own old values.
  const Limits none = LimitsOf(unlimited, E_FAIL);
  EXPECT_EQ(none.Lower, 0.0);
  EXPECT_EQ(none.Upper, 0.0);

  // A dimension that lost its lower limit keeps its upper one and its value type.
  const QEX_var<QEXITPS> halved = NewDimension(part, kLinear);
  const QEXISpecObject_var feature(halved.Get());
  QEXISpecObject_var lower;
  QEXAttributes(feature.Get()).Read(Attribute<QEXISpecObject_var>("LowerLimit"), lower);
  // Takes the lower limit's parameter out of the feature, leaving a dimension with just one of the
  // two places SetLimits writes to.
  ASSERT_EQ(feature->RemoveComponent(lower.Get(), 0), S_OK);
  const QEXITPSDimensionLimits_var limits(halved);
  limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::SingleLimit));
  EXPECT_EQ(limits->SetLimits(-0.3, 0.3), E_FAIL);
  // A refusal must be whole. Writing the upper limit before finding that the lower one is gone
  // would leave "0.0003" here and a dimension with half of the new pair.
  EXPECT_EQ(ParameterText(halved, "UpperLimit"), "0.0001");
  // The 2 is the SingleLimit set above, as stored. Numerical here would mean that the type was
  // switched before the limits were known to be writable.
  EXPECT_EQ(AttributeOf<int>(feature, "ValueType"), 2);

  // A kind outside those known has no limits.
  const QEX_var<QEXITPS> unknown = NewDimension(part, 42);
  // Creating a dimension of kind 42 succeeds, as NewDimension checks; it is the limits interface
  // that turns the unknown kind away.
  EXPECT_EQ(QEXITPSDimensionLimits_var(unknown)->SetLimits(-0.3, 0.3), E_FAIL);
}

// A single limit is one absolute size, and GetLimits completes it to a band 0.1 wide on the side
// the type allows. A maximum of 10 gives 9.9 to 10.0, a minimum of 10 gives 10.0 to 10.1. These
// are sizes, unlike the pair of a numerical dimension, which are deviations from the nominal.
TEST_F(dimensions, ASingleLimitStandsATenthFromItsOtherSide) {
  AnnotationFactoryBlock part;
  struct Case {
    QEXTPSSingleLimitType Type;
    double Lower;
    double Upper;
  };
  for (const Case& test :
       {Case{QEXTPSSingleLimitType::Maximum, 9.9, 10.0}, Case{QEXTPSSingleLimitType::Minimum, 10.0, 10.1}}) {
    const QEX_var<QEXITPS> dimension = NewDimension(part, kLinear);
    const QEXITPSDimensionLimits_var limits(dimension);
    // No SetValueType call is needed before this: giving the type is enough to make a new,
    // numerical dimension one with a single limit, as the S_OK from both getters below shows.
    ASSERT_EQ(limits->SetSingleLimitType(static_cast<int>(test.Type)), S_OK);
    ASSERT_EQ(limits->SetSingleLimitValue(10), S_OK);
    // The size is stored divided by a thousand like the other lengths, 10 becoming 0.01, and
    // GetSingleLimitValue multiplies it back.
    EXPECT_EQ(ParameterText(dimension, "SimpleLimitValue"), "0.01");
    const Limits read = LimitsOf(dimension);
    EXPECT_DOUBLE_EQ(read.Lower, test.Lower);
    EXPECT_DOUBLE_EQ(read.Upper, test.Upper);
    int type = 0;
    EXPECT_EQ(limits->GetSingleLimitType(&type), S_OK);
    EXPECT_EQ(type, static_cast<int>(test.Type));
    double value = 0.0;
    EXPECT_EQ(limits->GetSingleLimitValue(&value), S_OK);
    EXPECT_DOUBLE_EQ(value, 10.0);
  }
  {
    // A size of more than six digits is kept whole, not rounded to what "%g" writes of it.
    const QEX_var<QEXITPS> dimension = NewDimension(part, kLinear);
    const QEXITPSDimensionLimits_var limits(dimension);
    ASSERT_EQ(limits->SetSingleLimitType(static_cast<int>(QEXTPSSingleLimitType::Maximum)), S_OK);
    ASSERT_EQ(limits->SetSingleLimitValue(1234.5678), S_OK);
    // With six digits the text would be "1.23457" and the size would come back as 1234.57, off by
    // more than 0.002.
    EXPECT_EQ(ParameterText(dimension, "SimpleLimitValue"), "1.2345678");
    double value = 0.0;
    EXPECT_EQ(limits->GetSingleLimitValue(&value), S_OK);
    // A tolerance is used because dividing by a thousand, writing as text and multiplying back may
    // change the last bits of the double.
    EXPECT_NEAR(value, 1234.5678, 1e-9);
  }
  const QEX_var<QEXITPS> dimension = NewDimension(part, kLinear);
  const QEXITPSDimensionLimits_var limits(dimension);
  // S_FALSE is a success code to the SUCCEEDED macro, so a caller that must know whether the type
  // was taken has to compare with S_OK.
  EXPECT_EQ(limits->SetSingleLimitType(3), S_FALSE);
  int type = -1;
  // The output is written even though the answer is S_FALSE: the -1 becomes 0 for a numerical
  // dimension, and becomes the Reference type once the value type is Reference.
  EXPECT_EQ(limits->GetSingleLimitType(&type), S_FALSE) << "numerical";
  EXPECT_EQ(type, 0);
  double value = 0.0;
  EXPECT_EQ(limits->GetSingleLimitValue(&value), E_FAIL) << "no single limit";
  limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::Reference));
  EXPECT_EQ(limits->GetSingleLimitType(&type), S_FALSE);
  EXPECT_EQ(type, static_cast<int>(QEXTPSSingleLimitType::Reference));
  EXPECT_EQ(limits->GetLimits(nullptr, &value), E_FAIL);
}

TEST_F(dimensions, WritersAndReadersFailWhereTheDimensionKeepsNoData) {
  // A dimension feature without its dimension bloc: nothing is written, nothing read, and each says so.
  AnnotatedBlock part;
  // Makes the feature straight from its type name instead of through CreateDimension, so it
  // answers the dimension interfaces without holding the data behind them. Each writer has to
  // notice this and not report success for a value it could not store.
  const QEX_var<QEXITPS> bare = part.Annotation("QEXTPSDimension");
  const QEXITPSDimensionLimits_var limits(bare);
  const QEXITPSEnvelopCondition_var envelope(bare);
  EXPECT_EQ(limits->SetSingleLimitType(static_cast<int>(QEXTPSSingleLimitType::Maximum)), E_FAIL);
  EXPECT_EQ(limits->SetSingleLimitValue(10), E_FAIL);
  EXPECT_EQ(limits->SetLimits(-0.1, 0.1), E_FAIL);
  EXPECT_EQ(envelope->SetEnvelopCondition(1), E_FAIL);
  // The 7 is a marker: it must still be there after the failed read, which shows that
  // GetEnvelopCondition leaves its output alone on failure, unlike GetLimits on an unlimited
  // dimension.
  int mode = 7;
  EXPECT_EQ(envelope->GetEnvelopCondition(&mode), E_FAIL);
  EXPECT_EQ(mode, 7);
  wchar_t* text = nullptr;
  EXPECT_EQ(limits->GetTabulatedValue(&text), E_FAIL);

  AnnotationFactoryBlock made;
  const QEX_var<QEXITPS> dimension = NewDimension(made, kLinear);
  const QEXITPSEnvelopCondition_var condition(dimension);
  // The refused value comes first, so the 1 read back below is known to come from the accepted
  // write that follows.
  EXPECT_EQ(condition->SetEnvelopCondition(2), E_FAIL);
  EXPECT_EQ(condition->SetEnvelopCondition(1), S_OK);
  EXPECT_EQ(condition->GetEnvelopCondition(&mode), S_OK);
  EXPECT_EQ(mode, 1);
  // A numerical dimension has no tabulated value: the output is null, never left as it was.
  text = reinterpret_cast<wchar_t*>(&mode);
  // The text pointer was set to the address of an int merely to be non-null beforehand. Nothing
  // reads characters through it, and the call has to replace it.
  EXPECT_EQ(QEXITPSDimensionLimits_var(dimension)->GetTabulatedValue(&text), S_OK);
  EXPECT_EQ(text, nullptr);
  QEXUnicodeString general;
  // The string is filled in although the call fails, so the text alone does not tell a caller that
  // a general tolerance exists. This test imports no drafting standard, whereas DimensionedPlate
  // does.
  EXPECT_EQ(QEXITPSDimensionLimits_var(dimension)->GetGeneralToleranceString(general), E_FAIL);
  EXPECT_EQ(general, QEXUnicodeString("Standard Undefined"));
}

TEST_F(dimensions, EachKindAnswersItsOwnMarkerAndIdentifier) {
  // One row for each known kind code. Every dimension is asked for every marker in the table, so a
  // new kind added here is also checked against the ones already listed.
  struct Kind {
    int Type;
    const QEXIID* Marker;
    bool Oriented;
  };
  const Kind kinds[] = {
      {1, &IID_QEXITPSLinearDimension, false},        {2, &IID_QEXITPSAngularDimension, false},
      {3, &IID_QEXITPSSecondLinearDim, false},        {4, &IID_QEXITPSChamferDimension, false},
      {5, &IID_QEXITPSOrientedLinearDimension, true}, {6, &IID_QEXITPSOrientedAngularDimension, true},
  };
  AnnotationFactoryBlock part;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.Type);
    const QEX_var<QEXITPS> dimension = NewDimension(part, kind.Type);
    for (const Kind& other : kinds) {
      QEXBaseUnknown_var marker;
      // Compares success with equality of kinds, and so checks refusals too: of the six markers a
      // dimension answers exactly one. In particular kind 5, the oriented linear one, does not
      // answer the plain linear marker of kind 1, and code that looks for lengths has to ask for
      // both.
      EXPECT_EQ(SUCCEEDED(dimension->QueryInterface(*other.Marker, marker.OutVoid())),
                other.Type == kind.Type);
    }
    EXPECT_EQ(QEX_var<QEXITPSOrientedDimension>(dimension).IsNull(), !kind.Oriented);
    const QEXIID* type = nullptr;
    const QEXIID* family = nullptr;
    // The private access hands out pointers to identifiers: the type's, which differs between
    // kinds, and the family's, which is the same for all six. Both start as null, so the ASSERT
    // below guards the dereferences that follow it.
    QEX_var<QEXITPSPrivateAccess> access(dimension);
    access->GetTypeIID(&type);
    access->GetBaseTypeIID(&family);
    ASSERT_TRUE(type && family);
    EXPECT_TRUE(*type == *kind.Marker);
    EXPECT_TRUE(*family == IID_QEXITPSDimension);
  }
  // An unknown kind has no identifier, and no marker.
  const QEX_var<QEXITPS> unknown = NewDimension(part, 0);
  const QEXIID* type = nullptr;
  // For kind 0 the pointer stays null, so code that takes a type identifier from here has to check
  // it before dereferencing.
  QEX_var<QEXITPSPrivateAccess>(unknown)->GetTypeIID(&type);
  EXPECT_EQ(type, nullptr);
  EXPECT_TRUE(QEX_var<QEXITPSAngularDimension>(unknown).IsNull());
}

TEST_F(dimensions, AnOrientedDimensionMeasuresTheElementThatDoesNotOrientIt) {
  AnnotationFactoryBlock part;
  const QEX_var<QEXITPS> dimension = NewDimension(part, 5);
  const QEX_var<QEXIKEBOrientedDimension> oriented(dimension);
  QEX_var<QEXITTRS> ttrs;
  // A new oriented dimension has two elements but no choice between them yet. The getter reports
  // this as a failure and does not pick one by default.
  EXPECT_EQ(oriented->GetOrientationTTRS(ttrs.Out()), E_FAIL) << "none yet";
  // Orientation names one element of the pair, and the oriented element is worked out as the other
  // one. With Top orienting, Bottom is oriented; naming Bottom instead turns the answer round to
  // Top.
  ASSERT_EQ(oriented->SetOrientationTTRS(part.Top.Get()), S_OK);
  ASSERT_EQ(oriented->GetOrientationTTRS(ttrs.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(ttrs.Get(), part.Top.Get()));
  ASSERT_EQ(oriented->GetOrientedTTRS(ttrs.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(ttrs.Get(), part.Bottom.Get()));
  ASSERT_EQ(oriented->SetOrientationTTRS(part.Bottom.Get()), S_OK);
  // Asks through the other interface this time. Both must give the same element, since they speak
  // of the same stored choice.
  ASSERT_EQ(QEX_var<QEXITPSOrientedDimension>(dimension)->GetOrientedTTRS(ttrs.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(ttrs.Get(), part.Top.Get()));
  // Three elements are no oriented pair.
  const QEXITTRSList_var three = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  three->InsertItem(0, part.Composite({part.Top, part.Bottom, part.HoleSide}).Get());
  dimension->SetTTRS(three.Get());
  // "The other one" has no single meaning among three elements, so the call fails. The handle,
  // which held the top face until now, ends up null and cannot be mistaken for an answer.
  EXPECT_EQ(oriented->GetOrientedTTRS(ttrs.Out()), E_FAIL);
  EXPECT_TRUE(ttrs.IsNull());
}

TEST_F(dimensions, ABasicDimensionTakesAnotherKindOnceAndOrientsItself) {
  AnnotationFactoryBlock part;
  QEX_var<QEXITPSBasicDim> made;
  ASSERT_EQ(part.Factory->CreateBasicDim(made.Out()), S_OK) << "the creator ends with its kind";
  const QEXISpecObject_var feature(made.Get());
  const QEXITPSAdvDim_var kind(made);
  int type = -1;
  EXPECT_EQ(kind->GetDimensionType(&type), S_OK);
  EXPECT_EQ(type, 0);
  // Taking an oriented kind adds the bloc that holds the orientation data, with its flag off. A
  // basic dimension starts as kind 0 and is given its kind afterwards, unlike one from
  // CreateDimension, which receives it at creation.
  ASSERT_EQ(kind->SetDimensionType(5), S_OK);
  EXPECT_TRUE(HasBloc(feature, "OrientBloc"));
  EXPECT_FALSE(AttributeOf<bool>(feature, "OrientFlag"));
  // Setting the kind already held is a failure, not a silent success, so callers that may repeat a
  // kind have to compare first.
  EXPECT_EQ(kind->SetDimensionType(5), E_FAIL) << "the kind it has";
  // The bloc is selected first because SetBoolean names its attribute by position within the
  // selected bloc. The flag is turned on so that a bloc made afresh by the next change of kind,
  // with its flag off again, would be noticed.
  QEX_var<QEXIEarlySpec>(feature)->SelectBloc("OrientBloc");
  QEX_var<QEXIEarlySpec>(feature)->SetBoolean(true, 1);
  ASSERT_EQ(kind->SetDimensionType(6), S_OK);
  EXPECT_TRUE(AttributeOf<bool>(feature, "OrientFlag")) << "the bloc it had is kept";
  EXPECT_EQ(AttributeOf<int>(feature, "DimensionType"), 6);
  const QEXIID* identifier = nullptr;
  const QEXIID* family = nullptr;
  QEX_var<QEXITPSPrivateAccess>(made)->GetTypeIID(&identifier);
  QEX_var<QEXITPSPrivateAccess>(made)->GetBaseTypeIID(&family);
  ASSERT_TRUE(identifier && family);
  // The identifier stays that of a basic dimension although the kind is now 6. Here it follows the
  // feature's class and not its kind code, so the kind has to be read with GetDimensionType.
  EXPECT_TRUE(*identifier == IID_QEXITPSBasicDim);
  EXPECT_TRUE(*family == IID_QEXITPSDimension);
  QEXITPSList* users = nullptr;
  ASSERT_EQ(made->GetAssociatedTPSs(&users), S_OK);
  const QEXITPSList_var held = QEXITPSList_var::Adopt(users);
  // With nothing using the dimension, the call succeeds and hands out an empty list.
  EXPECT_EQ(held->GetCount(), 0);
  EXPECT_EQ(made->GetAssociatedTPSs(nullptr), E_FAIL);

  QEX_var<QEXITPSCoordDim> coordinates;
  ASSERT_EQ(part.Factory->CreateCoordDim(coordinates.Out()), S_OK) << "the creator ends with its kind";
  // A coordinate dimension counts as non-semantic, unlike the basic dimension above, whose family
  // is that of the semantic dimensions.
  EXPECT_FALSE(QEX_var<QEXITPSNonSemantic>(coordinates).IsNull());
  void* data = &type;
  // The address of an int stands in as a non-null start value; the failing call has to leave the
  // pointer as it was.
  EXPECT_EQ(coordinates->GetData(&data), E_FAIL);
  EXPECT_EQ(data, &type);
}

TEST_F(dimensions, ADimensionBetweenFacesPrintsItsLimitsInTheStandardsOrder) {
  struct Case {
    const char* Standard;
    const char* Printed;
    const char* Moved;
  };
  // The same limits of -0.1 and 0.2 print upper first under ISO and lower first under ASME. The
  // numbers and signs do not change, only their order, so text from one standard cannot be
  // compared with text from the other.
  for (const Case& test : {Case{"ISO", "25[+0.2]-[-0.1]", "30[+0.2]-[-0.1]"},
                           Case{"ASME", "25[-0.1]-[+0.2]", "30[-0.1]-[+0.2]"}}) {
    SCOPED_TRACE(test.Standard);
    DimensionedPlate plate(test.Standard);
    const QEX_var<QEXITPS> thickness = plate.Thickness();
    ASSERT_EQ(QEXITPSDimensionLimits_var(thickness)->SetLimits(-0.1, 0.2), S_OK);
    // The limits above are written to the annotation, and this build carries them to the drafting
    // dimension that Strings reads.
    plate.Annotations.Update();
    EXPECT_EQ(Strings(thickness), std::vector<std::string>{test.Printed});
    // The envelope that a new dimension of the ASME family holds claims no independency.
    int envelope = -1;
    QEXITPSEnvelopCondition_var(thickness)->GetEnvelopCondition(&envelope);
    // Under ASME a new dimension starts with envelope condition 1, under ISO with 0, though
    // nothing in this test sets it. It adds nothing to the printed text in either case.
    EXPECT_EQ(envelope, std::string(test.Standard) == "ASME" ? 1 : 0);

    plate.Part.SetSize(plate.Plate, "Height", 30);
    plate.Annotations.Update();
    // The nominal is measured on the solid while the limits are stored as deviations from it, so a
    // height of 30 changes the 25 and leaves +0.2 and -0.1 as they were.
    EXPECT_EQ(Strings(thickness), std::vector<std::string>{test.Moved});
    double nominal = 0.0;
    EXPECT_EQ(QEXITPSDimensionLimits_var(thickness)->GetNominalValue(&nominal), S_OK);
    EXPECT_DOUBLE_EQ(nominal, 30.0);
    const Limits kept = LimitsOf(thickness);
    EXPECT_DOUBLE_EQ(kept.Lower, -0.1);
    EXPECT_DOUBLE_EQ(kept.Upper, 0.2);
  }
}

TEST_F(dimensions, ATabulatedDimensionGivesItsClassesDeviationsAtItsSize) {
  for (const char* standard : {"ISO", "ASME"}) {
    SCOPED_TRACE(standard);
    DimensionedPlate plate(standard);
    const QEX_var<QEXITPS> thickness = plate.Thickness();
    const QEXITPSDimensionLimits_var limits(thickness);
    ASSERT_EQ(limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::Tabulated)), S_OK);
    // Stores just the class name; its limits are looked up when they are read, at the measured
    // size. For 25, H7 gives 0 to 0.021 and h6 gives -0.013 to 0: the capital letter is a hole,
    // whose band lies above the nominal, and the small one a shaft, whose band lies below.
    ASSERT_EQ(limits->SetTabulatedValue(L"H7"), S_OK);
    const Limits h7 = LimitsOf(thickness);
    EXPECT_DOUBLE_EQ(h7.Lower, 0.0);
    EXPECT_DOUBLE_EQ(h7.Upper, 0.021);
    wchar_t* text = nullptr;
    ASSERT_EQ(limits->GetTabulatedValue(&text), S_OK);
    EXPECT_EQ(QEXTakeWideText(text), QEXUnicodeString("H7"));
    // A fit of five characters fills its field to the end and is read as such: it is no class.
    ASSERT_EQ(limits->SetTabulatedValue(L"H7/g6"), S_OK);
    // The setter accepts the fit and the failure appears on reading, so S_OK from
    // SetTabulatedValue does not promise that limits exist. The "h6" written next shows that the
    // dimension recovers once it holds a known class.
    LimitsOf(thickness, E_INVALIDARG);
    ASSERT_EQ(limits->SetTabulatedValue(L"h6"), S_OK);
    const Limits h6 = LimitsOf(thickness);
    EXPECT_DOUBLE_EQ(h6.Lower, -0.013);
    EXPECT_DOUBLE_EQ(h6.Upper, 0.0);
  }
}

TEST_F(dimensions, BasicAndCoordinateDimensionsPrintWhatTheyMeasure) {
  DimensionedPlate plate;
  const QEX_var<QEXITPS> basic =
      plate.Annotations.BasicDimension(plate.Face("Left"), plate.Face("Right"), {50, 40});
  EXPECT_EQ(Strings(basic), std::vector<std::string>{"100"});
  // Three faces meet in one corner, and the dimension prints one string for each coordinate of
  // that corner: 100, 60 and 25 are the plate's own sizes.
  const QEX_var<QEXITPS> corner = plate.Annotations.CoordinateDimension(
      {plate.Face("Right"), plate.Face("Back"), plate.Face("Top")}, {110, 30});
  EXPECT_EQ(Strings(corner), (std::vector<std::string>{"X = 100", "Y = 60", "Z = 25"}));
  plate.Part.SetSize(plate.Plate, "Length", 120);
  plate.Annotations.Update();
  EXPECT_EQ(Strings(basic), std::vector<std::string>{"120"});
  // Only X follows the longer plate, since the length runs along that axis; Y and Z keep their
  // values.
  EXPECT_EQ(Strings(corner), (std::vector<std::string>{"X = 120", "Y = 60", "Z = 25"}));
}
}  // namespace

namespace {
// Gives the depth the last build stored on the feature, as opposed to GetDimensionZ, which works
// it out from the geometry at the time of the call. The two agree only after a build that placed
// the dimension.
double ZAnnotationOf(const QEX_var<QEXITPS>& iAnnotation) {
  return AttributeOf<double>(QEXISpecObject_var(iAnnotation.Get()), "ZAnnotation");
}

TEST_F(dimensions, TheBuildPlacesADimensionAtTheDepthOfWhatItMeasuresWhileItsGeometryStands) {
  DimensionedPlate plate;
  const QEX_var<QEXITPS> thickness = plate.Thickness();
  QEX_var<QEXTPSComponent27> markups;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Markups, markups.Out()), S_OK);
  double depth = 0.0;
  ASSERT_EQ(markups->GetDimensionZ(thickness.Get(), &depth), S_OK);
  // Without this, a depth of zero on both sides would pass the next comparison even if the build
  // had stored nothing.
  EXPECT_NE(depth, 0.0) << "the plate stands off the view's plane";
  EXPECT_DOUBLE_EQ(ZAnnotationOf(thickness), depth);

  // A wider plate moves what the dimension measures; the next build follows.
  plate.Part.SetSize(plate.Plate, "Width", 80);
  plate.Annotations.Update();
  // The depth is worked out again after the resize, because the value held in the variable belongs
  // to the old width.
  ASSERT_EQ(markups->GetDimensionZ(thickness.Get(), &depth), S_OK);
  EXPECT_DOUBLE_EQ(ZAnnotationOf(thickness), depth);

  // A dimension whose face is gone is not placed: it keeps where it stood.
  const QEXISpecObject_var pocket = plate.Part.Hole({50, 30, 25}, {0, 0, -1}, 10);
  // The hole's side is one end and the plate's left face the other. Removing the hole takes away
  // just one of the two, which is enough to make the dimension impossible to place.
  const QEX_var<QEXITPS> wall = plate.Annotations.Dimension(kLinear, QEXPartAuthoring::NameOf(pocket, "Side"),
                                                            plate.Face("Left"), {0, 0});
  // Read before the hole is removed, as it is the value that the build after the removal must not
  // touch.
  const double placed = ZAnnotationOf(wall);
  plate.Part.Remove(pocket);
  plate.Annotations.Update();
  EXPECT_DOUBLE_EQ(ZAnnotationOf(wall), placed);
}
}  // namespace

namespace {
TEST_F(dimensions, EachDimensionKindJoinsTheEndOfItsSetAndBuilds) {
  DimensionedPlate plate;
  const QEXIKEBSet_var set = plate.Annotations.Set();
  // Kept as functions and not as finished dimensions, so that the journal can be emptied right
  // before each one is made.
  const std::vector<std::function<QEX_var<QEXITPS>()>> makers = {
      [&] { return plate.Thickness(); },
      [&] {
        return plate.Annotations.BasicDimension(plate.Face("Left"), plate.Face("Right"), {50, 40});
      },
      [&] {
        return plate.Annotations.CoordinateDimension(
            {plate.Face("Right"), plate.Face("Back"), plate.Face("Top")}, {110, 30});
      },
  };
  for (const auto& make : makers) {
    // Throws away what was journalled earlier, so that the list taken after make() holds just what
    // making this dimension caused.
    QEXTakeComponentNotifications();
    const QEX_var<QEXITPS> dimension = make();
    const std::vector<QEXComponentNotification> told = QEXTakeComponentNotifications();
    const QEXComponentNotification created{
        "QEXIKEBMCXCreationManager::AddCreatedFeature", {QEXIdentityOf(dimension.Get())}, {}};
    // Looks for the entry anywhere in the list, as making a drawn dimension may tell components of
    // other things as well.
    EXPECT_NE(std::ranges::find(told, created), told.end()) << "the assembly creation manager is told";
    QEXITPSList* listed = nullptr;
    ASSERT_EQ(set->GetTPSs(&listed), S_OK);
    const QEXITPSList_var members = QEXITPSList_var::Adopt(listed);
    QEX_var<QEXITPSComponent> last;
    // Positions in this list start at 0, so the last member is at the count less one. A new
    // annotation has to be appended there, since code such as LastMember takes the end of the set
    // for the newest.
    members->GetItem(members->GetCount() - 1, last.Out());
    EXPECT_TRUE(QEXComCmp(last.Get(), dimension.Get()));
    const QEXISpecObject_var feature(dimension.Get());
    EXPECT_TRUE(QEXISpecObject_var::Adopt(feature->GetFather())->IsEqual(set.Get()));
    // Marks the feature out of date first, so that the Update below has something to build and its
    // S_OK and status say something about the build.
    feature->SetUpToDateState(false);
    EXPECT_EQ(feature->Update(), S_OK);
    EXPECT_EQ(AttributeOf<int>(feature, "Status"), 1) << "valid";
  }

  // The kinds drawn without semantics answer their own marker, and say so.
  struct Kind {
    Creator Create;
    const QEXIID* Marker;
  };
  AnnotationFactoryBlock part;
  const Kind kinds[] = {
      {CreatorOf(&QEXITPSFactory::CreateNonSemanticDimension), &IID_QEXITPSNonSemanticDimension},
      {CreatorOf(&QEXITPSFactory::CreateNonSemanticDatum), &IID_QEXITPSNonSemanticDatum},
      {CreatorOf(&QEXITPSFactory::CreateNonSemanticTarget), &IID_QEXITPSNonSemanticTarget},
      {CreatorOf(&QEXITPSFactory::CreateNonSemanticGDT), &IID_QEXITPSNonSemanticGDT},
  };
  for (const Kind& kind : kinds) {
    // Each creator works on the same set, so the feature examined below is found as the set's last
    // member; this relies on creation adding at the end.
    const Creation made = kind.Create(*part.Factory);
    EXPECT_EQ(made.Result, S_OK);
    EXPECT_TRUE(made.HandedOut);
    const QEXIID* type = nullptr;
    const QEXIID* family = nullptr;
    QEX_var<QEXITPSPrivateAccess>(part.LastMember())->GetTypeIID(&type);
    QEX_var<QEXITPSPrivateAccess>(part.LastMember())->GetBaseTypeIID(&family);
    ASSERT_TRUE(type && family);
    EXPECT_TRUE(*type == *kind.Marker);
    EXPECT_TRUE(*family == IID_QEXITPSNonSemantic);
  }
}
}  // namespace

namespace {
TEST_F(dimensions, ANonSemanticDimensionsLimitsAreItsDraftingTolerance) {
  DimensionedPlate plate;
  const QEX_var<QEXITPS> dimension =
      plate.Annotations.NonSemanticDimension(plate.Face("Top"), plate.Face("Bottom"), {120, 10});
  // The semantic dimension keeps limits in parameters of its own; this one keeps them in the
  // tolerance of its drafting dimension. The test therefore writes "H7" on the drafting side and
  // expects the limits interface to see it at once, with no build between.
  const QEXIDrwDimTolerance_var tolerance = DraftingToleranceOf(dimension);
  // The type is chosen before the designation, because the class name belongs to the alphanumeric
  // form of the tolerance, whose interface is queried next.
  tolerance->SetToleranceType(static_cast<int>(QEXDrwDimToleranceType::AlphaNumerical));
  QEXIDrwDimToleranceAlphaNum_var(tolerance)->SetDesignation("H7");

  // A class gives the limits the standard tabulates at the measured size.
  const QEXITPSDimensionLimits_var limits(dimension);
  const Limits h7 = LimitsOf(dimension);
  EXPECT_DOUBLE_EQ(h7.Lower, 0.0);
  EXPECT_DOUBLE_EQ(h7.Upper, 0.021);
  wchar_t* text = nullptr;
  ASSERT_EQ(limits->GetTabulatedValue(&text), S_OK);
  EXPECT_EQ(QEXTakeWideText(text), QEXUnicodeString("H7"));

  // Limits written make it numerical, in the format of numerical tolerances.
  ASSERT_EQ(limits->SetLimits(-0.1, 0.2), S_OK);
  int type = 0;
  tolerance->GetToleranceType(type);
  EXPECT_EQ(type, static_cast<int>(QEXDrwDimToleranceType::Numerical));
  QEXUnicodeString format;
  tolerance->GetFormatName(format);
  // The blanks that fill the name up are part of it, so code comparing format names has to allow
  // for them or compare the padded form.
  EXPECT_EQ(format, QEXUnicodeString("TOL_NUM2        "));
  const Limits numerical = LimitsOf(dimension);
  EXPECT_DOUBLE_EQ(numerical.Lower, -0.1);
  EXPECT_DOUBLE_EQ(numerical.Upper, 0.2);
  // Differs from a semantic dimension, which answers S_OK with a null text when it is numerical.
  // Code serving both has to treat the failure and the null alike.
  EXPECT_EQ(limits->GetTabulatedValue(&text), E_FAIL);
  EXPECT_EQ(Strings(dimension), std::vector<std::string>{"25[+0.2]-[-0.1]"});

  // What only a semantic dimension has.
  EXPECT_EQ(limits->SetValueType(1), E_NOTIMPL);
  EXPECT_EQ(limits->SetSingleLimitValue(1), E_NOTIMPL);
  QEXUnicodeString general;
  EXPECT_EQ(limits->GetGeneralToleranceString(general), E_NOTIMPL);
  // Another difference between the two: this returns S_OK with type 0, whereas a numerical
  // semantic dimension returns S_FALSE with the same 0.
  EXPECT_EQ(limits->GetSingleLimitType(&type), S_OK);
  EXPECT_EQ(type, 0);
}
}  // namespace

namespace {
TEST_F(dimensions, ADimensionShowingAnAnnotationIsAttachedToTheGeometryOfATTRS) {
  DimensionedPlate plate;
  const QEX_var<QEXITPS> flatness =
      plate.Annotations.ToleranceWithoutDRF(6, plate.Face("Top"), 0.05, {10, 40}, {20, 25});
  const QEX_var<QEXITPS> shown =
      plate.Annotations.NonSemanticDimension(plate.Face("Left"), plate.Face("Right"), {50, 40});
  const QEXITPSAssociatedDimVisu_var visualised(flatness);
  const QEX_var<QEXITTRS> depth = plate.Annotations.TTRS({plate.Face("Front"), plate.Face("Back")});

  // Not yet the flatness's: it stays where it stands.
  ASSERT_EQ(visualised->AttachDimensionVisu(shown, depth), S_OK);
  double measured = 0.0;
  // The call above returned S_OK without moving anything, so its result does not tell a caller
  // that the dimension was attached. The measured size does: 100 is still Left to Right.
  ASSERT_EQ(QEXITPSDimensionLimits_var(shown)->GetNominalValue(&measured), S_OK);
  EXPECT_DOUBLE_EQ(measured, 100.0);
  // AddDimensionVisu makes the dimension one that shows the flatness, and this has to come before
  // the attachment. The same AttachDimensionVisu call then takes effect, and the size changes from
  // 100 to 60.
  ASSERT_EQ(visualised->AddDimensionVisu(shown.Get()), S_OK);
  ASSERT_EQ(visualised->AttachDimensionVisu(shown, depth), S_OK);
  ASSERT_EQ(QEXITPSDimensionLimits_var(shown)->GetNominalValue(&measured), S_OK);
  EXPECT_DOUBLE_EQ(measured, 60.0) << "between the front and the back";
  EXPECT_TRUE(Strings(shown, E_FAIL).empty()) << "a dimension that shows another's size prints nothing";
}
}  // namespace

namespace {
TEST_F(dimensions, AnAnnotationIsPlacedAtTheEndOfTheDimensionThatShowsIt) {
  struct Case {
    const char* From;
    const char* To;
    int Anchor;  // along the line, or across it
  };
  // The text is not turned, so it runs along the line of a Left to Right dimension and across that
  // of a Top to Bottom one. The anchor is chosen from this, 5 along and 13 across.
  for (const Case& test : {Case{"Left", "Right", 5}, Case{"Top", "Bottom", 13}}) {
    SCOPED_TRACE(test.From);
    DimensionedPlate plate;
    const QEX_var<QEXITPS> dimension =
        plate.Annotations.Dimension(kLinear, plate.Face(test.From), plate.Face(test.To), {50, 40});
    const QEX_var<QEXITPS> text = plate.Annotations.Text(plate.Face("Front"), "SIZE", {10, 10}, {20, 5});
    ASSERT_EQ(QEXITPSAssociatedDimVisu_var(text)->PositionDimensionVisu(dimension, text), S_OK);

    QEXIDrwDimLine_var line;
    ASSERT_EQ(QEXIDrwDimDimension_var(dimension)->GetDimLine(line.Out()), S_OK);
    QEXMathPoint2D start;
    QEXMathPoint2D end;
    QEXMathPoint2D middle;
    ASSERT_EQ(line->GetPoints(start, end, middle), S_OK);
    QEXMathPoint2D corners[4];
    ASSERT_EQ(QEXIDrwAnnotationComponent_var(QEXAnnotationAuthoring::Counterpart(text))
                  ->GetCorners(corners[0], corners[1], corners[2], corners[3]),
              S_OK);
    // The text's first corner must lie on the second end point of the dimension line, so start and
    // middle are fetched only because GetPoints gives all three.
    EXPECT_NEAR(corners[0].X, end.X, 1e-9);
    EXPECT_NEAR(corners[0].Y, end.Y, 1e-9);
    int anchor = 0;
    ASSERT_EQ(QEXIDrwTextProperties_var(text)->GetAnchorPoint(anchor), S_OK);
    EXPECT_EQ(anchor, test.Anchor);
    // The two start values differ on purpose. With the same one, two GetZ calls that wrote nothing
    // would still compare equal.
    double textZ = -1.0;
    double dimensionZ = -2.0;
    QEXIKEBDrawable_var(text)->GetZ(&textZ);
    QEXIKEBDrawable_var(dimension)->GetZ(&dimensionZ);
    EXPECT_DOUBLE_EQ(textZ, dimensionZ);
  }
}
}  // namespace

namespace {
// A reference dimension and a single limit have no deviations from the measured size: their drafting
// dimension shows that size alone, never deviations made up from what they have instead.
TEST_F(dimensions, ADimensionWithoutDeviationsShowsItsSizeAlone) {
  DimensionedPlate plate;
  const QEX_var<QEXITPS> thickness = plate.Thickness();
  const QEXITPSDimensionLimits_var limits(thickness);
  struct Case {
    const char* What;
    std::function<void()> Give;
  };
  const Case cases[] = {
      {"a reference without a generating parameter",
       [&] { limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::Reference)); }},
      {"a maximum of 10",
       [&] {
         // A maximum of 10 on a size of 25 is far outside it, and still the text is just "25".
         // GetLimits would answer 9.9 and 10.0 here, which are sizes; shown as deviations beside
         // 25 they would be nonsense.
         limits->SetSingleLimitType(static_cast<int>(QEXTPSSingleLimitType::Maximum));
         limits->SetSingleLimitValue(10);
       }},
      {"a minimum of 24.9",
       [&] {
         limits->SetSingleLimitType(static_cast<int>(QEXTPSSingleLimitType::Minimum));
         limits->SetSingleLimitValue(24.9);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    // Puts the dimension back to numerical and builds it, so that every case begins with
    // deviations on show. A build that merely left the drafting tolerance alone would then keep
    // "[+0.2]-[-0.1]" and fail.
    limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::Numerical));
    ASSERT_EQ(limits->SetLimits(-0.1, 0.2), S_OK);
    plate.Annotations.Update();
    ASSERT_EQ(Strings(thickness), std::vector<std::string>{"25[+0.2]-[-0.1]"});
    test.Give();
    // Marked out of date by hand so that the following update builds it again after the change of
    // value type.
    QEXISpecObject_var(thickness)->SetUpToDateState(false);
    plate.Annotations.Update();
    EXPECT_EQ(Strings(thickness), std::vector<std::string>{"25"});
    int type = -1;
    DraftingToleranceOf(thickness)->GetToleranceType(type);
    EXPECT_EQ(type, static_cast<int>(QEXDrwDimToleranceType::None));
  }
}

// An angle is measured and limited in radians, and its drafting dimension shows both in degrees.
TEST_F(dimensions, AnAngleIsMeasuredAndLimitedInRadiansAndPrintedInDegrees) {
  // A wedge narrowing by 5 over its width of 5: its slope meets its front face at 45 degrees.
  DimensionedPlate wedge("ISO", [](QEXPartAuthoring& ioPart) { return ioPart.Wedge(10, 5, 5, 5); });
  const QEX_var<QEXITPS> angle =
      wedge.Annotations.Dimension(kAngular, wedge.Face("Slope"), wedge.Face("Front"), {20, 10});
  const QEXITPSDimensionLimits_var limits(angle);
  double nominal = 0.0;
  ASSERT_EQ(limits->GetNominalValue(&nominal), S_OK);
  // Pi over 4 is the 45 degrees of the slope; the interface gives radians although the string
  // below prints 45.
  EXPECT_NEAR(nominal, std::numbers::pi / 4, 1e-9);
  // Written as -0.5 and 1 degree turned into radians, roughly -0.0087 and 0.0175. Those are stored
  // unscaled, and the conversion to degrees takes place on the way to the drafting tolerance,
  // which then holds -0.5 and 1.
  ASSERT_EQ(limits->SetLimits(-0.5 * QEXDegreeToRadian, QEXDegreeToRadian), S_OK);
  wedge.Annotations.Update();
  EXPECT_EQ(Strings(angle), std::vector<std::string>{"45[+1]-[-0.5]"});
  double upper = 0.0;
  double lower = 0.0;
  const QEXIDrwDimTolerance_var tolerance = DraftingToleranceOf(angle);
  tolerance->GetUpperValue(upper);
  tolerance->GetLowerValue(lower);
  EXPECT_NEAR(upper, 1.0, 1e-5) << "degrees";
  EXPECT_NEAR(lower, -0.5, 1e-5);
}

// A removed dimension answers for nothing, least of all for a drafting dimension that a live
// annotation still shows.
TEST_F(dimensions, ARemovedDimensionNeitherReadsNorWritesWhatItWasDrawnBy) {
  DimensionedPlate plate;
  const QEX_var<QEXITPS> thickness = plate.Thickness();
  ASSERT_EQ(QEXITPSDimensionLimits_var(thickness)->SetLimits(-0.1, 0.2), S_OK);
  plate.Annotations.Update();
  const QEXISpecObject_var drafting = QEXAnnotationAuthoring::Counterpart(thickness);
  // Now two annotations stand on one drafting dimension: the live thickness and this non-semantic
  // one, whose limits are that dimension's tolerance. A write through the second would change what
  // the first shows.
  const QEX_var<QEXITPS> shared = plate.NonSemanticSharing(drafting);
  const QEXITPSDimensionLimits_var sharedLimits(shared);
  double value = 0.0;
  // Shows that the link works before the removal, so the failures below are due to the removal and
  // not to a dimension that never answered.
  ASSERT_EQ(sharedLimits->GetNominalValue(&value), S_OK);

  QEX_var<LifeCycleObject>(shared)->remove(0);
  // The interface was fetched earlier and is still held, so the call does arrive at the removed
  // dimension and has to be refused there. Were it let through, the live dimension would show 0.3
  // in place of 0.2.
  EXPECT_EQ(sharedLimits->SetLimits(-0.3, 0.3), E_FAIL);
  EXPECT_EQ(sharedLimits->GetNominalValue(&value), E_FAIL);
  double lower = 0.0;
  EXPECT_EQ(sharedLimits->GetLimits(&lower, &value), E_FAIL);
  wchar_t* text = nullptr;
  EXPECT_EQ(sharedLimits->GetTabulatedValue(&text), E_FAIL);
  double upper = 0.0;
  DraftingToleranceOf(thickness)->GetUpperValue(upper);
  EXPECT_DOUBLE_EQ(upper, 0.2) << "the live dimension's limits stand";
  EXPECT_EQ(Strings(thickness), std::vector<std::string>{"25[+0.2]-[-0.1]"}) << "and it still measures";

  const QEXITPSDimensionLimits_var limits(thickness);
  // The same rule for a semantic dimension, and for one that was itself the annotation drawn: it
  // stops measuring as soon as it is removed.
  QEX_var<LifeCycleObject>(thickness)->remove(0);
  EXPECT_EQ(limits->GetNominalValue(&value), E_FAIL);
}
}  // namespace

namespace {
// The values of a dimension and the direction the user chose for it are served by their classes
// themselves, the direction only while the drafting dimension's line follows a reference.
TEST_F(dimensions, ValuesAndTheUserDirectionAreServedByTheirClassesThemselves) {
  DimensionedPlate plate;
  const QEX_var<QEXITPS> thickness = plate.Thickness();
  const QEX_var<QEXITPS> basic =
      plate.Annotations.BasicDimension(plate.Face("Left"), plate.Face("Right"), {50, 40});
  // Looks up which class serves an interface for this very object. The object matters as well as
  // the type, since an entry can depend on its state: the same query for the basic dimension gives
  // null here and an entry after SetOrientation. An unknown type name also gives null.
  const auto entry = [](const char* iLateType, const QEXIID& iIID, const QEX_var<QEXITPS>& iObject) {
    const QEXLateType* type = QEXLateType::Find(iLateType);
    return type ? QEXDictionary::Find(*type, iIID, iObject.Get()) : nullptr;
  };
  EXPECT_EQ(entry("QEXTPSBasicDim", IID_QEXITPSDimUserDefined, basic), nullptr) << "along what it measures";
  QEXIDrwDimLine_var line;
  ASSERT_EQ(QEXIDrwDimDimension_var(basic)->GetDimLine(line.Out()), S_OK);
  // Makes the line follow the front face instead of what it measures. This is the condition under
  // which the user direction is served, so the second lookup for the same dimension finds an
  // entry.
  ASSERT_EQ(line->SetOrientation(static_cast<int>(QEXDrwDimLineOrientation::UserDefined),
                                 plate.Part.Select({{plate.Face("Front")}}).Get()),
            S_OK);
  for (const QEXDictionaryEntry* served : {entry("QEXTPSBasicDim", IID_QEXITPSDimUserDefined, basic),
                                           entry("QEXTPSDimension", IID_QEXIKEBDimensionValues, thickness)}) {
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->Kind, QEXCreatorKind::Adapter);
  }
}
}  // namespace

namespace {
// A text turned by at most a thousandth of a radian from the dimension line still runs along it: it
// is anchored along the line and its leader stands 25 from the dimension; turned further, it is
// anchored across the line and its leader stands 10 from it.
TEST_F(dimensions, ATextPlacedAlongADimensionRunsAlongItWithinAThousandthOfARadian) {
  struct Case {
    double Radians;
    int Anchor;
    double Gap;
  };
  // The two angles lie just under and just over 0.001, so the pair pins down the limit itself.
  // Both the anchor and the gap change at it: 5 and 25 below, 13 and 10 above.
  for (const Case& test : {Case{0.0009999, 5, 25.0}, Case{0.0011, 13, 10.0}}) {
    SCOPED_TRACE(test.Radians);
    DimensionedPlate plate;
    const QEX_var<QEXITPS> dimension =
        plate.Annotations.Dimension(kLinear, plate.Face("Left"), plate.Face("Right"), {50, 40});
    const QEX_var<QEXITPS> text = plate.Annotations.Text(plate.Face("Front"), "SIZE", {10, 10}, {20, 5});
    const QEXISpecObject_var drafting = QEXAnnotationAuthoring::Counterpart(text);
    // SetAngle takes degrees, hence the conversion of the case's radians. The text is turned
    // before it is positioned, because the positioning reads this angle to choose anchor and gap.
    ASSERT_EQ(QEXIDrwAnnotationComponent_var(drafting)->SetAngle(test.Radians * QEXRadianToDegree), S_OK);
    ASSERT_EQ(QEXITPSAssociatedDimVisu_var(text)->PositionDimensionVisu(dimension, text), S_OK);
    int anchor = 0;
    ASSERT_EQ(QEXIDrwTextProperties_var(text)->GetAnchorPoint(anchor), S_OK);
    EXPECT_EQ(anchor, test.Anchor);
    const QEXIDrwEltWithLeader_var leaders(drafting);
    int count = 0;
    ASSERT_EQ(leaders->GetLeaderCount(count), S_OK);
    QEXIDrwLeader_var last;
    // Leaders are numbered from 1, so the count itself names the last one. In the set's list of
    // annotations, by contrast, the last index is the count less one.
    ASSERT_EQ(leaders->GetLeader(count, last.Out()), S_OK);
    QEXIDrwAssociativeOrientation_var orientation;
    ASSERT_EQ(last->GetAssociativeOrientation(orientation.Out()), S_OK);
    double gap = 0.0;
    ASSERT_EQ(orientation->GetGap(gap), S_OK);
    EXPECT_DOUBLE_EQ(gap, test.Gap);
  }
}
}  // namespace

namespace {
// The first dimension that shows an annotation is drawn anew from its data by the annotation
// framework's services; those listed after it stay as they were drawn.
TEST_F(dimensions, AnAnnotationHasTheFirstDimensionShowingItDrawnAnew) {
  DimensionedPlate plate;
  const QEX_var<QEXITPS> flatness =
      plate.Annotations.ToleranceWithoutDRF(6, plate.Face("Top"), 0.05, {10, 40}, {20, 25});
  const QEX_var<QEXITPS> first = plate.Thickness();
  const QEX_var<QEXITPS> second =
      plate.Annotations.Dimension(kLinear, plate.Face("Left"), plate.Face("Right"), {50, 40});
  const auto upperShown = [](const QEX_var<QEXITPS>& iDimension) {
    double upper = -1.0;
    EXPECT_EQ(DraftingToleranceOf(iDimension)->GetUpperValue(upper), S_OK);
    return upper;
  };
  // What the second dimension shows before new limits are written; it is compared against at the
  // end to prove that its drawing was left alone.
  const double drawn = upperShown(second);
  const QEXITPSAssociatedDimVisu_var shown(flatness);
  for (const QEX_var<QEXITPS>& dimension : {first, second}) {
    // The order of the loop matters: the first one added is the one that will be drawn anew.
    // Limits are written to both, so both have a drawing that lags behind their data.
    ASSERT_EQ(shown->AddDimensionVisu(dimension.Get()), S_OK);
    ASSERT_EQ(QEXITPSDimensionLimits_var(dimension)->SetLimits(-0.1, 0.2), S_OK);
  }
  ASSERT_EQ(shown->UpdateDimensionsVisu(), S_OK);
  // The 0.2 arrives without a build of the annotations; UpdateDimensionsVisu alone carries it from
  // the dimension's data to its drafting tolerance.
  EXPECT_DOUBLE_EQ(upperShown(first), 0.2);
  EXPECT_DOUBLE_EQ(upperShown(second), drawn) << "not drawn anew";

  QEX_var<QEXKEBComponent23> services;
  ASSERT_EQ(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out()), S_OK);
  EXPECT_EQ(services->UpdateVisu(nullptr), E_INVALIDARG);
}
}  // namespace

namespace {
// A plate whose front a slot from its top to its bottom parts in two: the front stays one surface, a
// continuous feature.
QEXISpecObject_var SlottedPlate(QEXPartAuthoring& ioPart) {
  const QEXISpecObject_var plate = ioPart.Block(100, 60, 25);
  // The slot is centred at 12.5, half the plate's height, and 40 is the one size given that
  // exceeds 25, so it runs out at both top and bottom. A shorter slot would leave the front in one
  // piece round it, and the test needs two cells.
  ioPart.Slot({50, 0, 12.5}, {0, 0, 1}, {0, 1, 0}, 40, 4, 5);
  return plate;
}

// The elementary TTRS of the cells, one RGE each.
QEX_var<QEXITTRS> ElementaryTTRS(DimensionedPlate& iPlate, const std::vector<QEXFace_var>& iCells) {
  QEX_var<QEXITTRSFactory> factory;
  QEXITTRSSet_var set;
  QEX_var<QEXITTRSCreationContext> context;
  // Factory, set and context all come from the part document, because the TTRSs made here have to
  // belong to the same part as the faces and the dimension.
  EXPECT_EQ(QEXGetTTRSContext(iPlate.Document.PartFeature().Get(), factory.Out(), set.Out(), context.Out()),
            S_OK);
  QEXListValQEXBaseUnknown_var members;
  for (const QEXFace_var& cell : iCells) {
    // Each cell is selected by its own cell name, not by the face name, since "Front" stands for
    // both halves after the slot. Each selection gives one RGE, so two halves give a TTRS of two
    // and a single half a TTRS of one.
    QEX_var<QEXIRGE> rge;
    EXPECT_EQ(set->CreateRGE(iPlate.Part.Select({iPlate.Part.Part().CellNameOf(cell.Get())}).Get(), rge.Out(),
                             context.Get()),
              S_OK);
    members.Append(QEXBaseUnknown_var(rge.Get()));
  }
  QEX_var<QEXITTRS> ttrs;
  EXPECT_EQ(factory->CreateTTRS(members, ttrs.Out(), nullptr), S_OK);
  return ttrs;
}

// The size between a continuous feature and an opposite face is marked as such under ASME alone;
// the size of a surface in one piece is not.
TEST_F(dimensions, TheSizeOfAContinuousFeatureIsMarkedSoUnderASME) {
  struct Case {
    const char* Standard;
    bool Continuous;
    const char* Printed;
  };
  // The mark is CF between angle brackets, placed after the limits. It needs both conditions: the
  // same two halves under ISO print without it, and so does one half under ASME.
  for (const Case& test : {Case{"ASME", true, "60[-0.1]-[+0.2]\u27E8CF\u27E9"},
                           Case{"ISO", true, "60[+0.2]-[-0.1]"}, Case{"ASME", false, "60[-0.1]-[+0.2]"}}) {
    SCOPED_TRACE(std::string(test.Standard) + (test.Continuous ? " continuous" : " one half"));
    DimensionedPlate plate(test.Standard, SlottedPlate);
    std::vector<QEXFace_var> front;
    ASSERT_EQ(plate.Part.Part().Faces(plate.Face("Front"), front), S_OK);
    // One face name must give two cells; if the slot did not part the front, the continuous cases
    // would test nothing.
    ASSERT_EQ(front.size(), 2u) << "the front in two";
    // Leaving out one half makes the measured surface a single piece, on the same solid and with
    // the same size of 60.
    if (!test.Continuous) front.pop_back();

    QEX_var<QEXITPSDimension> made;
    ASSERT_EQ(QEXITPSFactory_var(plate.Annotations.Set())->CreateDimension(made.Out(), kLinear), S_OK);
    const QEX_var<QEXITPS> width(made.Get());
    const QEXITTRSList_var on = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
    // The front and the back go in as two separate TTRSs, not as one composite. This keeps the
    // front's own TTRS whole, with its one or two cells.
    on->InsertItem(0, ElementaryTTRS(plate, front).Get());
    on->InsertItem(1, plate.Annotations.TTRS({plate.Face("Back")}).Get());
    ASSERT_EQ(width->SetTTRS(on.Get()), S_OK);
    QEXIDftView_var view;
    ASSERT_EQ(plate.View->GetDftView(view.Out()), S_OK);
    // The drafting dimension is drawn from one half alone, which gives the full 60 because both
    // halves lie in the same plane. Whether the feature is continuous is told by the TTRS and not
    // by what is drawn.
    const QEXIBRepAccess_var half = plate.Part.Select({plate.Part.Part().CellNameOf(front.front().Get())});
    const QEXIBRepAccess_var back = plate.Part.Select({{plate.Face("Back")}});
    QEXBaseUnknown* const elements[] = {half.Get(), back.Get()};
    QEXISpecObject_var drafting;
    ASSERT_EQ(QEXCreateDrwDimension(view.Get(), elements, {50, 70}, drafting), S_OK);
    ASSERT_EQ(QEXIKEBDrawable_var(width)->SetAnnotation(drafting.Get()), S_OK);
    // As in NonSemanticSharing, the dimension needs both links: the annotation that draws it, and
    // the delegation through which it answers for the drafting dimension.
    ASSERT_EQ(width->GetImpl()->AddDelegatedInterface(drafting->GetImpl()), 0);
    ASSERT_EQ(QEXITPSDimensionLimits_var(width)->SetLimits(-0.1, 0.2), S_OK);
    ASSERT_EQ(QEXISpecObject_var(width.Get())->Update(), S_OK);
    EXPECT_EQ(Strings(width), std::vector<std::string>{test.Printed});
  }
}
}  // namespace

namespace {
// A drafting dimension in a drafting view that no annotation view holds lies in no annotation plane:
// its build computes its depth but writes no Z for it.
TEST_F(dimensions, ADimensionDrawnOutsideEveryAnnotationViewKeepsItsZ) {
  DimensionedPlate plate;
  QEX_var<QEXIContainer> container;
  ASSERT_EQ(plate.Annotations.Set()->GetDrwContainer(container.Out()), S_OK);
  QEXISpecObject_var loose;
  // Creates the view directly in the set's drafting container, without Annotations.View, so no
  // annotation view holds it. It still gets the same plane, which leaves the holder as the one
  // difference from an ordinary drawn dimension.
  ASSERT_EQ(QEXIDrwFactory_var(container)->CreateDrwView(QEXISpecObject::kIID,
                                                         reinterpret_cast<void**>(loose.Out())),
            S_OK);
  ASSERT_EQ(QEXIGenerSpec_var(loose)->SetPlane(QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1})), S_OK)
      << "the plane of the annotation view";
  const QEXIBRepAccess_var top = plate.Part.Select({{plate.Face("Top")}});
  const QEXIBRepAccess_var bottom = plate.Part.Select({{plate.Face("Bottom")}});
  QEXBaseUnknown* const elements[] = {top.Get(), bottom.Get()};
  QEXISpecObject_var drafting;
  ASSERT_EQ(QEXCreateDrwDimension(loose.Get(), elements, {120, 10}, drafting), S_OK);

  QEX_var<QEXITPSDimension> made;
  ASSERT_EQ(QEXITPSFactory_var(plate.Annotations.Set())->CreateDimension(made.Out(), kLinear), S_OK);
  const QEX_var<QEXITPS> thickness(made.Get());
  const QEXITTRSList_var on = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  on->InsertItem(0, plate.Annotations.TTRS({plate.Face("Top"), plate.Face("Bottom")}).Get());
  ASSERT_EQ(thickness->SetTTRS(on.Get()), S_OK);
  ASSERT_EQ(QEXIKEBDrawable_var(thickness)->SetAnnotation(drafting.Get()), S_OK);
  ASSERT_EQ(thickness->GetImpl()->AddDelegatedInterface(drafting->GetImpl()), 0);
  // The Z before the build, which the build has to leave as it is.
  const double unplaced = ZAnnotationOf(thickness);
  ASSERT_EQ(QEXISpecObject_var(thickness.Get())->Update(), S_OK);

  QEX_var<QEXTPSComponent27> markups;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Markups, markups.Out()), S_OK);
  double depth = 0.0;
  ASSERT_EQ(markups->GetDimensionZ(thickness.Get(), &depth), S_OK);
  // The depth is there to be computed and differs from the stored Z, so the equality on the next
  // line shows that the build held back, not that both values happened to agree.
  EXPECT_NE(depth, unplaced);
  EXPECT_DOUBLE_EQ(ZAnnotationOf(thickness), unplaced);
  double measured = 0.0;
  ASSERT_EQ(QEXITPSDimensionLimits_var(thickness)->GetNominalValue(&measured), S_OK);
  EXPECT_DOUBLE_EQ(measured, 25.0) << "the rest of the build stands";
}
}  // namespace

namespace {
constexpr int kSecondLinear = 3;
constexpr int kChamfer = 4;
constexpr int kOrientedLinear = 5;
constexpr int kOrientedAngular = 6;

// From this data level on, a pattern's dimension is shown on its first element.
constexpr int kFirstElementLevel = 51800;

// An ASSERT that fails in here returns from this helper alone; the calling test goes on with the
// level unchanged.
void SetDataLevel(const QEX_var<QEXITPS>& iAnnotation, int iLevel) {
  QEXITTRSVersionningServices_var versions;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(versions.Out()), S_OK);
  ASSERT_EQ(versions->SetDataLevel(iAnnotation.Get(), iLevel, nullptr), S_OK);
}

// A dimension of three faces applies to each: it is shown on the last on older data, on the first from
// the level on.
TEST_F(dimensions, APatternIsShownOnItsLastElementOnOlderDataAndOnItsFirstFromTheLevelOn) {
  AnnotationFactoryBlock part;
  const QEX_var<QEXITPS> dimension = NewDimension(part, kSecondLinear);
  // Replaces the two faces from NewDimension with three, in an order that matters: Top is the
  // first element and HoleSide the last.
  dimension->SetTTRS(ListOf({part.Composite({part.Top, part.Bottom, part.HoleSide})}).Get());
  const QEXITPSDimensionPattern_var pattern(dimension);
  ASSERT_TRUE(pattern);
  int count = 0;
  ASSERT_EQ(pattern->GetPatternCount(&count), S_OK);
  EXPECT_EQ(count, 3);
  // The levels 51799 and 51800 lie on either side of the change: the first shows the pattern on
  // HoleSide, the second on Top. Data that stays at its old level thus keeps the place where it
  // was shown.
  for (const auto& [level, shownOn] : {std::pair{kFirstElementLevel - 1, part.HoleSide.Get()},
                                       std::pair{kFirstElementLevel, part.Top.Get()}}) {
    // The level of the same dimension is changed in place, so the element has to be chosen when it
    // is asked for and cannot be fixed at creation.
    SetDataLevel(dimension, level);
    QEX_var<QEXITTRS> element;
    ASSERT_EQ(pattern->GetPatternTTRS(element.Out()), S_OK) << level;
    EXPECT_TRUE(QEXComCmp(element.Get(), shownOn)) << level;
  }

  EXPECT_EQ(pattern->GetPatternCount(nullptr), E_FAIL);
  EXPECT_EQ(pattern->GetPatternTTRS(nullptr), E_FAIL);
  const QEXITPSLinearDimension_var linear(NewDimension(part, kLinear));
  EXPECT_EQ(linear->GetLinearDimSubType(nullptr), E_FAIL);
  // Both interfaces were fetched beforehand and outlive the removal. Their calls must fail and
  // leave the outputs alone, which the -1 values and the null handle then show.
  QEX_var<LifeCycleObject>(dimension)->remove(0);
  QEX_var<LifeCycleObject>(linear)->remove(0);
  count = -1;
  QEX_var<QEXITTRS> element;
  int subType = -1;
  EXPECT_EQ(pattern->GetPatternCount(&count), E_FAIL);
  EXPECT_EQ(pattern->GetPatternTTRS(element.Out()), E_FAIL);
  EXPECT_EQ(linear->GetLinearDimSubType(&subType), E_FAIL);
  EXPECT_EQ(count, -1);
  EXPECT_TRUE(element.IsNull());
  EXPECT_EQ(subType, -1);
}

// A linear dimension's sub-type is the one stored with its kind.
TEST_F(dimensions, ALinearDimensionsSubTypeIsTheStoredOne) {
  AnnotationFactoryBlock part;
  const QEX_var<QEXITPS> dimension = NewDimension(part, kLinear);
  const QEXITPSLinearDimension_var linear(dimension);
  ASSERT_TRUE(linear);
  int subType = -1;
  ASSERT_EQ(linear->GetLinearDimSubType(&subType), S_OK);
  EXPECT_EQ(subType, 0);
  // Written directly as an attribute, after the first read; the second read must give 2, so the
  // value cannot have been remembered from before.
  ASSERT_EQ(QEXAttributes(dimension.Get()).Write(Attribute<int>("LinearDimSubType"), 2), S_OK);
  ASSERT_EQ(linear->GetLinearDimSubType(&subType), S_OK);
  EXPECT_EQ(subType, 2);
}

// Which dimensions apply to a pattern: those whose shown element is itself a composite, and otherwise
// by their kind; never one that shows another annotation's size.
TEST_F(dimensions, ADimensionAppliesToAPatternByItsTTRSAndItsKind) {
  struct Case {
    const char* Name;
    int Kind;
    int SubType;
    bool Nested;  // the first TTRS's first member is a composite of two faces, else it is of three faces
    int Level;    // the data level, 0 for that of creation
    bool Applies;
  };
  // With plain faces the kind decides: a linear or oriented linear dimension applies once its
  // sub-type is not 0, a second linear one applies even with 0, and angular and chamfer ones do
  // not, a chamfer not even with sub-type 1. A composite as the shown element overrides this.
  const Case cases[] = {
      {"linear", kLinear, 0, false, 0, false},
      {"linear of another sub-type", kLinear, 1, false, 0, true},
      {"oriented linear", kOrientedLinear, 0, false, 0, false},
      {"oriented linear of another sub-type", kOrientedLinear, 2, false, 0, true},
      {"angular between faces", kAngular, 0, false, 0, false},
      {"second linear", kSecondLinear, 0, false, 0, true},
      {"chamfer", kChamfer, 1, false, 0, false},
      {"oriented angular", kOrientedAngular, 0, false, 0, false},
      {"chamfer shown on a composite", kChamfer, 0, true, kFirstElementLevel, true},
      {"chamfer of older data shown on a face", kChamfer, 0, true, kFirstElementLevel - 1, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    AnnotationFactoryBlock part;
    const QEX_var<QEXITPS> dimension = NewDimension(part, each.Kind);
    QEXAttributes(dimension.Get()).Write(Attribute<int>("LinearDimSubType"), each.SubType);
    // In the nested form the first element is itself a composite of Top and Bottom and the last is
    // the plain HoleSide. From the level on the first is shown, a composite, so even a chamfer
    // applies. One level lower HoleSide is shown, and the chamfer falls back on its kind, which
    // does not.
    const QEX_var<QEXITTRS> first =
        each.Nested ? part.Composite({part.Composite({part.Top, part.Bottom}), part.HoleSide})
                    : part.Composite({part.Top, part.Bottom, part.HoleSide});
    dimension->SetTTRS(ListOf({first}).Get());
    if (each.Level != 0) SetDataLevel(dimension, each.Level);
    // Whether the dimension applies is read from the query for the interface itself: a dimension
    // that does not apply does not answer it, so callers test the handle before use.
    EXPECT_EQ(static_cast<bool>(QEXITPSDimensionPattern_var(dimension)), each.Applies);
    if (!each.Applies) continue;

    // Showing a text's size, it applies to nothing.
    const QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");
    ASSERT_EQ(QEXITPSAssociatedDimVisu_var(text)->AddDimensionVisu(dimension.Get()), S_OK);
    // Queried afresh, since the answer depends on the dimension's state at the time of the query.
    // The same dimension answered just before it began to show the text's size.
    EXPECT_FALSE(QEXITPSDimensionPattern_var(dimension));
  }

  // A dimension on one face, or on none, applies to no pattern.
  AnnotationFactoryBlock part;
  QEX_var<QEXITPSDimension> made;
  // Made without NewDimension, which would already put it on two faces. The second linear kind
  // applied in the table above, so the refusals below come from the TTRS and not from the kind.
  ASSERT_EQ(part.Factory->CreateDimension(made.Out(), kSecondLinear), S_OK);
  const QEX_var<QEXITPS> dimension(made.Get());
  EXPECT_FALSE(QEXITPSDimensionPattern_var(dimension));
  dimension->SetTTRS(ListOf({part.Top}).Get());
  EXPECT_FALSE(QEXITPSDimensionPattern_var(dimension));
  using Condition = int (*)(QEXBaseUnknown*, const QEXIID&);
  // The condition is fetched by name from its library and cast to the signature given above.
  // Nothing checks that cast, so the alias has to be kept in step with the function's own
  // declaration.
  const auto condition =
      reinterpret_cast<Condition>(QEXLibrarySymbol("QEXTPSModel", "QEXTPSConditionsDimensionPattern"));
  ASSERT_NE(condition, nullptr);
  // For a null object the answer is 0, does not apply, and the function must not fail on it: the
  // condition can be asked before there is an object.
  EXPECT_EQ(condition(nullptr, IID_QEXITPSDimensionPattern), 0);
}

// The direction the user chose is the dimension's "DirectionTTRS": it is handed to the drafting
// dimension's line, in the line's own mode or as its reference alone, and refused while there is none.
TEST_F(dimensions, TheUserDirectionIsHandedToTheDimensionLine) {
  DimensionedPlate plate;
  const QEX_var<QEXITPS> basic =
      plate.Annotations.BasicDimension(plate.Face("Left"), plate.Face("Right"), {50, 40});
  QEXIDrwDimLine_var line;
  ASSERT_EQ(QEXIDrwDimDimension_var(basic)->GetDimLine(line.Out()), S_OK);
  constexpr int kUserDefined = static_cast<int>(QEXDrwDimLineOrientation::UserDefined);
  const QEX_var<QEXITTRS> front = plate.Annotations.TTRS({plate.Face("Front")});
  // The user direction is answered only while the line follows a reference, so the line is set to
  // the front face before the interface is queried below.
  ASSERT_EQ(line->SetOrientation(kUserDefined, front.Get()), S_OK);
  const QEXITPSDimUserDefined_var user(basic);
  ASSERT_TRUE(user);

  QEX_var<QEXITTRS> direction;
  // A null argument is told apart from an unset direction: E_INVALIDARG for the first, E_FAIL for
  // the second. The nulls are tried while no direction is chosen, so the argument is judged first.
  EXPECT_EQ(user->GetDirectionTTRS(nullptr), E_INVALIDARG);
  EXPECT_EQ(user->ApplyDirection(nullptr), E_INVALIDARG);
  EXPECT_EQ(user->ApplyDirectionReference(nullptr), E_INVALIDARG);
  // Fails although the line already follows the front face: the direction is the one stored on the
  // dimension, and is not taken from the line.
  EXPECT_EQ(user->GetDirectionTTRS(direction.Out()), E_FAIL) << "none chosen yet";
  EXPECT_EQ(user->ApplyDirection(line.Get()), E_FAIL);
  EXPECT_EQ(user->ApplyDirectionReference(line.Get()), E_FAIL);

  const QEX_var<QEXITTRS> back = plate.Annotations.TTRS({plate.Face("Back")});
  // Stores the back face as the chosen direction, different from the front face the line follows,
  // so that a handed-over direction can be told from the one already there.
  ASSERT_EQ(QEXAttributes(basic.Get())
                .Write(Attribute<QEXISpecObject_var>("DirectionTTRS"), QEXISpecObject_var(back.Get())),
            S_OK);
  ASSERT_EQ(user->GetDirectionTTRS(direction.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(direction.Get(), back.Get()));
  // Reads the line anew at each call, giving its mode and its reference; the angle is fetched
  // because GetOrientation requires it and is then dropped.
  const auto orientation = [&] {
    int mode = -1;
    QEXBaseUnknown_var reference;
    double angle = 0.0;
    EXPECT_EQ(line->GetOrientation(mode, reference.Out(), angle), S_OK);
    return std::pair{mode, reference};
  };
  ASSERT_EQ(user->ApplyDirectionReference(line.Get()), S_OK);
  EXPECT_EQ(orientation().first, kUserDefined);
  EXPECT_TRUE(QEXComCmp(orientation().second.Get(), back.Get()));
  // Sends the line back to the front face, as it already follows the back one. Without this the
  // ApplyDirection below would pass even if it did nothing.
  ASSERT_EQ(line->SetOrientation(kUserDefined, front.Get()), S_OK);
  ASSERT_EQ(user->ApplyDirection(line.Get()), S_OK);
  EXPECT_EQ(orientation().first, kUserDefined);
  EXPECT_TRUE(QEXComCmp(orientation().second.Get(), back.Get()));

  // A line along what it measures keeps its mode, and takes no reference alone: the line's answers.
  ASSERT_EQ(line->SetOrientation(static_cast<int>(QEXDrwDimLineOrientation::Parallel), nullptr), S_OK);
  // The two calls part here. Handing over a reference alone fails on a line that runs along what
  // it measures, while ApplyDirection passes the line's own mode with it and succeeds, leaving the
  // mode Parallel.
  EXPECT_EQ(user->ApplyDirectionReference(line.Get()), E_FAIL);
  EXPECT_EQ(user->ApplyDirection(line.Get()), S_OK);
  EXPECT_EQ(orientation().first, static_cast<int>(QEXDrwDimLineOrientation::Parallel));

  QEX_var<LifeCycleObject>(basic)->remove(0);
  // Lets go of the back face held from before, so the handle starts empty for the read on the
  // removed dimension.
  direction = nullptr;
  EXPECT_EQ(user->GetDirectionTTRS(direction.Out()), E_FAIL);
  EXPECT_EQ(user->ApplyDirectionReference(line.Get()), E_FAIL);
}
}  // namespace
