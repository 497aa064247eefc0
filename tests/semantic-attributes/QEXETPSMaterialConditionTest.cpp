#include <array>
#include <string>

#include "QEXTPSFeature/QEXFrameTesting.h"
#include "QEXTestFixture.h"
#include "semantic-attributes/QEXTolerancedPartTesting.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/QEXITPSTextContent.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/semantic/QEXIKEBMaterialCondition.h"
#include "tolerancing/semantic/QEXITPSCZModifier.h"

namespace {
using materialConditions = QEXTestFixture;
using tolerance_type::kPosition;

constexpr const char* kStored = "MaterialCondition";

// The material conditions of a position on the hole, to the frame of the three compartments.
struct Conditions {
  Conditions(TolerancedPart& ioPart, const wchar_t* iBox1, const wchar_t* iBox2, const wchar_t* iBox3)
      : Part(ioPart), Tolerance(ioPart.WithFrame(kPosition, ioPart.Wall())) {
    Frame = ioPart.Annotations.ReferenceFrame(Tolerance, iBox1, iBox2, iBox3);
  }
  QEXITPSMaterialCondition_var Of() const { return QEXITPSMaterialCondition_var(Tolerance); }
  QEXITPSDatumSimple* Datum(std::size_t iIndex) const {
    return QEXITPSDatumSimple_var(Part.Datums[iIndex]).Get();
  }
  int Value() const { return Stored<int>(Tolerance, kStored); }
  void Store(int iValue) const { ::Store(Tolerance, kStored, iValue); }
  // What the getter answers, as "result value".
  std::string Read(QEXITPSDatumSimple* iDatum) const {
    int condition = -7;
    const HRESULT result = Of()->GetMaterialCondition(&condition, iDatum);
    return std::string(SUCCEEDED(result) ? "ok " : "fail ") + std::to_string(condition);
  }
  std::array<int, 3> Compartments(HRESULT iExpected = S_OK) const {
    std::array<int, 3> fields{-7, -7, -7};
    EXPECT_EQ(QEXIKEBMaterialCondition_var(Tolerance)->GetDatumMaterialConditions(&fields[0], &fields[1],
                                                                                  &fields[2]),
              iExpected);
    return fields;
  }

  TolerancedPart& Part;
  QEX_var<QEXITPS> Tolerance;
  QEX_var<QEXITPS> Frame;
};

// A position at maximum material prints its circled M after the value, and the frame's datums as they
// are labelled now.
TEST_F(materialConditions, AConditionShowsAfterTheValueInTheFrame) {
  TolerancedPart part;
  const Conditions position(part, L"A", L"B", L"");
  ASSERT_EQ(position.Of()->SetMaterialCondition(1, nullptr), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position.Tolerance), std::vector<std::string>{"[⌖|⌀0.1Ⓜ|A|B]"});

  ASSERT_EQ(QEXITPSDatumSimple_var(part.Datums[1])->SetLabel(L"D"), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position.Tolerance), std::vector<std::string>{"[⌖|⌀0.1Ⓜ|A|D]"});

  int form = 0;
  EXPECT_EQ(QEXITPSToleranceZone_var(position.Tolerance)->GetZoneForm(&form), S_OK);
  EXPECT_EQ(form, 7) << "a cylinder about the hole's axis";
  part.OnBothHoles(position.Tolerance);
  EXPECT_EQ(QEXITPSToleranceZone_var(position.Tolerance)->GetZoneForm(&form), S_OK);
  EXPECT_EQ(form, 20) << "cylinders about the pattern's axes";
  // A pattern shows its combined zone until it is switched off.
  EXPECT_EQ(Strings(position.Tolerance), std::vector<std::string>{"[⌖|⌀0.1CZⓂ|A|D]"});
  ASSERT_EQ(QEXITPSCZModifier_var(position.Tolerance)->SetDisplayCZModifier(false), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position.Tolerance), std::vector<std::string>{"[⌖|⌀0.1Ⓜ|A|D]"});

  // Least material and the circled S have their own symbols; no condition shows none.
  ASSERT_EQ(position.Of()->SetMaterialCondition(2, nullptr), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position.Tolerance), std::vector<std::string>{"[⌖|⌀0.1Ⓛ|A|D]"});
  ASSERT_EQ(position.Of()->SetMaterialCondition(3, nullptr), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position.Tolerance), std::vector<std::string>{"[⌖|⌀0.1Ⓢ|A|D]"});
  ASSERT_EQ(position.Of()->SetMaterialCondition(0, nullptr), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(Strings(position.Tolerance), std::vector<std::string>{"[⌖|⌀0.1|A|D]"});
}

