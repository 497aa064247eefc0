#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "QEXTestFixture.h"
#include "drafting/QEXDraftingTesting.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathExpect.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "tolerancing/QEXTPSComponent31.h"
#include "tolerancing/QEXTPSComponent37.h"
#include "tolerancing/QEXTPSComponent38.h"
#include "tolerancing/QEXTPSComponent7.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSList.h"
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

  // A dimension in the view on one face of the shape, or two.
  QEXISpecObject_var Dimension(const QEXISpecObject_var& iView, const QEXISpecObject_var& iShape,
                               const char* iRole, const char* iOtherRole = nullptr) {
    std::vector<QEXIBRepAccess_var> faces;
    for (const char* role : {iRole, iOtherRole})
      if (role)
        faces.push_back(
            Author.Select(std::vector<QEXCellName>{QEXCellName{QEXPartAuthoring::NameOf(iShape, role)}}));
    std::vector<QEXBaseUnknown*> elements;
    for (const QEXIBRepAccess_var& face : faces) elements.push_back(face.Get());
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

// A point comes to the nearest point of the faces a TTRS stands on: straight down onto the block's
// top, onto the rim of the hole's opening from above it, across to the hole's wall from near its axis.
TEST_F(tolerancing, PointProjectedOnATTRS) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> wall = part.TTRS(part.Hole, "Side");
  QEXTPSComponent27_var markups;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Markups, markups.Out()), S_OK);
  const auto projected = [&](const QEXMathPoint& iPoint, const QEX_var<QEXITTRS>& iTTRS) {
    QEXMathPoint projection(-1, -1, -1);
    EXPECT_EQ(markups->ProjectOnTTRS(iPoint, QEXMathPlane(), iTTRS.Get(), 1, 0.0, 1, nullptr, projection),
              S_OK);
    return projection;
  };
  const struct {
    const char* What;
    QEXMathPoint Point;
    const QEX_var<QEXITTRS>& TTRS;
    QEXMathPoint Expected;
  } cases[] = {
      {"above the top", {30, 20, 50}, top, {30, 20, 20}},
      {"above the hole", {52, 30, 50}, top, {55, 30, 20}},
      {"near the hole's axis", {51, 30, 10}, wall, {55, 30, 10}},
  };
  for (const auto& example : cases)
    EXPECT_TRUE(Near(projected(example.Point, example.TTRS), example.Expected, 1e-6)) << example.What;

  part.Author.Remove(part.Hole);
  ASSERT_EQ(QEXISpecObject_var(wall.Get())->Update(), S_OK);
  QEXMathPoint untouched(1, 2, 3);
  EXPECT_EQ(markups->ProjectOnTTRS({51, 30, 10}, QEXMathPlane(), wall.Get(), 1, 0.0, 1, nullptr, untouched),
            E_FAIL);
  EXPECT_EQ(markups->ProjectOnTTRS({51, 30, 10}, QEXMathPlane(), nullptr, 1, 0.0, 1, nullptr, untouched),
            E_INVALIDARG);
  EXPECT_TRUE(Near(untouched, QEXMathPoint(1, 2, 3), 0));
}

// A dimension between the top and the bottom of the block stands, in the view from above, half-way up
// the block, and follows its height; what is no dimension has no depth.
TEST_F(tolerancing, DepthOfADimensionInItsView) {
  CircledBlock part;
  const QEXISpecObject_var height = part.Dimension(part.TopView, part.Block, "Top", "Bottom");
  QEXTPSComponent27_var markups;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Markups, markups.Out()), S_OK);
  double z = -1;
  EXPECT_EQ(markups->GetDimensionZ(height.Get(), &z), S_OK);
  EXPECT_NEAR(z, 5, 1e-9);
  part.Author.SetSize(part.Block, "Height", 30);
  ASSERT_EQ(height->Update(), S_OK);
  EXPECT_EQ(markups->GetDimensionZ(height.Get(), &z), S_OK);
  EXPECT_NEAR(z, 15, 1e-9);

  EXPECT_EQ(markups->GetDimensionZ(part.TopView.Get(), &z), E_FAIL);
  EXPECT_EQ(z, 0);
  EXPECT_EQ(markups->GetDimensionZ(nullptr, &z), E_INVALIDARG);
  EXPECT_EQ(markups->GetDimensionZ(height.Get(), nullptr), E_INVALIDARG);
}

