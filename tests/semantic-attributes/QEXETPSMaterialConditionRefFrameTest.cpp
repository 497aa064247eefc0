#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXFrameTesting.h"
#include "QEXTPSGeometry/QEXConstructedTesting.h"
#include "QEXTestFixture.h"
#include "knowledge/QEXCkeGlobalFunctions.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXIParmAsStored.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXITPSMaterialCondition.h"

namespace {
using frameConditions = QEXTestFixture;

constexpr int kPosition = 9;
constexpr int kNone = 0;
constexpr int kMaximum = 1;
constexpr int kLeast = 2;

// A block of 100 x 60 x 20 with three holes through its top, placed in the model's axis system or in
// another: datums A, B and E on the holes, which can carry a material condition under the international
// rules, C on the top and D on the left face, which cannot.
struct HoledFrame {
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXMathTransformation Motion;
  QEXISpecObject_var Block;
  QEXISpecObject_var FirstHole;
  QEXISpecObject_var SecondHole;
  QEXISpecObject_var ThirdHole;
  QEXAnnotationAuthoring Annotations{Part};
  std::array<QEX_var<QEXITPS>, 5> Datums;

  explicit HoledFrame(const char* iStandard, const QEXMathAxis& iPlacement = {})
      : Motion(QEXMathAxis(), iPlacement),
        Block(Part.Block(100, 60, 20, iPlacement)),
        FirstHole(Hole({30, 30, 20})),
        SecondHole(Hole({70, 30, 20})),
        ThirdHole(Hole({50, 10, 20})) {
    Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
    QEXAttributes(Annotations.Set().Get()).Write(Attribute<int>("StandardVersion"), 4);
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(Annotations.Set()->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), iStandard), S_OK);
    Datums = {Datum(FirstHole, "Side", L"A", {30, 40}), Datum(SecondHole, "Side", L"B", {70, 40}),
              Datum(Block, "Top", L"C", {50, 50}), Datum(Block, "Left", L"D", {5, 30}),
              Datum(ThirdHole, "Side", L"E", {50, 20})};
  }

  // A hole of diameter 10 down through the block from the point of its top, in the block's own frame.
  QEXISpecObject_var Hole(const QEXMathPoint& iEntry) {
    return Part.Hole(Motion * iEntry, Motion * QEXMathVector(0, 0, -1), 10);
  }
  QEX_var<QEXITPS> Datum(const QEXISpecObject_var& iShape, const char* iFace, const wchar_t* iLabel,
                         const QEXMathPoint2D& iAt) {
    return Annotations.Datum(QEXPartAuthoring::NameOf(iShape, iFace), iLabel, iAt, {5, 5});
  }
  QEX_var<QEXITPSReferenceFrame> Frame() {
    QEX_var<QEXITPSReferenceFrame> frame;
    EXPECT_EQ(QEXITPSFactory_var(Annotations.Set().Get())->CreateReferenceFrame(frame.Out()), S_OK);
    return frame;
  }
  QEXITPSDatumSimple* Simple(std::size_t iIndex) const {
    return QEXITPSDatumSimple_var(Datums[iIndex].Get()).Get();  // the datum outlives the handle
  }
  QEXListValQEXBaseUnknown_var DatumsOf(std::initializer_list<std::size_t> iIndices) const {
    QEXListValQEXBaseUnknown_var datums;
    for (std::size_t index : iIndices) datums.Append(QEXBaseUnknown_var(Datums[index].Get()));
    return datums;
  }
};

constexpr std::size_t A = 0;
constexpr std::size_t B = 1;
constexpr std::size_t C = 2;
constexpr std::size_t D = 3;
constexpr std::size_t E = 4;

int ConditionOf(const QEX_var<QEXITPSMaterialCondition>& iConditions, QEXITPSDatumSimple* iDatum) {
  int condition = -2;
  EXPECT_EQ(iConditions->GetMaterialCondition(&condition, iDatum), S_OK);
  return condition;
}

