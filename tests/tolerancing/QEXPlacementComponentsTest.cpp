#include <gtest/gtest.h>

#include <cmath>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTPSFeature/QEXPlacementTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXSO.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/QEXIPositioningContext.h"
#include "drafting/elements/QEXDrwElement.h"
#include "features/LifeCycleObject.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXTPSComponent25.h"
#include "tolerancing/QEXTPSComponent6.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
using tolerancing = QEXTestFixture;
using namespace placement;

// What the Z checker says of a Z.
struct Verdict {
  bool Accepted = false;
  double Proposed = -1.0;
};

Verdict Check(QEXBaseUnknown* iAnnotation, double iZ) {
  QEXTPSComponent6_var checker;
  EXPECT_EQ(QEXInstantiate(QEXTPSComponentNumber::ZChecker, checker.Out()), S_OK);
  Verdict verdict;
  EXPECT_EQ(checker->SetAnnotation(iAnnotation), S_OK);
  EXPECT_EQ(checker->SetZ(iZ), S_OK);
  EXPECT_EQ(checker->Compute(), S_OK);
  EXPECT_EQ(checker->IsZAccepted(&verdict.Accepted), S_OK);
  EXPECT_EQ(checker->GetProposedZ(&verdict.Proposed), S_OK);
  return verdict;
}

// A selection of paths, each holding the objects given.
QEXSO_var Selection(std::initializer_list<std::initializer_list<QEXBaseUnknown*>> iPaths) {
  const QEXSO_var selection = QEXSO_var::Adopt(QEXCreateSO());
  for (const auto& objects : iPaths) {
    const QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
    for (QEXBaseUnknown* object : objects) path->AddChildElement(object);
    selection->AddElement(path.Get(), 1);
  }
  return selection;
}
}  // namespace

// A tolerance whose leader ends on the top face, 10 mm above its view, belongs at Z 10: a Z within
// the modeler's distance tolerance of it passes, and after the block grows the anchor's new height is
// proposed.
TEST_F(tolerancing, ZCheckerProposesTheHeightOfTheAnchorAboveTheView) {
  PlacedBlock part;
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> annotation = part.Drawn(part.Projection(TopViewAt(10)), {60, 40}, element);
  const QEXIDrwLeader_var leader = PlacedBlock::Leader(element, {40, 30}, part.Top.Get());

  const struct {
    double Z;
    bool Accepted;
  } cases[] = {{0.0, false}, {10.0, true}, {10.0005, true}, {9.99, false}, {-10.0, false}};
  for (const auto& test : cases) {
    const Verdict verdict = Check(annotation.Get(), test.Z);
    EXPECT_EQ(verdict.Accepted, test.Accepted) << test.Z;
    EXPECT_NEAR(verdict.Proposed, 10.0, 1e-9) << test.Z;
  }

  part.Author.SetSize(part.Block, "Height", 25);
  QEXIDrwAssociativePosition_var position;
  ASSERT_EQ(leader->GetAssociativePosition(position.Out()), S_OK);
  ASSERT_EQ(position->Compute(), S_OK);
  EXPECT_NEAR(Check(annotation.Get(), 10.0).Proposed, 15.0, 1e-9);
}

// Without a leader the drafting annotation's own link anchors it; a link to anything but a TTRS
// anchors nothing, and then any Z stands.
TEST_F(tolerancing, ZCheckerTakesTheDraftingAnnotationsLinkAndOnlyOnATTRS) {
  PlacedBlock part;
  const QEXISpecObject_var view = part.Projection(TopViewAt(10));
  QEXISpecObject_var own;
  const QEX_var<QEXITPS> byItself = part.Drawn(view, {40, 30}, own);
  ASSERT_EQ(QEXIDrwAnnotation_var(own.Get())->AttachPosition(part.Top.Get()), S_OK);
  EXPECT_NEAR(Check(byItself.Get(), 3.0).Proposed, 10.0, 1e-9);

  QEXISpecObject_var marked;
  const QEX_var<QEXITPS> onAnother = part.Drawn(view, {70, 20}, marked);
  PlacedBlock::Leader(marked, {60, 30}, own.Get());
  const Verdict unanchored = Check(onAnother.Get(), 3.0);
  EXPECT_TRUE(unanchored.Accepted);
  EXPECT_EQ(unanchored.Proposed, 3.0);
}

