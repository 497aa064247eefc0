#include <string>
#include <vector>

#include "QEXTestFixture.h"
#include "semantic-attributes/QEXTolerancedPartTesting.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/QEXITPSTextContent.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/semantic/QEXIKEBIndividualElementControl.h"
#include "tolerancing/semantic/QEXITPSCZModifier.h"
#include "tolerancing/semantic/QEXITPSIndividualElementControl.h"
#include "tolerancing/semantic/QEXITPSNotesForGDT.h"
#include "tolerancing/semantic/QEXITPSReciprocity.h"

namespace {
using modifiersInFrame = QEXTestFixture;
namespace type = tolerance_type;

// The block turned and moved off the model axes.
const QEXMathAxis kOblique({3, -7, 11}, {0.6, 0.8, 0}, {-0.48, 0.36, 0.8}, {0.64, -0.48, 0.6});

std::wstring ContentOf(const QEX_var<QEXITPS>& iTolerance) {
  QEXUnicodeString text;
  EXPECT_EQ(QEX_var<QEXITPSTextContent>(iTolerance)->GetContent(text), S_OK);
  return text.Wide();
}

QEXITPSMaterialCondition_var ConditionOf(const QEX_var<QEXITPS>& iTolerance) {
  return QEXITPSMaterialCondition_var(iTolerance);
}

// On a pattern of holes the combined zone follows the value, as long as it is displayed, and
// reciprocity follows a maximum material condition; each stays through the next update.
TEST_F(modifiersInFrame, TheCombinedZoneAndReciprocityFollowTheValue) {
  TolerancedPart part;
  const QEX_var<QEXITPS> position = part.WithFrame(type::kPosition, part.Wall());
  part.Annotations.ReferenceFrame(position, L"A", L"", L"");
  part.OnBothHoles(position);
  EXPECT_EQ(Strings(position), std::vector<std::string>{"[⌖|⌀0.1CZ|A]"}) << "the modifier starts displayed";

  ASSERT_EQ(QEXITPSCZModifier_var(position)->SetDisplayCZModifier(false), S_OK);
  ASSERT_EQ(ConditionOf(position)->SetMaterialCondition(1, nullptr), S_OK);
  ASSERT_EQ(QEXITPSReciprocity_var(position)->SetReciprocity(true), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position), std::vector<std::string>{"[⌖|⌀0.1ⓂⓇ|A]"});

  ASSERT_EQ(QEXITPSCZModifier_var(position)->SetDisplayCZModifier(true), S_OK);
  for (int update = 0; update < 2; ++update) {
    part.Annotations.Update();
    EXPECT_EQ(Strings(position), std::vector<std::string>{"[⌖|⌀0.1CZⓂⓇ|A]"});
  }
  // The content has no field of their own for them: they stay with the value.
  EXPECT_EQ(ContentOf(position), L"POS_V1\\w\u2316\\w\u2300\\w0.1CZ\u24C7\\w\u24C2\\wA\\w\\w\\w\\w\\w");

  // Reciprocity goes with the condition.
  ASSERT_EQ(ConditionOf(position)->SetMaterialCondition(3, nullptr), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position), std::vector<std::string>{"[⌖|⌀0.1CZⓈ|A]"});
}

// Below the standard level from which the compartments keep their datums' conditions, the tolerance
// keeps them and the frame writes them after their compartments.
TEST_F(modifiersInFrame, DatumConditionsOfAnOlderStandardShowInTheirCompartments) {
  TolerancedPart part;
  part.SetStandardLevel(1);
  const QEX_var<QEXITPS> position = part.WithFrame(type::kPosition, part.Wall());
  part.Annotations.ReferenceFrame(position, L"A", L"B", L"C");
  ASSERT_EQ(ConditionOf(position)->SetMaterialCondition(1, nullptr), S_OK);
  ASSERT_EQ(ConditionOf(position)->SetMaterialCondition(1, QEXITPSDatumSimple_var(part.Datums[1]).Get()),
            S_OK);
  ASSERT_EQ(ConditionOf(position)->SetMaterialCondition(2, QEXITPSDatumSimple_var(part.Datums[2]).Get()),
            S_OK);
  for (int update = 0; update < 2; ++update) {
    part.Annotations.Update();
    EXPECT_EQ(Strings(position), std::vector<std::string>{"[⌖|⌀0.1Ⓜ|A|BⓂ|CⓁ]"});
  }
  EXPECT_EQ(ContentOf(position), L"POS_V1\\w\u2316\\w\u2300\\w0.1\\w\u24C2\\wA\\wB\u24C2\\wC\u24C1\\w\\w\\w");

  ASSERT_EQ(ConditionOf(position)->SetMaterialCondition(0, QEXITPSDatumSimple_var(part.Datums[1]).Get()),
            S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position), std::vector<std::string>{"[⌖|⌀0.1Ⓜ|A|B|CⓁ]"});
}