TEST_F(frameConditions, AFeatureOfSizeCarriesAMaterialCondition) {
  for (const QEXMathAxis& placement : kPlacements) {
    SCOPED_TRACE(placement.GetOrigin().X);
    HoledFrame part("ISO", placement);
    const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
    ASSERT_EQ(SetTexts(frame, L"A", L"C", L"D"), "");
    const QEX_var<QEXITPSMaterialCondition> conditions(frame);
    const struct {
      int Condition;
      HRESULT Result;
      const char* Text;
    } steps[] = {{kMaximum, S_OK, "A(M)"},  {kMaximum, S_FALSE, "A(M)"}, {kLeast, S_OK, "A(L)"},
                 {kLeast, S_FALSE, "A(L)"}, {kMaximum, S_OK, "A(M)"},    {kNone, S_OK, "A"},
                 {kNone, S_FALSE, "A"}};
    for (const auto& step : steps) {
      SCOPED_TRACE(std::to_string(step.Condition) + " to " + step.Text);
      EXPECT_EQ(conditions->SetMaterialCondition(step.Condition, part.Simple(A)), step.Result);
      EXPECT_EQ(TextsOf(frame)[0], step.Text);
      RebuildFrame(frame);
      EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{step.Text, "C", "D"})) << "kept through a build";
    }
    ASSERT_EQ(conditions->SetDatumMaterialCondition(1, kLeast, 1, nullptr), S_OK);
    EXPECT_EQ(ConditionOf(conditions, part.Simple(A)), kLeast);
    int condition = -2;
    EXPECT_EQ(conditions->GetDatumMaterialCondition(1, 1, &condition), S_OK);
    EXPECT_EQ(condition, kLeast);

    // A plane is no feature of size: it cannot carry one.
    EXPECT_EQ(conditions->SetMaterialCondition(kMaximum, part.Simple(C)), S_FALSE);
    EXPECT_EQ(conditions->GetMaterialCondition(&condition, part.Simple(C)), S_FALSE);
    EXPECT_EQ(condition, -1);
    int count = -1;
    EXPECT_EQ(conditions->GetDatumCount(1, &count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(conditions->GetDatumCount(2, &count), S_FALSE);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A(L)", "C", "D"}));

    EXPECT_EQ(conditions->SetMaterialCondition(kMaximum, nullptr), E_INVALIDARG);
    EXPECT_EQ(conditions->GetMaterialCondition(nullptr, part.Simple(A)), E_INVALIDARG);
    EXPECT_EQ(conditions->GetDatumMaterialCondition(1, 1, nullptr), E_INVALIDARG);
    EXPECT_EQ(conditions->GetDatumCount(1, nullptr), E_INVALIDARG);
    EXPECT_EQ(conditions->GetDatum(1, 1, nullptr), E_INVALIDARG);
    EXPECT_EQ(conditions->GetDatumMaterialCondition(1, 2, &condition), E_FAIL) << "one element only";

    // Codes a frame does not write are refused, the text left as it stands.
    for (int code : {-1, 3, 7}) {
      SCOPED_TRACE(code);
      EXPECT_EQ(conditions->SetMaterialCondition(code, part.Simple(A)), E_FAIL);
      EXPECT_EQ(conditions->SetDatumMaterialCondition(1, code, 1, nullptr), E_FAIL);
      EXPECT_EQ(TextsOf(frame)[0], "A(L)");
    }
  }
}