// A section view keeps its annotations behind its cut, a section cut in it, whatever their anchor.
TEST_F(tolerancing, ZCheckerKeepsSectionsAnnotationsBehindOrInTheirCut) {
  const struct {
    QEXDrwViewType Type;
    double ViewAt;
    double Proposed;
  } cases[] = {{QEXDrwViewType::Projection, 10, 10}, {QEXDrwViewType::Axonometric, 30, -10},
               {QEXDrwViewType::SectionView, 10, 0}, {QEXDrwViewType::SectionView, 30, -10},
               {QEXDrwViewType::SectionCut, 10, 0},  {QEXDrwViewType::SectionCut, 30, 0}};
  for (const auto& test : cases) {
    PlacedBlock part;
    QEXISpecObject_var element;
    const QEX_var<QEXITPS> annotation =
        part.Drawn(part.DraftingView(test.Type, TopViewAt(test.ViewAt)), {60, 40}, element);
    PlacedBlock::Leader(element, {40, 30}, part.Top.Get());
    const Verdict verdict = Check(annotation.Get(), test.Proposed);
    EXPECT_TRUE(verdict.Accepted) << static_cast<int>(test.Type) << " at " << test.ViewAt;
    EXPECT_NEAR(verdict.Proposed, test.Proposed, 1e-9)
        << static_cast<int>(test.Type) << " at " << test.ViewAt;
  }
}

// The checker refuses what it cannot check, and gives no answer before a check or after its inputs
// changed.
TEST_F(tolerancing, ZCheckerRefusesWhatItCannotCheck) {
  PlacedBlock part;
  QEXTPSComponent6_var checker;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::ZChecker, checker.Out()), S_OK);
  bool accepted = true;
  double z = -1.0;
  EXPECT_EQ(checker->SetAnnotation(nullptr), E_INVALIDARG);
  EXPECT_EQ(checker->SetAnnotation(part.Top.Get()), E_INVALIDARG);
  EXPECT_EQ(checker->Compute(), E_FAIL);
  EXPECT_EQ(checker->IsZAccepted(nullptr), E_INVALIDARG);
  EXPECT_EQ(checker->GetProposedZ(nullptr), E_INVALIDARG);

  // An annotation drawn nowhere, or whose drawing is gone, has no view to stand above.
  const QEX_var<QEXITPS> undrawn = part.Annotation("QEXTPSToleranceWithoutDRF");
  ASSERT_EQ(checker->SetAnnotation(undrawn.Get()), S_OK);
  EXPECT_EQ(checker->Compute(), E_FAIL) << "no Z yet";
  ASSERT_EQ(checker->SetZ(0.0), S_OK);
  EXPECT_EQ(checker->Compute(), E_FAIL);
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> drawn = part.Drawn(part.Projection(TopViewAt(10)), {60, 40}, element);
  ASSERT_EQ(checker->SetAnnotation(drawn.Get()), S_OK);
  ASSERT_EQ(checker->Compute(), S_OK);
  ASSERT_EQ(checker->SetZ(1.0), S_OK);
  EXPECT_EQ(checker->IsZAccepted(&accepted), E_FAIL);
  EXPECT_EQ(checker->GetProposedZ(&z), E_FAIL);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(z, -1.0);
  QEX_var<LifeCycleObject>(element)->remove(0);
  EXPECT_EQ(checker->Compute(), E_FAIL);
}

// The placement of a selected TTRS stands on its face and leads off it along the face's normal as the
// annotation's view sees it; a face seen face-on is left at 45 degrees.
TEST_F(tolerancing, PlacementAnchorsOnTheSelectedFaceAndLeadsAlongItsNormal) {
  PlacedBlock part;
  QEXISpecObject_var inFront;
  const QEX_var<QEXITPS> front = part.Drawn(part.Projection(kFrontView), {0, 0}, inFront);
  QEXISpecObject_var onTop;
  const QEX_var<QEXITPS> top = part.Drawn(part.Projection(TopViewAt(0)), {0, 0}, onTop);
  QEXTPSComponent25_var placement;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Placement, placement.Out()), S_OK);
  QEXMathPoint2D point;
  QEXMathVector2D direction;

  ASSERT_EQ(placement->ComputeAnchor(Selection({{part.Top.Get()}}).Get(), QEXMathTransformation(), -1), S_OK);
  ASSERT_EQ(placement->ComputeInView(front.Get(), point, direction), S_OK);
  EXPECT_NEAR(point.Y, 20.0, 1e-9);
  EXPECT_GT(point.X, 0.0);
  EXPECT_LT(point.X, 100.0);
  EXPECT_NEAR(direction.X, 0.0, 1e-9);
  EXPECT_NEAR(direction.Y, 1.0, 1e-9);
  ASSERT_EQ(placement->ComputeInView(top.Get(), point, direction), S_OK);
  EXPECT_NEAR(direction.X, std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(direction.Y, std::sqrt(0.5), 1e-9);

  // An annotation not drawn yet is placed in its set's active view.
  const QEX_var<QEXITPS> member = part.Annotation("QEXTPSToleranceWithoutDRF");
  const QEX_var<QEXIEarlySpec> blocs(part.ViewSet);
  ASSERT_EQ(blocs->AddBloc("QEXTPSFeaturesData", "AgregatedBloc", 1, 1, 0), S_OK);
  blocs->SetAggregatedItem(member.Get(), blocs->GetAggregatedItemCount() + 1, 0, 0);
  EXPECT_EQ(placement->ComputeInView(member.Get(), point, direction), E_FAIL) << "the set has no view yet";
  part.View(QEXDrwViewType::Projection, kFrontView);
  ASSERT_EQ(placement->ComputeInView(member.Get(), point, direction), S_OK);
  EXPECT_NEAR(point.Y, 20.0, 1e-9);
  EXPECT_NEAR(direction.Y, 1.0, 1e-9);

  // The hole's wall leads towards its axis, out of the material; moved with its part, so is the anchor.
  const QEXSO_var hole = Selection({{part.Block.Get()}, {part.HoleSide.Get()}});
  ASSERT_EQ(placement->ComputeAnchor(hole.Get(), QEXMathTransformation(), -1), S_OK);
  ASSERT_EQ(placement->ComputeInView(top.Get(), point, direction), S_OK);
  const QEXMathVector2D fromAxis{point.X - 50.0, point.Y - 30.0};
  EXPECT_NEAR(fromAxis.Norm(), 5.0, 1e-6);
  EXPECT_NEAR(direction.Dot(fromAxis), -5.0, 1e-6);
  ASSERT_EQ(placement->ComputeAnchor(hole.Get(), QEXMathTransformation(QEXMathVector{0, 0, 100}), 1), S_OK);
  ASSERT_EQ(placement->ComputeInView(front.Get(), point, direction), S_OK);
  EXPECT_GT(point.Y, 100.0);
  EXPECT_LT(point.Y, 120.0);
}