// The tolerance's own condition is kept in whichever form the value has: packed once set on a new
// tolerance, or the older four digits, of which it changes only the first.
TEST_F(materialConditions, TheTolerancesOwnConditionKeepsTheStoredForm) {
  TolerancedPart part;
  const Conditions position(part, L"A", L"B", L"");
  EXPECT_EQ(position.Value(), 0) << "nothing stored yet";
  EXPECT_EQ(position.Read(nullptr), "fail 0");
  const struct {
    int Before;
    int Condition;
    int After;
    const char* Read;
  } cases[] = {
      {0, 1, 0x9000000, "ok 1"},
      {-1, 1, 0x9000000, "ok 1"},  // unset counts as nothing stored, not as every bit set
      {0x9000611, -1, 0x9000000, "ok 1"},
      {0x9000611, 0, 0x8000611, "fail 0"},
      {0x9000611, 2, 0xA000611, "ok 2"},
      {9123, 2, 2123, "ok 2"},  // the datums' digits stay
      {2123, -1, 2000, "ok 2"},
      {2123, 0, 9123, "fail 0"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::to_string(test.Before) + " set " + std::to_string(test.Condition));
    position.Store(test.Before);
    EXPECT_EQ(position.Of()->SetMaterialCondition(test.Condition, nullptr), S_OK);
    EXPECT_EQ(position.Value(), test.After);
    EXPECT_EQ(position.Read(nullptr), test.Read);
  }
  position.Store(-1);
  EXPECT_EQ(position.Read(nullptr), "fail 0") << "unset";
  for (int refused : {-2, 4}) {
    position.Store(2000);
    EXPECT_EQ(position.Of()->SetMaterialCondition(refused, nullptr), E_FAIL) << refused;
    EXPECT_EQ(position.Value(), 2000);
  }
  EXPECT_EQ(position.Of()->GetMaterialCondition(nullptr, nullptr), E_FAIL);
  int unused = 0;
  EXPECT_EQ(position.Of()->GetDatumMaterialCondition(1, 1, &unused), E_NOTIMPL) << "a frame's operation";
}

