#include <numbers>

#include "QEXTPSGeometry/QEXConstructedTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimTolerance.h"
#include "drafting/QEXIDrwDimValue.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXIParmTolerance.h"
#include "semantic-attributes/QEXSemanticPartTesting.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSGenerativeDimension.h"
#include "tolerancing/QEXITPSSet.h"

namespace {
using generatedDimensions = QEXTestFixture;

constexpr int kLinear = 1;
const Attribute<QEXISpecObject_var> kGeneratingFeature{"MFeature"};
const Attribute<QEXISpecObject_var> kParameters{"MfParameters"};

// The parameter factory of the annotation's document.
QEXICkeParmFactory_var ParametersBeside(const QEX_var<QEXITPS>& iAnnotation) {
  const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(iAnnotation)->GetOwningContainer());
  return QEXICkeParmFactory_var(container);
}

// Generates the dimension from the feature and its parameter, as the generating command writes them.
QEXITPSGenerativeDimension_var GenerateFrom(const QEX_var<QEXITPS>& iDimension,
                                            const QEXISpecObject_var& iFeature,
                                            const QEXICkeParm_var& iParameter) {
  QEX_var<QEXITPSSet> set;
  EXPECT_EQ(iDimension->GetSet(set.Out()), S_OK);
  EXPECT_EQ(QEXITPSFactoryServices_var(set)->AddGenerativeDimBloc(iDimension.Get()), S_OK);
  QEXAttributes attributes(QEXISpecObject_var(iDimension).Get());
  EXPECT_EQ(attributes.Write(kGeneratingFeature, iFeature), S_OK);
  EXPECT_EQ(attributes.Write(kParameters, QEXISpecObject_var(iParameter.Get())), S_OK);
  const QEXITPSGenerativeDimension_var generated(iDimension);
  EXPECT_TRUE(generated);
  if (!generated) return generated;
  QEXRawCollPV parameters;
  parameters.Append(static_cast<QEXBaseUnknown*>(QEXISpecObject_var(iParameter).Get()));
  EXPECT_EQ(generated->SetGeneratingFeature(parameters, iFeature.Get()), S_OK);
  return generated;
}

// A hole of diameter 20 dimensioned by its diameter, and a radius parameter of 10 ±0.05 that the
// dimension may be generated from; the part stands in the placement given.
struct GeneratedDiameter : SemanticPart {
  explicit GeneratedDiameter(double iParameterMetres = 0.01, const QEXMathAxis& iPlacement = {})
      : SemanticPart("ISO", 5, iPlacement) {
    Radius = ParametersBeside(Diameter)->CreateLength("Radius", iParameterMetres);
    const QEXIParmTolerance_var tolerance(Radius);
    tolerance->SetFirstBound(-0.05);
    tolerance->SetSecondBound(0.05);
  }

  // Links the hole and the radius as the command that generates the dimension writes them, then
  // through the dimension itself, which follows the radius from then on.
  QEXITPSGenerativeDimension_var Generate() const { return GenerateFrom(Diameter, LargeHole, Radius); }
  std::pair<double, double> Limits() const {
    double lower = -1;
    double upper = -1;
    QEXITPSDimensionLimits_var(Diameter)->GetLimits(&lower, &upper);
    return {lower, upper};
  }
  std::pair<double, double> Tolerance() const {
    double first = -1;
    double second = -1;
    QEXIParmTolerance_var(Radius)->GetTolerance(first, second);
    return {first, second};
  }
  HRESULT Rebuild() const {
    const QEXISpecObject_var feature(Diameter);
    feature->SetUpToDateState(false);
    return feature->Update();
  }

  QEXISpecObject_var LargeHole = Part.Hole(At({30, 20, 30}), Along({0, 0, -1}), 20);
  QEX_var<QEXITPS> Diameter = Annotations.Dimension(kLinear, Face(LargeHole, "Side"), {70, 20});
  QEXICkeParm_var Radius;
};

void ExpectPair(const std::pair<double, double>& iActual, double iFirst, double iSecond) {
  EXPECT_NEAR(iActual.first, iFirst, 1.0e-9);
  EXPECT_NEAR(iActual.second, iSecond, 1.0e-9);
}
}  // namespace