// A placement needs a selected TTRS that stands on a face, and an annotation with a view.
TEST_F(tolerancing, PlacementRefusesWhatItCannotPlace) {
  PlacedBlock part;
  QEXTPSComponent25_var placement;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Placement, placement.Out()), S_OK);
  QEXMathPoint2D point{-1, -1};
  QEXMathVector2D direction{-1, -1};
  const QEX_var<QEXITPS> undrawn = part.Annotation("QEXTPSToleranceWithoutDRF");
  EXPECT_EQ(placement->ComputeInView(undrawn.Get(), point, direction), E_FAIL) << "no anchor yet";
  EXPECT_EQ(placement->ComputeAnchor(nullptr, QEXMathTransformation(), -1), E_INVALIDARG);
  const QEXSO_var selection = Selection({{part.Block.Get()}, {part.Top.Get()}});
  EXPECT_EQ(placement->ComputeAnchor(selection.Get(), QEXMathTransformation(), -2), E_INVALIDARG);
  EXPECT_EQ(placement->ComputeAnchor(selection.Get(), QEXMathTransformation(), 0), E_FAIL);
  EXPECT_EQ(placement->ComputeAnchor(selection.Get(), QEXMathTransformation(), 2), E_FAIL);
  ASSERT_EQ(placement->ComputeAnchor(selection.Get(), QEXMathTransformation(), 1), S_OK);
  EXPECT_EQ(placement->ComputeInView(nullptr, point, direction), E_INVALIDARG);
  EXPECT_EQ(placement->ComputeInView(undrawn.Get(), point, direction), E_FAIL) << "no view";
  EXPECT_EQ(point.X, -1.0);
  EXPECT_EQ(direction.X, -1.0);

  // A TTRS whose face is gone gives no anchor, and the one before it is dropped.
  part.Author.Remove(part.Hole);
  EXPECT_EQ(placement->ComputeAnchor(Selection({{part.HoleSide.Get()}}).Get(), QEXMathTransformation(), -1),
            E_FAIL);
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> drawn = part.Drawn(part.Projection(kFrontView), {0, 0}, element);
  EXPECT_EQ(placement->ComputeInView(drawn.Get(), point, direction), E_FAIL);
}

// The leader check is left out only while the leaders of the annotation's geometry are processed.
TEST_F(tolerancing, PlacementSkipsTheLeaderCheckWhileLeadersAreProcessed) {
  PlacedBlock part;
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> annotation = part.Drawn(part.Projection(kFrontView), {0, 0}, element);
  QEXTPSComponent25_var placement;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Placement, placement.Out()), S_OK);
  bool skipped = true;
  ASSERT_EQ(placement->IsLeaderCheckSkipped(annotation.Get(), &skipped), S_OK);
  EXPECT_FALSE(skipped);
  const QEXIPositioningContext_var context(part.Top.Get());
  ASSERT_EQ(context->SetContextFlag(true), S_OK);
  ASSERT_EQ(placement->IsLeaderCheckSkipped(annotation.Get(), &skipped), S_OK);
  EXPECT_TRUE(skipped);
  ASSERT_EQ(context->SetContextFlag(false), S_OK);
  ASSERT_EQ(placement->IsLeaderCheckSkipped(part.Annotation("QEXTPSText").Get(), &skipped), S_OK);
  EXPECT_FALSE(skipped) << "no TTRS";
  EXPECT_EQ(placement->IsLeaderCheckSkipped(nullptr, &skipped), E_INVALIDARG);
  EXPECT_EQ(placement->IsLeaderCheckSkipped(annotation.Get(), nullptr), E_INVALIDARG);
}
