/*
 * Checks the link from a tolerance to its reference frame: which objects the setter accepts, what
 * the getter leaves behind on failure, and how the tolerance's datum references follow the frame.
 * Each test builds its own part and a tolerance on its top face, then links a frame to it. A
 * refused call must leave the earlier link standing, while removing the linked frame ends it.
 */
#include "QEXTPSFeature/QEXFrameTesting.h"
#include "QEXTestFixture.h"
#include "features/QEXCreateEarlySpec.h"
#include "features/QEXIContainer.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using referenceFrames = QEXTestFixture;

constexpr int kPosition = 9;

TEST_F(referenceFrames, AToleranceKeepsTheFrameItIsGiven) {
  FramedPart part;
  const QEX_var<QEXITPS> tolerance = part.Annotations.ToleranceWithDRF(
      kPosition, QEXPartAuthoring::NameOf(part.Block, "Top"), 0.1, {60, 60}, {20, 20});
  const QEXITPSAssociatedRefFrame_var associated(tolerance);
  // A non-null marker that is only compared, never dereferenced; a getter that wrote null on
  // failure would show as a change.
  QEXITPSReferenceFrame* untouched = reinterpret_cast<QEXITPSReferenceFrame*>(&part);
  QEXITPSReferenceFrame* read = untouched;
  EXPECT_EQ(associated->GetReferenceFrame(&read), E_FAIL) << "never written";
  EXPECT_EQ(read, untouched);
  EXPECT_EQ(associated->GetReferenceFrame(nullptr), E_FAIL);

  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  EXPECT_EQ(associated->SetReferenceFrame(frame.Get()), S_OK);
  QEX_var<QEXITPSReferenceFrame> linked;
  EXPECT_EQ(associated->GetReferenceFrame(linked.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(linked.Get(), frame.Get()));

  // Neither nothing, an object that is no feature nor a removed frame replaces it.
  const QEXITTRSList_var notAFeature = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  const QEX_var<QEXITPSReferenceFrame> removed = part.Frame();
  // The raw pointer is taken before the removal, as a handle can read null once its feature is
  // gone, and the loop would then test null twice.
  QEXITPSReferenceFrame* const removedFrame = removed.Get();
  QEXRemoveFeature(QEXISpecObject_var(removed.Get()).Get(), 0);
  for (QEXBaseUnknown* other :
       {static_cast<QEXBaseUnknown*>(notAFeature.Get()), static_cast<QEXBaseUnknown*>(removedFrame),
        static_cast<QEXBaseUnknown*>(nullptr)}) {
    EXPECT_EQ(associated->SetReferenceFrame(other), E_FAIL);
    // Read again after each refusal, so a setter that cleared the link before checking its
    // argument would be caught here.
    EXPECT_EQ(associated->GetReferenceFrame(linked.Out()), S_OK);
    EXPECT_TRUE(QEXComCmp(linked.Get(), frame.Get()));
  }
  // A tolerance made without the link's bloc takes no frame.
  const QEXISpecObject_var bare = QEXCreateEarlySpec(
      "bare", "QEXTPSToleranceWithDRF",
      QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(part.Annotations.Set().Get())->GetOwningContainer())
          .Get());
  const QEXITPSAssociatedRefFrame_var unlinked(bare);
  // The interface is offered even without the bloc, so a valid handle does not mean that the calls
  // on it succeed.
  ASSERT_TRUE(unlinked);
  EXPECT_EQ(unlinked->SetReferenceFrame(frame.Get()), E_FAIL);
  EXPECT_EQ(unlinked->GetReferenceFrame(linked.Out()), E_FAIL);
  // Only tolerances with a reference frame have one.
  const QEX_var<QEXITPS> form = part.Annotations.ToleranceWithoutDRF(
      2, QEXPartAuthoring::NameOf(part.Block, "Top"), 0.1, {60, 80}, {30, 30});
  EXPECT_TRUE(QEXITPSAssociatedRefFrame_var(form).IsNull());
}

// The tolerance frame shows the compartments of the tolerance's reference frame, and follows them.
TEST_F(referenceFrames, ATolerancesFrameShowsItsCompartments) {
  FramedPart part;
  const QEX_var<QEXITPS> tolerance = part.Annotations.ToleranceWithDRF(
      kPosition, QEXPartAuthoring::NameOf(part.Block, "Top"), 0.1, {60, 60}, {20, 20});
  const QEX_var<QEXITPS> frame = part.Annotations.ReferenceFrame(tolerance, L"A(M)", L"B-C", L"D");
  EXPECT_EQ(DatumReferences(tolerance), (std::vector<std::string>{"AⓂ", "B-C", "D"}));

  // Only the label changes; the frame's texts are not set again. The second box goes from B-C to
  // E-C, so the frame refers to the datum and not to the letter typed.
  ASSERT_EQ(QEXITPSDatumSimple_var(part.Datums[1])->SetLabel(L"E"), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(DatumReferences(tolerance), (std::vector<std::string>{"AⓂ", "E-C", "D"}));

  EXPECT_EQ(SetTexts(QEX_var<QEXITPSReferenceFrame>(frame), L"A", L"C", L""), "");
  // Updating the frame alone, not the whole annotation set, is enough for the tolerance to show
  // the new texts.
  QEXISpecObject_var(frame.Get())->Update();
  EXPECT_EQ(DatumReferences(tolerance), (std::vector<std::string>{"A", "C"})) << "the third box goes";

  // A removed frame takes its compartments' parameters with it, and the tolerance refers to none.
  QEXISpecObject_var box;
  // The handle is taken while the box exists, since its reading null after the removal is what
  // shows that the box went too.
  QEXAttributes(frame.Get()).Read(Attribute<QEXISpecObject_var>("Box1"), box);
  ASSERT_TRUE(box);
  QEXRemoveFeature(QEXISpecObject_var(frame.Get()).Get(), 0);
  EXPECT_TRUE(box.IsNull());
  QEX_var<QEXITPSReferenceFrame> linked;
  EXPECT_EQ(QEXITPSAssociatedRefFrame_var(tolerance)->GetReferenceFrame(linked.Out()), E_FAIL);
}
}  // namespace
