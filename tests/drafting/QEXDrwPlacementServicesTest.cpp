/*
 * Exercises two services of a drafted text: showing another element as its content, and bringing
 * its stored box back to the size its text needs. The first test walks one frame through setting,
 * refusing, clearing and removal. The second spoils a box by writing its attributes directly, then
 * lets UpdateProperties repair it and compares the result with an untouched twin. Both end by
 * calling the service on a removed element, which must fail.
 */
#include "QEXDraftingTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXIAnnFrameContentManager.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwProperties.h"
#include "drafting/elements/QEXDrwElement.h"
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

// Checks the result code and returns what was read, which is null when there is no content, so a
// caller can test both in one expression.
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

  ASSERT_EQ(frame->SetFrameContent(note.Get()), S_OK);
  QEX_var<LifeCycleObject>(ditto)->remove(0);
  EXPECT_EQ(frame->SetFrameContent(nullptr), E_FAIL);
  EXPECT_TRUE(ContentOf(frame, E_FAIL).IsNull());
}

// The width of an element's box, from its corners.
double WidthOf(const QEXBaseUnknown_var& iElement) {
  QEXMathPoint2D corners[4];
  EXPECT_EQ(
      QEXIDrwAnnotationComponent_var(iElement)->GetCorners(corners[0], corners[1], corners[2], corners[3]),
      S_OK);
  // The distance between the first two corners stays right for a turned box, where a difference in
  // X alone would fall short.
  return (corners[1] - corners[0]).Norm();
}

TEST_F(drafting, PropertiesUpdateBringsTheBoxToWhatTheContentNowTakes) {
  DraftedBlock part;
  const QEXBaseUnknown_var stale = NewText(part, "A");
  // The twin holds the same text and is left alone, so it supplies the expected width without a
  // font measurement being written into the test.
  const QEXBaseUnknown_var fresh = NewText(part, "A");
  const QEXIDrwProperties_var properties(stale);
  ASSERT_FALSE(properties.IsNull());
  int updated = -1;
  ASSERT_EQ(properties->UpdateProperties(updated), S_OK);
  EXPECT_EQ(updated, 0) << "a new text's box already fits it";

  // A box left behind by an edit that wrote the content without measuring it.
  QEXAttributes attributes(QEXISpecObject_var(stale).Get());
  ASSERT_EQ(attributes.Write(drw::attr::Width, 1.0), S_OK);
  ASSERT_EQ(attributes.Write(drw::attr::Height, 1.0), S_OK);
  ASSERT_EQ(properties->UpdateProperties(updated), S_OK);
  // The count matches the two attributes spoiled above, Width and Height. The call after it gives
  // 0, so one update is enough to settle the box.
  EXPECT_EQ(updated, 2);
  EXPECT_DOUBLE_EQ(WidthOf(stale), WidthOf(fresh)) << "the box the same text takes";
  ASSERT_EQ(properties->UpdateProperties(updated), S_OK);
  EXPECT_EQ(updated, 0);

  QEX_var<LifeCycleObject>(stale)->remove(0);
  // Set to -1 so that the 0 checked below must come from the call, which resets its output even
  // when it fails.
  updated = -1;
  EXPECT_EQ(properties->UpdateProperties(updated), E_FAIL);
  EXPECT_EQ(updated, 0);
}
}  // namespace
