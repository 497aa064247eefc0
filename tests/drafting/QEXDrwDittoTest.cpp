/*
 * Creates a ditto from a sketch and a detail, reads both links back, then removes the view behind
 * the detail and checks what the remaining handles answer. The steps depend on their order, since
 * the removal ends the detail that the earlier checks use.
 */
#include <gtest/gtest.h>

#include "QEXDraftingTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDfsDittoServices.h"
#include "drafting/QEXI2DDetail.h"
#include "drafting/QEXIView.h"
#include "features/LifeCycleObject.h"

namespace {
using drafting = QEXTestFixture;
using qex::test::DraftedBlock;

// A ditto links the detail it shows and the sketch it is placed in, and lets go of them when they go.
TEST_F(drafting, ADittoShowsADetailInASketchWhileBothStand) {
  DraftedBlock part;
  // This second view only supplies the sketch, so removing part.View later is aimed at the detail
  // alone.
  const QEXISpecObject_var sheet = part.MakeView(QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
  // The detail is another interface of part.View, not a separate object.
  const QEXI2DDetail_var detail(part.View.Get());
  ASSERT_TRUE(detail);
  const QEXISketch_var sketch = QEX_var<QEXIView>(sheet)->GetSketch();
  ASSERT_TRUE(sketch);

  QEXI2DDitto_var ditto;
  // Each call has just one null argument, so each refusal can be traced to it.
  EXPECT_EQ(QEXDfsDittoServices::CreateDitto(nullptr, detail.Get(), ditto.Out()), E_INVALIDARG);
  EXPECT_EQ(QEXDfsDittoServices::CreateDitto(sketch.Get(), nullptr, ditto.Out()), E_INVALIDARG);
  EXPECT_EQ(QEXDfsDittoServices::CreateDitto(sketch.Get(), detail.Get(), nullptr), E_INVALIDARG);
  ASSERT_EQ(QEXDfsDittoServices::CreateDitto(sketch.Get(), detail.Get(), ditto.Out()), S_OK);
  QEX_var<QEXI2DDetail> shown;
  ASSERT_EQ(ditto->GetDetail(shown.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(shown.Get(), part.View.Get()));
  QEX_var<QEXISketch> placed;
  ASSERT_EQ(ditto->GetSketch(placed.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(placed.Get(), sketch.Get()));
  // The detail draws the elements of its view, none yet.
  QEXListValQEXBaseUnknown_var elements;
  EXPECT_EQ(detail->GetDetailElements(elements), S_OK);
  EXPECT_EQ(elements.Size(), 0);

  QEX_var<LifeCycleObject>(part.View)->remove(0);
  // shown still held the detail from the earlier call, so the null check proves a failed lookup
  // leaves no stale link.
  EXPECT_EQ(ditto->GetDetail(shown.Out()), E_FAIL);
  EXPECT_TRUE(shown.IsNull());
  EXPECT_EQ(detail->GetDetailElements(elements), E_FAIL);
  QEXI2DDitto_var another;
  // The detail handle is not null but its object is removed, hence E_FAIL rather than
  // E_INVALIDARG.
  EXPECT_EQ(QEXDfsDittoServices::CreateDitto(sketch.Get(), detail.Get(), another.Out()), E_FAIL);
  EXPECT_TRUE(another.IsNull());
}
}  // namespace
