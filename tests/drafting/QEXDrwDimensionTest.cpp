#include <gtest/gtest.h>

#include <cmath>

#include "QEXDrwSymbolTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXIDftGraphicDimension.h"
#include "drafting/QEXIDimCst.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimDimensionMdl.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "features/LifeCycleObject.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXObject.h"
#include "ttrs/QEXTTRSFeatures.h"

namespace {
using drafting = QEXTestFixture;

// A part in a drafting view, and dimensions in the view on the part's faces.
struct DimensionedPart : qex::test::DraftedBlock {
  // A dimension on the named faces (of the block's part, or of the part of another author), as the
  // drafting factory makes it and a command gives it geometry.
  QEXIDrwDimDimension_var Dimension(const std::vector<QEXFaceName>& iFaces,
                                    const QEXPartAuthoring* iOf = nullptr) {
    std::vector<QEXIBRepAccess_var> selections;
    for (const QEXFaceName& face : iFaces) selections.push_back((iOf ? *iOf : Author).Select({{face}}));
    return Dimension(selections);
  }
  QEXIDrwDimDimension_var Dimension(const std::vector<QEXIBRepAccess_var>& iSelections) {
    std::vector<QEXBaseUnknown*> elements;
    for (const QEXIBRepAccess_var& selection : iSelections) elements.push_back(selection.Get());
    QEXISpecObject_var dimension;
    EXPECT_EQ(QEXCreateDrwDimension(View.Get(), elements, {}, dimension), S_OK);
    return dimension.Get();
  }
  // The dimension across the block, from its front face to its back face (20).
  QEXIDrwDimDimension_var Width() {
    return Dimension({QEXPartAuthoring::NameOf(Block, "Front"), QEXPartAuthoring::NameOf(Block, "Back")});
  }
  static void MainValue(const QEXIDrwDimDimension_var& iDimension, QEXIDrwDimValue_var& oValue,
                        QEXIDrwDimValueComponent_var& oMain) {
    ASSERT_EQ(iDimension->GetValue(oValue.Out()), S_OK);
    ASSERT_EQ(oValue->GetMainValue(oMain.Out()), S_OK);
  }
};

double Measured(const QEXIDrwDimDimension_var& iDimension) {
  QEXIDrwDimValue_var value;
  double measured = -1.0;
  if (iDimension->GetValue(value.Out()) != S_OK || value->GetValue(measured) != S_OK) return -1.0;
  return measured;
}

int TypeOf(const QEXIDrwDimDimension_var& iDimension) {
  int type = -1;
  iDimension->GetDimensionType(type);
  return type;
}
}  // namespace

// A dimension between the top and bottom faces of a block measures its height, and follows it.
TEST_F(drafting, DimensionBetweenTwoFacesFollowsTheBlock) {
  DimensionedPart part;
  part.Author.SetSize(part.Block, "Height", 25);
  const QEXISpecObject_var& block = part.Block;
  const QEXIDrwDimDimension_var height =
      part.Dimension({QEXPartAuthoring::NameOf(block, "Top"), QEXPartAuthoring::NameOf(block, "Bottom")});
  EXPECT_NEAR(Measured(height), 25.0, 1e-9);
  EXPECT_EQ(TypeOf(height), static_cast<int>(QEXDrwDimensionType::Distance));
  DimensionTextFileds fields;
  ASSERT_EQ(QEXIDftGraphicDimension_var(height)->GetTextFields(fields), S_OK);
  EXPECT_EQ(fields.Text1, QEXUnicodeString("25"));

  part.Author.SetSize(block, "Height", 30);
  EXPECT_NEAR(Measured(height), 30.0, 1e-9);
  QEXIDftGraphicDimension_var(height)->GetTextFields(fields);
  EXPECT_EQ(fields.Text1.ConvertToChar(), "30");

  // Its elements read back through its constraint, the part's container with them.
  QEXIDimCst_var constraint;
  ASSERT_EQ(height->GetDimCst(constraint.Out()), S_OK);
  QEXIContainer_var container;
  QEXBaseUnknown_var first;
  QEXBaseUnknown_var second;
  QEXBaseUnknown_var third;
  int count = 0;
  ASSERT_EQ(constraint->GetElements(container.Out(), count, first.Out(), second.Out(), third.Out()), S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(container);
  EXPECT_TRUE(QEXIBRepAccess_var(first)->IsSameSelection(
      part.Author.Select({{QEXPartAuthoring::NameOf(block, "Top")}}).Get()));
  EXPECT_TRUE(second);
  EXPECT_TRUE(third.IsNull());

  // An annotation that answers for the dimension measures the same, and hands out the element's own
  // value, a feature of the drafting container.
  const QEXBaseUnknown_var annotation = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("QEXTestAnnotation"));
  ASSERT_EQ(annotation->GetImpl()->AddDelegatedInterface(height->GetImpl()), 0);
  const QEXIDrwDimDimension_var answered(annotation.Get());
  EXPECT_NEAR(Measured(answered), 30.0, 1e-9);
  QEXIDrwDimValue_var value;
  answered->GetValue(value.Out());
  const QEXISpecObject_var valueFeature(value.Get());
  ASSERT_TRUE(valueFeature);
  const QEXIContainer_var drafting = QEXIContainer_var::Adopt(valueFeature->GetContainer());
  EXPECT_TRUE(QEXComCmp(drafting.Get(), QEXIContainer_var(&part.Container).Get()));
  annotation->GetImpl()->RemoveDelegatedInterface(height->GetImpl());
}

