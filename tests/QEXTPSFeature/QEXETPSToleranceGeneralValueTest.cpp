#include <clocale>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "QEXTPSGeometry/QEXConstructedTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "features/QEXIContainer.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "math/QEXMathConstants.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSToleranceGeneralValue.h"

namespace {
using generalTolerances = QEXTestFixture;

constexpr int kLinear = 1;
constexpr int kAngular = 2;
constexpr int kChamfer = 4;

// A solid made in a part.
using Solid = std::function<QEXISpecObject_var(QEXPartAuthoring&)>;

// A solid whose set follows a drafting standard, with a front view in which its dimensions are drawn.
struct DimensionedSolid {
  DimensionedSolid(const char* iStandard, const Solid& iSolid) : Shape(iSolid(Part)) {
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(Annotations.Set()->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), iStandard), S_OK);
  }

  // A dimension of the type following a general tolerance: an angle between a wedge's slope and its
  // front, any other dimension from the solid's top to its bottom.
  QEX_var<QEXITPS> Dimension(int iType) {
    return iType == kAngular ? Dimension(iType, "Slope", "Front") : Dimension(iType, "Top", "Bottom");
  }
  QEX_var<QEXITPS> Dimension(int iType, const char* iFrom, const char* iTo) {
    const QEX_var<QEXITPS> dimension = Annotations.Dimension(iType, QEXPartAuthoring::NameOf(Shape, iFrom),
                                                             QEXPartAuthoring::NameOf(Shape, iTo), {120, 10});
    EXPECT_EQ(QEXITPSDimensionLimits_var(dimension)->SetValueType(
                  static_cast<int>(QEXTPSDimensionValueType::GeneralTolerance)),
              S_OK);
    return dimension;
  }

  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Shape;
  QEXAnnotationAuthoring Annotations{Part};
  QEX_var<QEXITPSView> View =
      Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1}));
};

// A plate of that thickness; its thickness is a dimension from its top to its bottom.
Solid Plate(double iThickness) {
  return [=](QEXPartAuthoring& ioPart) { return ioPart.Block(100, 60, iThickness); };
}

// A wedge 10 high whose front face meets its slope in legs of iFront and iSlope millimetres: the
// slope narrows the wedge by 3/10 of its front.
// The wedge stands in the placement given, the model's axes by default.
Solid Wedge(double iFront, double iSlope, const QEXMathAxis& iPlacement = {}) {
  return [=](QEXPartAuthoring& ioPart) {
    const double narrowing = 0.3 * iFront;
    return ioPart.Wedge(iFront, std::sqrt(iSlope * iSlope - narrowing * narrowing), 10, iFront - narrowing,
                        iPlacement);
  };
}

struct Texts {
  std::wstring Deviation;
  std::wstring Full;
};
Texts TextsOf(QEXITPSToleranceGeneralValue& iGeneral) {
  QEXUnicodeString deviation;
  QEXUnicodeString full;
  iGeneral.GetDeviationText(&deviation);
  iGeneral.GetFullText(&full);
  return {deviation.Wide(), full.Wide()};
}

double Minutes(double iDegrees, double iMinutes) {
  return (iDegrees + iMinutes / 60.0) * QEXDegreeToRadian;
}

