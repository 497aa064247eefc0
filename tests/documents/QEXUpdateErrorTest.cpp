/*
 * Checks how a feature stores an update error: it can be set, read, replaced and reset through
 * QEXIUpdateError, and the feature keeps the error object alive by itself. Both tests use a TTRS
 * feature of a block with a hole.
 */
#include <gtest/gtest.h>

#include "QEXTestFixture.h"
#include "documents/QEXIUpdateError.h"
#include "documents/QEXMfErrUpdate.h"
#include "ttrs/QEXTTRSTesting.h"

namespace {
using documents = QEXTestFixture;
}  // namespace

// A feature keeps the update error set on it, with its diagnostic, until it is reset or replaced.
TEST_F(documents, AFeatureKeepsItsUpdateErrorUntilReset) {
  HoledBlock part;
  const QEX_var<QEXIUpdateError> updateError(part.TTRS(part.Hole, "Side"));
  ASSERT_TRUE(updateError);
  EXPECT_FALSE(updateError->IsInError());
  EXPECT_EQ(updateError->GetUpdateError(), nullptr);
  // Null is refused and does not clear the error; that is what ResetUpdateError is for.
  EXPECT_EQ(updateError->SetUpdateError(nullptr), E_INVALIDARG);

  const auto first = QEXMfErrUpdate_var::Adopt(QEXCreateMfErrUpdate());
  EXPECT_EQ(first->GetDiagnosticLevel(), 0);
  // A diagnostic needs a text, and the refused call comes before the valid one that sets level 1.
  EXPECT_EQ(first->SetDiagnostic(1, nullptr), E_INVALIDARG);
  ASSERT_EQ(first->SetDiagnostic(1, "TPSRuleTTRSDestroyedComp "), S_OK);
  ASSERT_EQ(updateError->SetUpdateError(first.Get()), S_OK);
  EXPECT_TRUE(updateError->IsInError());
  // The feature returns the same object it was given, not a copy.
  ASSERT_EQ(updateError->GetUpdateError(), first.Get());
  EXPECT_EQ(updateError->GetUpdateError()->GetDiagnosticLevel(), 1);
  // The text comes back unchanged, including its trailing space.
  EXPECT_EQ(updateError->GetUpdateError()->GetDiagnosticText(), "TPSRuleTTRSDestroyedComp ");

  const auto second = QEXMfErrUpdate_var::Adopt(QEXCreateMfErrUpdate());
  ASSERT_EQ(updateError->SetUpdateError(second.Get()), S_OK);
  EXPECT_EQ(updateError->GetUpdateError(), second.Get()) << "one error at a time";

  EXPECT_EQ(updateError->ResetUpdateError(), S_OK);
  EXPECT_FALSE(updateError->IsInError());
  EXPECT_EQ(updateError->GetUpdateError(), nullptr);
  EXPECT_EQ(updateError->ResetUpdateError(), S_OK) << "no error to reset is no failure";
}

// The feature holds its error: the creator may let go of its reference, and the error goes with the
// feature.
TEST_F(documents, AnUpdateErrorLivesAsLongAsItsFeatureHoldsIt) {
  HoledBlock part;
  const QEX_var<QEXIUpdateError> updateError(part.TTRS(part.Block, "Top"));
  // Held as a raw pointer so that the creator's reference can be released by hand below. After
  // that Release the feature's own reference keeps the error alive.
  QEXMfErrUpdate* error = QEXCreateMfErrUpdate();
  error->SetDiagnostic(1, "kept");
  ASSERT_EQ(updateError->SetUpdateError(error), S_OK);
  error->Release();
  ASSERT_NE(updateError->GetUpdateError(), nullptr);
  EXPECT_EQ(updateError->GetUpdateError()->GetDiagnosticText(), "kept");
}
