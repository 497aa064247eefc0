#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "semantic-attributes/QEXTolerancedPartTesting.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/semantic/QEXIKEBReciprocity.h"
#include "tolerancing/semantic/QEXITPSNotesForGDT.h"
#include "tolerancing/semantic/QEXITPSReciprocity.h"
#include "tolerancing/semantic/QEXITPSSeparateFeatures.h"

namespace {
using frameNotes = QEXTestFixture;
using tolerance_type::kPosition;

// Reciprocity goes with a maximum or least material condition on the value: until one is set, nothing
// is written and nothing read.
TEST_F(frameNotes, ReciprocityWaitsForAMaterialCondition) {
  TolerancedPart part;
  const QEX_var<QEXITPS> position = part.WithFrame(kPosition, part.Wall());
  const QEXIKEBReciprocity_var reciprocity(position);
  EXPECT_EQ(reciprocity->SetReciprocity(true), S_FALSE);
  EXPECT_FALSE(Stored<bool>(position, "Reciprocity"));
  bool on = true;
  EXPECT_EQ(reciprocity->GetReciprocity(&on), S_FALSE);
  EXPECT_FALSE(on);

  for (int condition : {2, 1}) {
    SCOPED_TRACE(condition);
    ASSERT_EQ(QEXITPSMaterialCondition_var(position)->SetMaterialCondition(condition, nullptr), S_OK);
    EXPECT_EQ(reciprocity->SetReciprocity(true), S_OK);
    EXPECT_EQ(QEXITPSReciprocity_var(position)->GetReciprocity(&on), S_OK);
    EXPECT_TRUE(on);
  }
  ASSERT_EQ(QEXITPSReciprocity_var(position)->SetReciprocity(false), S_OK);
  EXPECT_FALSE(Stored<bool>(position, "Reciprocity"));
  // The circled S is no condition reciprocity goes with.
  ASSERT_EQ(QEXITPSMaterialCondition_var(position)->SetMaterialCondition(3, nullptr), S_OK);
  EXPECT_EQ(reciprocity->SetReciprocity(true), S_FALSE);
  EXPECT_EQ(reciprocity->GetReciprocity(nullptr), E_FAIL);

  part.SetStandardLevel(3);
  EXPECT_EQ(reciprocity->GetReciprocity(&on), E_FAIL) << "an older standard has none";
  EXPECT_EQ(reciprocity->SetReciprocity(true), E_FAIL);
}

// The three notes of a frame by index, and their display position; an older tolerance has none.
TEST_F(frameNotes, NotesAreKeptByIndex) {
  TolerancedPart part;
  const QEX_var<QEXITPS> position = part.WithFrame(kPosition, part.Wall());
  const QEXITPSNotesForGDT_var notes(position);
  const char* const names[] = {"TOLUpperText", "TOLMiddleText", "TOLLowerText"};
  for (int index = 0; index < 3; ++index) {
    const QEXUnicodeString text = QEXUnicodeString("note ") + QEXUnicodeString::BuildFromNum(index);
    ASSERT_EQ(notes->SetNoteText(index, text), S_OK);
    EXPECT_EQ(Stored<QEXUnicodeString>(position, names[index]), text);
    QEXUnicodeString read;
    EXPECT_EQ(notes->GetNoteText(index, read), S_OK);
    EXPECT_EQ(read, text);
  }
  QEXUnicodeString untouched("as it was");
  EXPECT_EQ(notes->SetNoteText(3, "none"), E_FAIL);
  EXPECT_EQ(notes->GetNoteText(-1, untouched), E_FAIL);
  EXPECT_EQ(untouched, QEXUnicodeString("as it was"));
  ASSERT_EQ(notes->SetAutoDisplayPosition(2), S_OK);
  int where = 0;
  EXPECT_EQ(notes->GetAutoDisplayPosition(&where), S_OK);
  EXPECT_EQ(where, 2);

  AnnotatedBlock older;
  const QEXITPSNotesForGDT_var none(older.Annotation("QEXTPSToleranceWithDRF"));
  EXPECT_EQ(none->SetNoteText(1, "note"), E_FAIL);
  EXPECT_EQ(none->SetAutoDisplayPosition(1), E_FAIL);
  EXPECT_EQ(none->GetAutoDisplayPosition(&where), E_FAIL);

  // Separated features have no meaning yet.
  const QEXITPSSeparateFeatures_var separated(position);
  ASSERT_TRUE(separated);
  EXPECT_EQ(separated->ReservedSlot1(), E_NOTIMPL);
  EXPECT_EQ(separated->ReservedSlot2(), E_NOTIMPL);
}
}  // namespace