// The built-in tables, read at a dimension's size, through the dimension's limits.
TEST_F(generalTolerances, ASizeTakesItsClassesDeviationsFromTheBuiltInTables) {
  struct Case {
    const char* Standard;
    int Type;
    Solid Shape;
    const char* Class;
    const wchar_t* Deviation;
    const wchar_t* Full;
    double Upper;
  };
  const Case cases[] = {
      {"ISO", kLinear, Plate(6), "ISO 2768 - m", L"-0.1 / +0.1", L"ISO 2768-m\n( -0.1 / +0.1)", 0.1},
      {"ISO", kLinear, Plate(6.0001), "ISO 2768 - m", L"-0.2 / +0.2", L"ISO 2768-m\n( -0.2 / +0.2)", 0.2},
      {"ISO", kLinear, Plate(0.5), "ISO 2768 - c", L"-0.2 / +0.2", L"ISO 2768-c\n( -0.2 / +0.2)", 0.2},
      // Over 315 mm the ANSI classes have a range of their own.
      {"ISO", kLinear, Plate(350), "ISO 2768 - f", L"-0.2 / +0.2", L"ISO 2768-f\n( -0.2 / +0.2)", 0.2},
      {"ANSI", kLinear, Plate(350), "ANSI B4.3-1978-f", L"-0.3 / +0.3", L"ANSI B4.3-1978-f\n( -0.3 / +0.3)",
       0.3},
      {"ISO", kLinear, Plate(3000), "ISO 2768 - v", L"-8 / +8", L"ISO 2768-v\n( -8 / +8)", 8},
      {"ISO", kChamfer, Plate(350), "ISO 2768 - c", L"-2 / +2", L"ISO 2768-c\n( -2 / +2)", 2},
      {"ANSI", kChamfer, Plate(350), "ANSI B4.3-1978-c", L"-2 / +2", L"ANSI B4.3-1978-c\n( -2 / +2)", 2},
      // Angles by their shorter leg, measured on the wedge.
      {"ISO", kAngular, Wedge(80, 40), "ISO 2768 - m", L"-0\u00B030' / +0\u00B030'",
       L"ISO 2768-m\n( -0\u00B030' / +0\u00B030')", Minutes(0, 30)},
      {"ISO", kAngular, Wedge(40, 80), "ISO 2768 - m", L"-0\u00B030' / +0\u00B030'",
       L"ISO 2768-m\n( -0\u00B030' / +0\u00B030')", Minutes(0, 30)},
      {"ISO", kAngular, Wedge(12, 8), "ISO 2768 - c", L"-1\u00B030' / +1\u00B030'",
       L"ISO 2768-c\n( -1\u00B030' / +1\u00B030')", Minutes(1, 30)},
      // Whole degrees are written without minutes, as the tables write them.
      {"ISO", kAngular, Wedge(12, 8), "ISO 2768 - m", L"-1\u00B0 / +1\u00B0",
       L"ISO 2768-m\n( -1\u00B0 / +1\u00B0)", Minutes(1, 0)},
      {"ISO", kAngular, Wedge(12, 8), "ISO 2768 - v", L"-3\u00B0 / +3\u00B0",
       L"ISO 2768-v\n( -3\u00B0 / +3\u00B0)", Minutes(3, 0)},
      {"ISO", kAngular, Wedge(80, 40), "ISO 2768 - v", L"-2\u00B0 / +2\u00B0",
       L"ISO 2768-v\n( -2\u00B0 / +2\u00B0)", Minutes(2, 0)},
      {"ISO", kAngular, Wedge(80, 40), "ISO 2768 - c", L"-1\u00B0 / +1\u00B0",
       L"ISO 2768-c\n( -1\u00B0 / +1\u00B0)", Minutes(1, 0)},
      {"ANSI", kAngular, Wedge(12, 8), "ANSI B4.3-1978", L"-1\u00B0 / +1\u00B0",
       L"ANSI B4.3-1978\n( -1\u00B0 / +1\u00B0)", Minutes(1, 0)},
      {"ISO", kAngular, Wedge(100, 60), "ISO 2768 - c", L"-0\u00B030'/ +0\u00B030'",
       L"ISO 2768-c\n( -0\u00B030' / +0\u00B030')", Minutes(0, 30)},
      {"ISO", kAngular, Wedge(500, 450), "ISO 2768 - c", L"-0\u00B010' / +0\u00B010' ",
       L"ISO 2768-c\n( -0\u00B010'  / +0\u00B010' )", Minutes(0, 10)},
      {"ISO", kAngular, Wedge(500, 450), "ISO 2768 - v", L"-0\u00B020' / +0\u00B020'",
       L"ISO 2768-v\n( -0\u00B020' / +0\u00B020')", Minutes(0, 20)},
      // The one class offered for ANSI angles reads the ANSI column.
      {"ANSI", kAngular, Wedge(80, 40), "ANSI B4.3-1978", L"-0\u00B030' / +0\u00B030'",
       L"ANSI B4.3-1978\n( -0\u00B030' / +0\u00B030')", Minutes(0, 30)},
      {"ANSI", kAngular, Wedge(80, 40), "ANSI B4.3-1978-m", L"-0\u00B030' / +0\u00B030'",
       L"ANSI B4.3-1978\n( -0\u00B030' / +0\u00B030')", Minutes(0, 30)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Standard) + " " + test.Class + " " + std::to_string(test.Upper));
    DimensionedSolid solid(test.Standard, test.Shape);
    const QEX_var<QEXITPS> dimension = solid.Dimension(test.Type);
    const QEX_var<QEXITPSToleranceGeneralValue> general(dimension);
    ASSERT_FALSE(general.IsNull());
    ASSERT_EQ(general->SetGeneralToleranceText(test.Class), S_OK);
    const Texts texts = TextsOf(*general);
    EXPECT_EQ(texts.Deviation, test.Deviation);
    EXPECT_EQ(texts.Full, test.Full);
    double lower = 0.0;
    double upper = 0.0;
    ASSERT_EQ(QEXITPSDimensionLimits_var(dimension)->GetLimits(&lower, &upper), S_OK);
    EXPECT_NEAR(upper, test.Upper, 1e-12);
    EXPECT_NEAR(lower, -test.Upper, 1e-12);
  }
}

