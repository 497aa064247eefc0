#include <functional>
#include <string>
#include <vector>

#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDrwLeaderSymbol.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftDatumTarget.h"
#include "drafting/QEXIDftElementWithLeader.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDftTextRangeEditor.h"
#include "drafting/QEXIDftWelding.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimTolerance.h"
#include "drafting/QEXIDrwDimValue.h"
#include "drafting/QEXIDrwDimValueComponent.h"
#include "drafting/QEXIDrwGDT.h"
#include "drafting/QEXIDrwText.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "features/QEXIContainer.h"
#include "knowledge/QEXICkeParm.h"
#include "semantic-attributes/QEXTolerancedPartTesting.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/QEXITPSRoughness.h"
#include "tolerancing/QEXITPSTextContent.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXTPSDimensionModifiers.h"
#include "tolerancing/semantic/QEXITPSCompositeTolerance.h"
#include "tolerancing/semantic/QEXITPSNotesForGDT.h"
#include "tolerancing/semantic/QEXITPSShiftedProfileTolerance.h"
#include "tolerancing/semantic/QEXITPSTangentPlane.h"
#include "tolerancing/semantic/QEXITPSToleranceUnitBasisValue.h"
#include "tolerancing/semantic/QEXITPSUnitBasisRefinement.h"

namespace {
using textContents = QEXTestFixture;

// A part of one solid, its annotation set under ISO and a view from above, in which its annotations
// are drawn.
struct AnnotatedPart {
  using Maker = std::function<QEXISpecObject_var(QEXPartAuthoring&)>;
  explicit AnnotatedPart(const Maker& iMake =
                             [](QEXPartAuthoring& ioPart) { return ioPart.Block(100, 60, 25); })
      : Solid(iMake(Part)) {
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(Annotations.Set()->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), "ISO"), S_OK);
    Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
  }
  QEXFaceName Face(const char* iRole) const { return QEXPartAuthoring::NameOf(Solid, iRole); }

  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Solid;
  QEXAnnotationAuthoring Annotations{Part};
};

// The annotation's content and the status it came with.
struct Content {
  HRESULT Result;
  std::wstring Text;
};
Content ContentOf(const QEX_var<QEXITPS>& iAnnotation) {
  const QEX_var<QEXITPSTextContent> content(iAnnotation);
  EXPECT_FALSE(content.IsNull());
  if (!content) return {E_FAIL, L""};
  QEXUnicodeString text = "before";
  const HRESULT result = content->GetContent(text);
  return {result, text.Wide()};
}

