#include "QEXTestFixture.h"
#include "features/QEXIEarlySpec.h"
#include "semantic-attributes/QEXTolerancedPartTesting.h"
#include "tolerancing/semantic/QEXITPSCZModifier.h"
#include "tolerancing/semantic/QEXITPSCollectionOfFeatures.h"

namespace {
using combinedZones = QEXTestFixture;
namespace type = tolerance_type;

bool OffersCZ(const QEX_var<QEXITPS>& iTolerance) {
  return !QEXITPSCZModifier_var(iTolerance).IsNull();
}
bool IsCollection(const QEX_var<QEXITPS>& iTolerance) {
  return !QEXITPSCollectionOfFeatures_var(iTolerance).IsNull();
}

// A pattern of holes is a collection of features; its tolerance offers the combined-zone modifier
// under the international standards, not under the ASME ones.
TEST_F(combinedZones, APatternOfHolesOffersTheCombinedZoneUnderISO) {
  TolerancedPart part;
  const QEX_var<QEXITPS> position = part.WithFrame(type::kPosition, part.Wall());
  part.Annotations.ReferenceFrame(position, L"A", L"", L"");
  const QEX_var<QEXITPS> pattern = part.WithoutFrame(type::kPatternPosition, part.Wall());
  const QEX_var<QEXITPS> onOneHole = part.WithFrame(type::kPosition, part.Wall());
  const QEX_var<QEXITPS> flatness = part.WithoutFrame(type::kFlatness, part.Top());
  part.OnBothHoles(position);
  part.OnBothHoles(pattern);

  for (const auto& tolerance : {position, pattern}) {
    EXPECT_TRUE(IsCollection(tolerance));
    EXPECT_TRUE(OffersCZ(tolerance));
  }
  for (const auto& tolerance : {onOneHole, flatness}) {
    EXPECT_FALSE(IsCollection(tolerance));
    EXPECT_FALSE(OffersCZ(tolerance));
  }
  part.SetStandard("ASME");
  EXPECT_TRUE(IsCollection(position));
  EXPECT_FALSE(OffersCZ(position));
  bool display = true;
  EXPECT_EQ(QEXITPSCollectionOfFeatures_var(position)->GetDisplayCZModifier(&display), E_FAIL);
  EXPECT_EQ(QEXITPSCollectionOfFeatures_var(position)->SetDisplayCZModifier(false), E_FAIL);
  EXPECT_FALSE(QEXAttributes(position.Get()).Declares(Attribute<bool>("DisplayCZModifier")))
      << "no bloc added";
  part.SetStandard("JIS");
  EXPECT_FALSE(OffersCZ(position));
}

// An older tolerance gets the modifier's flag, switched on, on first use.
TEST_F(combinedZones, TheModifierStartsDisplayed) {
  TolerancedPart part;
  const QEX_var<QEXITPS> pattern = part.WithoutFrame(type::kPatternPosition, part.Wall());
  part.OnBothHoles(pattern);
  const Attribute<bool> flag("DisplayCZModifier");
  ASSERT_FALSE(QEXAttributes(pattern.Get()).Declares(flag));
  const QEXITPSCZModifier_var modifier(pattern);
  bool display = false;
  ASSERT_EQ(modifier->GetDisplayCZModifier(&display), S_OK);
  EXPECT_TRUE(display);
  EXPECT_TRUE(Stored<bool>(pattern, "DisplayCZModifier"));
  ASSERT_EQ(modifier->SetDisplayCZModifier(false), S_OK);
  EXPECT_EQ(modifier->GetDisplayCZModifier(&display), S_OK);
  EXPECT_FALSE(display);
  EXPECT_EQ(modifier->GetDisplayCZModifier(nullptr), E_FAIL);

  // Switching it off first adds the flag on, then writes it.
  const QEX_var<QEXITPS> other = part.WithoutFrame(type::kPatternPosition, part.Wall());
  part.OnBothHoles(other);
  ASSERT_EQ(QEXITPSCZModifier_var(other)->SetDisplayCZModifier(false), S_OK);
  EXPECT_FALSE(Stored<bool>(other, "DisplayCZModifier"));
}
}  // namespace