// The shorter leg is measured in the plane of the angle wherever the part stands.
TEST_F(generalTolerances, AnObliqueAngleIsTolerancedByItsShorterLeg) {
  struct Case {
    double Front;
    double Slope;
    const char* Class;
    double Upper;
  };
  const Case cases[] = {
      {12, 8, "ISO 2768 - c", Minutes(1, 30)},    // up to 10 mm
      {80, 40, "ISO 2768 - v", Minutes(2, 0)},    // over 10 to 50 mm
      {40, 80, "ISO 2768 - m", Minutes(0, 30)},   // the shorter leg first
      {60, 100, "ISO 2768 - c", Minutes(0, 30)},  // over 50 to 120 mm
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.Front) + " " + std::to_string(test.Slope));
    DimensionedSolid solid("ISO", Wedge(test.Front, test.Slope, kObliquePlacement));
    const QEX_var<QEXITPS> angle = solid.Dimension(kAngular);
    ASSERT_EQ(QEX_var<QEXITPSToleranceGeneralValue>(angle)->SetGeneralToleranceText(test.Class), S_OK);
    double lower = 0.0;
    double upper = 0.0;
    ASSERT_EQ(QEXITPSDimensionLimits_var(angle)->GetLimits(&lower, &upper), S_OK);
    EXPECT_NEAR(upper, test.Upper, 1e-12);
    EXPECT_NEAR(lower, -test.Upper, 1e-12);
  }
  DimensionedSolid solid("ISO", Wedge(40, 80, kObliquePlacement));
  const QEX_var<QEXITPSToleranceGeneralValue> general(solid.Dimension(kAngular));
  ASSERT_EQ(general->SetGeneralToleranceText("ISO 2768 - m"), S_OK);
  EXPECT_EQ(TextsOf(*general).Deviation, L"-0\u00B030' / +0\u00B030'");
}

// Pieces of one straight stretch that a cut reports apart, as a face with a hole through it gives
// them, make one leg: the left face of a plate, 60 long, with a hole of 6 across it reads as 54, not 27.
TEST_F(generalTolerances, AStretchCutByAHoleIsOneLeg) {
  DimensionedSolid solid("ISO", Plate(10));
  solid.Part.Hole({0, 30, 5}, {1, 0, 0}, 6);
  const QEX_var<QEXITPS> angle = solid.Dimension(kAngular, "Front", "Left");
  const QEX_var<QEXITPSToleranceGeneralValue> general(angle);
  ASSERT_EQ(general->SetGeneralToleranceText("ISO 2768 - m"), S_OK);
  EXPECT_EQ(TextsOf(*general).Deviation, L"-0\u00B020' / +0\u00B020'") << "over 50 to 120 mm";
}

