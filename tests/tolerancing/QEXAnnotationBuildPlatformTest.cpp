/*
 * Checks interfaces that annotations offer to a build: a skip flag, a presentation mode and a
 * preparation step for dimensions. The tests make annotations of given kinds on a block part and
 * convert their handles to the interface under test; a null handle means that the object does not
 * offer it. Once an annotation is removed while its handle is still held, reading or setting the
 * flag, setting the mode and preparing answer E_FAIL.
 */
#include <string>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "features/LifeCycleObject.h"
#include "features/QEXISpecObject.h"
#include "tolerancing/QEXIKEBPMIPresentationRep.h"
#include "tolerancing/QEXITPSBuildSkip.h"
#include "tolerancing/QEXITPSDimensionPrepare.h"

namespace {
using tolerancing = QEXTestFixture;

constexpr int kPlacement = static_cast<int>(QEXTPSDimensionPreparation::Placement);

// Starts from true, so a call that answers S_OK without writing shows up as a raised flag where a
// lowered one is expected.
bool SkipOf(const QEX_var<QEXITPSBuildSkip>& iFlag) {
  bool skip = true;
  EXPECT_EQ(iFlag->GetSkip(skip), S_OK);
  return skip;
}

TEST_F(tolerancing, BuildSkipIsOneFlagOfEachAnnotationThatStaysUntilLowered) {
  AnnotatedBlock part;
  for (const char* kind :
       {"QEXTPSText", "QEXTPSToleranceWithDRF", "QEXTPSDimension", "QEXTPSRestrictedArea"}) {
    SCOPED_TRACE(kind);
    const QEX_var<QEXITPS> annotation = part.Annotation(kind);
    const QEX_var<QEXITPSBuildSkip> flag(annotation);
    ASSERT_FALSE(flag.IsNull());
    EXPECT_FALSE(SkipOf(flag)) << "lowered when the annotation is made";
    ASSERT_EQ(flag->SetSkip(true), S_OK);
    EXPECT_TRUE(SkipOf(flag));
    EXPECT_TRUE(SkipOf(flag)) << "reading it lowers nothing";
    ASSERT_EQ(flag->SetSkip(false), S_OK);
    EXPECT_FALSE(SkipOf(flag));
  }
  const QEX_var<QEXITPSBuildSkip> first(part.Annotation("QEXTPSDatum"));
  const QEX_var<QEXITPSBuildSkip> second(part.Annotation("QEXTPSDatum"));
  ASSERT_EQ(first->SetSkip(true), S_OK);
  EXPECT_FALSE(SkipOf(second)) << "each annotation has its own";

  // The handle outlives the removal, so the calls below still reach an object, which answers
  // E_FAIL instead of a flag.
  QEX_var<LifeCycleObject>(first)->remove(0);
  bool skip = false;
  EXPECT_EQ(first->GetSkip(skip), E_FAIL);
  EXPECT_EQ(first->SetSkip(false), E_FAIL);
  EXPECT_TRUE(QEX_var<QEXITPSBuildSkip>(part.Set()).IsNull()) << "a set is never built as an annotation";
}

TEST_F(tolerancing, PresentationRepModeIsKeptAndTestedOnTheAnnotation) {
  AnnotatedBlock part;
  const QEX_var<QEXIKEBPMIPresentationRep> presentation(part.Annotation("QEXTPSToleranceWithoutDRF"));
  ASSERT_FALSE(presentation.IsNull());
  // -1 is no valid mode, so the 0 read below must have been written by the call.
  int mode = -1;
  EXPECT_FALSE(presentation->HasPresentationRep());
  ASSERT_EQ(presentation->GetPresentationRepMode(mode), S_OK);
  EXPECT_EQ(mode, 0);
  ASSERT_EQ(presentation->SetPresentationRepMode(3), S_OK);
  EXPECT_TRUE(presentation->HasPresentationRep());
  ASSERT_EQ(presentation->GetPresentationRepMode(mode), S_OK);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(presentation->SetPresentationRepMode(-1), E_INVALIDARG);
  ASSERT_EQ(presentation->GetPresentationRepMode(mode), S_OK);
  EXPECT_EQ(mode, 3) << "a refused mode changes nothing";
  QEX_var<LifeCycleObject>(presentation)->remove(0);
  EXPECT_FALSE(presentation->HasPresentationRep());
  EXPECT_EQ(presentation->SetPresentationRepMode(1), E_FAIL);
}

// A dimension between the block's top and its hole, with both TTRS built from the part as it is.
QEX_var<QEXITPSDimensionPrepare> DimensionOnTopAndHole(AnnotatedBlock& iPart, const char* iKind) {
  const QEX_var<QEXITPS> dimension = iPart.Annotation(iKind);
  EXPECT_EQ(dimension->SetTTRS(ListOf({iPart.Top, iPart.HoleSide}).Get()), S_OK);
  for (const QEX_var<QEXITTRS>& ttrs : {iPart.Top, iPart.HoleSide}) {
    EXPECT_EQ(QEXISpecObject_var(ttrs.Get())->Update(), S_OK);
  }
  return QEX_var<QEXITPSDimensionPrepare>(dimension);
}

TEST_F(tolerancing, DimensionIsPreparedForPlacementWhileItsGeometryIsThere) {
  for (const char* kind : {"QEXTPSDimension", "QEXTPSBasicDim", "QEXTPSNonSemanticDimension"}) {
    SCOPED_TRACE(kind);
    // A fresh part for each kind, because the body below removes the hole.
    AnnotatedBlock part;
    const QEX_var<QEXITPSDimensionPrepare> onNothing(part.Annotation(kind));
    ASSERT_FALSE(onNothing.IsNull());
    EXPECT_EQ(onNothing->Prepare(kPlacement), S_OK) << "standing on nothing, nothing of it is gone";

    const QEX_var<QEXITPSDimensionPrepare> dimension = DimensionOnTopAndHole(part, kind);
    EXPECT_EQ(dimension->Prepare(kPlacement), S_OK);
    // The dimension has just been prepared with success, so 0 and 2 are refused for their value
    // alone.
    EXPECT_EQ(dimension->Prepare(0), E_INVALIDARG);
    EXPECT_EQ(dimension->Prepare(2), E_INVALIDARG);

    part.Author.Remove(part.Hole);
    // The TTRS is updated after the hole is gone; this still answers S_OK, so the loss is reported
    // by Prepare and not by the update.
    ASSERT_EQ(QEXISpecObject_var(part.HoleSide.Get())->Update(), S_OK);
    EXPECT_EQ(dimension->Prepare(kPlacement), E_FAIL) << "the hole it measures to is gone";

    // A removed dimension fails even though it stood on nothing, where the same call answered S_OK
    // before.
    QEX_var<LifeCycleObject>(onNothing)->remove(0);
    EXPECT_EQ(onNothing->Prepare(kPlacement), E_FAIL);
  }
}

TEST_F(tolerancing, OnlyThePlacedDimensionKindsArePrepared) {
  AnnotatedBlock part;
  for (const char* kind : {"QEXTPSCoordDim", "QEXTPSText", "QEXTPSToleranceWithDRF"}) {
    EXPECT_TRUE(QEX_var<QEXITPSDimensionPrepare>(part.Annotation(kind)).IsNull()) << kind;
  }
}
}  // namespace