// A diameter generated from a radius shows the radius's tolerance doubled, writes its own limits back
// halved, and keeps them once it is unlinked and rebuilt, on a part in the model's axes and on one
// standing askew, where the diameter is measured across the turned hole.
TEST_F(generatedDimensions, ADiameterFollowsItsRadiusBothWays) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(&placement == &kPlacements[0] ? "model axes" : "oblique");
    GeneratedDiameter part(0.01, placement);
    EXPECT_FALSE(QEXITPSGenerativeDimension_var(part.Diameter)) << "not generated yet";
    const QEXITPSGenerativeDimension_var generated = part.Generate();
    ASSERT_TRUE(generated);
    ExpectPair(part.Limits(), -0.1, 0.1);
    double first = 0;
    double second = 0;
    bool angle = true;
    QEXISpecObject_var parameter;
    ASSERT_EQ(generated->GetParameterTolerance(&first, &second, &angle, parameter.Out()), S_OK);
    EXPECT_DOUBLE_EQ(first, -0.1);
    EXPECT_DOUBLE_EQ(second, 0.1);
    EXPECT_FALSE(angle);
    EXPECT_TRUE(QEXComCmp(parameter.Get(), part.Radius.Get()));

    // A new tolerance of the radius reaches the diameter as it changes.
    ASSERT_EQ(QEXIParmTolerance_var(part.Radius)->SetSecondBound(0.075), S_OK);
    ExpectPair(part.Limits(), -0.1, 0.15);

    ASSERT_EQ(QEXITPSDimensionLimits_var(part.Diameter)->SetLimits(-0.2, 0.2), S_OK);
    ASSERT_EQ(generated->UpdateParameterFromLimits(), S_OK);
    ExpectPair(part.Tolerance(), -0.1, 0.1);
    ASSERT_EQ(part.Rebuild(), S_OK);
    ExpectPair(part.Limits(), -0.2, 0.2);

    ASSERT_EQ(generated->RemoveGeneratingFeature(), S_OK);
    EXPECT_EQ(generated->UpdateLimitsFromParameter(), S_OK);
    ExpectPair(part.Limits(), -0.2, 0.2);
    EXPECT_FALSE(QEXITPSGenerativeDimension_var(part.Diameter)) << "no longer generated";
    ASSERT_EQ(QEXIParmTolerance_var(part.Radius)->SetFirstBound(-0.5), S_OK);
    ASSERT_EQ(part.Rebuild(), S_OK);
    ExpectPair(part.Limits(), -0.2, 0.2);
  }
}

// A value parameter without a tolerance gives limits of 0 and 0; without parameters of its own, a
// dimension generated from a parameter is driven by that parameter.
TEST_F(generatedDimensions, AParameterWithoutToleranceGivesNoLimits) {
  GeneratedDiameter part;
  const QEXITPSGenerativeDimension_var generated = part.Generate();
  ASSERT_EQ(QEXIParmTolerance_var(part.Radius)->RemoveTolerance(), S_OK);
  ExpectPair(part.Limits(), 0.0, 0.0);
  double first = 0;
  double second = 0;
  bool angle = false;
  EXPECT_EQ(generated->GetParameterTolerance(&first, &second, &angle, nullptr), E_FAIL);

  QEXAttributes attributes(QEXISpecObject_var(part.Diameter).Get());
  ASSERT_EQ(attributes.Unset(kParameters), S_OK);
  ASSERT_EQ(attributes.Write(kGeneratingFeature, QEXISpecObject_var(part.Radius.Get())), S_OK);
  QEXListPtrQEXISpecObject* parameters = nullptr;
  QEXISpecObject* feature = nullptr;
  EXPECT_FALSE(QEXITPSGenerativeDimension_var(part.Diameter)) << "without parameters it is not generated";
  ASSERT_EQ(generated->GetGeneratingFeature(&parameters, &feature), S_OK) << "the feature is the parameter";
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(parameters->Size(), 1);
  delete parameters;
  feature->Release();
  EXPECT_EQ(generated->GetGeneratingFeature(nullptr, &feature), E_FAIL);
}