// Where the tables have no entry, the dimension keeps no deviations and shows its class alone.
TEST_F(generalTolerances, ASizeOrClassWithoutEntryGivesNoDeviations) {
  struct Case {
    const char* What;
    int Type;
    Solid Shape;
    const char* Class;
  };
  const Case cases[] = {
      {"the very coarse class below 3 mm", kLinear, Plate(2), "ISO 2768 - v"},
      {"a length beyond the tables", kLinear, Plate(4500), "ISO 2768 - m"},
      {"a length below them", kLinear, Plate(0.4), "ISO 2768 - m"},
      {"the fine class beyond 2000 mm", kChamfer, Plate(3000), "ISO 2768 - f"},
      {"the angular class on a length", kLinear, Plate(20), "ANSI B4.3-1978"},
      {"ANSI angles beyond 400 mm", kAngular, Wedge(500, 450), "ANSI B4.3-1978"},
      {"a class of no table", kLinear, Plate(20), "DIN 7168 - m"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    DimensionedSolid solid("ISO", test.Shape);
    const QEX_var<QEXITPS> dimension = solid.Dimension(test.Type);
    const QEX_var<QEXITPSToleranceGeneralValue> general(dimension);
    ASSERT_EQ(general->SetGeneralToleranceText(test.Class), S_OK);
    const Texts texts = TextsOf(*general);
    EXPECT_EQ(texts.Deviation, L" ");
    EXPECT_EQ(texts.Full, QEXUnicodeString(test.Class).Wide());
    double lower = -1.0;
    double upper = -1.0;
    EXPECT_EQ(general->GetDeviations(&lower, &upper), S_OK);
    EXPECT_EQ(lower, 0.0);
    EXPECT_EQ(upper, 0.0);
    EXPECT_EQ(QEXITPSDimensionLimits_var(dimension)->GetLimits(&lower, &upper), E_FAIL);
  }
}

// The classes offered follow the set's standard and, for ANSI, whether the dimension is an angle; the
// built-in list translates names and indices whatever the standard.
TEST_F(generalTolerances, TheClassesOfferedFollowTheStandard) {
  const std::vector<std::wstring> iso = {L"ISO 2768 - f", L"ISO 2768 - m", L"ISO 2768 - c", L"ISO 2768 - v"};
  struct Case {
    const char* Standard;
    int Type;
    std::vector<std::wstring> Offered;
  };
  const Case cases[] = {
      {"ISO", kLinear, iso},
      {"JIS", kLinear, iso},
      {"JIS", kAngular, iso},
      {"ANSI", kLinear, {L"ANSI B4.3-1978-f", L"ANSI B4.3-1978-m", L"ANSI B4.3-1978-c"}},
      {"ASME", kChamfer, {L"ANSI B4.3-1978-f", L"ANSI B4.3-1978-m", L"ANSI B4.3-1978-c"}},
      {"ANSI", kAngular, {L"ANSI B4.3-1978"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Standard) + " " + std::to_string(test.Type));
    DimensionedSolid solid(test.Standard, Wedge(80, 40));
    const QEX_var<QEXITPS> dimension = solid.Dimension(test.Type);
    const QEX_var<QEXITPSToleranceGeneralValue> general(dimension);
    QEXListValQEXUnicodeString offered;
    ASSERT_EQ(general->GetAvailableClasses(&offered), S_OK);
    std::vector<std::wstring> names;
    for (const QEXUnicodeString& name : offered) names.push_back(name.Wide());
    EXPECT_EQ(names, test.Offered);
  }

  DimensionedSolid solid("ANSI", Plate(20));
  const QEX_var<QEXITPSToleranceGeneralValue> general(solid.Dimension(kLinear));
  QEXUnicodeString name = "kept";
  EXPECT_EQ(general->GetClassName(7, &name), S_OK);
  EXPECT_EQ(name, QEXUnicodeString("ANSI B4.3-1978"));
  EXPECT_EQ(general->GetClassName(1, &name), S_OK);
  EXPECT_EQ(name, QEXUnicodeString("ISO 2768 - m"));
  EXPECT_EQ(general->GetClassName(8, &name), E_FAIL);
  EXPECT_EQ(general->GetClassName(-1, &name), E_FAIL);
  EXPECT_EQ(name, QEXUnicodeString("ISO 2768 - m"));
  int index = 0;
  EXPECT_EQ(general->GetClassIndex(&index, "ANSI B4.3-1978-c"), S_OK);
  EXPECT_EQ(index, 6);
  EXPECT_EQ(general->GetClassIndex(&index, "ISO 2768-m"), E_FAIL) << "a label is no class name";
  EXPECT_EQ(index, -1);
  EXPECT_EQ(general->GetClassName(0, nullptr), E_FAIL);
  EXPECT_EQ(general->GetClassIndex(nullptr, "ISO 2768 - m"), E_FAIL);
  EXPECT_EQ(general->GetAvailableClasses(nullptr), E_FAIL);
  EXPECT_EQ(general->GetDeviations(nullptr, nullptr), E_FAIL);
  EXPECT_EQ(general->GetDeviationText(nullptr), E_FAIL);
  EXPECT_EQ(general->GetFullText(nullptr), E_FAIL);

  // A dimension that is gone offers no classes of its own; the caller's list still answers.
  const QEX_var<QEXITPSToleranceGeneralValue> held(general.Get());
  QEXRemoveFeature(QEXISpecObject_var(held.Get()).Get(), 0);
  QEXListValQEXUnicodeString kept;
  EXPECT_EQ(held->GetAvailableClasses(&kept), E_FAIL);
  kept.Append("Shop");
  EXPECT_EQ(held->GetAvailableClasses(&kept), S_OK);
  EXPECT_EQ(kept.Size(), 1);
}

// Only a dimension that follows a general tolerance answers for one; its class is kept by name, and
// the class index, which no dimension declares, is neither written nor read.
TEST_F(generalTolerances, ADimensionFollowingAGeneralToleranceKeepsItsClassByName) {
  DimensionedSolid solid("ISO", Plate(20));
  const QEX_var<QEXITPS> thickness =
      solid.Annotations.Dimension(kLinear, QEXPartAuthoring::NameOf(solid.Shape, "Top"),
                                  QEXPartAuthoring::NameOf(solid.Shape, "Bottom"), {120, 10});
  EXPECT_TRUE(QEX_var<QEXITPSToleranceGeneralValue>(thickness).IsNull()) << "numerical limits";
  const QEXITPSDimensionLimits_var limits(thickness);
  ASSERT_EQ(limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::GeneralTolerance)), S_OK);
  const QEX_var<QEXITPSToleranceGeneralValue> general(thickness);
  ASSERT_FALSE(general.IsNull());

  QEXUnicodeString name = "kept";
  ASSERT_EQ(general->SetGeneralToleranceText("ISO 2768 - c"), S_OK);
  EXPECT_EQ(general->GetGeneralToleranceText(&name), S_OK);
  EXPECT_EQ(name, QEXUnicodeString("ISO 2768 - c"));
  EXPECT_EQ(general->GetGeneralToleranceText(nullptr), E_FAIL);
  int index = 42;
  EXPECT_EQ(general->SetGeneralToleranceClass(1), E_FAIL);
  EXPECT_EQ(general->GetGeneralToleranceClass(&index), E_FAIL);
  EXPECT_EQ(index, 42);
  double lower = 0.0;
  double upper = 0.0;
  ASSERT_EQ(limits->GetLimits(&lower, &upper), S_OK);
  EXPECT_DOUBLE_EQ(upper, 0.5) << "ISO c over 6 to 30 mm";

  // The deviations follow the size as the part changes.
  solid.Part.SetSize(solid.Shape, "Height", 40);
  solid.Annotations.Update();
  ASSERT_EQ(limits->GetLimits(&lower, &upper), S_OK);
  EXPECT_DOUBLE_EQ(upper, 0.8);

  // No class chosen: blank texts and no deviations.
  ASSERT_EQ(general->SetGeneralToleranceText(""), S_OK);
  const Texts texts = TextsOf(*general);
  EXPECT_EQ(texts.Deviation, L" ");
  EXPECT_EQ(texts.Full, L" ");

  ASSERT_EQ(limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::Numerical)), S_OK);
  EXPECT_TRUE(QEX_var<QEXITPSToleranceGeneralValue>(thickness).IsNull());
}
}  // namespace

