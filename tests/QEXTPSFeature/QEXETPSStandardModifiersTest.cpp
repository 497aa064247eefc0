/*
 * Drives annotation modifiers through their interfaces and checks what they leave behind:
 * statistical tolerancing, independency and individual element control. Each case builds its own
 * part, sets a modifier, then compares the returned HRESULT, the stored attribute and the text
 * rows that Strings reads. Several cases read the text once after the setter and again after
 * Annotations.Update(), because what is set and what is drawn have to agree. The standard and its
 * level decide whether a modifier is accepted, so cases switch them before or between the calls.
 * The last case repeats its table over the placements in kPlacements, so a result that depended on
 * the model's axes would show.
 */
#include <functional>
#include <string>
#include <vector>

#include "QEXTPSGeometry/QEXConstructedTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXIDftGDT.h"
#include "semantic-attributes/QEXTolerancedPartTesting.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"
#include "tolerancing/semantic/QEXIKEBIndependency.h"
#include "tolerancing/semantic/QEXIKEBIndividualElementControl.h"
#include "tolerancing/semantic/QEXIKEBStatisticalTolerancing.h"
#include "tolerancing/semantic/QEXITPSIndividualElementControl.h"
#include "tolerancing/semantic/QEXITPSUnitBasisRefinement.h"