// What a dimension measures, by its geometry: distances, angles, diameters; none for geometry that
// gives none.
TEST_F(drafting, DimensionMeasuresWhatItsGeometryGives) {
  DimensionedPart part;
  const QEXISpecObject_var& block = part.Block;
  const QEXISpecObject_var hole = part.Author.Hole({8, 10, 10}, {0, 0, -1}, 5);
  QEXPartDocument tapered;
  const QEXPartAuthoring taper(tapered);
  const QEXISpecObject_var wedge = QEXPartAuthoring(tapered).Wedge(10, 5, 5, 5);
  const auto name = [](const QEXISpecObject_var& iShape, const char* iRole) {
    return QEXPartAuthoring::NameOf(iShape, iRole);
  };
  const struct Case {
    const char* What;
    std::vector<QEXFaceName> Faces;
    QEXDrwDimensionType Type;
    double Value;
  } cases[] = {
      {"left to right", {name(block, "Left"), name(block, "Right")}, QEXDrwDimensionType::Distance, 25.0},
      {"front to top", {name(block, "Front"), name(block, "Top")}, QEXDrwDimensionType::Angle, 90.0},
      {"the hole's wall", {name(hole, "Side")}, QEXDrwDimensionType::Diameter, 5.0},
      {"the hole's axis to the left face",
       {name(hole, "Side"), name(block, "Left")},
       QEXDrwDimensionType::Distance,
       8.0},
      {"the left face to the hole's axis",
       {name(block, "Left"), name(hole, "Side")},
       QEXDrwDimensionType::Distance,
       8.0},
  };
  for (const Case& given : cases) {
    const QEXIDrwDimDimension_var dimension = part.Dimension(given.Faces);
    EXPECT_EQ(TypeOf(dimension), static_cast<int>(given.Type)) << given.What;
    EXPECT_NEAR(Measured(dimension), given.Value, 1e-9) << given.What;
  }
  // A wedge that narrows by 5 over its width of 5: its slope meets its front face at 45 degrees, its
  // back face at 135.
  const QEXIDrwDimDimension_var slope = part.Dimension({name(wedge, "Slope"), name(wedge, "Front")}, &taper);
  EXPECT_EQ(TypeOf(slope), static_cast<int>(QEXDrwDimensionType::Angle));
  EXPECT_NEAR(Measured(slope), 45.0, 1e-9);
  EXPECT_NEAR(Measured(part.Dimension({name(wedge, "Slope"), name(wedge, "Back")}, &taper)), 135.0, 1e-9);

  // The hole's axis runs across the top face: no distance between them.
  const QEXIDrwDimDimension_var across = part.Dimension({name(block, "Top"), name(hole, "Side")});
  EXPECT_EQ(TypeOf(across), static_cast<int>(QEXDrwDimensionType::Undefined));
  EXPECT_EQ(Measured(across), -1.0);

  // Once its face is gone, a dimension measures nothing; refusals change nothing.
  const QEXIDrwDimDimension_var wall = part.Dimension({name(hole, "Side")});
  const QEXIDrwDimDimensionMdl_var geometry = wall;
  EXPECT_EQ(geometry->SetGeometry(3, part.Author.Select({{name(block, "Top")}}).Get()), E_INVALIDARG);
  EXPECT_EQ(geometry->SetGeometry(1, nullptr), E_INVALIDARG);
  EXPECT_EQ(geometry->SetGeometry(2, block.Get()), E_INVALIDARG);
  EXPECT_EQ(
      geometry->SetGeometry(2, part.Author.Select({{name(block, "Top")}, {name(block, "Bottom")}}).Get()),
      E_INVALIDARG);
  part.Author.Remove(hole);
  EXPECT_EQ(Measured(wall), -1.0);
  DimensionTextFileds fields;
  EXPECT_EQ(QEXIDftGraphicDimension_var(wall)->GetTextFields(fields), E_FAIL);
  int count = 0;
  geometry->GetGeometryCount(count);
  EXPECT_EQ(count, 1);

  // Creation refuses no element, too many, or what is no element, and leaves no dimension behind.
  QEXListValQEXBaseUnknown_var before;
  part.Container.ListMembersOfType(QEXIDrwDimDimension::kInterfaceName, before);
  const QEXIBRepAccess_var top = part.Author.Select({{name(block, "Top")}});
  const std::vector<std::vector<QEXBaseUnknown*>> refused = {
      {}, {top.Get(), top.Get(), top.Get(), top.Get()}, {top.Get(), block.Get()}};
  for (const std::vector<QEXBaseUnknown*>& elements : refused) {
    QEXISpecObject_var made;
    EXPECT_EQ(QEXCreateDrwDimension(part.View.Get(), elements, {}, made), E_INVALIDARG) << elements.size();
    EXPECT_TRUE(made.IsNull());
  }
  QEXISpecObject_var made;
  EXPECT_EQ(QEXCreateDrwSymbol(part.View.Get(), "QEXDrwView", "View", {}, made), E_INVALIDARG);
  QEXListValQEXBaseUnknown_var after;
  part.Container.ListMembersOfType(QEXIDrwDimDimension::kInterfaceName, after);
  EXPECT_EQ(after.Size(), before.Size());
}