namespace {
using Rows = std::vector<std::vector<std::string>>;
// A sheet's header: the key, the class, then two ranges of sizes and the unit of each row.
const std::vector<std::string> kHeader = {"Key",   "Class", "From",  "To",    "Lower",
                                          "Upper", "To",    "Lower", "Upper", "Unit"};

// A sheet of the drafting standard overrides the built-in tables: its rows are found by the standard's
// name and the dimension's kind, their ranges by the size, their values in the row's unit.
TEST_F(generalTolerances, TheStandardsSheetOverridesTheBuiltInTables) {
  struct Case {
    const char* What;
    Solid Shape;
    const char* Class;
    const wchar_t* Deviation;
    const wchar_t* Full;
    double Lower;
    double Upper;
  };
  const Rows sheet = {
      kHeader,
      {"ISO.LinearSize", "ISO 2768 - m", "0.5", "6", "-0.05", "0.15", "30", "-0.1", "0.3", "millimeter"},
      {"ISO.LinearSize", "Shop", "0", "1", "-0.002", "0.002", "", "", "", "inch"},
      {"ISO.ChamferLinearSize", "ISO 2768 - m", "0.5", "100", "-1", "1", "", "", "", ""},
  };
  const Case cases[] = {
      {"the first range, bounds included", Plate(6), "ISO 2768 - m", L"-0.05 / 0.15",
       L"ISO 2768 - m\n( -0.05 / 0.15)", -0.05, 0.15},
      {"a further range", Plate(20), "ISO 2768 - m", L"-0.1 / 0.3", L"ISO 2768 - m\n( -0.1 / 0.3)", -0.1,
       0.3},
      {"in inches", Plate(20), "Shop", L"-0.05 / 0.05", L"Shop\n( -0.05 / 0.05)", -0.0508, 0.0508},
      {"beyond the row's ranges", Plate(40), "ISO 2768 - m", L" ", L"ISO 2768 - m", 0, 0},
      {"a class the sheet does not hold", Plate(20), "ISO 2768 - f", L" ", L"ISO 2768 - f", 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    DimensionedSolid solid("ISO", test.Shape);
    solid.Annotations.GeneralToleranceSheet(sheet);
    const QEX_var<QEXITPSToleranceGeneralValue> general(solid.Dimension(kLinear));
    ASSERT_EQ(general->SetGeneralToleranceText(test.Class), S_OK);
    const Texts texts = TextsOf(*general);
    EXPECT_EQ(texts.Deviation, test.Deviation);
    EXPECT_EQ(texts.Full, test.Full);
    double lower = 1.0;
    double upper = -1.0;
    EXPECT_EQ(general->GetDeviations(&lower, &upper), S_OK);
    EXPECT_NEAR(lower, test.Lower, 1e-12);
    EXPECT_NEAR(upper, test.Upper, 1e-12);
  }

  // The classes offered are the sheet's for the standard and the kind.
  DimensionedSolid solid("ISO", Plate(20));
  solid.Annotations.GeneralToleranceSheet(sheet);
  QEXListValQEXUnicodeString offered;
  ASSERT_EQ(QEX_var<QEXITPSToleranceGeneralValue>(solid.Dimension(kLinear))->GetAvailableClasses(&offered),
            S_OK);
  EXPECT_EQ(offered.Size(), 2);
  EXPECT_EQ(offered[1], QEXUnicodeString("ISO 2768 - m"));
  EXPECT_EQ(offered[2], QEXUnicodeString("Shop"));
}

// A sheet's deviations are written with the decimal separator of the user's regional format, whatever
// separator the dimension's numbers take; the built-in texts stand as the tables write them.
TEST_F(generalTolerances, ASheetsDeviationsTakeTheRegionalDecimalSeparator) {
  struct Case {
    const char* Separator;  // null: no regional setting
    const wchar_t* Sheet;
    const wchar_t* BuiltIn;
  };
  const Case cases[] = {
      {nullptr, L"-0.05 / 0.15", L"-0.2 / +0.2"},
      {".", L"-0.05 / 0.15", L"-0.2 / +0.2"},
      {",", L"-0,05 / 0,15", L"-0.2 / +0.2"},
      {";", L"-0.05 / 0.15", L"-0.2 / +0.2"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Separator ? test.Separator : "none");
    if (test.Separator) {
      const QEXUnicodeString separator(test.Separator);
      ASSERT_EQ(QEXSettingRepository::GetRepository("QEXRegionalFormat")
                    ->WriteSetting("DecimalSeparator", &separator, 1),
                S_OK);
    }
    DimensionedSolid solid("ISO", Plate(20));
    const QEX_var<QEXITPSToleranceGeneralValue> general(solid.Dimension(kLinear));
    ASSERT_EQ(general->SetGeneralToleranceText("ISO 2768 - m"), S_OK);
    EXPECT_EQ(TextsOf(*general).Deviation, test.BuiltIn);
    solid.Annotations.GeneralToleranceSheet(
        {{"ISO.LinearSize", "ISO 2768 - m", "0.5", "30", "-0.05", "0.15"}});
    const Texts texts = TextsOf(*general);
    EXPECT_EQ(texts.Deviation, test.Sheet);
    EXPECT_EQ(texts.Full, std::wstring(L"ISO 2768 - m\n( ") + test.Sheet + L")");
    double lower = 0.0;
    double upper = 0.0;
    EXPECT_EQ(general->GetDeviations(&lower, &upper), S_OK);
    EXPECT_DOUBLE_EQ(lower, -0.05);
    EXPECT_DOUBLE_EQ(upper, 0.15);
  }
}

// The limits and texts the class "Shop" of the sheet gives the angle between a wedge's slope and its
// front, whose shorter leg is 40 long; none when the dimension gives no limits.
struct AngleTolerance {
  double Lower;
  double Upper;
  Texts Shown;
};
std::optional<AngleTolerance> ShopOnAWedge(const Rows& iSheet) {
  DimensionedSolid solid("ISO", Wedge(80, 40));
  solid.Annotations.GeneralToleranceSheet(iSheet);
  const QEX_var<QEXITPS> angle = solid.Dimension(kAngular);
  const QEX_var<QEXITPSToleranceGeneralValue> general(angle);
  AngleTolerance read{};
  if (FAILED(general->SetGeneralToleranceText("Shop")) ||
      FAILED(QEXITPSDimensionLimits_var(angle)->GetLimits(&read.Lower, &read.Upper)))
    return std::nullopt;
  read.Shown = TextsOf(*general);
  return read;
}

// An angle's sheet row gives its deviations as texts of degrees, minutes and seconds, or in the unit
// of angles its unit column names, and they are shown in degrees and minutes again; a minus makes the
// whole deviation negative, so the lower limit lies below the nominal angle. Its ranges are of the
// shorter leg in millimetres, with a unit column or without: the wedge's leg of 40 lies in the second.
TEST_F(generalTolerances, AnAnglesSheetRowIsFoundByItsLegAndShownInDegreesAndMinutes) {
  struct Case {
    const char* Unit;  // null: the sheet has no unit column
    const char* Lower;
    const char* Upper;
    double LowerDegrees;
    double UpperDegrees;
    const wchar_t* Deviation;
  };
  const Case cases[] = {
      {nullptr, "-1\u00B0", "1\u00B0", -1, 1, L"-1\u00B0 / 1\u00B0"},
      {nullptr, "-1\u00B030'", "+1\u00B030'", -1.5, 1.5, L"-1\u00B030' / 1\u00B030'"},
      {nullptr, "-30'", "30'", -0.5, 0.5, L"-0\u00B030' / 0\u00B030'"},
      {nullptr, "-0\u00B030'", "12\u00B030'", -0.5, 12.5, L"-0\u00B030' / 12\u00B030'"},
      {nullptr, "-0\u00B00'36\"", "1\u00B00'36\"", -0.01, 1.01, L"-0\u00B00'36\" / 1\u00B00'36\""},
      {nullptr, "0\u00B0", "0\u00B00'1.5\"", 0, 1.5 / 3600, L"0\u00B0 / 0\u00B00'1.5\""},
      // Blanks between the parts.
      {nullptr, "-1\u00B0 30'", " 1\u00B0 30' ", -1.5, 1.5, L"-1\u00B030' / 1\u00B030'"},
      {nullptr, "- 0\u00B0 20' 30\"", "2\u00B0 0' 30\"", -(20 + 30 / 60.0) / 60, 2 + 30 / 3600.0,
       L"-0\u00B020'30\" / 2\u00B00'30\""},
      // Each row in its unit.
      {"degree,minute,second", "-0\u00B030'", "0\u00B020'", -0.5, 1 / 3.0, L"-0\u00B030' / 0\u00B020'"},
      {"Degree", "-0.25\u00B0", "0.5\u00B0", -0.25, 0.5, L"-0\u00B015' / 0\u00B030'"},
      {"grade", "-0.5", "1", -0.45, 0.9, L"-0\u00B027' / 0\u00B054'"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Lower) + " / " + test.Upper);
    // Ranges of the shorter leg, up to 10 and then up to 50.
    Rows sheet = {
        {"ISO.AngularSize", "Shop", "0", "10", "-5\u00B0", "5\u00B0", "50", test.Lower, test.Upper}};
    if (test.Unit) {
      sheet.back().push_back(test.Unit);
      sheet.insert(sheet.begin(), kHeader);
    }
    const std::optional<AngleTolerance> shop = ShopOnAWedge(sheet);
    ASSERT_TRUE(shop.has_value());
    EXPECT_NEAR(shop->Lower, test.LowerDegrees * QEXDegreeToRadian, 1e-12);
    EXPECT_NEAR(shop->Upper, test.UpperDegrees * QEXDegreeToRadian, 1e-12);
    EXPECT_EQ(shop->Shown.Deviation, test.Deviation);
    EXPECT_EQ(shop->Shown.Full, std::wstring(L"Shop\n( ") + test.Deviation + L")");
  }
}

// The tables' numbers and a sheet's angles read the same under a locale that writes a decimal comma,
// as an application that takes the user's locale runs.
TEST_F(generalTolerances, DeviationsIgnoreTheLocale) {
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // Where the machine has such a locale.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  DimensionedSolid plate("ISO", Plate(6));
  const QEX_var<QEXITPSToleranceGeneralValue> length(plate.Dimension(kLinear));
  ASSERT_EQ(length->SetGeneralToleranceText("ISO 2768 - m"), S_OK);
  double lower = 0.0;
  double upper = 0.0;
  EXPECT_EQ(length->GetDeviations(&lower, &upper), S_OK);
  EXPECT_DOUBLE_EQ(lower, -0.1);
  EXPECT_DOUBLE_EQ(upper, 0.1);
  EXPECT_EQ(TextsOf(*length).Deviation, L"-0.1 / +0.1");

  DimensionedSolid wedge("ISO", Wedge(80, 40));
  wedge.Annotations.GeneralToleranceSheet(
      {{"ISO.AngularSize", "Shop", "0", "50", "-1.5\u00B0", "0\u00B00'0.5\""}});
  const QEX_var<QEXITPSToleranceGeneralValue> angle(wedge.Dimension(kAngular));
  ASSERT_EQ(angle->SetGeneralToleranceText("Shop"), S_OK);
  EXPECT_EQ(angle->GetDeviations(&lower, &upper), S_OK);
  EXPECT_NEAR(lower, -1.5 * QEXDegreeToRadian, 1e-12);
  EXPECT_NEAR(upper, 0.5 / 3600 * QEXDegreeToRadian, 1e-12);
  EXPECT_EQ(TextsOf(*angle).Deviation, L"-1\u00B030' / 0\u00B00'0.5\"");
  std::setlocale(LC_NUMERIC, previous.c_str());
}

// A sheet's unit column and units are found in capitals too, under a locale that lowers the capital I
// to a dotless one as well.
TEST_F(generalTolerances, ASheetsUnitsReadTheSameUnderATurkishLocale) {
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  if (!std::setlocale(LC_CTYPE, "tr_TR.UTF-8")) GTEST_SKIP() << "the machine has no Turkish locale";
  DimensionedSolid solid("ISO", Plate(20));
  solid.Annotations.GeneralToleranceSheet({{"Key", "Class", "From", "To", "Lower", "Upper", "UNIT"},
                                           {"ISO.LinearSize", "Shop", "0", "1", "-0.002", "0.002", "INCH"}});
  const QEX_var<QEXITPSToleranceGeneralValue> general(solid.Dimension(kLinear));
  const HRESULT chosen = general->SetGeneralToleranceText("Shop");
  double lower = 0.0;
  double upper = 0.0;
  const HRESULT read = general->GetDeviations(&lower, &upper);
  std::setlocale(LC_CTYPE, previous.c_str());
  ASSERT_EQ(chosen, S_OK);
  EXPECT_EQ(read, S_OK);
  EXPECT_NEAR(lower, -0.0508, 1e-12);
  EXPECT_NEAR(upper, 0.0508, 1e-12);
}

// A set under JIS reads the JIS rows first, then the ISO ones.
TEST_F(generalTolerances, ASetUnderJISReadsTheISORowsAfterItsOwn) {
  DimensionedSolid solid("JIS", Plate(20));
  solid.Annotations.GeneralToleranceSheet({
      {"ISO.LinearSize", "ISO 2768 - m", "0.5", "30", "-0.2", "0.2"},
      {"JIS.LinearSize", "JIS B 0405 - m", "0.5", "30", "-0.25", "0.25"},
      {"JIS.LinearSize", "ISO 2768 - m", "0.5", "30", "-0.3", "0.3"},
  });
  const QEX_var<QEXITPSToleranceGeneralValue> general(solid.Dimension(kLinear));
  QEXListValQEXUnicodeString offered;
  ASSERT_EQ(general->GetAvailableClasses(&offered), S_OK);
  ASSERT_EQ(offered.Size(), 2);
  EXPECT_EQ(offered[1], QEXUnicodeString("JIS B 0405 - m"));
  EXPECT_EQ(offered[2], QEXUnicodeString("ISO 2768 - m"));
  double lower = 0.0;
  double upper = 0.0;
  ASSERT_EQ(general->SetGeneralToleranceText("ISO 2768 - m"), S_OK);
  general->GetDeviations(&lower, &upper);
  EXPECT_DOUBLE_EQ(upper, 0.3) << "the JIS row comes first";
  solid.Annotations.GeneralToleranceSheet({{"ISO.LinearSize", "ISO 2768 - m", "0.5", "30", "-0.2", "0.2"}});
  general->GetDeviations(&lower, &upper);
  EXPECT_DOUBLE_EQ(upper, 0.2);
}

// A range whose deviations would lie beyond the sheet's last range column is no range: a cell of the
// unit column is never read as a deviation.
TEST_F(generalTolerances, ARangeCutShortByTheUnitColumnGivesNoDeviations) {
  DimensionedSolid solid("ISO", Plate(20));
  solid.Annotations.GeneralToleranceSheet(
      {{"Key", "Class", "From", "To", "Lower", "UNIT"},
       {"ISO.LinearSize", "Cut short", "0", "100", "-0.1", "millimeter"}});
  const QEX_var<QEXITPSToleranceGeneralValue> general(solid.Dimension(kLinear));
  ASSERT_EQ(general->SetGeneralToleranceText("Cut short"), S_OK);
  const Texts texts = TextsOf(*general);
  EXPECT_EQ(texts.Deviation, L" ");
  EXPECT_EQ(texts.Full, L"Cut short");
  double lower = 1.0;
  double upper = 1.0;
  general->GetDeviations(&lower, &upper);
  EXPECT_EQ(lower, 0.0);
  EXPECT_EQ(upper, 0.0);
}
}  // namespace