// A diameter generated from a radius that has no tolerance yet still halves the limits it writes
// back, and the next build shows them unchanged.
TEST_F(generatedDimensions, LimitsGiveAToleranceToARadiusWithoutOne) {
  GeneratedDiameter part;
  ASSERT_EQ(QEXIParmTolerance_var(part.Radius)->RemoveTolerance(), S_OK);
  const QEXITPSGenerativeDimension_var generated = part.Generate();
  ASSERT_TRUE(generated);
  ExpectPair(part.Limits(), 0.0, 0.0);

  ASSERT_EQ(QEXITPSDimensionLimits_var(part.Diameter)->SetLimits(-0.2, 0.2), S_OK);
  ASSERT_EQ(generated->UpdateParameterFromLimits(), S_OK);
  ASSERT_TRUE(QEXIParmTolerance_var(part.Radius)->HasTolerance());
  ExpectPair(part.Tolerance(), -0.1, 0.1);
  ASSERT_EQ(part.Rebuild(), S_OK);
  ExpectPair(part.Limits(), -0.2, 0.2);
}

// A dimension whose parameter has no tolerance but which cannot take the limits 0 and 0, having lost
// its lower limit, is left as it stood, and the update succeeds: nothing was changed.
TEST_F(generatedDimensions, LimitsTheDimensionRefusesLeaveItAsItStood) {
  GeneratedDiameter part;
  ASSERT_EQ(QEXIParmTolerance_var(part.Radius)->RemoveTolerance(), S_OK);
  const QEXITPSGenerativeDimension_var generated = part.Generate();
  ASSERT_TRUE(generated);
  const QEXITPSDimensionLimits_var limits(part.Diameter);
  ASSERT_EQ(limits->SetLimits(-0.2, 0.2), S_OK);
  ASSERT_EQ(QEXAttributes(QEXISpecObject_var(part.Diameter).Get())
                .Unset(Attribute<QEXISpecObject_var>("LowerLimit")),
            S_OK);
  ASSERT_EQ(limits->SetLimits(0.0, 0.0), E_FAIL) << "a dimension without its lower limit takes none";

  EXPECT_EQ(generated->UpdateLimitsFromParameter(), S_OK);
  ExpectPair(part.Limits(), -0.2, 0.2);
}

// A non-semantic dimension generated from a parameter without a tolerance says so in its drafting
// tolerance, and the update succeeds.
TEST_F(generatedDimensions, ADraftingDimensionShowsThatItsParameterHasNoTolerance) {
  SemanticPart part;
  const QEX_var<QEXITPS> width = part.Annotations.NonSemanticDimension(
      part.Face(part.Block, "Left"), part.Face(part.Block, "Right"), {25, 50});
  const QEXICkeParm_var parameter = ParametersBeside(width)->CreateLength("Width", 0.05);
  const QEXITPSGenerativeDimension_var generated = GenerateFrom(width, part.Block, parameter);
  ASSERT_TRUE(generated);

  EXPECT_EQ(generated->UpdateLimitsFromParameter(), S_OK);
  QEXIDrwDimValue_var value;
  QEXIDrwDimTolerance_var tolerance;
  ASSERT_EQ(QEXIDrwDimDimension_var(width)->GetValue(value.Out()), S_OK);
  ASSERT_EQ(value->GetTolerance(tolerance.Out()), S_OK);
  QEXUnicodeString designation;
  ASSERT_EQ(QEXIDrwDimToleranceAlphaNum_var(tolerance)->GetDesignation(designation), S_OK);
  EXPECT_EQ(designation, QEXUnicodeString("(no tolerance)"));
}

// The dimension scales the parameter's tolerance by how its own value compares with the parameter's:
// a radius shown as a diameter doubles it, a diameter shown as a radius halves it, anything else keeps
// it; limits written back are scaled the other way.
TEST_F(generatedDimensions, TheToleranceIsScaledByTheValuesRatio) {
  struct Case {
    double ParameterMetres;  // the dimension shows a diameter of 20 mm
    double Ratio;
  };
  for (const Case& test : {Case{0.01, 2.0}, Case{0.04, 0.5}, Case{0.02, 1.0}, Case{0.03, 1.0}}) {
    SCOPED_TRACE(test.ParameterMetres);
    GeneratedDiameter part(test.ParameterMetres);
    const QEXITPSGenerativeDimension_var generated = part.Generate();
    ASSERT_TRUE(generated);
    ExpectPair(part.Limits(), -0.05 * test.Ratio, 0.05 * test.Ratio);
    ASSERT_EQ(QEXITPSDimensionLimits_var(part.Diameter)->SetLimits(-0.2, 0.4), S_OK);
    ASSERT_EQ(generated->UpdateParameterFromLimits(), S_OK);
    ExpectPair(part.Tolerance(), -0.2 / test.Ratio, 0.4 / test.Ratio);
  }
}

