#include "QEXTestFixture.h"
#include "features/QEXIEarlySpec.h"
#include "semantic-attributes/QEXTolerancedPartTesting.h"
#include "tolerancing/semantic/QEXITPSCZModifier.h"
#include "tolerancing/semantic/QEXITPSCollectionOfFeatures.h"
#include "ttrs/QEXTTRSTesting.h"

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
  // Only the first of several TTRS counts, but for a default annotation.
  const QEXITTRSList_var list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  list->InsertItem(0, part.Annotations.TTRS({part.Top()}).Get());
  list->InsertItem(1, part.Annotations.TTRS({part.Wall(), part.OtherWall()}).Get());
  ASSERT_EQ(onOneHole->SetTTRS(list.Get()), S_OK);
  EXPECT_FALSE(IsCollection(onOneHole));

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

// The tolerance stands on the TTRS alone, updated.
void StandOn(QEXAnnotationAuthoring& ioAnnotations, const QEX_var<QEXITPS>& iTolerance,
             const QEX_var<QEXITTRS>& iTTRS) {
  const QEXITTRSList_var list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  list->InsertItem(0, iTTRS.Get());
  EXPECT_EQ(iTolerance->SetTTRS(list.Get()), S_OK);
  ioAnnotations.Update();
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

// The classification of the toleranced feature and its relation to the first datum decide, by the
// characteristic: a composite of two parallel planes at different heights (a top and the floor of a
// slot below it) is planar; a top with a hole through it turns about the hole's axis. Some
// characteristics make a collection only when their type code is no single-feature one.
TEST_F(combinedZones, TheFeatureItsDatumAndTheCharacteristicDecideACollection) {
  TolerancedPart part;
  part.Part.Slot({50, 30, 20}, {0, 1, 0}, {0, 0, -1}, 80, 10, 5);
  part.Datums.push_back(part.Datum("Bottom", L"D"));
  const QEXFaceName left = QEXPartAuthoring::NameOf(part.Block, "Left");
  const QEXFaceName right = QEXPartAuthoring::NameOf(part.Block, "Right");
  part.Annotations.Update();
  const std::vector<QEXFaceName> stepped = {part.Top(), part.Part.FaceAt({50, 30, 15})};
  const std::vector<QEXFaceName> pierced = {part.Top(), part.Wall()};
  const std::vector<QEXFaceName> walls = {left, right};
  struct Case {
    const char* What;
    const std::vector<QEXFaceName>& Faces;
    const wchar_t* Datum;  // null: a tolerance without a reference frame
    int Type;
    bool Collection;
  };
  const Case cases[] = {
      {"a flatness of planes apart", stepped, nullptr, type::kFlatness, true},
      {"a circularity of planes apart", stepped, nullptr, 9, false},
      {"a position of planes apart to a parallel datum", stepped, L"D", type::kPosition, true},
      {"a single-feature position of them", stepped, L"D", 11, false},
      {"a parallelism of them to a parallel datum", stepped, L"D", 6, true},
      {"a single-feature parallelism of them", stepped, L"D", 8, false},
      {"a parallelism of them to a perpendicular datum", stepped, L"B", 6, false},
      {"a perpendicularity of them to a perpendicular datum", stepped, L"B", type::kPerpendicularity, true},
      {"a parallelism of a pierced top to its own plane", pierced, L"A", 6, true},
      {"a position of a pierced top to a side", pierced, L"B", type::kPosition, false},
      {"a flatness of facing walls", walls, nullptr, type::kFlatness, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    const QEX_var<QEXITPS> tolerance = test.Datum ? part.WithFrame(test.Type, test.Faces.front())
                                                  : part.WithoutFrame(test.Type, test.Faces.front());
    if (test.Datum) part.Annotations.ReferenceFrame(tolerance, test.Datum, L"", L"");
    StandOn(part.Annotations, tolerance, part.Annotations.TTRS(test.Faces));
    EXPECT_EQ(IsCollection(tolerance), test.Collection);
  }
}

// Patterns and coaxial features decide by their own rules: two equal tabs (their walls facing away)
// make a planar pattern, on which a position is a collection unless its type is a single-feature one;
// two equal oblong holes make a prismatic pattern, the last rule's guard, where a position of any type
// is one and a flatness is none; a hole with its counterbore is cylindrical, and its relation to the
// datum picks the characteristics: the top it is normal to, or a side it runs along.
TEST_F(combinedZones, PatternsAndCoaxialFeaturesFollowTheirRules) {
  TolerancedPart part;
  for (const double x : {10.0, 50.0, 90.0}) part.Part.Slot({x, 30, 20}, {0, 1, 0}, {0, 0, -1}, 80, 10, 5);
  std::vector<QEX_var<QEXITTRS>> oblongs;
  for (const double x : {30.0, 70.0}) {
    part.Part.Slot({x, 10, 20}, {1, 0, 0}, {0, 0, -1}, 10, 8, 25);
    part.Part.Hole({x - 5, 10, 20}, {0, 0, -1}, 8);
    part.Part.Hole({x + 5, 10, 20}, {0, 0, -1}, 8);
  }
  part.Part.Hole({30, 30, 20}, {0, 0, -1}, 16, 5);
  part.Annotations.Update();
  auto faceAt = [&part](double iX, double iY, double iZ) { return part.Part.FaceAt({iX, iY, iZ}); };
  const QEX_var<QEXITTRS> tabs =
      CompositeOf(part.Document, {part.Annotations.TTRS({faceAt(15, 30, 17.5), faceAt(45, 30, 17.5)}),
                                  part.Annotations.TTRS({faceAt(55, 30, 17.5), faceAt(85, 30, 17.5)})});
  auto oblong = [&](double iX) {
    return part.Annotations.TTRS(
        {faceAt(iX, 6, 10), faceAt(iX, 14, 10), faceAt(iX - 9, 10, 10), faceAt(iX + 9, 10, 10)});
  };
  const QEX_var<QEXITTRS> oblongHoles = CompositeOf(part.Document, {oblong(30), oblong(70)});
  const QEX_var<QEXITTRS> counterbored = part.Annotations.TTRS({part.Wall(), faceAt(38, 30, 17.5)});
  struct Case {
    const char* What;
    const QEX_var<QEXITTRS>& On;
    const wchar_t* Datum;  // null: a tolerance without a reference frame
    int Type;
    bool Collection;
  };
  const Case cases[] = {
      {"a position of tabs", tabs, L"A", type::kPosition, true},
      {"a single-feature position of tabs", tabs, L"A", 11, false},
      {"a perpendicularity of tabs", tabs, L"A", type::kPerpendicularity, false},
      {"a pattern position of tabs", tabs, nullptr, type::kPatternPosition, true},
      {"a flatness of tabs", tabs, nullptr, type::kFlatness, false},
      {"a single-feature position of oblong holes", oblongHoles, L"A", 11, true},
      {"a pattern position of oblong holes", oblongHoles, nullptr, type::kPatternPosition, true},
      {"a flatness of oblong holes", oblongHoles, nullptr, type::kFlatness, false},
      {"a cylindricity of a counterbored hole", counterbored, nullptr, 11, true},
      {"a flatness of it", counterbored, nullptr, type::kFlatness, false},
      {"its perpendicularity to the top", counterbored, L"A", type::kPerpendicularity, true},
      {"its parallelism to the top", counterbored, L"A", 6, false},
      {"its angularity to the top", counterbored, L"A", 0, false},
      {"its angularity to a side", counterbored, L"B", 0, true},
      {"its concentricity to a side", counterbored, L"B", 14, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    const QEX_var<QEXITPS> tolerance =
        test.Datum ? part.WithFrame(test.Type, part.Top()) : part.WithoutFrame(test.Type, part.Top());
    if (test.Datum) part.Annotations.ReferenceFrame(tolerance, test.Datum, L"", L"");
    StandOn(part.Annotations, tolerance, test.On);
    EXPECT_EQ(IsCollection(tolerance), test.Collection);
  }
}

// The two caps of a ball that a slot cuts through are one sphere: its characteristics and, with a
// reference frame, its relation to the datum decide. A wall of the slot misses the centre, so a
// position or a run-out of the caps to it makes a collection and a concentricity none.
TEST_F(combinedZones, TheCapsOfABallFollowTheSphereRule) {
  QEXPartDocument document;
  QEXPartAuthoring part{document};
  part.Sphere(20);
  part.Slot({0, 0, 25}, {0, 1, 0}, {0, 0, -1}, 60, 10, 50);
  QEXAnnotationAuthoring annotations{part};
  annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
  const QEX_var<QEXITPS> datum = annotations.Datum(part.FaceAt({5, 0, 0}), L"A", {40, 40}, {5, 5});
  const QEX_var<QEXITTRS> caps = CompositeOf(
      document, {annotations.TTRS({part.FaceAt({-20, 0, 0})}), annotations.TTRS({part.FaceAt({20, 0, 0})})});
  struct Case {
    const char* What;
    bool WithFrame;
    int Type;
    bool Collection;
  };
  const Case cases[] = {
      {"a circularity", false, 9, true},
      {"a profile of a surface", false, 15, true},
      {"a flatness", false, type::kFlatness, false},
      {"a position of a surface", true, 21, true},
      {"a position", true, type::kPosition, true},
      {"a circular run-out", true, 23, true},
      {"a concentricity", true, 14, false},
      {"a perpendicularity", true, type::kPerpendicularity, false},
  };
  const QEXFaceName cap = part.FaceAt({-20, 0, 0});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    const QEX_var<QEXITPS> tolerance =
        test.WithFrame ? annotations.ToleranceWithDRF(test.Type, cap, 0.1, {60, 40}, {10, 10})
                       : annotations.ToleranceWithoutDRF(test.Type, cap, 0.1, {60, 40}, {10, 10});
    if (test.WithFrame) annotations.ReferenceFrame(tolerance, L"A", L"", L"");
    StandOn(annotations, tolerance, caps);
    EXPECT_EQ(IsCollection(tolerance), test.Collection);
  }
}
}  // namespace