namespace {
// A leg whose face is gone neither gives a leg nor takes away the one another face gave: the angle is
// toleranced by what remains.
TEST_F(generalTolerances, AFaceThatIsGoneLeavesTheOtherLeg) {
  DimensionedSolid solid("ISO", Plate(10));
  // A slot 30 long across the plate's top at 45 degrees to its front, 6 wide and 5 deep.
  const QEXISpecObject_var slot = solid.Part.Slot({50, 30, 10}, {1, 1, 0}, {0, 0, -1}, 30, 6, 5);
  const QEXFaceName wall = solid.Part.FaceAt({50 - 3 / std::sqrt(2.0), 30 + 3 / std::sqrt(2.0), 7.5});
  const QEX_var<QEXITPS> angle =
      solid.Annotations.Dimension(kAngular, QEXPartAuthoring::NameOf(solid.Shape, "Front"), wall, {120, 10});
  ASSERT_EQ(QEXITPSDimensionLimits_var(angle)->SetValueType(
                static_cast<int>(QEXTPSDimensionValueType::GeneralTolerance)),
            S_OK);
  const QEX_var<QEXITPSToleranceGeneralValue> general(angle);
  ASSERT_EQ(general->SetGeneralToleranceText("ISO 2768 - m"), S_OK);
  EXPECT_EQ(TextsOf(*general).Deviation, L"-0\u00B030' / +0\u00B030'") << "the slot's leg of 30";

  solid.Part.Remove(slot);
  solid.Annotations.Update();
  EXPECT_EQ(TextsOf(*general).Deviation, L"-0\u00B020' / +0\u00B020'") << "the front's leg of 100";
}
}  // namespace