namespace {
using standardModifiers = QEXTestFixture;
using tolerance_type::kFlatness;

constexpr int kLinear = 1;
// Stored straight into DimensionType by the independency case, which turns an existing linear
// dimension into a chamfer one.
constexpr int kChamfer = 4;
// Matched byte by byte with std::string::find, so these literals must have the same encoding as
// the text Strings returns.
constexpr const char* kStatistical = "⟨ST⟩";
constexpr const char* kIndependency = "Ⓘ";

// A dimension across the block, from its left face to its right one.
QEX_var<QEXITPS> Width(TolerancedPart& ioPart) {
  return ioPart.Annotations.Dimension(kLinear, QEXPartAuthoring::NameOf(ioPart.Block, "Left"),
                                      QEXPartAuthoring::NameOf(ioPart.Block, "Right"), {50, 80});
}

// Searches each row on its own and anywhere in it: the symbol's position is not checked, and an
// annotation without rows gives false.
bool Shows(const QEX_var<QEXITPS>& iAnnotation, const char* iSymbol) {
  for (const std::string& line : Strings(iAnnotation))
    if (line.find(iSymbol) != std::string::npos) return true;
  return false;
}

// Checks the getter's result against iExpected as well as returning the flag. The flag starts
// false, so a getter that fails without writing reads as not statistical.
bool IsStatistical(const QEX_var<QEXITPS>& iAnnotation, HRESULT iExpected = S_OK) {
  bool on = false;
  EXPECT_EQ(QEXITPSStatisticalTolerancing_var(iAnnotation)->GetStatisticalTolerancing(&on), iExpected);
  return on;
}

// A tolerance's frame shows statistical tolerancing after the value, until it is switched off again.
TEST_F(standardModifiers, StatisticalToleranceShowsInTheFrameAndGoes) {
  TolerancedPart part;
  const QEX_var<QEXITPS> flatness = part.WithoutFrame(kFlatness, part.Top());
  const QEXITPSStatisticalTolerancing_var tolerancing(flatness);
  // The setter is asserted, not just expected, since the text checks after it mean nothing if it
  // failed.
  ASSERT_EQ(tolerancing->SetStatisticalTolerancing(true), S_OK);
  EXPECT_TRUE(IsStatistical(flatness));
  EXPECT_EQ(Strings(flatness), std::vector<std::string>{"[⏥|0.1⟨ST⟩]"});
  // Setting it a second time must not add a second tag: a setter that simply appended would show
  // 0.1⟨ST⟩⟨ST⟩.
  ASSERT_EQ(tolerancing->SetStatisticalTolerancing(true), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(flatness), std::vector<std::string>{"[⏥|0.1⟨ST⟩]"}) << "once, and after an update";

  ASSERT_EQ(tolerancing->SetStatisticalTolerancing(false), S_OK);
  EXPECT_FALSE(IsStatistical(flatness));
  EXPECT_EQ(Strings(flatness), std::vector<std::string>{"[⏥|0.1]"});
  part.Annotations.Update();
  EXPECT_EQ(Strings(flatness), std::vector<std::string>{"[⏥|0.1]"});

  bool applicable = false;
  EXPECT_EQ(QEXIKEBStatisticalTolerancing_var(flatness)->IsApplicable(&applicable), S_OK);
  EXPECT_TRUE(applicable);
  // The interface pointers taken before the change of level are used again, so the level has to be
  // looked up at each call. The variable applicable is still true from the query above; the
  // failing query must turn it to false, not leave it.
  part.SetStandardLevel(3);
  EXPECT_EQ(QEXIKEBStatisticalTolerancing_var(flatness)->IsApplicable(&applicable), E_FAIL);
  EXPECT_FALSE(applicable);
  EXPECT_EQ(tolerancing->SetStatisticalTolerancing(true), E_FAIL) << "an older standard has none";
  EXPECT_FALSE(IsStatistical(flatness, E_FAIL));
}

// Per unit basis the tag stands after the value, before the unit, both as it is set and as the update
// draws it; a restrictive value takes the unit to the second row.
TEST_F(standardModifiers, StatisticalToleranceStandsBeforeTheUnit) {
  // Plain is the text before the tag is set and also the one expected after it is removed, so each
  // case proves that switching off restores the frame.
  struct Case {
    const char* What;
    bool Restrictive;
    std::vector<std::string> Plain;
    std::vector<std::string> Statistical;
  };
  // The tag belongs to the main value. With a restrictive value the first row changes from 0.1 to
  // 0.1⟨ST⟩, while the second, 0.05/20X20, is the same in both states.
  const Case cases[] = {
      {"a unit area", false, {"[⏥|0.1/20X20]"}, {"[⏥|0.1⟨ST⟩/20X20]"}},
      {"a restrictive value", true, {"[⏥|0.1]", "[ |0.05/20X20]"}, {"[⏥|0.1⟨ST⟩]", "[ |0.05/20X20]"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    TolerancedPart part;
    const QEX_var<QEXITPS> flatness = part.WithoutFrame(kFlatness, part.Top());
    const QEXITPSUnitBasisRefinement_var unitBasis(flatness);
    ASSERT_EQ(unitBasis->SetUnitBasis(true), S_OK);
    ASSERT_EQ(unitBasis->SetRestrictiveValue(test.Restrictive), S_OK);
    part.Annotations.Update();
    // Stops the case if the starting text is wrong, as the comparisons in the loop build on it.
    ASSERT_EQ(Strings(flatness), test.Plain);
    const QEXITPSStatisticalTolerancing_var tolerancing(flatness);
    // The order matters: the second pass starts from the tagged frame the first one left and has
    // to bring back the plain text.
    for (const bool on : {true, false}) {
      SCOPED_TRACE(on);
      ASSERT_EQ(tolerancing->SetStatisticalTolerancing(on), S_OK);
      const std::vector<std::string>& shown = on ? test.Statistical : test.Plain;
      // Read before the update, the text is the setter's own work; read after it, the text is what
      // the redraw makes of the stored state. A setter that changed only one of them would fail
      // here.
      EXPECT_EQ(Strings(flatness), shown) << "as set";
      part.Annotations.Update();
      EXPECT_EQ(Strings(flatness), shown) << "as drawn";
    }
  }
}

// A dimension shows it after its value too, and so does its independency under ASME.
TEST_F(standardModifiers, ADimensionShowsItsModifiers) {
  TolerancedPart part;
  // Has to come before SetIndependency, which fails under ISO.
  part.SetStandard("ASME");
  const QEX_var<QEXITPS> width = Width(part);
  ASSERT_EQ(QEXITPSStatisticalTolerancing_var(width)->SetStatisticalTolerancing(true), S_OK);
  EXPECT_TRUE(IsStatistical(width));
  EXPECT_TRUE(Shows(width, kStatistical));
  ASSERT_EQ(QEXITPSStatisticalTolerancing_var(width)->SetStatisticalTolerancing(false), S_OK);
  EXPECT_FALSE(Shows(width, kStatistical));

  const QEXIKEBIndependency_var independency(width);
  // The attribute holds the opposite of the flag: independency true is stored as EnvelopCondition
  // false, and false as true.
  ASSERT_EQ(independency->SetIndependency(true), S_OK);
  EXPECT_FALSE(Stored<bool>(width, "EnvelopCondition")) << "kept as its negation";
  bool independent = false;
  // Written through one interface and read through another, so both must work on the same stored
  // attribute.
  EXPECT_EQ(QEXITPSIndependency_var(width)->GetIndependency(&independent), S_OK);
  EXPECT_TRUE(independent);
  EXPECT_TRUE(Shows(width, kIndependency));
  ASSERT_EQ(independency->SetIndependency(false), S_OK);
  EXPECT_TRUE(Stored<bool>(width, "EnvelopCondition"));
  EXPECT_FALSE(Shows(width, kIndependency));
  EXPECT_EQ(independency->GetIndependency(nullptr), E_FAIL);
}

// Independency is an ASME modifier, which chamfer and oriented dimensions do not take.
TEST_F(standardModifiers, IndependencyIsOfferedWhereItApplies) {
  TolerancedPart part;
  const QEX_var<QEXITPS> width = Width(part);
  const QEXIKEBIndependency_var independency(width);
  bool independent = true;
  EXPECT_EQ(independency->SetIndependency(true), E_FAIL) << "under ISO";
  EXPECT_EQ(independency->GetIndependency(&independent), E_FAIL);

  part.SetStandard("ASME");
  // Store writes the attributes directly, past the setters, so the dimension becomes a chamfer one
  // with its envelope condition off while the interface pointer is already held.
  Store(width, "DimensionType", kChamfer);
  Store(width, "EnvelopCondition", false);
  // Had this call gone through, it would have stored EnvelopCondition as true. Finding false
  // afterwards shows that the refusal came before any write.
  EXPECT_EQ(independency->SetIndependency(false), E_FAIL);
  EXPECT_FALSE(Stored<bool>(width, "EnvelopCondition")) << "nothing written";
  // Reading is more lenient than writing: for the chamfer dimension the getter still succeeds and
  // gives the negation of false, which is true.
  EXPECT_EQ(independency->GetIndependency(&independent), S_OK);
  EXPECT_TRUE(independent) << "still the negation of the envelope condition";
}
}  // namespace

namespace {
using tolerance_type::kPerpendicularity;

// Gives the last row when there are several, and an empty text when the frame stands alone. It
// suits frames of one row only: for a frame of two rows it would return the second.
std::string Below(const QEX_var<QEXITPS>& iTolerance) {
  const std::vector<std::string> lines = Strings(iTolerance);
  return lines.size() > 1 ? lines.back() : "";
}

// An orientation tolerance applies to each element or each radial element of its feature, with the
// standard's wording below its frame.
TEST_F(standardModifiers, IndividualElementControlIsWrittenBelowTheFrame) {
  TolerancedPart part;
  const QEX_var<QEXITPS> perpendicularity = part.WithFrame(kPerpendicularity, part.Top());
  const QEXIKEBIndividualElementControl_var control(perpendicularity);
  bool applicable = false;
  // The result itself is the answer, 1 for yes and 0 for no. As 1 equals S_FALSE and 0 equals
  // S_OK, a comparison with S_OK would turn the answer round.
  EXPECT_EQ(control->IsApplicable(&applicable), 1) << "the answer is the result";
  EXPECT_TRUE(applicable);
  // No control on a frame without a text below leaves nothing to empty: it succeeds, adding no text.
  ASSERT_EQ(control->SetIndividualElementControl(0), S_OK);
  EXPECT_EQ(Stored<int>(perpendicularity, "CtrlIndElem"), 0);
  QEXIDftTextRangeEditor_var below;
  // S_FALSE with a null editor says that no text exists there, which differs from a text that is
  // empty.
  EXPECT_EQ(QEXIDftGDT_var(perpendicularity)->GetBoxText(0, 1, below.Out()), S_FALSE);
  EXPECT_TRUE(below.IsNull());
  // The setter's 1 is stored as -1 and its 2 as 1. The cases share one tolerance, so their order
  // counts: 0 has to clear the wording left by 2, and the last 1 has to write into a text that was
  // emptied.
  const struct {
    int Control;
    int Stored;
    const char* Below;
  } cases[] = {{1, -1, "EACH ELEMENT"}, {2, 1, "EACH RADIAL ELEMENT"}, {0, 0, ""}, {1, -1, "EACH ELEMENT"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Control);
    ASSERT_EQ(control->SetIndividualElementControl(test.Control), S_OK);
    EXPECT_EQ(Stored<int>(perpendicularity, "CtrlIndElem"), test.Stored);
    EXPECT_EQ(Below(perpendicularity), test.Below);
    // Starts at a value outside 0 to 2, so a getter that wrote nothing would be noticed.
    int read = -7;
    EXPECT_EQ(QEXITPSIndividualElementControl_var(perpendicularity)->GetIndividualElementControl(&read),
              S_OK);
    EXPECT_EQ(read, test.Control);
  }
  // Put in directly, since this is about reading a stored number outside -1, 0 and 1: it reads as
  // no control and is no error.
  Store(perpendicularity, "CtrlIndElem", 7);
  int read = -7;
  EXPECT_EQ(control->GetIndividualElementControl(&read), S_OK);
  EXPECT_EQ(read, 0) << "no value it knows";

  // The control reference element is a TTRS.
  QEX_var<QEXITTRS> element;
  EXPECT_EQ(control->GetControlReferenceElement(element), E_FAIL);
  const QEX_var<QEXITTRS> wall = part.Annotations.TTRS({part.Wall()});
  ASSERT_EQ(control->SetControlReferenceElement(QEXBaseUnknown_var(wall.Get())), S_OK);
  ASSERT_EQ(control->GetControlReferenceElement(element), S_OK);
  // Compares object identity, as two interface pointers to one object need not be equal.
  EXPECT_TRUE(QEXComCmp(element.Get(), wall.Get()));
  // A null reference removes the element. The failing read after it must also empty the variable,
  // which still holds the wall.
  ASSERT_EQ(control->SetControlReferenceElement(QEXBaseUnknown_var()), S_OK);
  EXPECT_EQ(control->GetControlReferenceElement(element), E_FAIL);
  EXPECT_TRUE(element.IsNull());

  part.SetStandardLevel(3);
  EXPECT_EQ(control->SetIndividualElementControl(2), E_FAIL) << "an older standard has none";
}

// Outside the model the value must suit the toleranced feature: a cylinder takes each radial element
// only; a position is no orientation tolerance.
TEST_F(standardModifiers, TheFeaturesClassDecidesWhichControlItTakes) {
  TolerancedPart part;
  const QEX_var<QEXITPS> onWall = part.WithFrame(kPerpendicularity, part.Wall());
  const QEXITPSIndividualElementControl_var control(onWall);
  EXPECT_EQ(control->SetIndividualElementControl(1), E_FAIL);
  // The refused value leaves the stored control at 0.
  EXPECT_EQ(Stored<int>(onWall, "CtrlIndElem"), 0);
  EXPECT_EQ(control->SetIndividualElementControl(2), S_OK);
  EXPECT_EQ(Stored<int>(onWall, "CtrlIndElem"), 1);

  const QEX_var<QEXITPS> position = part.WithFrame(tolerance_type::kPosition, part.Top());
  // Starts true, so the false checked below must have been written by the call.
  bool applicable = true;
  EXPECT_EQ(QEXIKEBIndividualElementControl_var(position)->IsApplicable(&applicable), 0);
  EXPECT_FALSE(applicable);
  EXPECT_EQ(QEXITPSIndividualElementControl_var(position)->SetIndividualElementControl(1), E_FAIL);
}

// A solid made in an axis system, its first shape's faces toleranced, seen in the plane of the
// system's first two directions.
using PlacedSolid = std::function<QEXISpecObject_var(QEXPartAuthoring&, const QEXMathAxis&)>;
// Members are built in the order they are declared: the document, the part, the solid, then the
// annotations. The constructor's iSolid(Part, ...) relies on Part being ready, so Shape must stay
// below it.
struct PlacedPart {
  PlacedPart(const PlacedSolid& iSolid, const QEXMathAxis& iPlacement) : Shape(iSolid(Part, iPlacement)) {
    Annotations.View(QEXDrwViewType::Projection,
                     QEXMathPlane(iPlacement.GetOrigin(), iPlacement.GetFirstDirection(),
                                  iPlacement.GetSecondDirection()));
  }
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Shape;
  QEXAnnotationAuthoring Annotations{Part};
};

QEXISpecObject_var Block(QEXPartAuthoring& ioPart, const QEXMathAxis& iPlacement) {
  return ioPart.Block(100, 60, 20, iPlacement);
}

// Whether a tolerance takes each element and each radial element depends on its feature's class, the
// same however the solid stands: a plane takes both; a hole, two planes at an angle and a cone each
// radial element only; a sphere and a torus neither, though they are faces; a position is no
// orientation tolerance.
TEST_F(standardModifiers, EachKindOfFaceTakesItsControlsHoweverThePartStands) {
  const PlacedSolid hole = [](QEXPartAuthoring& ioPart, const QEXMathAxis& iPlacement) {
    Block(ioPart, iPlacement);
    // Measured along the placement's own directions: 20 along the third puts the entry on the top
    // of the block, which is 20 high, however it stands. Model coordinates would miss a turned
    // block.
    const QEXMathPoint entry = iPlacement.GetOrigin() + 30.0 * iPlacement.GetFirstDirection() +
                               30.0 * iPlacement.GetSecondDirection() + 20.0 * iPlacement.GetThirdDirection();
    return ioPart.Hole(entry, -iPlacement.GetThirdDirection(), 10);
  };
  const PlacedSolid cone = [](QEXPartAuthoring& ioPart, const QEXMathAxis& iPlacement) {
    return ioPart.Cone(20, 10, 30, iPlacement);
  };
  const PlacedSolid sphere = [](QEXPartAuthoring& ioPart, const QEXMathAxis& iPlacement) {
    return ioPart.Sphere(20, iPlacement);
  };
  const PlacedSolid torus = [](QEXPartAuthoring& ioPart, const QEXMathAxis& iPlacement) {
    return ioPart.Torus(30, 5, iPlacement);
  };
  struct Case {
    const char* What;
    // Only a reference, so the solids named in the table must outlive it; that is why Block is
    // first put into a variable of its own.
    const PlacedSolid& Solid;
    std::vector<const char*> Faces;
    int Type;
    bool Applicable;
    HRESULT EachElement;
    HRESULT EachRadialElement;
  };
  const PlacedSolid block = Block;
  const Case cases[] = {
      {"a plane", block, {"Top"}, kPerpendicularity, true, S_OK, S_OK},
      {"a hole", hole, {"Side"}, kPerpendicularity, true, E_FAIL, S_OK},
      {"two planes at an angle", block, {"Top", "Left"}, kPerpendicularity, true, E_FAIL, S_OK},
      {"a cone", cone, {"Side"}, kPerpendicularity, true, E_FAIL, S_OK},
      {"a sphere", sphere, {"Surface"}, kPerpendicularity, true, E_FAIL, E_FAIL},
      {"a torus", torus, {"Surface"}, kPerpendicularity, true, E_FAIL, E_FAIL},
      {"a position of a plane", block, {"Top"}, tolerance_type::kPosition, false, E_FAIL, E_FAIL},
  };
  for (const QEXMathAxis& placement : kPlacements) {
    for (const Case& test : cases) {
      SCOPED_TRACE(test.What);
      PlacedPart part(test.Solid, placement);
      std::vector<QEXFaceName> faces;
      for (const char* role : test.Faces) faces.push_back(QEXPartAuthoring::NameOf(part.Shape, role));
      // Created on the first face alone. SetTTRS then replaces its geometry with a TTRS of all the
      // case's faces, which is how "Top" and "Left" become one feature of two planes at an angle.
      const QEX_var<QEXITPS> tolerance =
          part.Annotations.ToleranceWithDRF(test.Type, faces.front(), 0.1, {120, 70}, {30, 35});
      const QEXITTRSList_var list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
      list->InsertItem(0, part.Annotations.TTRS(faces).Get());
      ASSERT_EQ(tolerance->SetTTRS(list.Get()), S_OK);
      part.Annotations.Update();
      ExpectElementControls(tolerance, test.Applicable, test.EachElement, test.EachRadialElement);
    }
  }
}
}  // namespace