// What a dimension draws follows its tolerance: deviations with their signs, limits, or the texts of
// an alphanumerical tolerance; the tolerance answers its numerical or alphanumerical form by its type.
TEST_F(drafting, DimensionTextsFollowItsTolerance) {
  DimensionedPart part;
  const QEXIDrwDimDimension_var width = part.Width();
  QEXIDrwDimValue_var value;
  QEXIDrwDimValueComponent_var main;
  ASSERT_NO_FATAL_FAILURE(part.MainValue(width, value, main));
  QEXIDrwDimTolerance_var tolerance;
  ASSERT_EQ(value->GetTolerance(tolerance.Out()), S_OK);
  QEXIDrwDimTolerance_var sameTolerance;
  main->GetTolerance(sameTolerance.Out());
  EXPECT_TRUE(QEXComCmp(tolerance.Get(), sameTolerance.Get()));
  EXPECT_TRUE(QEXIDrwDimToleranceNum_var(tolerance.Get()).IsNull());
  QEXIDrwDimValueTexts_var texts;
  ASSERT_EQ(main->GetTextSet(texts.Out()), S_OK);
  texts->SetTexts("2X ", "", "", "(ref)");
  texts->SetSymbols("", "<Envelope>");

  const auto fields = [&] {
    DimensionTextFileds written;
    EXPECT_EQ(QEXIDftGraphicDimension_var(width)->GetTextFields(written), S_OK);
    return written;
  };
  DimensionTextFileds drawn = fields();
  EXPECT_EQ(drawn.Text1.ConvertToChar(), "20");
  EXPECT_TRUE(drawn.Text2.IsEmpty());
  EXPECT_EQ(drawn.Text4.ConvertToChar(), "2X ");
  EXPECT_EQ(drawn.Text6.ConvertToChar(), "<Envelope>");
  EXPECT_EQ(drawn.Text9.ConvertToChar(), "(ref)");

  // Written by position, as the library's limit writer does: a numerical tolerance shown as deviations.
  ASSERT_EQ(tolerance->SetToleranceType(static_cast<int>(QEXDrwDimToleranceType::Numerical)), S_OK);
  tolerance->SetFormatName("TOL_NUM2");
  tolerance->SetUpperValue(0.1);
  tolerance->SetLowerValue(-0.05);
  main->SetLimitsShown(0);
  // Numbers are written as the document's standard writes dimension values: none yet, the default
  // (two decimals), then ISO's (three, so that a class's deviations in whole micrometres are kept).
  drawn = fields();
  EXPECT_EQ(drawn.Text2.ConvertToChar(), "+0.1");
  EXPECT_EQ(drawn.Text3.ConvertToChar(), "-0.05");
  EXPECT_FALSE(drawn.LimitsShown);
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(QEXIContainer_var(&part.Container).Get(), "ISO"),
            S_OK);
  tolerance->SetUpperValue(-0.007);
  tolerance->SetLowerValue(-0.02);
  drawn = fields();
  EXPECT_EQ(drawn.Text1.ConvertToChar(), "20");
  EXPECT_EQ(drawn.Text2.ConvertToChar(), "-0.007") << "g6 at 20";
  EXPECT_EQ(drawn.Text3.ConvertToChar(), "-0.02");
  tolerance->SetUpperValue(0.1);
  tolerance->SetLowerValue(-0.05);
  QEXUnicodeString name;
  tolerance->GetFormatName(name);
  EXPECT_EQ(name.ConvertToChar(), "TOL_NUM2        ");
  double upper = 0;
  double lower = 0;
  ASSERT_EQ(QEXIDrwDimToleranceNum_var(tolerance.Get())->GetDeviations(upper, lower), S_OK);
  EXPECT_EQ(upper, 0.1);
  EXPECT_EQ(lower, -0.05);

  // A value's own display code comes before the standard's.
  ASSERT_EQ(main->SetNumericalDisplay(21011), S_OK);
  EXPECT_EQ(main->SetNumericalDisplay(21045), E_INVALIDARG);
  int code = 0;
  main->GetNumericalDisplay(code);
  EXPECT_EQ(code, 21011);
  main->SetLimitsShown(1);
  drawn = fields();
  EXPECT_TRUE(drawn.LimitsShown);
  EXPECT_EQ(drawn.Text2.ConvertToChar(), "20.1");
  EXPECT_EQ(drawn.Text3.ConvertToChar(), "19.95");
  main->SetLimitsShown(0);
  // A deviation is never rounded away: it takes the decimals it needs; none takes no sign.
  for (const auto& [deviation, written] : {std::pair{0.0, "0"}, std::pair{0.004, "+0.004"}}) {
    tolerance->SetUpperValue(deviation);
    EXPECT_EQ(fields().Text2.ConvertToChar(), written) << deviation;
  }

  // An alphanumerical tolerance: its designation and the texts it shows.
  tolerance->SetToleranceType(static_cast<int>(QEXDrwDimToleranceType::AlphaNumericalPair));
  EXPECT_TRUE(QEXIDrwDimToleranceNum_var(tolerance.Get()).IsNull());
  const QEXIDrwDimToleranceAlphaNum_var fit(tolerance.Get());
  ASSERT_TRUE(fit);
  fit->SetDesignation("H7/g6");
  fit->SetTexts("H7", "g6");
  drawn = fields();
  EXPECT_EQ(drawn.Text2.ConvertToChar(), "H7");
  EXPECT_EQ(drawn.Text3.ConvertToChar(), "g6");
  EXPECT_EQ(tolerance->SetToleranceType(3), E_INVALIDARG);

  // The dual value is a value of its own, shown or not.
  QEXIDrwDimValueComponent_var dual;
  ASSERT_EQ(value->GetDualValue(dual.Out()), S_OK);
  EXPECT_FALSE(QEXComCmp(dual.Get(), main.Get()));
  int shown = -1;
  value->GetDualValueMode(shown);
  EXPECT_EQ(shown, 0);

  // Once the dimension is removed, what it handed out fails.
  QEX_var<LifeCycleObject>(width)->remove(0);
  EXPECT_EQ(tolerance->SetUpperValue(1.0), E_FAIL);
  EXPECT_EQ(texts->SetSymbols("", ""), E_FAIL);
}