namespace {
// A tolerance of the part's TTRS container, made by the library, on the TTRS in order.
QEX_var<QEXITPS> AnnotationOn(TTRSPart& iPart, std::initializer_list<QEX_var<QEXITTRS>> iTTRS) {
  std::string error;
  EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  QEXISpecObject_var feature;
  EXPECT_EQ(iPart.Container.CreateFeature("QEXTPSToleranceWithoutDRF", "annotation", feature.Out()), S_OK);
  if (feature.IsNull()) return QEX_var<QEXITPS>();
  QEX_var<QEXIEarlySpec>(feature)->AddBloc("QEXTPSTTRSData", "TTRSBloc", 1, 1, 0);
  const QEX_var<QEXITPS> annotation(feature.Get());
  auto list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  for (const QEX_var<QEXITTRS>& ttrs : iTTRS) list->InsertItem(list->GetCount(), ttrs.Get());
  EXPECT_EQ(annotation->SetTTRS(list.Get()), S_OK);
  return annotation;
}

// The holed block with a tolerance on its top and the hole's wall.
struct AnnotatedHoledBlock : HoledBlock {
  QEX_var<QEXITPS> Annotation = AnnotationOn(*this, {TTRS(Block, "Top"), TTRS(Hole, "Side")});
};
}  // namespace

// The distance from a point to an annotation's geometry, the faces of all its TTRS: from above the
// block's top, from inside the hole near its wall; an annotation without leaders has none connected.
TEST_F(tolerancing, DistanceFromAPointToAnAnnotationsGeometry) {
  AnnotatedHoledBlock part;
  const QEX_var<QEXITPS>& annotation = part.Annotation;
  ASSERT_FALSE(annotation.IsNull());

  QEXTPSComponent31_var connection;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::LeaderConnection, connection.Out()), S_OK);
  double distance = -1;
  EXPECT_EQ(connection->Compute(), E_FAIL) << "no annotation yet";
  EXPECT_EQ(connection->GetDistance(&distance), E_FAIL);
  EXPECT_EQ(connection->SetAnnotation(part.Block.Get()), E_INVALIDARG);
  ASSERT_EQ(connection->SetAnnotation(annotation.Get()), S_OK);
  EXPECT_EQ(connection->Compute(), E_FAIL) << "no point yet";
  const struct {
    QEXMathPoint Point;
    double Distance;
  } cases[] = {{{30, 20, 50}, 30}, {{51, 30, 10}, 4}, {{50, 30, 25}, std::sqrt(25.0 + 25.0)}};
  for (const auto& example : cases) {
    ASSERT_EQ(connection->SetPoint(example.Point), S_OK);
    ASSERT_EQ(connection->Compute(), S_OK);
    ASSERT_EQ(connection->GetDistance(&distance), S_OK);
    EXPECT_NEAR(distance, example.Distance, 1e-6);
  }
  bool connected = true;
  EXPECT_EQ(connection->AreLeadersConnected(&connected), S_OK);
  EXPECT_FALSE(connected);
  EXPECT_EQ(connection->AreLeadersConnected(nullptr), E_INVALIDARG);
  EXPECT_EQ(connection->GetDistance(nullptr), E_INVALIDARG);
}