// Under the international rules a group of datums takes a condition as a whole.
TEST_F(frameConditions, AGroupOfDatumsCarriesOneCondition) {
  HoledFrame part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A-B-C", L"D", L""), "");
  const QEX_var<QEXITPSMaterialCondition> conditions(frame);
  int count = 0;
  EXPECT_EQ(conditions->GetDatumCount(1, &count), S_OK);
  EXPECT_EQ(count, 2) << "A and B, each alone";

  QEXListValQEXBaseUnknown_var group = part.DatumsOf({A, B});
  ASSERT_EQ(conditions->SetDatumMaterialCondition(1, kMaximum, 0, &group), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)(M)-C");
  RebuildFrame(frame);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)(M)-C");
  EXPECT_EQ(conditions->GetDatumCount(1, &count), S_OK);
  EXPECT_EQ(count, 1) << "the group";
  QEXListValQEXBaseUnknown_var element;
  ASSERT_EQ(conditions->GetDatum(1, 1, &element), S_OK);
  ASSERT_EQ(element.Size(), 2);
  EXPECT_EQ(LabelOf(element[1]), "B") << "a group is listed from its last datum";
  EXPECT_EQ(LabelOf(element[2]), "A");
  int condition = -2;
  EXPECT_EQ(conditions->GetDatumMaterialCondition(1, 1, &condition), S_OK);
  EXPECT_EQ(condition, kMaximum);

  ASSERT_EQ(conditions->SetDatumMaterialCondition(1, kLeast, 1, nullptr), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)(L)-C");
  EXPECT_EQ(conditions->SetDatumMaterialCondition(1, kLeast, 1, nullptr), S_FALSE);
  ASSERT_EQ(conditions->SetDatumMaterialCondition(1, kNone, 1, nullptr), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)-C");
  for (int code : {-1, 3}) EXPECT_EQ(conditions->SetDatumMaterialCondition(1, code, 1, nullptr), E_FAIL);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)-C");

  // Datums that are no run of the compartment's, or that cannot all carry a condition.
  QEXListValQEXBaseUnknown_var reversed = part.DatumsOf({B, A});
  QEXListValQEXBaseUnknown_var withPlane = part.DatumsOf({B, C});
  EXPECT_EQ(conditions->SetDatumMaterialCondition(1, kMaximum, 0, &reversed), E_FAIL);
  EXPECT_EQ(conditions->SetDatumMaterialCondition(1, kMaximum, 0, &withPlane), E_FAIL);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)-C");

  // Clearing a group's condition leaves its other modifiers.
  ASSERT_EQ(SetTexts(frame, L"(A-B)(M)[DV]-C", L"D", L""), "");
  ASSERT_EQ(conditions->SetDatumMaterialCondition(1, kNone, 1, nullptr), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)[DV]-C");
}

// The groups come first, from the last one written, then each datum of no group that can carry a
// condition, in the order of the text.
TEST_F(frameConditions, AGroupComesBeforeTheDatumsOfNoGroup) {
  HoledFrame part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  const struct {
    const wchar_t* Text;
    std::vector<std::string> Elements;
  } cases[] = {
      {L"C-(A-B)-E", {"B A", "E"}},
      {L"E-(A-B)(M)", {"B A", "E"}},
      {L"(A-B)(M)-E", {"B A", "E"}},
      {L"(A-(B-E))-C", {"E B A", "E B"}},
  };
  const QEX_var<QEXITPSMaterialCondition> conditions(frame);
  for (const auto& test : cases) {
    SCOPED_TRACE(QEXUnicodeString(test.Text).ConvertToChar());
    ASSERT_EQ(SetTexts(frame, test.Text, L"", L""), "");
    int count = 0;
    EXPECT_EQ(conditions->GetDatumCount(1, &count), S_OK);
    std::vector<std::string> elements;
    for (int index = 1; index <= count; ++index) {
      QEXListValQEXBaseUnknown_var datums;
      EXPECT_EQ(conditions->GetDatum(1, index, &datums), S_OK);
      std::string labels;
      for (const QEXBaseUnknown_var& datum : datums)
        labels.append(labels.empty() ? "" : " ").append(LabelOf(datum));
      elements.push_back(labels);
    }
    EXPECT_EQ(elements, test.Elements);
  }
  // The datum after the group takes its own condition.
  ASSERT_EQ(SetTexts(frame, L"C-(A-B)-E", L"", L""), "");
  ASSERT_EQ(conditions->SetDatumMaterialCondition(1, kLeast, 2, nullptr), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "C-(A-B)-E(L)");
  int condition = -2;
  EXPECT_EQ(conditions->GetDatumMaterialCondition(1, 2, &condition), S_OK);
  EXPECT_EQ(condition, kLeast);
  EXPECT_EQ(conditions->GetDatumMaterialCondition(1, 1, &condition), S_OK);
  EXPECT_EQ(condition, kNone);
}

