/*
 * Checks how QEXITPSFactory makes basic, coordinate and ordinary dimensions, and above all which
 * defaults an ordinary dimension receives. The type passed to CreateDimension decides between
 * length and angle limits, and the settings, the set's scale and the drafting standard then change
 * the values. Settings, scale and standard must therefore be in place before NewDimension is
 * called. Limits are read back in metres or radians, while steps stay in millimetres or degrees,
 * so one case can expect 0.0002 for a limit written as 0.2 and 0.02 for its step.
 */
#include "QEXTPSFeature/QEXFactoryTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "knowledge/QEXGlobalFunctions2.h"
#include "knowledge/QEXICkeScalesServices.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSBasicDim.h"
#include "tolerancing/QEXITPSCoordDim.h"
#include "tolerancing/QEXTPSMarkers.h"

namespace {
using annotations = QEXTestFixture;

// Keep these digits. EXPECT_DOUBLE_EQ tolerates only a few units in the last place, and pi / 180
// at full precision differs from this factor from about the eighth significant digit, so angle
// checks would fail with it.
constexpr double kDegree = 0.017453293;  // the factor stored dimensions were made with

// Returns the feature as the set lists it, not the interface handed out by the factory, because
// the tests read attributes and parameters from it.
QEXISpecObject_var NewDimension(AnnotationFactoryBlock& ioPart, int iType) {
  QEX_var<QEXITPSDimension> dimension;
  ioPart.Factory->CreateDimension(dimension.Out(), iType);
  QEXISpecObject_var made = ioPart.LastMember();
  EXPECT_EQ(made->GetType(), "QEXTPSDimension");
  return made;
}

// Reads a limit in the stored unit, metres or radians. The dimension must own a parameter under
// iLimit, since the result of the lookup is dereferenced at once.
double ValueOf(const QEXISpecObject_var& iDimension, const char* iLimit) {
  double value = -1.0;
  EXPECT_EQ(OwnedParameter(iDimension, iLimit)->GetRealValue(value), S_OK) << iLimit;
  return value;
}

TEST_F(annotations, DimensionKindsAreMadeWithTheirBlocs) {
  const MadeKind kinds[] = {
      {"QEXTPSBasicDim",
       CreatorOf(&QEXITPSFactory::CreateBasicDim),
       &QEXITPSBasicDim::kIID,
       CommonBlocsAnd({"DirectionTTRSBloc", "TextVisuBloc"}),
       {"DimensionBloc"}},
      {"QEXTPSCoordDim",
       CreatorOf(&QEXITPSFactory::CreateCoordDim),
       &QEXITPSCoordDim::kIID,
       CommonBlocsAnd({}),
       {"DirectionTTRSBloc", "TextVisuBloc", "DimensionBloc"}},
      {"QEXTPSDimension",
       CreatorOf(&QEXITPSFactory::CreateDimension, 1),
       &QEXITPSDimension::kIID,
       CommonBlocsAnd({"DimensionBloc", "TolGeneralStringBloc", "TextVisuBloc", "DimFreeStateBloc"}),
       {"OrientBloc", "DirectionTTRSBloc"}},
  };
  AnnotationFactoryBlock part;
  // The ordinary dimension has to stay the last row: the check after the loop takes the set's last
  // member and expects it to own UpperLimit.
  for (const MadeKind& kind : kinds) ExpectMadeAsListed(part, kind);
  // A basic dimension owns no parameter.
  EXPECT_TRUE(OwnedParameter(part.LastMember(), "UpperLimit"));
  QEX_var<QEXITPSBasicDim> basic;
  part.Factory->CreateBasicDim(basic.Out());
  EXPECT_FALSE(OwnedParameter(part.LastMember(), "UpperLimit"));
}

// Writes no setting and imports no standard, so the values expected here are the defaults used in
// the absence of both.
TEST_F(annotations, ADimensionsLimitsAreLengthsOrAnglesAsItsTypeSays) {
  // Linear selects the parameter kind, the step and the limits; Oriented tells whether OrientBloc
  // is expected. The two are independent: type 5 is linear and oriented, type 6 angular and
  // oriented.
  struct Case {
    int Type;
    bool Linear;
    bool Oriented;
    const char* GeneralTolerance;
  };
  // Types the factory does not name linear are angular, whatever they are.
  const Case cases[] = {{1, true, false, ""},  {3, true, false, ""},  {4, true, false, "ChamferGeneralTol"},
                        {5, true, true, ""},   {2, false, false, ""}, {6, false, true, ""},
                        {0, false, false, ""}, {42, false, false, ""}};
  AnnotationFactoryBlock part;
  for (const Case& test : cases) {
    const QEXISpecObject_var dimension = NewDimension(part, test.Type);
    EXPECT_EQ(AttributeOf<int>(dimension, "DimensionType"), test.Type);
    EXPECT_EQ(AttributeOf<int>(dimension, "LinearDimSubType"), 0);
    EXPECT_EQ(AttributeOf<int>(dimension, "ValueType"), 0) << "no global setting: a numerical tolerance";
    EXPECT_EQ(AttributeOf<int>(dimension, "SimpleLimitType"), 0);
    EXPECT_TRUE(AttributeOf<bool>(dimension, "SymetricLowerLimit"));
    EXPECT_FALSE(AttributeOf<bool>(dimension, "EnvelopCondition")) << "no standard: ISO";
    EXPECT_FALSE(AttributeOf<bool>(dimension, "ControlRadius"));
    EXPECT_FALSE(AttributeOf<bool>(dimension, "StatisticalTolerancing"));
    // Type 1 expects lengths of 0.0001 m, that is 0.1 mm, with a step of 0.01 mm. Type 42 falls to
    // the angular side and expects 0.1 degree, about 0.001745 rad, with a step of 0.1 degree.
    const QEXCkeParmKind kind = test.Linear ? QEXCkeParmKind::Length : QEXCkeParmKind::Angle;
    for (const char* limit : {"UpperLimit", "LowerLimit", "SimpleLimitValue"}) {
      const QEXICkeParm_var parameter = OwnedParameter(dimension, limit);
      ASSERT_TRUE(parameter) << test.Type << " " << limit;
      EXPECT_EQ(parameter->GetName(), limit);
      EXPECT_EQ(parameter->GetKind(), kind) << test.Type << " " << limit;
      // Millimetres or degrees, unconverted.
      EXPECT_EQ(StepOf(parameter), std::optional(test.Linear ? 0.01 : 0.1)) << test.Type;
    }
    // Lengths in metres, angles in radians.
    EXPECT_DOUBLE_EQ(ValueOf(dimension, "UpperLimit"), test.Linear ? 0.0001 : 0.1 * kDegree) << test.Type;
    EXPECT_DOUBLE_EQ(ValueOf(dimension, "LowerLimit"), test.Linear ? -0.0001 : -0.1 * kDegree) << test.Type;
    EXPECT_EQ(ValueOf(dimension, "SimpleLimitValue"), 0.0);
    EXPECT_EQ(TextOf(OwnedParameter(dimension, "TabulatedValue")), "H7");
    EXPECT_EQ(HasBloc(dimension, "OrientBloc"), test.Oriented) << test.Type;
    // OrientFlag is read only for types 5 and 6, the ones expected to carry OrientBloc.
    if (test.Oriented) {
      EXPECT_FALSE(AttributeOf<bool>(dimension, "OrientFlag"));
    }
    EXPECT_EQ(AttributeOf<QEXUnicodeString>(dimension, "TolGeneralString"), test.GeneralTolerance)
        << test.Type;
    EXPECT_EQ(AttributeOf<int>(dimension, "FreeState"), 1);
  }
}

TEST_F(annotations, ADimensionsDefaultsFollowTheSettingsByScaleAndKind) {
  QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSEditor");
  // The set's scale picks the element: scale 1 takes the first and scale 2 the second, so uppers
  // gives 0.2 mm and then 20 mm. The cases below reach only these two positions.
  const double steps[] = {0.02, 1, 100, 0.0001, 0.000001};
  const double uppers[] = {0.2, 20, 1000, 0.001, 0.00001};
  // Lower limits differ in size from the upper ones at the first two positions, so a limit
  // mirrored from the other, or swapped with it, would be noticed.
  const double lowers[] = {-0.3, -30, -1000, -0.001, -0.00001};
  // Type 4 reads these arrays in place of the size ones: at scale 2 it expects 50 mm as 0.05 m,
  // -40 mm as -0.04 m and a step of 5.
  const double chamferSteps[] = {0.05, 5, 100, 0.0001, 0.000001};
  const double chamferUppers[] = {0.5, 50, 1000, 0.001, 0.00001};
  const double chamferLowers[] = {-0.4, -40, -1000, -0.001, -0.00001};
  // Angles have one value each, not one per scale, and all three differ from the defaults of 0.1,
  // 0.1 and -0.1 degree.
  const double angleStep = 0.5;
  const double upperAngle = 2.0;
  const double lowerAngle = -1.0;
  const QEXUnicodeString tabulated = "h6";
  const int asymmetric = 0;
  settings->WriteSetting("TPS_SIZE_DEFAULTNUMSTEP_SETTING", steps, 5);
  settings->WriteSetting("TPS_SIZE_DEFAULTUPPERNUM_SETTING", uppers, 5);
  settings->WriteSetting("TPS_SIZE_DEFAULTLOWERNUM_SETTING", lowers, 5);
  settings->WriteSetting("QEXKEBChamferNumValStepSetting", chamferSteps, 5);
  settings->WriteSetting("QEXKEBChamferDefaultUpperTolSetting", chamferUppers, 5);
  settings->WriteSetting("QEXKEBChamferDefaultLowerTolSetting", chamferLowers, 5);
  settings->WriteSetting("TPS_SIZE_DEFAULTNUMANGLESTEP_SETTING", &angleStep, 1);
  settings->WriteSetting("TPS_SIZE_DEFAULTUPPERANGLENUM_SETTING", &upperAngle, 1);
  settings->WriteSetting("TPS_SIZE_DEFAULTLOWERANGLENUM_SETTING", &lowerAngle, 1);
  settings->WriteSetting("TPS_SIZE_DEFAULTTAB_SETTING", &tabulated, 1);
  // Affects type 2 but not type 6: both take their limits from the angle settings, yet type 6 is
  // still expected to be symmetric.
  settings->WriteSetting("TPS_ANGLE_SIZE_SYM_SETTING", &asymmetric, 1);

  struct Case {
    int Scale;
    int Type;
    double Upper, Lower;  // metres or radians
    double Step;          // millimetres or degrees
    bool Symmetric;       // only angles are set asymmetric
  };
  const Case cases[] = {
      {1, 1, 0.0002, -0.0003, 0.02, true},           {2, 1, 0.02, -0.03, 1, true},
      {1, 4, 0.0005, -0.0004, 0.05, true},           {2, 4, 0.05, -0.04, 5, true},
      {1, 2, 2 * kDegree, -1 * kDegree, 0.5, false}, {1, 6, 2 * kDegree, -1 * kDegree, 0.5, true},
  };
  for (const Case& test : cases) {
    // A new part for each case, because the scale belongs to the set. It must be set before the
    // dimension is made, as it selects the defaults.
    AnnotationFactoryBlock part;
    ASSERT_EQ(QEXGlobalFunctions2::GetScalesServices()->SetScale(part.SetFeature.Get(), test.Scale), S_OK);
    const QEXISpecObject_var dimension = NewDimension(part, test.Type);
    EXPECT_DOUBLE_EQ(ValueOf(dimension, "UpperLimit"), test.Upper) << test.Scale << " " << test.Type;
    EXPECT_DOUBLE_EQ(ValueOf(dimension, "LowerLimit"), test.Lower) << test.Scale << " " << test.Type;
    // The step is not converted with the limits: at scale 1 the lower limit of -0.3 mm reads
    // -0.0003 m, while the step of 0.02 still reads 0.02.
    EXPECT_EQ(StepOf(OwnedParameter(dimension, "LowerLimit")), std::optional(test.Step)) << test.Type;
    EXPECT_EQ(AttributeOf<bool>(dimension, "SymetricLowerLimit"), test.Symmetric) << test.Type;
    EXPECT_EQ(TextOf(OwnedParameter(dimension, "TabulatedValue")), "h6");
  }

  // A chamfer's symmetry has a setting of its own; sizes follow theirs.
  settings->WriteSetting("QEXKEBChamferSymLowerTolSetting", &asymmetric, 1);
  AnnotationFactoryBlock part;
  EXPECT_FALSE(AttributeOf<bool>(NewDimension(part, 4), "SymetricLowerLimit"));
  EXPECT_TRUE(AttributeOf<bool>(NewDimension(part, 1), "SymetricLowerLimit"));
  // Written when the part already exists, and the next dimension still follows it: the setting is
  // read at each creation, not when the part is set up.
  settings->WriteSetting("TPS_SIZE_SYM_SETTING", &asymmetric, 1);
  EXPECT_FALSE(AttributeOf<bool>(NewDimension(part, 3), "SymetricLowerLimit"));
}

TEST_F(annotations, ADimensionsLimitKindAndEnvelopeComeFromTheGlobalSettingsAndTheStandard) {
  struct Case {
    const char* Standard;
    bool Envelope;
  };
  const Case cases[] = {{"ISO", false}, {"JIS", false}, {"ASME", true}, {"ANSI", true}};
  // Differs from the 0 that ValueType holds when no global setting is written, so the check shows
  // that the setting was used.
  const int singleLimit = 2;
  QEXSettingRepository::GetRepository("QEXTPSGlobalSetting")
      ->WriteSetting("DefaultLimitKind", &singleLimit, 1);
  for (const Case& test : cases) {
    AnnotationFactoryBlock part;
    QEX_var<QEXIContainer> drafting;
    // The standard goes into the drafting container of the set, before the dimension is made. Each
    // case has its own part, so no standard carries over to the next.
    ASSERT_EQ(QEXIKEBSet_var(part.SetFeature)->GetDrwContainer(drafting.Out()), S_OK);
    ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), test.Standard), S_OK);
    const QEXISpecObject_var dimension = NewDimension(part, 1);
    EXPECT_EQ(AttributeOf<bool>(dimension, "EnvelopCondition"), test.Envelope) << test.Standard;
    EXPECT_EQ(AttributeOf<int>(dimension, "ValueType"), singleLimit);
  }
}

TEST_F(annotations, DimensionKindsRefuseANullOutputAndASetWithoutContainer) {
  ExpectNullOutputsRefused({NullOutputOf(&QEXITPSFactory::CreateDimension, 1),
                            NullOutputOf(&QEXITPSFactory::CreateBasicDim),
                            NullOutputOf(&QEXITPSFactory::CreateCoordDim)});
  // Type 2 makes the removed set refuse an angular dimension, whereas the null output above is
  // tried with the linear type 1.
  ExpectNothingMadeByARemovedSet(
      {CreatorOf(&QEXITPSFactory::CreateDimension, 2), CreatorOf(&QEXITPSFactory::CreateCoordDim)});
}
}  // namespace
