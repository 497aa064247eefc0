/*
 * Follows one drafted text through its life as a frame: showing itself, showing another text,
 * refusing to show itself, giving the content back, and being removed. NewText makes both texts in
 * the block's view, and ContentOf joins the result check to the read. The steps run in order on
 * one frame, as each relies on the content the last one left.
 */
#include "QEXDraftingTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXIAnnFrameContentManager.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "features/LifeCycleObject.h"
#include "runtime/QEXObject.h"

namespace {
using drafting = QEXTestFixture;
using qex::test::DraftedBlock;

QEXBaseUnknown_var NewText(DraftedBlock& iPart, const char* iString) {
  QEXIDrwAnnotationFactory_var factory(iPart.View.Get());
  QEXBaseUnknown_var text;
  EXPECT_EQ(factory->CreateText(text.Out(), iString, 10, 20), S_OK);
  return text;
}

QEXBaseUnknown_var ContentOf(const QEXIAnnFrameContentManager_var& iFrame, HRESULT iExpected) {
  QEXBaseUnknown_var content;
  EXPECT_EQ(iFrame->GetFrameContent(content.Out()), iExpected);
  return content;
}

TEST_F(drafting, FrameShowsTheContentItIsGivenUntilItIsTakenBack) {
  DraftedBlock part;
  const QEXBaseUnknown_var ditto = NewText(part, "ditto");
  const QEXBaseUnknown_var note = NewText(part, "note");
  const QEXIAnnFrameContentManager_var frame(ditto);
  ASSERT_FALSE(frame.IsNull());
  EXPECT_TRUE(ContentOf(frame, S_FALSE).IsNull()) << "its own text until given another";

  ASSERT_EQ(frame->SetFrameContent(note.Get()), S_OK);
  EXPECT_TRUE(QEXComCmp(ContentOf(frame, S_OK).Get(), note.Get()));
  EXPECT_EQ(frame->SetFrameContent(ditto.Get()), E_INVALIDARG) << "a frame cannot show itself";
  EXPECT_TRUE(QEXComCmp(ContentOf(frame, S_OK).Get(), note.Get())) << "a refused content changes nothing";
  EXPECT_EQ(frame->GetFrameContent(nullptr), E_INVALIDARG);
  ASSERT_EQ(frame->SetFrameContent(nullptr), S_OK);
  EXPECT_TRUE(ContentOf(frame, S_FALSE).IsNull());

  // The content is given again so that the element goes while it still shows one. The frame handle
  // outlives it, and then answers E_FAIL, not the S_FALSE that means no content.
  ASSERT_EQ(frame->SetFrameContent(note.Get()), S_OK);
  QEX_var<LifeCycleObject>(ditto)->remove(0);
  EXPECT_EQ(frame->SetFrameContent(nullptr), E_FAIL);
  EXPECT_TRUE(ContentOf(frame, E_FAIL).IsNull());
}
}  // namespace
