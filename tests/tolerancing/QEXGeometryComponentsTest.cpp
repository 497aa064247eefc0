#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "QEXTestFixture.h"
#include "drafting/QEXDraftingTesting.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "features/QEXISpecObject.h"
#include "tolerancing/QEXTPSComponent37.h"
#include "tolerancing/QEXTPSComponent38.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXTTRSTesting.h"

namespace {
using tolerancing = QEXTestFixture;
using Relation = QEXTPSAreaRelation;

// The relation of the area to the support, as a new component computes it; None when it fails.
Relation RelationOf(const QEX_var<QEXITTRS>& iArea, const QEX_var<QEXITTRS>& iSupport) {
  QEXTPSComponent37_var component;
  EXPECT_EQ(QEXInstantiate(QEXTPSComponentNumber::RestrictedArea, component.Out()), S_OK);
  if (component.IsNull()) return Relation::None;
  EXPECT_EQ(component->SetArea(iArea.Get()), S_OK);
  EXPECT_EQ(component->SetSupport(iSupport.Get()), S_OK);
  int relation = 99;
  const HRESULT computed = component->Compute();
  EXPECT_EQ(component->GetRelation(&relation), computed);
  return static_cast<Relation>(relation);
}
}  // namespace

// An area lies on its support, touches it along an edge (a side face, the hole's wall at its opening)
// or is apart from it (the bottom face); an area or support that is gone gives no relation.
TEST_F(tolerancing, RestrictedAreaAndItsSupport) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const struct {
    const char* Area;
    QEX_var<QEXITTRS> TTRS;
    Relation Expected;
  } cases[] = {
      {"the top itself", top, Relation::OnSupport},
      {"the front face", part.TTRS(part.Block, "Front"), Relation::Touching},
      {"the hole's wall", part.TTRS(part.Hole, "Side"), Relation::Touching},
      {"the bottom face", part.TTRS(part.Block, "Bottom"), Relation::Apart},
  };
  for (const auto& example : cases)
    EXPECT_EQ(RelationOf(example.TTRS, top), example.Expected) << example.Area;

  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  part.Author.Remove(part.Hole);
  for (const QEX_var<QEXITTRS>& ttrs : {top, hole}) ASSERT_EQ(QEXISpecObject_var(ttrs.Get())->Update(), S_OK);
  EXPECT_EQ(RelationOf(top, top), Relation::OnSupport) << "the top, whole again";
  EXPECT_EQ(RelationOf(hole, top), Relation::None) << "a wall that is gone";

  QEXTPSComponent37_var component;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::RestrictedArea, component.Out()), S_OK);
  EXPECT_EQ(component->SetArea(nullptr), E_INVALIDARG);
  EXPECT_EQ(component->SetArea(top.Get()), S_OK);
  EXPECT_EQ(component->Compute(), E_FAIL) << "no support";
  EXPECT_EQ(component->GetRelation(nullptr), E_INVALIDARG);
}

namespace {
struct CircledBlock : qex::test::DraftedBlock {
  // The through hole of diameter 5 at (8, 10), along Z, and a view from above, whose (u, v) are the
  // model's (x, y).
  QEXISpecObject_var Hole = Author.Hole({8, 10, 10}, {0, 0, -1}, 5);
  QEXISpecObject_var TopView = MakeView(QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));

  QEXISpecObject_var Dimension(const QEXISpecObject_var& iView, const QEXISpecObject_var& iShape,
                               const char* iRole) {
    const QEXIBRepAccess_var face =
        Author.Select(std::vector<QEXCellName>{QEXCellName{QEXPartAuthoring::NameOf(iShape, iRole)}});
    QEXBaseUnknown* const elements[] = {face.Get()};
    QEXISpecObject_var dimension;
    EXPECT_EQ(QEXCreateDrwDimension(iView.Get(), elements, {}, dimension), S_OK);
    return dimension;
  }
};

struct Circle {
  HRESULT Computed = S_FALSE;
  bool IsCircle = false;
  std::vector<QEXMathPoint2D> Points;
};

Circle CircleOf(QEXBaseUnknown* iAnnotation) {
  QEXTPSComponent38_var component;
  EXPECT_EQ(QEXInstantiate(QEXTPSComponentNumber::CircleGeometry, component.Out()), S_OK);
  Circle circle;
  if (component.IsNull()) return circle;
  EXPECT_EQ(component->SetAnnotation(iAnnotation), S_OK);
  circle.Computed = component->Compute();
  EXPECT_EQ(component->GetResult(&circle.IsCircle), S_OK);
  QEXMathPoint2D first;
  QEXMathPoint2D second;
  QEXMathPoint2D third;
  const HRESULT given = component->GetCirclePoints(first, second, third);
  EXPECT_EQ(given, circle.IsCircle ? S_OK : E_FAIL);
  if (given == S_OK) circle.Points = {first, second, third};
  return circle;
}

// The distances of the points from the centre, and from one another.
void ExpectOnCircle(const Circle& iCircle, const QEXMathPoint2D& iCentre, double iRadius) {
  ASSERT_EQ(iCircle.Points.size(), 3u);
  for (const QEXMathPoint2D& point : iCircle.Points) EXPECT_NEAR((point - iCentre).Norm(), iRadius, 1e-9);
  EXPECT_NEAR((iCircle.Points[0] - iCircle.Points[1]).Norm(), iRadius * std::sqrt(2.0), 1e-9)
      << "a quarter turn";
  EXPECT_NEAR((iCircle.Points[0] - iCircle.Points[2]).Norm(), 2 * iRadius, 1e-9) << "a half turn";
}
}  // namespace

// A hole's diameter seen from above draws its circle, which follows the hole; seen from the front it
// draws none, nor does a dimension on a plane. What answers no drafting dimension gives no circle.
TEST_F(tolerancing, CircleOfADiameterInItsView) {
  CircledBlock part;
  const QEXISpecObject_var above = part.Dimension(part.TopView, part.Hole, "Side");
  Circle circle = CircleOf(above.Get());
  EXPECT_EQ(circle.Computed, S_OK);
  EXPECT_TRUE(circle.IsCircle);
  ExpectOnCircle(circle, {8, 10}, 2.5);

  part.Author.SetSize(part.Hole, "Diameter", 6);
  ASSERT_EQ(QEXISpecObject_var(above.Get())->Update(), S_OK);
  ExpectOnCircle(CircleOf(above.Get()), {8, 10}, 3);

  for (const QEXISpecObject_var& flat :
       {part.Dimension(part.View, part.Hole, "Side"), part.Dimension(part.TopView, part.Block, "Top")}) {
    const Circle none = CircleOf(flat.Get());
    EXPECT_EQ(none.Computed, S_OK);
    EXPECT_FALSE(none.IsCircle);
  }
  EXPECT_EQ(CircleOf(part.Block.Get()).Computed, E_FAIL);
  QEXTPSComponent38_var component;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::CircleGeometry, component.Out()), S_OK);
  EXPECT_EQ(component->SetAnnotation(nullptr), E_INVALIDARG);
  EXPECT_EQ(component->Compute(), E_FAIL);
}