// A datum's condition stands between its label and the next datum, joined to it by "-" or set beside
// it: the condition of a datum set beside it is never its own.
TEST_F(frameConditions, ADatumSetBesideAnotherKeepsItsOwnCondition) {
  for (const char* standard : {"ISO", "ASME"}) {
    SCOPED_TRACE(standard);
    HoledFrame part(standard);
    const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
    ASSERT_EQ(SetTexts(frame, L"A B(M)", L"", L""), "");
    const QEX_var<QEXITPSMaterialCondition> conditions(frame);
    const struct {
      int Condition;
      HRESULT Result;
      const char* Text;
      int First;
    } steps[] = {{kNone, S_FALSE, "A B(M)", kNone},
                 {kMaximum, S_OK, "A(M) B(M)", kMaximum},
                 {kNone, S_OK, "A B(M)", kNone},
                 {kLeast, S_OK, "A(L) B(M)", kLeast},
                 {kNone, S_OK, "A B(M)", kNone}};
    for (const auto& step : steps) {
      SCOPED_TRACE(std::to_string(step.Condition) + " to " + step.Text);
      EXPECT_EQ(conditions->SetMaterialCondition(step.Condition, part.Simple(A)), step.Result);
      EXPECT_EQ(TextsOf(frame)[0], step.Text);
      EXPECT_EQ(ConditionOf(conditions, part.Simple(A)), step.First);
      EXPECT_EQ(ConditionOf(conditions, part.Simple(B)), kMaximum);
    }
    RebuildFrame(frame);
    EXPECT_EQ(TextsOf(frame)[0], "A B(M)");
  }

  // A group set beside a datum: the datum's condition is not the group's.
  HoledFrame part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"(A-B) E(M)", L"", L""), "");
  const QEX_var<QEXITPSMaterialCondition> conditions(frame);
  const auto elementCondition = [&](int iIndex) {
    int condition = -2;
    EXPECT_EQ(conditions->GetDatumMaterialCondition(1, iIndex, &condition), S_OK);
    return condition;
  };
  QEXListValQEXBaseUnknown_var group;
  ASSERT_EQ(conditions->GetDatum(1, 1, &group), S_OK);
  ASSERT_EQ(group.Size(), 2) << "the group first, then E";
  EXPECT_EQ(elementCondition(1), kNone);
  EXPECT_EQ(elementCondition(2), kMaximum);
  EXPECT_EQ(conditions->SetDatumMaterialCondition(1, kNone, 1, nullptr), S_FALSE);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B) E(M)");
  ASSERT_EQ(conditions->SetDatumMaterialCondition(1, kLeast, 1, nullptr), S_OK);
  EXPECT_EQ(TextsOf(frame)[0], "(A-B)(L) E(M)");
  EXPECT_EQ(elementCondition(1), kLeast);
  EXPECT_EQ(elementCondition(2), kMaximum);
  EXPECT_EQ(ConditionOf(conditions, part.Simple(E)), kMaximum);
}

// A group written around datums holds whole the groups it enters, and closes after those that end
// with it; datums that start or end inside another group take no condition as a group.
TEST_F(frameConditions, AGroupConditionHoldsTheGroupsItEntersWhole) {
  HoledFrame part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  const QEX_var<QEXITPSMaterialCondition> conditions(frame);
  const struct {
    const wchar_t* Text;
    std::vector<std::size_t> Group;
    HRESULT Result;
    const char* Written;
  } cases[] = {
      {L"A-(B-E)[DV]", {A, B}, E_FAIL, "A-(B-E)[DV]"},
      {L"(A-B)[DV]-E", {B, E}, E_FAIL, "(A-B)[DV]-E"},
      {L"A-(B-E)", {A, B, E}, S_OK, "(A-(B-E))(M)"},
      {L"(A-B)[DV]-E", {A, B, E}, S_OK, "((A-B)[DV]-E)(M)"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(QEXUnicodeString(test.Text).ConvertToChar());
    ASSERT_EQ(SetTexts(frame, test.Text, L"", L""), "");
    QEXListValQEXBaseUnknown_var group;
    for (std::size_t datum : test.Group) group.Append(QEXBaseUnknown_var(part.Datums[datum].Get()));
    EXPECT_EQ(conditions->SetDatumMaterialCondition(1, kMaximum, 0, &group), test.Result);
    EXPECT_EQ(TextsOf(frame)[0], test.Written);
    EXPECT_EQ(conditions->SetDatumMaterialCondition(1, kNone, 0, &group),
              FAILED(test.Result) ? E_FAIL : S_OK);
  }
}

// The condition goes to the datum's own label, never to a letter of another modifier.
TEST_F(frameConditions, UnderASMEADatumTakesItsConditionInItsOwnCompartment) {
  HoledFrame part("ASME");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"C[BSC]", L"B", L""), "");
  const QEX_var<QEXITPSMaterialCondition> conditions(frame);
  ASSERT_EQ(conditions->SetMaterialCondition(kMaximum, part.Simple(B)), S_OK);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"C[BSC]", "B(M)", "(null)"}));
  RebuildFrame(frame);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"C[BSC]", "B(M)", "(null)"}));
  ASSERT_EQ(conditions->SetMaterialCondition(kLeast, part.Simple(D)), E_FAIL) << "not in the frame";
  // A label inside another is not the datum's.
  ASSERT_EQ(part.Simple(D)->SetLabel(L"AB"), S_OK);
  ASSERT_EQ(SetTexts(frame, L"C[BSC]", L"B(M)", L"A-AB"), "");
  ASSERT_EQ(conditions->SetMaterialCondition(kMaximum, part.Simple(A)), S_OK);
  EXPECT_EQ(TextsOf(frame)[2], "A(M)-AB");
  // Every datum can carry one under ASME, a plane too; each element is one datum.
  int count = 0;
  EXPECT_EQ(conditions->GetDatumCount(1, &count), S_OK);
  EXPECT_EQ(count, 1);
  QEXListValQEXBaseUnknown_var element;
  EXPECT_EQ(conditions->GetDatum(2, 0, &element), E_FAIL);
  EXPECT_EQ(conditions->GetDatum(2, 2, &element), E_FAIL);
  ASSERT_EQ(conditions->GetDatum(2, 1, &element), S_OK);
  EXPECT_EQ(LabelOf(element[1]), "B");
}

