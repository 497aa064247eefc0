#include <cmath>

#include "QEXTestFixture.h"
#include "semantic-attributes/QEXTolerancedPartTesting.h"
#include "tolerancing/semantic/QEXITPSCompositeTolerance.h"

namespace {
using compositeTolerances = QEXTestFixture;
using tolerance_type::kCompositePosition;

// A tolerance is composite once its refinement is switched on, as a command does; its segments'
// values pass in millimetres and are kept in metres.
TEST_F(compositeTolerances, ACompositeToleranceKeepsItsSegments) {
  TolerancedPart part;
  const QEX_var<QEXITPS> position = part.WithFrame(kCompositePosition, part.Wall());
  EXPECT_TRUE(QEXITPSCompositeTolerance_var(position).IsNull()) << "not composite yet";
  Store(position, "RefinementTolerance", true);
  const QEXITPSCompositeTolerance_var composite(position);
  ASSERT_TRUE(composite);

  ASSERT_EQ(composite->SetRefinementValue(0.05), S_OK);
  EXPECT_DOUBLE_EQ(MetresOf(position, "RefTolNumValue"), 0.00005);
  double value = 0;
  EXPECT_EQ(composite->GetRefinementValue(&value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.05);

  EXPECT_EQ(composite->GetThirdSegmentValue(&value), E_FAIL) << "no third segment yet";
  ASSERT_EQ(composite->SetThirdSegmentValue(0.02), S_OK);
  EXPECT_TRUE(Stored<bool>(position, "Seg3CompositeTolerance"));
  EXPECT_EQ(composite->GetThirdSegmentValue(&value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.02);

  // The codes stay within their ranges.
  const struct {
    HRESULT (QEXITPSCompositeTolerance::*Set)(int);
    HRESULT (QEXITPSCompositeTolerance::*Get)(int*);
    int Last;
  } codes[] = {
      {&QEXITPSCompositeTolerance::SetDatumReferencing, &QEXITPSCompositeTolerance::GetDatumReferencing, 3},
      {&QEXITPSCompositeTolerance::SetThirdSegmentRepeatedDatums,
       &QEXITPSCompositeTolerance::GetThirdSegmentRepeatedDatums, 2}};
  for (const auto& code : codes) {
    SCOPED_TRACE(code.Last);
    for (int valid = 0; valid <= code.Last; ++valid) {
      ASSERT_EQ((*composite.*code.Set)(valid), S_OK);
      int read = -7;
      EXPECT_EQ((*composite.*code.Get)(&read), S_OK);
      EXPECT_EQ(read, valid);
    }
    EXPECT_EQ((*composite.*code.Set)(code.Last + 1), E_FAIL);
    EXPECT_EQ((*composite.*code.Set)(-1), E_FAIL);
    int read = -7;
    EXPECT_EQ((*composite.*code.Get)(&read), S_OK);
    EXPECT_EQ(read, code.Last) << "refused values write nothing";
    EXPECT_EQ((*composite.*code.Get)(nullptr), E_FAIL);
  }
}

// A segment whose value cannot be written is not made: the flag follows the value.
TEST_F(compositeTolerances, ASegmentIsMadeOnlyWithItsValue) {
  TolerancedPart part;
  const QEX_var<QEXITPS> position = part.WithFrame(kCompositePosition, part.Wall());
  Store(position, "RefinementTolerance", true);
  const QEXITPSCompositeTolerance_var composite(position);
  ASSERT_EQ(QEXAttributes(position.Get()).Unset(Attribute<QEXISpecObject_var>("Seg3TolNumValue")), S_OK);
  EXPECT_EQ(composite->SetThirdSegmentValue(0.02), E_FAIL);
  EXPECT_FALSE(Stored<bool>(position, "Seg3CompositeTolerance"));

  // A value the parameter cannot take is refused.
  EXPECT_EQ(composite->SetRefinementValue(std::nan("")), E_INVALIDARG);

  // Without its parameter the refinement reads -1.
  ASSERT_EQ(QEXAttributes(position.Get()).Unset(Attribute<QEXISpecObject_var>("RefTolNumValue")), S_OK);
  double value = 0;
  EXPECT_EQ(composite->GetRefinementValue(&value), E_FAIL);
  EXPECT_EQ(value, -1.0);
  // Switched off, the tolerance is no longer composite.
  Store(position, "RefinementTolerance", false);
  EXPECT_TRUE(QEXITPSCompositeTolerance_var(position).IsNull());
}
}  // namespace