// A distance is seen at its true size in a plane parallel to what it measures, an angle between two
// faces in a plane across their common edge, a diameter in every plane.
TEST_F(tolerancing, DimensionSeenInAPlane) {
  CircledBlock part;
  const QEXMathPlane front(QEXMathO, {1, 0, 0}, {0, 0, 1});
  const QEXMathPlane top(QEXMathO, {1, 0, 0}, {0, 1, 0});
  const QEXMathPlane side(QEXMathO, {0, 1, 0}, {0, 0, 1});
  const QEXISpecObject_var& block = part.Block;
  const QEXISpecObject_var& view = part.TopView;
  const struct {
    const char* What;
    QEXISpecObject_var Dimension;
    bool InFront;
    bool InTop;
    bool InSide;
  } cases[] = {
      {"the height", part.Dimension(view, block, "Top", "Bottom"), true, false, true},
      {"the length", part.Dimension(view, block, "Left", "Right"), true, true, false},
      {"the width", part.Dimension(view, block, "Front", "Back"), false, true, true},
      {"front to top", part.Dimension(view, block, "Front", "Top"), false, false, true},
      {"the hole", part.Dimension(view, part.Hole, "Side"), true, true, true},
  };
  QEXTPSComponent7_var check;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::DimensionPlane, check.Out()), S_OK);
  const auto seenIn = [&](const QEXMathPlane& iPlane) {
    bool seen = false;
    EXPECT_EQ(check->SetPlane(iPlane, 1), S_OK);
    EXPECT_EQ(check->Compute(), S_OK);
    EXPECT_EQ(check->IsSeenInPlane(&seen), S_OK);
    return seen;
  };
  for (const auto& example : cases) {
    ASSERT_EQ(check->SetAnnotation(example.Dimension.Get()), S_OK) << example.What;
    EXPECT_EQ(seenIn(front), example.InFront) << example.What;
    EXPECT_EQ(seenIn(top), example.InTop) << example.What;
    EXPECT_EQ(seenIn(side), example.InSide) << example.What;
  }

  // The height is measured from the top down, half-way up the block.
  ASSERT_EQ(check->SetAnnotation(cases[0].Dimension.Get()), S_OK);
  QEXMathPoint middle(-1, -1, -1);
  QEXMathDirection direction;
  ASSERT_EQ(check->GetMeasureMiddle(middle), S_OK);
  EXPECT_NEAR(middle.Z, 5, 1e-9);
  ASSERT_EQ(check->GetMeasureDirection(1, direction), S_OK);
  EXPECT_TRUE(Near(direction, QEXMathDirection(0, 0, -1), 1e-9));
  ASSERT_EQ(check->SetAnnotation(cases[3].Dimension.Get()), S_OK);
  EXPECT_EQ(check->GetMeasureDirection(1, direction), E_FAIL) << "an angle has none";

  QEXTPSComponent7_var fresh;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::DimensionPlane, fresh.Out()), S_OK);
  EXPECT_EQ(fresh->SetAnnotation(block.Get()), E_INVALIDARG);
  EXPECT_EQ(fresh->Compute(), E_FAIL);
  ASSERT_EQ(fresh->SetAnnotation(cases[0].Dimension.Get()), S_OK);
  EXPECT_EQ(fresh->Compute(), E_FAIL) << "no plane";
  bool seen = true;
  EXPECT_EQ(fresh->IsSeenInPlane(&seen), S_OK);
  EXPECT_FALSE(seen);
  EXPECT_EQ(fresh->IsSeenInPlane(nullptr), E_INVALIDARG);
}

// An annotation meets the block's top at a point of it, its normal pointing up, and the hole's wall at
// a point 5 from the hole's axis, its normal pointing to the axis, out of the material.
TEST_F(tolerancing, PointsWhereAnAnnotationMeetsItsGeometry) {
  AnnotatedHoledBlock part;
  const QEX_var<QEXITPS>& annotation = part.Annotation;
  ASSERT_FALSE(annotation.IsNull());
  QEXTPSComponent27_var markups;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Markups, markups.Out()), S_OK);
  std::vector<QEXMathPoint> points{QEXMathPoint(7, 7, 7)};
  std::vector<std::optional<QEXMathDirection>> directions{std::nullopt};
  ASSERT_EQ(markups->GetAnnotationPoints(annotation.Get(), points, directions), S_OK);
  ASSERT_EQ(points.size(), 3u);
  ASSERT_EQ(directions.size(), 3u);
  EXPECT_TRUE(Near(points[0], QEXMathPoint(7, 7, 7))) << "the caller's own stay first";
  EXPECT_NEAR(points[1].Z, 20, 1e-9);
  ASSERT_TRUE(directions[1]);
  EXPECT_TRUE(Near(*directions[1], QEXMathDirection(0, 0, 1), 1e-9));
  const QEXMathVector fromAxis(points[2].X - 50, points[2].Y - 30, 0);
  EXPECT_NEAR(fromAxis.Norm(), 5, 1e-9);
  ASSERT_TRUE(directions[2]);
  EXPECT_TRUE(Near(*directions[2], QEXMathDirection(-fromAxis), 1e-9));
  EXPECT_EQ(markups->GetAnnotationPoints(part.Block.Get(), points, directions), E_INVALIDARG);
  EXPECT_EQ(points.size(), 3u);
}