TEST_F(frameConditions, UnderASMEADatumTakesAMaterialBoundaryAndItsValue) {
  HoledFrame part("ASME");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"C", L"A(M)-B(L)", L""), "");
  const QEX_var<QEXITPSMaterialCondition> conditions(frame);
  const int first = 1;
  const int second = 2;
  bool on = true;
  EXPECT_EQ(conditions->GetDatumBoundaryModifier(2, &on, &second), S_OK);
  EXPECT_FALSE(on);
  ASSERT_EQ(conditions->SetDatumBoundaryModifier(2, true, &second), S_OK);
  EXPECT_EQ(TextsOf(frame)[1], "A(M)-B(L)[]") << "the datum at the index";
  EXPECT_EQ(conditions->SetDatumBoundaryModifier(2, true, &second), S_FALSE);
  EXPECT_EQ(conditions->GetDatumBoundaryModifier(2, &on, &second), S_OK);
  EXPECT_TRUE(on);

  QEXICkeParm_var value;
  EXPECT_EQ(conditions->GetDatumBoundaryValue(2, value, &second), E_FAIL) << "no value yet";
  const QEXICkeParm_var boundary =
      QEXCkeGlobalFunctions::GetVolatileFactory()->CreateLength("Boundary", 0.0025);
  ASSERT_EQ(conditions->SetDatumBoundaryValue(2, boundary, &second), S_OK);
  ASSERT_EQ(conditions->GetDatumBoundaryValue(2, value, &second), S_OK);
  EXPECT_EQ(value->GetName().ConvertToChar(), "BoundryValue_B");
  double millimetres = 0.0;
  ASSERT_EQ(QEX_var<QEXIParmAsStored>(value)->GetStoredValue(millimetres), S_OK);
  EXPECT_DOUBLE_EQ(millimetres, 2.5);

  // A datum whose modifiers hold no boundary, an index that is needed, and a value of another kind.
  EXPECT_EQ(conditions->GetDatumBoundaryValue(2, value, &first), E_FAIL);
  EXPECT_EQ(conditions->SetDatumBoundaryModifier(1, true, nullptr), E_FAIL) << "C has no condition";
  EXPECT_EQ(conditions->GetDatumBoundaryModifier(2, &on, nullptr), E_FAIL) << "two datums";
  const QEXICkeParm_var angle = QEXCkeGlobalFunctions::GetVolatileFactory()->CreateAngle("Angle", 0.1);
  EXPECT_EQ(conditions->SetDatumBoundaryValue(2, angle, &second), E_FAIL);
  EXPECT_EQ(conditions->SetDatumBoundaryValue(2, QEXICkeParm_var(), &second), E_INVALIDARG);
  EXPECT_EQ(conditions->GetDatumBoundaryModifier(2, nullptr, &second), E_INVALIDARG);

  // Clearing the condition clears the boundary with it, as the boundary needs a condition.
  ASSERT_EQ(conditions->SetMaterialCondition(kNone, part.Simple(B)), S_OK);
  EXPECT_EQ(TextsOf(frame)[1], "A(M)-B");
  RebuildFrame(frame);
  EXPECT_EQ(TextsOf(frame)[1], "A(M)-B");
  EXPECT_EQ(conditions->GetDatumBoundaryModifier(2, &on, &second), E_FAIL) << "no condition to bound";
  ASSERT_EQ(SetTexts(frame, L"C", L"A(M)[]-B", L""), "");
  ASSERT_EQ(conditions->SetMaterialCondition(kLeast, part.Simple(A)), S_OK);
  EXPECT_EQ(TextsOf(frame)[1], "A(L)[]-B") << "the boundary kept";
  ASSERT_EQ(conditions->SetMaterialCondition(kNone, part.Simple(A)), S_OK);
  EXPECT_EQ(TextsOf(frame)[1], "A-B");
}