// An angular dimension generated from an angle: the parameter's tolerance, in degrees, becomes limits
// in radians, and limits written back return to degrees.
TEST_F(generatedDimensions, AnAngleCarriesItsToleranceInDegrees) {
  SemanticPart part;
  constexpr int kAngular = 2;
  const QEX_var<QEXITPS> angle = part.Annotations.Dimension(kAngular, part.Face(part.Block, "Top"),
                                                            part.Face(part.Block, "Front"), {70, 20});
  const QEXICkeParm_var parameter = ParametersBeside(angle)->CreateAngle("Corner", std::numbers::pi / 2);
  const QEXIParmTolerance_var tolerance(parameter);
  ASSERT_EQ(tolerance->SetFirstBound(-0.5), S_OK);
  ASSERT_EQ(tolerance->SetSecondBound(1.0), S_OK);
  const QEXITPSGenerativeDimension_var generated = GenerateFrom(angle, part.Block, parameter);
  ASSERT_TRUE(generated);
  EXPECT_EQ(generated->UpdateLimitsFromParameter(), S_OK);
  double lower = 0;
  double upper = 0;
  ASSERT_EQ(QEXITPSDimensionLimits_var(angle)->GetLimits(&lower, &upper), S_OK);
  EXPECT_NEAR(lower, -0.5 * std::numbers::pi / 180, 1.0e-6) << "radians, kept to six digits";
  EXPECT_NEAR(upper, std::numbers::pi / 180, 1.0e-6);
  double first = 0;
  double second = 0;
  bool isAngle = false;
  ASSERT_EQ(generated->GetParameterTolerance(&first, &second, &isAngle, nullptr), S_OK);
  EXPECT_TRUE(isAngle);
  EXPECT_DOUBLE_EQ(first, -0.5) << "degrees";

  ASSERT_EQ(QEXITPSDimensionLimits_var(angle)->SetLimits(-std::numbers::pi / 180, std::numbers::pi / 90),
            S_OK);
  ASSERT_EQ(generated->UpdateParameterFromLimits(), S_OK);
  ASSERT_EQ(tolerance->GetTolerance(first, second), S_OK);
  EXPECT_NEAR(first, -1.0, 1.0e-5) << "degrees";
  EXPECT_NEAR(second, 2.0, 1.0e-5);
}

// Only what lies in the dimension's own document is linked: a feature of another document leaves the
// generating feature as it was, one of the same document takes its place, and parameters of another
// document are left out.
TEST_F(generatedDimensions, NothingOfAnotherDocumentIsLinked) {
  GeneratedDiameter part;
  const QEXITPSGenerativeDimension_var generated = part.Generate();
  SemanticPart other;
  const auto container = QEX_var<QEXIContainer>::Adopt(other.Block->GetOwningContainer());
  const QEXICkeParm_var foreign = QEXICkeParmFactory_var(container)->CreateLength("Foreign", 0.01);
  QEXRawCollPV parameters;
  parameters.Append(static_cast<QEXBaseUnknown*>(QEXISpecObject_var(foreign).Get()));
  parameters.Append(static_cast<QEXBaseUnknown*>(QEXISpecObject_var(part.Radius).Get()));
  struct Case {
    const char* Name;
    QEXISpecObject* Feature;
    QEXISpecObject* Linked;
  };
  const Case cases[] = {{"another document's block", other.Block.Get(), part.LargeHole.Get()},
                        {"the same document's block", part.Block.Get(), part.Block.Get()}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_EQ(generated->SetGeneratingFeature(parameters, test.Feature), S_OK);
    const QEXAttributes attributes(QEXISpecObject_var(part.Diameter).Get());
    QEXISpecObject_var feature;
    ASSERT_EQ(attributes.Read(kGeneratingFeature, feature), S_OK);
    EXPECT_TRUE(QEXComCmp(feature.Get(), test.Linked));
    ASSERT_EQ(attributes.Size(kParameters), 1);
    QEXISpecObject_var listed;
    ASSERT_EQ(attributes.Read(kParameters, listed, 1), S_OK);
    EXPECT_TRUE(QEXComCmp(listed.Get(), QEXISpecObject_var(part.Radius).Get()));
  }
}