// A dimension's line runs in its view between the points it measures; directed by a reference, it
// measures the distance along the reference's direction.
TEST_F(drafting, DimensionLineRunsBetweenWhatItMeasures) {
  DimensionedPart part;
  const auto name = [&](const char* iRole) { return QEXPartAuthoring::NameOf(part.Block, iRole); };
  const QEXIDrwDimDimension_var height = part.Dimension({name("Top"), name("Bottom")});
  QEXIDrwDimLine_var line;
  ASSERT_EQ(height->GetDimLine(line.Out()), S_OK);
  QEXMathPoint2D first;
  QEXMathPoint2D second;
  QEXMathPoint2D middle;
  ASSERT_EQ(line->GetPoints(first, second, middle), S_OK);
  // The front view sees the model's x and z: from the top face down to the bottom one.
  EXPECT_NEAR(first.Y, 10, 1e-9);
  EXPECT_NEAR(second.Y, 0, 1e-9);
  EXPECT_NEAR(first.X, second.X, 1e-9);
  EXPECT_NEAR(middle.Y, 5, 1e-9);
  int mode = -1;
  double angle = 0;
  QEXBaseUnknown_var reference;
  ASSERT_EQ(line->GetOrientation(mode, reference.Out(), angle), S_OK);
  EXPECT_EQ(mode, static_cast<int>(QEXDrwDimLineOrientation::Parallel));
  EXPECT_TRUE(reference.IsNull());
  EXPECT_NEAR(angle, -90, 1e-9);

  // Between two opposite corners: their distance, or along the direction of a face's normal or of a
  // TTRS of a face.
  const QEXIDrwDimDimension_var diagonal = part.Dimension(
      std::vector<QEXIBRepAccess_var>{part.Author.Select({{name("Left"), name("Front"), name("Bottom")}}),
                                      part.Author.Select({{name("Right"), name("Back"), name("Top")}})});
  EXPECT_NEAR(Measured(diagonal), std::sqrt(25.0 * 25 + 20 * 20 + 10 * 10), 1e-9);
  diagonal->GetDimLine(line.Out());
  const int userDefined = static_cast<int>(QEXDrwDimLineOrientation::UserDefined);
  ASSERT_EQ(line->SetOrientation(userDefined, part.Face("Left").Get()), S_OK);
  EXPECT_NEAR(Measured(diagonal), 25, 1e-9);
  line->GetPoints(first, second, middle);
  EXPECT_NEAR(first.X, 0, 1e-9);
  EXPECT_NEAR(second.X, 25, 1e-9);
  EXPECT_NEAR(first.Y, second.Y, 1e-9);

  QEXFeatureContainer& ttrsContainer = part.Document.Applicative("QEXTTRSCont");
  QEXISpecObject_var rge;
  QEXISpecObject_var ttrs;
  ASSERT_EQ(QEXCreateRGE(&ttrsContainer, {part.Document.PartFeature(), name("Top")}, rge), S_OK);
  ASSERT_EQ(QEXCreateTTRS(&ttrsContainer, {rge}, ttrs), S_OK);
  ASSERT_EQ(line->SetOrientationReference(ttrs.Get()), S_OK);
  EXPECT_NEAR(Measured(diagonal), 10, 1e-9);
  line->GetOrientation(mode, reference.Out(), angle);
  EXPECT_EQ(mode, userDefined);
  EXPECT_TRUE(QEXComCmp(reference.Get(), ttrs.Get()));

  // A reference that gives no direction, or a mode that is none, changes nothing.
  const QEXISpecObject_var hole = part.Author.Hole({8, 10, 10}, {0, 0, -1}, 5);
  const QEXIBRepAccess_var wall = part.Author.Select({{QEXPartAuthoring::NameOf(hole, "Side")}});
  EXPECT_EQ(line->SetOrientationReference(wall.Get()), E_INVALIDARG);
  EXPECT_EQ(line->SetOrientation(2, part.Face("Left").Get()), E_INVALIDARG);
  EXPECT_NEAR(Measured(diagonal), 10, 1e-9);
  ASSERT_EQ(line->SetOrientation(static_cast<int>(QEXDrwDimLineOrientation::Parallel), nullptr), S_OK);
  EXPECT_EQ(line->SetOrientationReference(part.Face("Left").Get()), E_FAIL);
  EXPECT_NEAR(Measured(diagonal), std::sqrt(25.0 * 25 + 20 * 20 + 10 * 10), 1e-9);
}

