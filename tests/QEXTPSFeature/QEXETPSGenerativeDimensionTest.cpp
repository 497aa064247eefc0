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

// A hole of diameter 20 dimensioned by its diameter, and a radius parameter of 10 ±0.05 that the
// dimension may be generated from.
struct GeneratedDiameter : SemanticPart {
  GeneratedDiameter() {
    const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(Diameter)->GetOwningContainer());
    Radius = QEXICkeParmFactory_var(container)->CreateLength("Radius", 0.01);
    const QEXIParmTolerance_var tolerance(Radius);
    tolerance->SetFirstBound(-0.05);
    tolerance->SetSecondBound(0.05);
    QEX_var<QEXITPSSet> set;
    Diameter->GetSet(set.Out());
    QEXITPSFactoryServices_var(set)->AddGenerativeDimBloc(Diameter.Get());
  }

  // Links the hole and the radius as the command that generates the dimension writes them, then
  // through the dimension itself, which follows the radius from then on.
  QEXITPSGenerativeDimension_var Generate() {
    QEXAttributes attributes(QEXISpecObject_var(Diameter).Get());
    EXPECT_EQ(attributes.Write(kGeneratingFeature, LargeHole), S_OK);
    EXPECT_EQ(attributes.Write(kParameters, QEXISpecObject_var(Radius.Get())), S_OK);
    const QEXITPSGenerativeDimension_var generated(Diameter);
    EXPECT_TRUE(generated);
    QEXRawCollPV parameters;
    parameters.Append(static_cast<QEXBaseUnknown*>(QEXISpecObject_var(Radius).Get()));
    EXPECT_EQ(generated->SetGeneratingFeature(parameters, LargeHole.Get()), S_OK);
    return generated;
  }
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

  QEXISpecObject_var LargeHole = Part.Hole({30, 20, 30}, {0, 0, -1}, 20);
  QEX_var<QEXITPS> Diameter = Annotations.Dimension(kLinear, Face(LargeHole, "Side"), {70, 20});
  QEXICkeParm_var Radius;
};

void ExpectPair(const std::pair<double, double>& iActual, double iFirst, double iSecond) {
  EXPECT_NEAR(iActual.first, iFirst, 1.0e-9);
  EXPECT_NEAR(iActual.second, iSecond, 1.0e-9);
}
}  // namespace

// A diameter generated from a radius shows the radius's tolerance doubled, writes its own limits back
// halved, and keeps them once it is unlinked and rebuilt.
TEST_F(generatedDimensions, ADiameterFollowsItsRadiusBothWays) {
  GeneratedDiameter part;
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

// A non-semantic dimension generated from a parameter without a tolerance says so in its drafting
// tolerance, and the update succeeds.
TEST_F(generatedDimensions, ADraftingDimensionShowsThatItsParameterHasNoTolerance) {
  SemanticPart part;
  const QEX_var<QEXITPS> width = part.Annotations.NonSemanticDimension(
      part.Face(part.Block, "Left"), part.Face(part.Block, "Right"), {25, 50});
  const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(width)->GetOwningContainer());
  const QEXICkeParm_var parameter = QEXICkeParmFactory_var(container)->CreateLength("Width", 0.05);
  QEX_var<QEXITPSSet> set;
  ASSERT_EQ(width->GetSet(set.Out()), S_OK);
  ASSERT_EQ(QEXITPSFactoryServices_var(set)->AddGenerativeDimBloc(width.Get()), S_OK);
  QEXAttributes attributes(QEXISpecObject_var(width).Get());
  ASSERT_EQ(attributes.Write(kGeneratingFeature, part.Block), S_OK);
  ASSERT_EQ(attributes.Write(kParameters, QEXISpecObject_var(parameter.Get())), S_OK);
  const QEXITPSGenerativeDimension_var generated(width);
  ASSERT_TRUE(generated);
  QEXRawCollPV parameters;
  parameters.Append(static_cast<QEXBaseUnknown*>(QEXISpecObject_var(parameter).Get()));
  ASSERT_EQ(generated->SetGeneratingFeature(parameters, part.Block.Get()), S_OK);

  EXPECT_EQ(generated->UpdateLimitsFromParameter(), S_OK);
  QEXIDrwDimValue_var value;
  QEXIDrwDimTolerance_var tolerance;
  ASSERT_EQ(QEXIDrwDimDimension_var(width)->GetValue(value.Out()), S_OK);
  ASSERT_EQ(value->GetTolerance(tolerance.Out()), S_OK);
  QEXUnicodeString designation;
  ASSERT_EQ(QEXIDrwDimToleranceAlphaNum_var(tolerance)->GetDesignation(designation), S_OK);
  EXPECT_EQ(designation, QEXUnicodeString("(no tolerance)"));
}