// The text below the frame is the redraw's: the wording of the individual element control, then the
// lower note, a line each; the upper note goes above.
TEST_F(modifiersInFrame, TheElementWordingAndTheNotesSurroundTheFrame) {
  TolerancedPart part;
  const QEX_var<QEXITPS> perpendicularity =
      part.WithFrame(type::kPerpendicularity, QEXPartAuthoring::NameOf(part.Block, "Left"));
  part.Annotations.ReferenceFrame(perpendicularity, L"A", L"", L"");
  const QEXITPSIndividualElementControl_var control(perpendicularity);
  ASSERT_TRUE(control);
  ASSERT_EQ(control->SetIndividualElementControl(1), S_OK);
  const QEXITPSNotesForGDT_var notes(perpendicularity);
  ASSERT_EQ(notes->SetNoteText(2, "ALL OVER"), S_OK);
  ASSERT_EQ(notes->SetNoteText(0, "2X"), S_OK);
  for (int update = 0; update < 2; ++update) {
    part.Annotations.Update();
    EXPECT_EQ(Strings(perpendicularity),
              (std::vector<std::string>{"2X", "[⟂|0.1|A]", "EACH ELEMENT\nALL OVER"}));
  }
  ASSERT_EQ(control->SetIndividualElementControl(2), S_OK);
  ASSERT_EQ(notes->SetNoteText(0, ""), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(perpendicularity),
            (std::vector<std::string>{"[⟂|0.1|A]", "EACH RADIAL ELEMENT\nALL OVER"}));
  EXPECT_TRUE(ContentOf(perpendicularity).ends_with(L"EACH RADIAL ELEMENT\nALL OVER\\w\\w"));

  // Taking the control away removes its wording at once, and the lower note stays.
  ASSERT_EQ(notes->SetNoteText(0, "2X"), S_OK);
  ASSERT_EQ(control->SetIndividualElementControl(0), S_OK);
  EXPECT_EQ(Strings(perpendicularity), (std::vector<std::string>{"2X", "[⟂|0.1|A]", "ALL OVER"}));
  ASSERT_EQ(notes->SetNoteText(0, ""), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(perpendicularity), (std::vector<std::string>{"[⟂|0.1|A]", "ALL OVER"}));
  ASSERT_EQ(notes->SetNoteText(2, ""), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(perpendicularity), std::vector<std::string>{"[⟂|0.1|A]"});
}

// Turned off the model axes, the block gives the same frames, zones and offers: a position on one hole
// has a cylindrical zone about its axis, on both the zones of a pattern, which offers the combined
// zone under ISO only; the element control applies to orientations of faces, each element on a plane,
// each radial element only on a hole.
TEST_F(modifiersInFrame, AnObliqueBlockGivesTheSameFramesAndOffers) {
  TolerancedPart part(kOblique);
  const QEX_var<QEXITPS> position = part.WithFrame(type::kPosition, part.Wall());
  part.Annotations.ReferenceFrame(position, L"A", L"B", L"");
  ASSERT_EQ(ConditionOf(position)->SetMaterialCondition(1, nullptr), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position), std::vector<std::string>{"[⌖|⌀0.1Ⓜ|A|B]"});
  int form = 0;
  EXPECT_EQ(QEXITPSToleranceZone_var(position)->GetZoneForm(&form), S_OK);
  EXPECT_EQ(form, 7);
  EXPECT_TRUE(QEXITPSCZModifier_var(position).IsNull()) << "one hole is no collection";

  part.OnBothHoles(position);
  EXPECT_EQ(QEXITPSToleranceZone_var(position)->GetZoneForm(&form), S_OK);
  EXPECT_EQ(form, 20);
  EXPECT_FALSE(QEXITPSCZModifier_var(position).IsNull());
  part.SetStandard("ASME");
  EXPECT_TRUE(QEXITPSCZModifier_var(position).IsNull());
  part.SetStandard("ISO");

  struct Case {
    const char* What;
    int Type;
    QEXFaceName Face;
    bool Applicable;
    HRESULT EachElement;
    HRESULT EachRadialElement;
  };
  const Case cases[] = {
      {"a perpendicularity of a side", type::kPerpendicularity, QEXPartAuthoring::NameOf(part.Block, "Left"),
       true, S_OK, S_OK},
      {"a perpendicularity of a hole", type::kPerpendicularity, part.Wall(), true, E_FAIL, S_OK},
      {"a position", type::kPosition, part.Wall(), false, E_FAIL, E_FAIL},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    const QEX_var<QEXITPS> tolerance = part.WithFrame(test.Type, test.Face);
    part.Annotations.ReferenceFrame(tolerance, L"A", L"", L"");
    part.Annotations.Update();
    ExpectElementControls(tolerance, test.Applicable, test.EachElement, test.EachRadialElement);
  }
}
}  // namespace