// A dimension's numbers are written by its value's display code, or by its document's standard, or by
// the default; angles as they are measured, in degrees.
TEST_F(drafting, DimensionNumbersFollowTheirValuesDisplayCode) {
  DimensionedPart part;
  const QEXIDrwDimDimension_var width = part.Width();
  QEXIDrwDimValue_var value;
  QEXIDrwDimValueComponent_var main;
  ASSERT_NO_FATAL_FAILURE(part.MainValue(width, value, main));
  const auto written = [&](double iNumber, bool iAngular = false) {
    return QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerDisplayNumFormatForDim(
               width.Get(), main.Get(), iNumber, iAngular)
        .ConvertToChar();
  };
  EXPECT_EQ(written(0.05), "0.05") << "no standard: the default code";
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(QEXIContainer_var(&part.Container).Get(), "ASME"),
            S_OK);
  EXPECT_EQ(written(0.125), "0.125") << "the document's standard, for dimension values";
  EXPECT_EQ(written(20), "20") << "not as its tolerance frames write (\"20.00\")";
  ASSERT_EQ(main->SetNumericalDisplay(31111), S_OK);
  EXPECT_EQ(written(0.1), "0.100") << "the value's own code first";
  EXPECT_EQ(written(90, true), "90.000");
  EXPECT_EQ(written(std::nan("")), "");
  EXPECT_EQ(QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerDisplayNumFormatForDim(width.Get(),
                                                                                            nullptr, 1, false)
                .ConvertToChar(),
            "");
  QEX_var<LifeCycleObject>(width)->remove(0);
  EXPECT_EQ(written(1), "") << "the value of a removed dimension";
}

