/*
 * Checks that applying a text style gives a text the font size of the drafting standard imported
 * into its part, and that failed calls leave the size alone. The test sets the size to 5.0,
 * imports a standard, applies the style and reads the size back.
 */
#include <gtest/gtest.h>

#include "QEXDraftingTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDftStandardToolbox.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwTextProperties.h"

namespace {
using drafting = QEXTestFixture;
using qex::test::DraftedBlock;

// A failed read is reported and yields 0.0, a size no check here expects.
double FontSizeOf(const QEXBaseUnknown_var& iText) {
  double size = 0.0;
  EXPECT_EQ(QEXIDrwTextProperties_var(iText.Get())->GetFontSize(size), S_OK);
  return size;
}
}  // namespace

// A text takes the text size of the standard current in its document; without a standard, with a
// style the standard does not define, or on what holds no text, nothing changes.
TEST_F(drafting, ATextTakesTheTextStyleOfItsStandard) {
  DraftedBlock part;
  QEXBaseUnknown_var text;
  ASSERT_EQ(QEXIDrwAnnotationFactory_var(part.View.Get())->CreateText(text.Out(), "A", 10, 20), S_OK);
  // 5.0 is the size of none of the standards below, so any change made by a style shows.
  ASSERT_EQ(QEXIDrwTextProperties_var(text.Get())->SetFontSize(5.0), S_OK);
  EXPECT_EQ(QEXDftStandardToolbox::ApplyStyle(text.Get(), "Text", "", 0, 0, ""), E_FAIL) << "no standard yet";
  EXPECT_EQ(FontSizeOf(text), 5.0);

  const struct {
    const char* Standard;
    double Size;
  } cases[] = {{"ASME", 3.0}, {"ANSI", 3.0}, {"JIS", 3.5}, {"ISO", 3.5}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Standard);
    // The standard is set on the part feature, not on the text, and a later import takes the place
    // of the earlier one.
    ASSERT_EQ(
        QEXDbiStandardSwitchToolbox::ImportDftStandard(part.Document.PartFeature().Get(), expected.Standard),
        S_OK);
    // Without this reset a style that did nothing would go unnoticed from ANSI on, because ASME
    // has already left the text at 3.0.
    ASSERT_EQ(QEXIDrwTextProperties_var(text.Get())->SetFontSize(5.0), S_OK);
    EXPECT_EQ(QEXDftStandardToolbox::ApplyStyle(text.Get(), "Text", "", 0, 0, ""), S_OK);
    EXPECT_EQ(FontSizeOf(text), expected.Size);
  }
  ASSERT_EQ(QEXIDrwTextProperties_var(text.Get())->SetFontSize(5.0), S_OK);
  // ISO, the last one imported, is still current here, so the failure comes from the style name
  // and not from a lack of a standard.
  EXPECT_EQ(QEXDftStandardToolbox::ApplyStyle(text.Get(), "Dimension", "", 0, 0, ""), E_FAIL);
  EXPECT_EQ(QEXDftStandardToolbox::ApplyStyle(part.View.Get(), "Text", "", 0, 0, ""), E_FAIL)
      << "a view is no text and links none";
  EXPECT_EQ(FontSizeOf(text), 5.0);
  EXPECT_EQ(QEXDftStandardToolbox::ApplyStyle(nullptr, "Text", "", 0, 0, ""), E_INVALIDARG);
  EXPECT_EQ(QEXDftStandardToolbox::ApplyStyle(text.Get(), nullptr, "", 0, 0, ""), E_INVALIDARG);
}