TEST_F(frameConditions, TheInternationalRulesKnowNoMaterialBoundary) {
  HoledFrame part("ISO");
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A(M)", L"", L""), "");
  const QEX_var<QEXITPSMaterialCondition> conditions(frame);
  bool on = false;
  EXPECT_EQ(conditions->GetDatumBoundaryModifier(1, &on, nullptr), E_FAIL);
  EXPECT_EQ(conditions->SetDatumBoundaryModifier(1, true, nullptr), E_FAIL);
  QEXICkeParm_var value;
  EXPECT_EQ(conditions->GetDatumBoundaryValue(1, value, nullptr), E_FAIL);
  EXPECT_EQ(TextsOf(frame)[0], "A(M)");
}

// What a compartment offers, by the rules that apply.
std::vector<std::string> OfferedModifiers(const QEX_var<QEXITPSReferenceFrame>& iFrame, int iBox) {
  int count = 0;
  const QEXIID** kinds = nullptr;
  QEXListValQEXBaseUnknown_var modifiers;
  EXPECT_EQ(iFrame->GetBoxModifiers(iBox, &count, &kinds, modifiers), S_OK);
  std::vector<std::string> names;
  for (int index = 0; index < count; ++index) names.push_back(QEXDictionary::InterfaceName(*kinds[index]));
  std::free(kinds);
  return names;
}

TEST_F(frameConditions, ACompartmentOffersTheModifiersItCanTake) {
  HoledFrame iso("ISO");
  const QEX_var<QEXITPSReferenceFrame> international = iso.Frame();
  ASSERT_EQ(SetTexts(international, L"(A-B)[PT]-C", L"D", L""), "");
  EXPECT_EQ(OfferedModifiers(international, 1),
            (std::vector<std::string>{"QEXITPSSituationFeatures", "QEXITPSOrientationCstOnly",
                                      "QEXITPSVariableDistance", "QEXITPSMaterialCondition"}));
  EXPECT_EQ(OfferedModifiers(international, 2), (std::vector<std::string>{"QEXITPSOrientationCstOnly"}));

  HoledFrame asme("ASME");
  const QEX_var<QEXITPSReferenceFrame> american = asme.Frame();
  ASSERT_EQ(SetTexts(american, L"C", L"A-B", L""), "");
  EXPECT_EQ(OfferedModifiers(american, 2),
            (std::vector<std::string>{"QEXITPSDatumBSCModifier", "QEXITPSDatumTranslationModifier",
                                      "QEXITPSMaterialCondition"}));
}

TEST_F(frameConditions, ATolerancesFrameShowsTheConditionOfItsDatum) {
  HoledFrame part("ISO");
  const QEX_var<QEXITPS> tolerance = part.Annotations.ToleranceWithDRF(
      kPosition, QEXPartAuthoring::NameOf(part.FirstHole, "Side"), 0.1, {30, 50}, {30, 35});
  const QEX_var<QEXITPS> frame = part.Annotations.ReferenceFrame(tolerance, L"C", L"B", L"D");
  ASSERT_EQ(QEX_var<QEXITPSMaterialCondition>(frame)->SetMaterialCondition(kMaximum, part.Simple(B)), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(DatumReferences(tolerance), (std::vector<std::string>{"C", "BⓂ", "D"}));
  ASSERT_EQ(part.Simple(B)->SetLabel(L"E"), S_OK);
  part.Annotations.Update();
  EXPECT_EQ(DatumReferences(tolerance), (std::vector<std::string>{"C", "EⓂ", "D"}));
}
}  // namespace