// How finely each value is written, and in which unit: what a requirement reads of a dimension.
TEST_F(drafting, DimensionValuesGiveTheirPrecisionAndUnit) {
  DimensionedPart part;
  const QEXIDrwDimDimension_var width = part.Width();
  const QEXIDrwDimDimension_var angle = part.Dimension(
      {QEXPartAuthoring::NameOf(part.Block, "Front"), QEXPartAuthoring::NameOf(part.Block, "Top")});
  QEXIDrwDimValue_var value;
  QEXIDrwDimValueComponent_var main;
  ASSERT_NO_FATAL_FAILURE(part.MainValue(width, value, main));
  const QEXIDrwNumericalProperties_var numerical(width);
  ASSERT_FALSE(numerical.IsNull());
  double precision = 0;
  ASSERT_EQ(numerical->GetPrecision(1, precision), S_OK);
  EXPECT_EQ(precision, 0.01) << "the default code: two decimals";
  ASSERT_EQ(main->SetNumericalDisplay(31111), S_OK);
  ASSERT_EQ(numerical->GetPrecision(1, precision), S_OK);
  EXPECT_EQ(precision, 0.001);
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(QEXIContainer_var(&part.Container).Get(), "JIS"),
            S_OK);
  ASSERT_EQ(numerical->GetPrecision(2, precision), S_OK);
  EXPECT_EQ(precision, 0.001) << "the dual value follows the standard";
  for (const int outside : {0, 3}) EXPECT_EQ(numerical->GetPrecision(outside, precision), E_INVALIDARG);

  struct Case {
    const QEXIDrwDimDimension_var& Dimension;
    QEXDrwValueUnit Unit;
  };
  for (const Case& measured :
       {Case{width, QEXDrwValueUnit::Millimetre}, Case{angle, QEXDrwValueUnit::Degree}}) {
    QEXIDrwDimValue_var values;
    QEXIDrwDimValueDisplay_var display;
    QEXIDrwDimValueFormat_var format;
    ASSERT_EQ(measured.Dimension->GetValue(values.Out()), S_OK);
    ASSERT_EQ(values->GetDisplay(display.Out()), S_OK);
    ASSERT_EQ(display->GetFormat(1, format.Out()), S_OK);
    int unit = -1;
    int fields = 0;
    EXPECT_EQ(format->GetUnitCode(unit), S_OK);
    EXPECT_EQ(unit, int(measured.Unit));
    EXPECT_EQ(format->GetFieldNumber(fields), S_OK);
    EXPECT_EQ(fields, 1);
    EXPECT_EQ(display->GetFormat(3, format.Out()), E_INVALIDARG);
  }
  QEX_var<LifeCycleObject>(width)->remove(0);
  EXPECT_EQ(numerical->GetPrecision(1, precision), E_FAIL);
}