// Below the level at which frames keep them, the datums' conditions are packed by compartment, each
// compartment that holds the datum's label among its members taking it.
TEST_F(materialConditions, ADatumsConditionGoesToEveryCompartmentThatHoldsIt) {
  TolerancedPart part;
  part.Datums.push_back(part.Datum("Front", L"AB"));
  part.Datums.push_back(part.Datum("Back", L"BA"));
  part.SetStandardLevel(1);
  const struct {
    const wchar_t* Boxes[3];
    std::array<int, 3> Fields;
  } cases[] = {
      {{L"A-B", L"C-A-B", L"B-A"}, {2, 2, 2}},
      {{L"AB", L"B-AB-A", L"BA"}, {0, 2, 0}},
      {{L"A", L"B", L"C-A"}, {2, 0, 2}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(QEXUnicodeString(test.Boxes[1]).ConvertToChar());
    const Conditions position(part, test.Boxes[0], test.Boxes[1], test.Boxes[2]);
    ASSERT_EQ(position.Of()->SetMaterialCondition(2, position.Datum(0)), S_OK);
    EXPECT_EQ(position.Compartments(), test.Fields);
    EXPECT_EQ(position.Read(position.Datum(0)), "ok 2") << "read from its first compartment";
    EXPECT_EQ(position.Read(nullptr), "fail 0") << "the value's own is apart";
  }
}

// A compartment's field belongs to the datums flagged in it: clearing one keeps what another one shares.
TEST_F(materialConditions, ClearingADatumsConditionKeepsWhatAnotherDatumShares) {
  TolerancedPart part;
  part.SetStandardLevel(1);
  const Conditions position(part, L"A", L"B-C", L"");
  const auto B = position.Datum(1);
  const auto C = position.Datum(2);
  ASSERT_EQ(position.Of()->SetMaterialCondition(1, B), S_OK);
  EXPECT_EQ(position.Value(), 0x8000000 | 1 << 3 | 1 << 10);
  EXPECT_EQ(position.Read(B), "ok 1");
  EXPECT_EQ(position.Read(C), "ok 0") << "its field is B's";
  ASSERT_EQ(position.Of()->SetMaterialCondition(1, C), S_OK);
  EXPECT_EQ(position.Read(C), "ok 1");

  ASSERT_EQ(position.Of()->SetMaterialCondition(0, B), S_OK);
  EXPECT_EQ(position.Read(B), "ok 0");
  EXPECT_EQ(position.Read(C), "ok 1") << "C keeps the compartment's condition";
  ASSERT_EQ(position.Of()->SetMaterialCondition(0, C), S_OK);
  EXPECT_EQ(position.Compartments(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(position.Value(), 0x8000000);

  // A label no compartment holds reads nothing and changes nothing.
  const QEX_var<QEXITPS> other = part.Datum("Front", L"E");
  EXPECT_EQ(position.Read(QEXITPSDatumSimple_var(other).Get()), "fail -7");
  EXPECT_EQ(position.Of()->SetMaterialCondition(2, QEXITPSDatumSimple_var(other).Get()), S_OK);
  EXPECT_EQ(position.Value(), 0x8000000);
  // Unset is no condition of a datum.
  EXPECT_EQ(position.Of()->SetMaterialCondition(-1, B), E_FAIL);
  EXPECT_EQ(position.Value(), 0x8000000);
}

// The older four digits take a datum's condition in its compartment's digit, and read it back.
TEST_F(materialConditions, TheOlderDigitsHoldTheCompartmentsConditions) {
  TolerancedPart part;
  part.SetStandardLevel(1);
  const Conditions position(part, L"A", L"B", L"C");
  position.Store(9123);
  EXPECT_EQ(position.Read(position.Datum(1)), "ok 2");
  EXPECT_EQ(position.Compartments(), (std::array<int, 3>{1, 2, 3}));
  ASSERT_EQ(position.Of()->SetMaterialCondition(0, position.Datum(2)), S_OK);
  EXPECT_EQ(position.Value(), 9120);
  ASSERT_EQ(position.Of()->SetMaterialCondition(2, position.Datum(0)), S_OK);
  EXPECT_EQ(position.Value(), 9220);
  position.Store(-1);
  EXPECT_EQ(position.Compartments(E_FAIL), (std::array<int, 3>{-1, -1, -1}));
}

// From the level at which frames keep them, the datums' conditions are read from the frame.
TEST_F(materialConditions, FramesOfTheNewerStandardsHoldTheDatumsConditions) {
  TolerancedPart part;
  const Conditions position(part, L"A", L"B(L)", L"C");
  EXPECT_EQ(position.Read(position.Datum(1)), "ok 2");
  EXPECT_EQ(position.Read(position.Datum(0)), "ok 0");
  EXPECT_EQ(position.Compartments(E_FAIL), (std::array<int, 3>{-1, -1, -1}));
  int first = 0;
  EXPECT_EQ(
      QEXIKEBMaterialCondition_var(position.Tolerance)->GetDatumMaterialConditions(&first, nullptr, &first),
      E_INVALIDARG);
}

// A datum's condition needs the tolerance's reference frame: without one, nothing is written.
TEST_F(materialConditions, ADatumsConditionNeedsTheFrame) {
  TolerancedPart part;
  part.SetStandardLevel(1);
  const QEX_var<QEXITPS> position = part.WithFrame(kPosition, part.Wall());
  const QEXITPSMaterialCondition_var conditions(position);
  const QEXITPSDatumSimple_var datum(part.Datums[0]);
  EXPECT_EQ(conditions->SetMaterialCondition(1, datum.Get()), E_FAIL);
  EXPECT_EQ(Stored<int>(position, kStored), 0);
  int condition = -7;
  EXPECT_EQ(conditions->GetMaterialCondition(&condition, datum.Get()), E_FAIL);
  EXPECT_EQ(condition, -7);
}
}  // namespace

namespace {
// The packed form flags the first fifteen datums of a frame: a condition for a later one would fall
// into the value's own bits, and is refused.
TEST_F(materialConditions, ADatumBeyondTheFlaggedPositionsIsRefused) {
  TolerancedPart part;
  part.SetStandardLevel(1);
  std::wstring compartment = L"A";
  for (wchar_t label = L'D'; label <= L'Q'; ++label) {
    const wchar_t text[] = {label, 0};
    part.Datums.push_back(part.Datum("Front", text));
    compartment.append(L"-").append(text);
  }
  const Conditions position(part, compartment.c_str(), L"B", L"C");
  // The frame lists A, D to Q, then B and C: Q is its fifteenth datum, B its sixteenth.
  const auto Q = position.Datum(part.Datums.size() - 1);
  const auto B = position.Datum(1);
  ASSERT_EQ(position.Of()->SetMaterialCondition(1, nullptr), S_OK);
  EXPECT_EQ(position.Of()->SetMaterialCondition(2, Q), S_OK);
  EXPECT_EQ(position.Of()->SetMaterialCondition(2, B), E_FAIL);
  EXPECT_EQ(position.Value(), 0x9000000 | 2 | 1 << (9 + 14));
  EXPECT_EQ(position.Read(nullptr), "ok 1");
}
}  // namespace

namespace {
// The frame and the text content write the value's condition and each datum's as their circled letters.
TEST_F(materialConditions, TheTextContentWritesTheConditions) {
  TolerancedPart part;
  const Conditions position(part, L"A", L"B(M)", L"C");
  ASSERT_EQ(position.Of()->SetMaterialCondition(1, nullptr), S_OK);
  QEXUnicodeString content;
  ASSERT_EQ(QEXITPSTextContent_var(position.Tolerance)->GetContent(content), S_OK);
  EXPECT_EQ(content.Wide(), L"POS_V1\\w⌖\\w⌀\\w0.1\\wⓂ\\wA\\wBⓂ\\wC\\w\\w\\w");
  part.Annotations.Update();
  EXPECT_EQ(Strings(position.Tolerance), std::vector<std::string>{"[⌖|⌀0.1Ⓜ|A|BⓂ|C]"});
}
}  // namespace