// A text keeps its backslashes, doubled; a break that wrapping makes is marked, one of the text's own
// is not.
TEST_F(textContents, ATextShowsItsStringWithTheBreaksThatWrappingMakes) {
  struct Case {
    const char* What;
    bool FlagNote;
    const wchar_t* Text;
    double WrappingWidth;  // 0: no wrapping
    const wchar_t* Content;
  };
  const Case cases[] = {
      {"a backslash", false, L"A\\B", 0, L"TEXT_V1\\wA\\\\B"},
      {"a wrapped flag note", true, L"AB CD", 1, L"FLAG_NOTE_V1\\wAB \\rCD"},
      {"a wrapped backslash", false, L"A\\ CD", 1, L"TEXT_V1\\wA\\\\ \\rCD"},
      {"a break of its own", false, L"AB\nCD", 1000, L"TEXT_V1\\wAB\nCD"},
      {"a break of its own among wrapped words", true, L"AB\nCD EF", 1, L"FLAG_NOTE_V1\\wAB\nCD \\rEF"},
      {"a text too short to wrap", false, L"AB CD", 1000, L"TEXT_V1\\wAB CD"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    AnnotatedPart part;
    const QEX_var<QEXITPS> note =
        test.FlagNote ? part.Annotations.FlagNote(part.Face("Top"), test.Text, {120, 70}, {50, 30})
                      : part.Annotations.Text(part.Face("Top"), test.Text, {120, 70}, {50, 30});
    if (test.WrappingWidth > 0) {
      const QEXIDrwText_var text(QEXAnnotationAuthoring::Counterpart(note).Get());
      ASSERT_EQ(text->SetWrappingWidth(test.WrappingWidth), S_OK);
      ASSERT_EQ(text->SetWrappingMode(1), S_OK);
    }
    const Content content = ContentOf(note);
    EXPECT_EQ(content.Result, S_OK);
    EXPECT_EQ(content.Text, test.Content);
  }
}

// A datum shows its label; a target its automatic label and its size, split at its "x" or as a
// diameter.
TEST_F(textContents, DatumsAndTargetsShowTheirLabelsAndSizes) {
  AnnotatedPart block([](QEXPartAuthoring& ioPart) { return ioPart.Block(20, 10, 5); });
  const QEX_var<QEXITPS> datum = block.Annotations.Datum(block.Face("Bottom"), L"A", {40, 40}, {5, 5});
  EXPECT_EQ(ContentOf(datum).Text, L"DATUM_V1\\wA");
  const QEX_var<QEXITPS> target = block.Annotations.DatumTarget(datum, block.Face("Top"), {40, 20}, {5, 5});
  // The size splits at its first "x", in the order the symbol writes it: its sides as the target
  // gives them, or a text a drafter wrote.
  const QEXIDftDatumTarget_var symbol(QEXAnnotationAuthoring::Counterpart(target).Get());
  ASSERT_FALSE(symbol.IsNull());
  QEXUnicodeString size;
  ASSERT_EQ(symbol->GetUpperLabel(size), S_OK);
  EXPECT_EQ(size, QEXUnicodeString("10x20"));
  EXPECT_EQ(ContentOf(target).Text, L"TARGET_V1\\wA1\\w10\\w20");
  ASSERT_EQ(symbol->SetUpperLabel("8x12.5x3"), S_OK);
  const Content written = ContentOf(target);
  EXPECT_EQ(written.Result, S_OK);
  EXPECT_EQ(written.Text, L"TARGET_V1\\wA1\\w8\\w12.5x3");

  AnnotatedPart shaft([](QEXPartAuthoring& ioPart) { return ioPart.Shaft(4, 10); });
  const QEX_var<QEXITPS> onShaft = shaft.Annotations.Datum(shaft.Face("Bottom"), L"B", {40, 40}, {5, 5});
  const QEX_var<QEXITPS> round = shaft.Annotations.DatumTarget(onShaft, shaft.Face("Top"), {40, 20}, {5, 5});
  EXPECT_EQ(ContentOf(round).Text, L"TARGET_V1\\wB1\\w\u23008\\w");
}

// A roughness symbol lists its texts in the order of its drawing, with its process and drawing form
// as characters.
TEST_F(textContents, ARoughnessListsItsTextsKindAndMode) {
  AnnotatedPart part;
  const QEX_var<QEXITPS> annotation =
      part.Annotations.Roughness(part.Face("Top"), kQEXDrwRoughLateType, {120, 70}, {50, 30});
  const QEXITPSRoughness_var roughness(annotation);
  ASSERT_FALSE(roughness.IsNull());
  const wchar_t* texts[] = {L"Ra 1.6", L"Ra 0.8", L"0.2", L"milled", L"2.5", L"Rz 4"};
  for (int position = 1; position <= 6; ++position)
    ASSERT_EQ(roughness->SetText(position, texts[position - 1]), S_OK) << position;
  ASSERT_EQ(roughness->SetSymbolKind(1), S_OK);
  ASSERT_EQ(roughness->SetSymbolMode(2), S_OK);
  EXPECT_EQ(ContentOf(annotation).Text,
            L"ROUGHNESS_V1\\wRa 1.6\\wRa 0.8\\w\uF002\\w\\wmilled\\w\uF012\\w2.5\\wRz 4\\w0.2");
}

// A weld shows each side where the reference line draws it: the first side on the arrow side, or
// swapped, with the leader's marks and the tail.
TEST_F(textContents, AWeldListsItsSidesWhereTheyAreDrawn) {
  struct Case {
    const char* What;
    QEXDftWeldReference Reference;
    QEXDrwLeaderIndicator Leader;
    const wchar_t* Content;
  };
  const Case cases[] = {
      {"arrow side first", QEXDftWeldReference::ArrowSideFirst, QEXDrwLeaderIndicator::FieldWeldAllAround,
       L"WELD_V1\\w\u2A21\\w\u25EF\\wa5\\w\u25FA\\w\u23AF\\wM\\w\\wz50\\w\u22C1\\w\\w\\wn3\\w\u2919\\wtail"},
      {"other side first", QEXDftWeldReference::OtherSideFirst, QEXDrwLeaderIndicator::AllAround,
       L"WELD_V1\\w\\w\u25EF\\wz50\\w\u22C1\\w\\w\\wn3\\wa5\\w\u25FA\\w\u23AF\\wM\\w\\w\u2919\\wtail"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    AnnotatedPart part;
    const QEX_var<QEXITPS> weld = part.Annotations.Weld(part.Face("Top"), {120, 70}, {50, 30});
    const QEXISpecObject_var drawn = QEXAnnotationAuthoring::Counterpart(weld);
    const QEXIDftWelding_var symbol(drawn.Get());
    ASSERT_FALSE(symbol.IsNull());
    ASSERT_EQ(symbol->SetReferenceIndicator(static_cast<int>(test.Reference)), S_OK);
    ASSERT_EQ(symbol->SetText(1, "a5"), S_OK);
    ASSERT_EQ(symbol->SetText(3, "tail"), S_OK);
    ASSERT_EQ(symbol->SetText(4, "z50"), S_OK);
    ASSERT_EQ(symbol->SetText(5, "n3"), S_OK);
    ASSERT_EQ(symbol->SetSymbol(1, "Fillet"), S_OK);
    ASSERT_EQ(symbol->SetContour(1, "Flat"), S_OK);
    ASSERT_EQ(symbol->SetFinish(1, "M"), S_OK);
    ASSERT_EQ(symbol->SetSymbol(2, "VGroove"), S_OK);
    ASSERT_EQ(symbol->SetTail(true), S_OK);
    ASSERT_EQ(QEXIDftElementWithLeader_var(drawn.Get())->SetLeaderIndicator(static_cast<int>(test.Leader)),
              S_OK);
    const Content content = ContentOf(weld);
    EXPECT_EQ(content.Result, S_OK);
    EXPECT_EQ(content.Text, test.Content);
  }
}

// A dimension lists what its drafting dimension shows, under the keyword of its value type.
TEST_F(textContents, ADimensionListsItsValueAndDeviationsUnderItsValueType) {
  AnnotatedPart part;
  const QEX_var<QEXITPS> thickness =
      part.Annotations.Dimension(1, part.Face("Top"), part.Face("Bottom"), {120, 10});
  const QEXITPSDimensionLimits_var limits(thickness);
  ASSERT_EQ(limits->SetLimits(-0.1, 0.1), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(ContentOf(thickness).Text, L"DIMENSION_V1\\wNUM\\w25\\w\\w+0.1\\w-0.1\\w\\w\\w\\w\\w\\w\\w");

  ASSERT_EQ(limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::Tabulated)), S_OK);
  ASSERT_EQ(limits->SetTabulatedValue(L"H7"), S_OK);
  part.Annotations.Update();
  const Content tabulated = ContentOf(thickness);
  EXPECT_EQ(tabulated.Result, S_OK);
  EXPECT_TRUE(tabulated.Text.starts_with(L"DIMENSION_V1\\wTAB\\w25\\w\\w\\w\\w")) << tabulated.Text.size();
  EXPECT_TRUE(tabulated.Text.ends_with(L"\\wH7")) << tabulated.Text.size();

  const QEX_var<QEXITPS> shown =
      part.Annotations.NonSemanticDimension(part.Face("Left"), part.Face("Right"), {50, 40});
  EXPECT_TRUE(ContentOf(shown).Text.starts_with(L"DIMENSION_V1\\w\\w100\\w")) << "no value type";
}

// A dimension without limits of its own is listed as tabulated only when its drafting dimension shows
// a tolerance: two different limits, or a deviation that is not blank.
TEST_F(textContents, ADimensionWithoutLimitsIsTabulatedWhereItsDraftingShowsATolerance) {
  struct Case {
    const char* What;
    bool LimitsShown;
    double Upper;
    double Lower;
    const wchar_t* Fields;  // fields 0 to 4
  };
  const Case cases[] = {
      {"different limits", true, 0.1, -0.1, L"DIMENSION_V1\\wTAB\\w25.1\\w24.9\\w\\w\\w"},
      {"identical limits", true, 0, 0, L"DIMENSION_V1\\w\\w25\\w25\\w\\w\\w"},
      {"deviations", false, 0.1, -0.1, L"DIMENSION_V1\\wTAB\\w25\\w\\w+0.1\\w-0.1\\w"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    AnnotatedPart part;
    const QEX_var<QEXITPS> thickness =
        part.Annotations.Dimension(1, part.Face("Top"), part.Face("Bottom"), {120, 10});
    ASSERT_EQ(QEXITPSDimensionLimits_var(thickness)->SetLimits(-0.1, 0.1), S_OK);
    part.Annotations.Update();
    ASSERT_EQ(QEXITPSDimensionLimits_var(thickness)->SetValueType(
                  static_cast<int>(QEXTPSDimensionValueType::Unlimited)),
              S_OK);
    // What the drafting dimension shows, set there as a drafter does.
    QEXIDrwDimValue_var value;
    ASSERT_EQ(QEXIDrwDimDimension_var(thickness)->GetValue(value.Out()), S_OK);
    QEXIDrwDimValueComponent_var main;
    ASSERT_EQ(value->GetMainValue(main.Out()), S_OK);
    ASSERT_EQ(main->SetLimitsShown(test.LimitsShown ? 1 : 0), S_OK);
    QEXIDrwDimTolerance_var tolerance;
    ASSERT_EQ(main->GetTolerance(tolerance.Out()), S_OK);
    ASSERT_EQ(QEXIDrwDimToleranceNum_var(tolerance.Get())->SetDeviations(test.Upper, test.Lower), S_OK);
    const Content content = ContentOf(thickness);
    EXPECT_EQ(content.Result, S_OK);
    EXPECT_TRUE(content.Text.starts_with(test.Fields))
        << std::string(content.Text.begin(), content.Text.end());
  }
}
}  // namespace

namespace {
// A position of 0.1 at maximum material on a hole of the block, to datums A on its top, B on its
// other hole at maximum material and C on its left face, shows the frame's fields in its layout.
TEST_F(textContents, APositionListsItsFrameFieldByField) {
  TolerancedPart part;
  ASSERT_EQ(QEXITPSDatumSimple_var(part.Datums[1])->SetLabel(L"E"), S_OK) << "B moves to the other hole";
  const QEX_var<QEXITPS> onHole = part.Annotations.Datum(part.OtherWall(), L"B", {40, 40}, {5, 5});
  const QEX_var<QEXITPS> position = part.WithFrame(tolerance_type::kPosition, part.Wall());
  const QEX_var<QEXITPS> frame = part.Annotations.ReferenceFrame(position, L"A", L"B", L"C");
  ASSERT_EQ(QEX_var<QEXITPSMaterialCondition>(position)->SetMaterialCondition(1, nullptr), S_OK);
  ASSERT_EQ(
      QEX_var<QEXITPSMaterialCondition>(frame)->SetMaterialCondition(1, QEXITPSDatumSimple_var(onHole).Get()),
      S_OK);
  part.Annotations.Update();
  const Content content = ContentOf(position);
  EXPECT_EQ(content.Result, S_OK);
  EXPECT_EQ(content.Text, L"POS_V1\\w\u2316\\w\u2300\\w0.1\\w\u24C2\\wA\\wB\u24C2\\wC\\w\\w\\w");
}
}  // namespace

namespace {
// What the model says of a tolerance is drawn into its frame at the update and stays there at the
// next, and the content lists it from the frame: a value per unit basis, a restrictive value in a
// second row, a composite's refinement and third segments, the notes around the frame. A frame of more
// references than three stops the content after the modifiers.
TEST_F(textContents, AToleranceListsWhatItsFrameShows) {
  using Edit = std::function<void(const QEX_var<QEXITPS>&)>;
  struct Case {
    const char* What;
    int Type;
    bool WithFrame;
    Edit Set;
    HRESULT Result;
    const wchar_t* Content;
    std::vector<std::string> Strings;
    const char* Standard = nullptr;  // the set's own, or the one given
  };
  const auto perUnitBasis = [](const QEX_var<QEXITPS>& iTolerance) {
    ASSERT_EQ(QEXITPSUnitBasisRefinement_var(iTolerance)->SetUnitBasis(true), S_OK);
    ASSERT_EQ(QEXITPSToleranceUnitBasisValue_var(iTolerance)->SetUnitBasisValues(100, 100), S_OK);
  };
  const Case cases[] = {
      {"a flatness per unit area",
       tolerance_type::kFlatness,
       false,
       perUnitBasis,
       S_OK,
       L"SFCC_V1\\w\u23E5\\w\\w0.1\\w\\w\\w100\\w100\\w",
       {"[⏥|0.1/100X100]"}},
      {"a flatness per unit length",
       tolerance_type::kFlatness,
       false,
       [&](const QEX_var<QEXITPS>& iTolerance) {
         perUnitBasis(iTolerance);
         ASSERT_EQ(QEXITPSUnitBasisRefinement_var(iTolerance)->SetUnitBasisAreaRadio(0), S_OK);
       },
       S_OK,
       L"SFCC_V1\\w\u23E5\\w\\w0.1\\w\\w\\w100\\w\\w",
       {"[⏥|0.1/100]"}},
      {"a flatness per unit area of two sides, an ASME form",
       tolerance_type::kFlatness,
       false,
       [](const QEX_var<QEXITPS>& iTolerance) {
         ASSERT_EQ(QEXITPSUnitBasisRefinement_var(iTolerance)->SetUnitBasis(true), S_OK);
         ASSERT_EQ(QEXITPSUnitBasisRefinement_var(iTolerance)->SetUnitBasisAreaRadio(1), S_OK);
         ASSERT_EQ(QEXITPSToleranceUnitBasisValue_var(iTolerance)->SetUnitBasisValues(25, 50), S_OK);
       },
       S_OK,
       L"SFCC_V1\\w\u23E5\\w\\w0.1\\w\\w\\w25\\w50\\w",
       {"[⏥|0.1/25X50]"},
       "ASME"},
      {"a flatness with a restrictive value",
       tolerance_type::kFlatness,
       false,
       [&](const QEX_var<QEXITPS>& iTolerance) {
         perUnitBasis(iTolerance);
         ASSERT_EQ(QEXITPSUnitBasisRefinement_var(iTolerance)->SetRestrictiveValue(true), S_OK);
       },
       S_OK,
       L"SFCC_V1\\w\u23E5\\w\\w0.1\\w\\w0.05\\w100\\w100\\w",
       {"[⏥|0.1]", "[ |0.05/100X100]"}},
      {"notes above and below the frame",
       tolerance_type::kFlatness,
       false,
       [](const QEX_var<QEXITPS>& iTolerance) {
         ASSERT_EQ(QEXITPSNotesForGDT_var(iTolerance)->SetNoteText(0, "2X"), S_OK);
         ASSERT_EQ(QEXITPSNotesForGDT_var(iTolerance)->SetNoteText(2, "ALL OVER"), S_OK);
       },
       S_OK,
       L"SFCC_V1\\w\u23E5\\w\\w0.1\\w\\w\\w\\w\\wALL OVER",
       {"2X", "[⏥|0.1]", "ALL OVER"}},
      {"a note beside the frame, which the content leaves to the frame",
       tolerance_type::kFlatness,
       false,
       [](const QEX_var<QEXITPS>& iTolerance) {
         ASSERT_EQ(QEXITPSNotesForGDT_var(iTolerance)->SetNoteText(1, "EACH SIDE"), S_OK);
       },
       S_OK,
       L"SFCC_V1\\w\u23E5\\w\\w0.1\\w\\w\\w\\w\\w",
       {"[⏥|0.1] EACH SIDE"}},
      {"a composite position",
       tolerance_type::kCompositePosition,
       true,
       [](const QEX_var<QEXITPS>& iTolerance) {
         Store(iTolerance, "RefinementTolerance", true);
         const QEXITPSCompositeTolerance_var composite(iTolerance);
         ASSERT_EQ(composite->SetRefinementValue(0.05), S_OK);
         ASSERT_EQ(composite->SetDatumReferencing(1), S_OK);
         ASSERT_EQ(composite->SetThirdSegmentValue(0.02), S_OK);
         ASSERT_EQ(composite->SetThirdSegmentRepeatedDatums(2), S_OK);
         ASSERT_EQ(QEXITPSMaterialCondition_var(iTolerance)->SetMaterialCondition(1, nullptr), S_OK);
       },
       S_OK,
       L"COMP_POS_V1\\w\u2316\\w\u2300\\w0.1\\w\u24C2\\wA\\wB\\wC\\w\u2300\\w0."
       L"05\\w\u24C2\\wA\\w\\w\\w\\w\\w",
       {"[⌖|⌀0.1Ⓜ|A|B|C]", "[ |⌀0.05Ⓜ|A]", "[ |⌀0.02Ⓜ|A|B]"}},
      {"four datum references",
       tolerance_type::kPosition,
       true,
       [](const QEX_var<QEXITPS>& iTolerance) {
         // Drawn by hand: the model never gives a frame more than three.
         QEXIDrwGDT_var(QEXAnnotationAuthoring::Counterpart(iTolerance).Get())
             ->SetDatumReference(1, 4, "D", 0);
       },
       E_UNEXPECTED,
       L"POS_V1\\w\u2316\\w\u2300\\w0.1\\w\\w\\w\\w\\w\\w\\w",
       {"[⌖|⌀0.1|A|B|C|D]"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    TolerancedPart part;
    if (test.Standard) part.SetStandard(test.Standard);
    const QEX_var<QEXITPS> tolerance =
        test.WithFrame ? part.WithFrame(test.Type, part.Wall()) : part.WithoutFrame(test.Type, part.Top());
    if (test.WithFrame) part.Annotations.ReferenceFrame(tolerance, L"A", L"B", L"C");
    part.Annotations.Update();
    test.Set(tolerance);
    const bool byHand = test.Result != S_OK;
    for (int update = byHand ? 1 : 0; update < 2; ++update) {
      SCOPED_TRACE(update);
      if (!byHand) part.Annotations.Update();
      const Content content = ContentOf(tolerance);
      EXPECT_EQ(content.Result, test.Result);
      EXPECT_EQ(content.Text, test.Content);
      EXPECT_EQ(Strings(tolerance), test.Strings);
    }
  }
}

// A second row drawn by hand with the zone form before its value reads as the redraw writes it.
TEST_F(textContents, AHandDrawnSecondRowLosesItsZoneForm) {
  struct Case {
    const char* What;
    int Type;
    const char* SwitchedOn;  // the boolean attribute the tolerance holds true
    const char* SecondRow;
    const wchar_t* Content;
  };
  const Case cases[] = {
      {"a composite second row written with the zone form", tolerance_type::kCompositePosition,
       "RefinementTolerance", "\u23000.05",
       L"COMP_POS_V1\\w\u2316\\w\u2300\\w0.1\\w\\wA\\wB\\wC\\w\u2300\\w0.05\\w\\w\\w\\w\\w\\w\\w"},
      {"a restrictive value written with the zone form", tolerance_type::kPerpendicularity,
       "RestrictiveValue", "\u23000.05/100X100",
       L"APPCSR_V1\\w\u27C2\\w\u2300\\w0.1\\w\\wA\\wB\\wC\\w0.05\\w100\\w100\\w\\w\\w"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    TolerancedPart part;
    const QEX_var<QEXITPS> tolerance = part.WithFrame(test.Type, part.Wall());
    part.Annotations.ReferenceFrame(tolerance, L"A", L"B", L"C");
    ASSERT_EQ(QEXAttributes(tolerance.Get()).Write(Attribute<bool>(test.SwitchedOn), true), S_OK);
    const QEXISpecObject_var drawn = QEXAnnotationAuthoring::Counterpart(tolerance);
    QEXIDftGDT_var(drawn.Get())->AddRow(2, nullptr);
    QEXIDrwGDT_var(drawn.Get())->SetToleranceValue(2, test.SecondRow, 0);
    const Content content = ContentOf(tolerance);
    EXPECT_EQ(content.Result, S_OK);
    EXPECT_EQ(content.Text, test.Content);
  }
}

// A tolerance that leaves its unit basis, restrictive value or notes shows them no more. The note
// beside the frame stands by its first row; the text below comes first in the content.
TEST_F(textContents, AFrameLosesWhatTheToleranceNoLongerSays) {
  TolerancedPart part;
  const QEX_var<QEXITPS> flatness = part.WithoutFrame(tolerance_type::kFlatness, part.Top());
  const QEXITPSUnitBasisRefinement_var unitBasis(flatness);
  ASSERT_EQ(unitBasis->SetUnitBasis(true), S_OK);
  ASSERT_EQ(unitBasis->SetRestrictiveValue(true), S_OK);
  ASSERT_EQ(QEXITPSNotesForGDT_var(flatness)->SetNoteText(0, "2X"), S_OK);
  ASSERT_EQ(QEXITPSNotesForGDT_var(flatness)->SetNoteText(1, "EACH SIDE"), S_OK);
  ASSERT_EQ(QEXITPSNotesForGDT_var(flatness)->SetNoteText(2, "ALL OVER"), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(flatness),
            (std::vector<std::string>{"2X", "[⏥|0.1] EACH SIDE", "[ |0.05/20X20]", "ALL OVER"}));
  EXPECT_TRUE(ContentOf(flatness).Text.ends_with(L"\\wALL OVER"));

  ASSERT_EQ(unitBasis->SetRestrictiveValue(false), S_OK);
  ASSERT_EQ(QEXITPSNotesForGDT_var(flatness)->SetNoteText(0, ""), S_OK);
  ASSERT_EQ(QEXITPSNotesForGDT_var(flatness)->SetNoteText(1, ""), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(flatness), (std::vector<std::string>{"[⏥|0.1/20X20]", "ALL OVER"}));
  QEXIDftTextRangeEditor_var beside;
  EXPECT_EQ(
      QEXIDftGDT_var(QEXAnnotationAuthoring::Counterpart(flatness).Get())->GetBoxText(0, 2, beside.Out()),
      S_FALSE)
      << "an empty note takes its text away";
  ASSERT_EQ(unitBasis->SetUnitBasis(false), S_OK);
  ASSERT_EQ(QEXITPSNotesForGDT_var(flatness)->SetNoteText(2, ""), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(flatness), std::vector<std::string>{"[⏥|0.1]"});
  EXPECT_EQ(ContentOf(flatness).Text, L"SFCC_V1\\w\u23E5\\w\\w0.1\\w\\w\\w\\w\\w");
}

// The modifiers field lists, in order, the material condition, the projected zone, the tangent plane and
// the free state the tolerance carries, whatever the frame writes after its value; a spherical zone
// shows "S" before the diameter.
TEST_F(textContents, AToleranceListsItsModifiersInOrder) {
  using Carry = std::function<void(const QEX_var<QEXITPS>&)>;
  const Carry regardless = [](const QEX_var<QEXITPS>& iTolerance) {
    ASSERT_EQ(QEX_var<QEXITPSMaterialCondition>(iTolerance)->SetMaterialCondition(3, nullptr), S_OK);
  };
  const Carry maximum = [](const QEX_var<QEXITPS>& iTolerance) {
    ASSERT_EQ(QEX_var<QEXITPSMaterialCondition>(iTolerance)->SetMaterialCondition(1, nullptr), S_OK);
  };
  const Carry projected = [](const QEX_var<QEXITPS>& iTolerance) {
    ASSERT_EQ(QEXAttributes(iTolerance.Get()).Write(Attribute<bool>("ProjTolZone"), true), S_OK);
  };
  const Carry tangent = [](const QEX_var<QEXITPS>& iTolerance) {
    ASSERT_EQ(QEXAttributes(iTolerance.Get()).Write(Attribute<int>("TangentPlane"), 1), S_OK);
  };
  const Carry free = [](const QEX_var<QEXITPS>& iTolerance) {
    ASSERT_EQ(QEXITPSFreeState_var(iTolerance)->SetFreeState(0), S_OK);
  };
  struct Case {
    const char* What;
    std::vector<Carry> Carried;
    const wchar_t* ZoneForm;
    const wchar_t* Modifiers;
  };
  const Case cases[] = {
      {"regardless of feature size", {regardless}, L"\u2300", L"\u24C8"},
      {"a projected zone", {projected}, L"\u2300", L"\u24C5"},
      {"a tangent plane", {tangent}, L"\u2300", L"\u24C9"},
      {"the free state", {free}, L"\u2300", L"\u24BB"},
      {"all of them", {free, tangent, projected, maximum}, L"\u2300", L"\u24C2\u24C5\u24C9\u24BB"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    TolerancedPart part;
    const QEX_var<QEXITPS> position = part.WithFrame(tolerance_type::kPosition, part.Wall());
    part.Annotations.ReferenceFrame(position, L"A", L"B", L"C");
    for (const Carry& carry : test.Carried) carry(position);
    part.Annotations.Update();
    const Content content = ContentOf(position);
    EXPECT_EQ(content.Result, S_OK);
    EXPECT_EQ(content.Text, std::wstring(L"POS_V1\\w\u2316\\w") + test.ZoneForm + L"\\w0.1\\w" +
                                test.Modifiers + L"\\wA\\wB\\wC\\w\\w\\w");
  }

  // The position of a ball located by a datum at its centre has a spherical zone.
  AnnotatedPart ball([](QEXPartAuthoring& ioPart) { return ioPart.Sphere(8); });
  ball.Annotations.Datum(ball.Face("Surface"), L"A", {40, 40}, {5, 5});
  const QEX_var<QEXITPS> position = ball.Annotations.ToleranceWithDRF(
      tolerance_type::kPosition, ball.Face("Surface"), 0.1, {60, 30}, {5, 5});
  ball.Annotations.ReferenceFrame(position, L"A", L"", L"");
  ball.Annotations.Update();
  int form = 0;
  ASSERT_EQ(QEXITPSToleranceZone_var(position)->GetZoneForm(&form), S_OK);
  EXPECT_EQ(form, 11);
  const Content content = ContentOf(position);
  EXPECT_EQ(content.Result, S_OK);
  EXPECT_EQ(content.Text, L"POS_V1\\w\u2316\\wS\u2300\\w0.1\\w\\wA\\w\\w\\w\\w\\w");
}

// A shifted profile writes its zone's shift after the unequally disposed symbol; the content gives the
// value alone and puts the symbol with the shift before the modifiers, with or without datums.
TEST_F(textContents, AShiftedProfileListsItsShiftBeforeItsModifiers) {
  struct Case {
    const char* What;
    int Type;
    const wchar_t* Content;
    std::vector<std::string> Strings;
  };
  const Case cases[] = {
      {"to a datum", 21, L"SL_PROF_V1\\w\u2313\\w0.4\\w\u24CA0.1\\wB\\w\\w\\w", {"[⌓|0.4Ⓤ0.1|B]"}},
      {"without datums", 15, L"SL_PROF_V1\\w\u2313\\w0.4\\w\u24CA0.1\\w\\w\\w\\w", {"[⌓|0.4Ⓤ0.1]"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    TolerancedPart part;
    const bool withFrame = test.Type == 21;
    const QEX_var<QEXITPS> profile =
        withFrame ? part.Annotations.ToleranceWithDRF(test.Type, part.Top(), 0.4, {120, 70}, {30, 35})
                  : part.Annotations.ToleranceWithoutDRF(test.Type, part.Top(), 0.4, {120, 70}, {30, 35});
    if (withFrame) part.Annotations.ReferenceFrame(profile, L"B", L"", L"");
    // The zone shifted as the shifted-profile command does it: 0.1 of the 0.4 on one side.
    ASSERT_EQ(QEXITPSFactoryServices_var(part.Annotations.Set().Get())->AddShiftedProfileBloc(profile.Get()),
              S_OK);
    Store(profile, "ShiftedProf", true);
    const QEXICkeParm_var shift(Stored<QEXISpecObject_var>(profile, "ProfNumValue").Get());
    ASSERT_EQ(shift->SetRealValue(0.0001), S_OK);
    double shown = 0.0;
    ASSERT_EQ(QEXITPSShiftedProfileTolerance_var(profile)->GetShiftValue(&shown, 0), S_OK);
    EXPECT_NEAR(shown, 0.1, 1e-9);
    part.Annotations.Update();
    const Content content = ContentOf(profile);
    EXPECT_EQ(content.Result, S_OK);
    EXPECT_EQ(content.Text, test.Content);
    EXPECT_EQ(Strings(profile), test.Strings);

    // Back to an even zone: the value alone.
    Store(profile, "ShiftedProf", false);
    part.Annotations.Update();
    EXPECT_TRUE(ContentOf(profile).Text.starts_with(L"SL_PROF_V1\\w\u2313\\w0.4\\w\\w"));
  }
}

// A projected zone lists the lengths of its basic dimensions at the end of the layouts that have them,
// after the projected and tangent-plane modifiers: an orientation in thirteen fields, a position in ten.
TEST_F(textContents, AProjectedZoneListsItsLengths) {
  struct Case {
    const char* What;
    int Type;
    bool Tangent;
    const wchar_t* Content;
  };
  const Case cases[] = {
      {"a perpendicularity", tolerance_type::kPerpendicularity, true,
       L"APPCSR_V1\\w\u27C2\\w\u2300\\w0.1\\w\u24C5\u24C9\\wA\\w\\w\\w\\w\\w\\w\\w25\\w2"},
      {"a position", tolerance_type::kPosition, false,
       L"POS_V1\\w\u2316\\w\u2300\\w0.1\\w\u24C5\\wA\\w\\w\\w\\w25\\w2"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    // A block 25 high with a through hole, and a pocket 2 deep in its top.
    AnnotatedPart part;
    const QEXISpecObject_var hole = part.Part.Hole({30, 30, 25}, {0, 0, -1}, 10);
    part.Part.Slot({70, 30, 25}, {1, 0, 0}, {0, 0, -1}, 20, 6, 2);
    const QEXFaceName pocket = part.Part.FaceAt({70, 30, 23});
    QEXAttributes(part.Annotations.Set().Get()).Write(Attribute<int>("StandardVersion"), 2);
    part.Annotations.Datum(part.Face("Top"), L"A", {40, 40}, {5, 5});
    const QEX_var<QEXITPS> tolerance = part.Annotations.ToleranceWithDRF(
        test.Type, QEXPartAuthoring::NameOf(hole, "Side"), 0.1, {120, 70}, {30, 35});
    part.Annotations.ReferenceFrame(tolerance, L"A", L"", L"");
    // The zone projected 25 beyond the top, 2 from it, as the projected-zone command gives it.
    QEXITPSFactoryServices_var(part.Annotations.Set().Get())->AddProjectedToleranceBloc(tolerance.Get());
    Store(tolerance, "ProjTolZone", true);
    const QEX_var<QEXITPS> length =
        part.Annotations.BasicDimension(part.Face("Top"), part.Face("Bottom"), {120, 10});
    const QEX_var<QEXITPS> offset = part.Annotations.BasicDimension(part.Face("Top"), pocket, {120, 20});
    Store(tolerance, "Dimension1", QEXISpecObject_var(length));
    Store(tolerance, "Dimension2", QEXISpecObject_var(offset));
    // The tangent plane switched on as its command does; the modifier then answers for it.
    if (test.Tangent) {
      Store(tolerance, "TangentPlane", 1);
      int tangent = 0;
      ASSERT_EQ(QEXITPSTangentPlane_var(tolerance)->GetTangentPlane(&tangent), S_OK);
      EXPECT_EQ(tangent, 1);
    }
    part.Annotations.Update();
    const Content content = ContentOf(tolerance);
    EXPECT_EQ(content.Result, S_OK);
    EXPECT_EQ(content.Text, test.Content);
  }
}

// Only the characteristics that have a layout offer a content.
TEST_F(textContents, APatternPositionWithoutFrameHasNoContent) {
  TolerancedPart part;
  EXPECT_TRUE(
      QEX_var<QEXITPSTextContent>(part.WithoutFrame(tolerance_type::kPatternPosition, part.Wall())).IsNull());
  EXPECT_FALSE(
      QEX_var<QEXITPSTextContent>(part.WithoutFrame(tolerance_type::kFlatness, part.Top())).IsNull());
}
}  // namespace
