/*
 * Checks the expert that reads, edits and writes the three text compartments of a reference frame,
 * and the parser that turns such texts into datums and separators. An expert is bound with
 * SetAnnotation, filled with Load, changed in memory and written to the frame by Apply; the tests
 * then read the frame, or a second expert loaded from it, to see what was really written.
 * Compartments, datum positions and list entries are counted from 1. Formatting and splitting a
 * text need no frame.
 */
#include "QEXTPSFeature/QEXFrameTesting.h"
#include "QEXTestFixture.h"
#include "tolerancing/QEXIKEBDRFExpert.h"
#include "tolerancing/QEXTPSComponent21.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using tolerancing = QEXTestFixture;

QEX_var<QEXIKEBDRFExpert> Expert() {
  QEX_var<QEXIKEBDRFExpert> expert;
  EXPECT_EQ(QEXInstantiate(QEXKEBComponentNumber::FrameExpert, expert.Out()), S_OK);
  return expert;
}

// An expert bound to the frame and loaded.
QEX_var<QEXIKEBDRFExpert> Loaded(const QEX_var<QEXITPSReferenceFrame>& iFrame) {
  QEX_var<QEXIKEBDRFExpert> expert = Expert();
  EXPECT_EQ(expert->SetAnnotation(QEX_var<QEXITPS>(iFrame).Get()), S_OK);
  EXPECT_EQ(expert->Load(), S_OK);
  return expert;
}

// With iSymbols (M) comes out as Ⓜ. The calls in these tests leave iValues at true, and a stored
// value then stands in the brackets, as in (M)[2.5].
std::array<std::string, 3> Formatted(QEXIKEBDRFExpert& iExpert, bool iSymbols = false, bool iValues = true) {
  std::array<QEXUnicodeString, 3> texts;
  EXPECT_EQ(iExpert.GetBoxTexts(texts[0], texts[1], texts[2], iSymbols, true, iValues, nullptr, true), S_OK);
  return {texts[0].ConvertToChar(), texts[1].ConvertToChar(), texts[2].ConvertToChar()};
}

TEST_F(tolerancing, TheFrameExpertWritesACompartmentAsItReadsIt) {
  // Blanks around a separator are dropped, but one between labels is kept. A blank also decides
  // how parentheses are read: in A(M) they hold a modifier, in A (M) a group of the label M.
  // Doubled parentheses collapse, [BASIC] is written [BSC], and [PT] [DV] after a group becomes
  // [DV][PT].
  const struct {
    const char* Text;
    const char* Written;
  } cases[] = {
      {"", ""},
      {" A - B ", "A-B"},
      {"A B", "A B"},
      {"((A-B))", "(A-B)"},
      {"A-(B-C)[DV]", "A-(B-C)[DV]"},
      {"(A-B)[PT] [DV]", "(A-B)[DV][PT]"},
      {"(A(M)-B)(L)[SL]", "(A(M)-B)(L)[SL]"},
      {"A(M)[]-B(L)[2.5]", "A(M)[]-B(L)[2.5]"},
      {"A[BASIC]", "A[BSC]"},
      {"(M)", "(M)"},
      {"A (M)", "A (M)"},
      {"(A-B) (M)[PT]", "(A-B) (M)[PT]"},
      {"A(M) (L)", "A(M) (L)"},
      {"(A-(B-C)[DV])[PL]", "(A-(B-C)[DV])[PL]"},
      {"A-B▷><", "A-B▷><"},
      {"Δ1-AA", "Δ1-AA"},
      // Only the blanks of the "C" locale part tokens, whatever the locale: an em space is text.
      {"A\u2003B", "A\u2003B"},
      {"A\t-\nB", "A-B"},
  };
  const QEX_var<QEXIKEBDRFExpert> expert = Expert();
  for (const auto& test : cases) {
    QEXUnicodeString written;
    EXPECT_EQ(expert->FormatCompartment(test.Text, written), S_OK) << test.Text;
    EXPECT_EQ(written.ConvertToChar(), test.Written) << test.Text;
  }
  // Several of these are one step from a form accepted above. [DV] needs a group, so A[DV] fails
  // where A-(B-C)[DV] passes. A(M)(L) fails where A(M) (L) passes, the blank making (L) a group of
  // its own. >< may end a compartment but not stand alone or between labels.
  const char* malformed[] = {
      "-A",   "A-",   "(A", "A)", "()",   "A[DV]",         "A(M)(L)",     "A[x]",
      "A[",   "A]",   "<A", "><", "A><B", "(A-B)[PT][SL]", "A(M)[1.5.2]", "((((((((((A))))))))))",
      "[DV]", "A-B▷▷"};
  for (const char* text : malformed) {
    QEXUnicodeString written("kept");
    EXPECT_EQ(expert->FormatCompartment(text, written), E_FAIL) << text;
    EXPECT_EQ(written.ConvertToChar(), "kept") << text;
  }
}

TEST_F(tolerancing, TheFrameExpertSplitsACompartmentIntoTokens) {
  // Tokens, kinds and marks run in parallel, one entry a token. The kinds seen are 1 for a label,
  // 2 for a bracketed modifier, 3 and 4 for an opening and a closing parenthesis, 5 for a
  // separator or ><, and 6 for a modifier in parentheses. A mark of 1 stands on the last token of
  // a group, modifiers included: in (A-B)[DV]-C that is [DV], in (A-B)-C the closing parenthesis.
  const struct {
    const char* Text;
    std::vector<std::string> Tokens;
    std::vector<int> Kinds;
    std::vector<int> Marks;
  } cases[] = {
      {"(A-B)[DV]-C",
       {"(", "A", "-", "B", ")", "[DV]", "-", "C"},
       {3, 1, 5, 1, 4, 2, 5, 1},
       {0, 0, 0, 0, 0, 1, 0, 0}},
      {"(A-B)-C(M)><",
       {"(", "A", "-", "B", ")", "-", "C", "(M)", "><"},
       {3, 1, 5, 1, 4, 5, 1, 6, 5},
       {0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"(A-B) (M)[PT]",
       {"(", "A", "-", "B", ")", "(", "M", ")", "[PT]"},
       {3, 1, 5, 1, 4, 3, 1, 4, 2},
       {0, 0, 0, 0, 1, 0, 0, 0, 1}},
  };
  const QEX_var<QEXIKEBDRFExpert> expert = Expert();
  for (const auto& test : cases) {
    QEXRawCollint kinds;
    QEXRawCollint marks;
    QEXListValQEXUnicodeString tokens;
    ASSERT_EQ(expert->SplitCompartment(test.Text, kinds, marks, tokens), S_OK);
    std::vector<std::string> read;
    for (const QEXUnicodeString& token : tokens) read.push_back(token.ConvertToChar());
    EXPECT_EQ(read, test.Tokens);
    EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.end()), test.Kinds);
    EXPECT_EQ(std::vector<int>(marks.begin(), marks.end()), test.Marks);
  }
  QEXRawCollint kinds;
  QEXRawCollint marks;
  QEXListValQEXUnicodeString tokens;
  EXPECT_EQ(expert->SplitCompartment("(A-B", kinds, marks, tokens), E_FAIL);
  EXPECT_TRUE(tokens.IsEmpty() && kinds.IsEmpty() && marks.IsEmpty());
}

TEST_F(tolerancing, TheFrameExpertEditsTheModifiersOfAFrame) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A", L"B-C", L"D"), "");
  QEX_var<QEXIKEBDRFExpert> expert = Expert();
  EXPECT_EQ(expert->SetAnnotation(nullptr), E_INVALIDARG);
  EXPECT_EQ(expert->SetAnnotation(QEX_var<QEXITPS>(part.Datums[0]).Get()), E_FAIL) << "a datum is no frame";
  expert = Loaded(frame);

  int count = 0;
  EXPECT_EQ(expert->GetPositionCount(2, count), S_OK);
  EXPECT_EQ(count, 2);
  QEXListValQEXUnicodeString labels;
  EXPECT_EQ(expert->GetPositionLabels(2, 2, labels), S_OK);
  ASSERT_EQ(labels.Size(), 1);
  EXPECT_EQ(labels[1].ConvertToChar(), "C");
  QEXListValQEXUnicodeString offered;
  expert->GetAvailableModifiers("A", offered);
  // Locate counts from 1 while SetModifierIndex counts the offers from 0, hence the subtraction:
  // the empty first offer is position 1 and index 0, which stands for no modifier.
  const int basic = offered.Locate(QEXUnicodeString("[BSC]")) - 1;
  const int boundary = offered.Locate(QEXUnicodeString("(M)[]")) - 1;
  EXPECT_EQ(offered[1].ConvertToChar(), "") << "the first offer is no modifier";

  EXPECT_EQ(expert->SetModifierIndex(1, 1, basic), S_OK);
  EXPECT_EQ(expert->SetModifierIndex(2, 2, boundary), S_OK);
  EXPECT_EQ(expert->SetModifierIndex(2, 3, boundary), E_FAIL) << "no third datum";
  // Here tokens are counted and not datums: in B-C, B is 1, the separator 2 and C 3, so the datum
  // that was position 2 above is 3 here.
  EXPECT_EQ(expert->SetBoundaryValue(2, 3, 2.5), S_OK) << "C's label is the third token of B-C";
  EXPECT_EQ(expert->SetTranslation(3, true), S_OK);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A", "B-C", "D"})) << "nothing written until applied";
  // Writes the pending edits together. The text of the frame then shows empty brackets, as the 2.5
  // is kept apart from it.
  EXPECT_EQ(expert->Apply(), S_OK);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A[BSC]", "B-C(M)[]", "D▷"}));

  // A new expert reads the frame again, so what follows was stored and is not left over from the
  // edits in memory.
  expert = Loaded(frame);
  EXPECT_EQ(Formatted(*expert, true), (std::array<std::string, 3>{"A[BSC]", "B-CⓂ[2.5]", "D▷"}));
  double value = 0;
  EXPECT_EQ(expert->GetBoundaryValue(2, 3, value), S_OK);
  EXPECT_EQ(value, 2.5);
  int condition = -1;
  EXPECT_EQ(expert->GetMaterialCondition(part.Datums[2].Get(), condition), S_OK);
  EXPECT_EQ(condition, 1);
  QEXUnicodeString text;
  EXPECT_EQ(expert->GetDatumText(QEXBaseUnknown_var(part.Datums[2].Get()), 1, true, 2, text), S_OK);
  EXPECT_EQ(text.ConvertToChar(), "C(M)[]");

  // Rewritten from a text that leaves the value out, the datum keeps it.
  ASSERT_EQ(SetTexts(frame, L"A", L"B-C(M)[]", L"D"), "");
  EXPECT_EQ(Formatted(*Loaded(frame))[1], "B-C(M)[2.5]");
}

TEST_F(tolerancing, TheFrameExpertAppliesWithoutLoading) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A(L)", L"B-C", L"D"), "");
  const QEX_var<QEXIKEBDRFExpert> expert = Expert();
  // Without Load, Apply still leaves alone what was not set: compartment 1 keeps its A(L), and
  // compartment 3 keeps D since Q was refused.
  ASSERT_EQ(expert->SetAnnotation(QEX_var<QEXITPS>(frame).Get()), S_OK);
  EXPECT_EQ(expert->SetBoxText(2, "(C-B)[DV]"), S_OK);
  EXPECT_EQ(expert->SetBoxText(3, "Q"), E_FAIL) << "no datum is labelled Q";
  EXPECT_EQ(expert->SetBoxText(4, "D"), E_INVALIDARG);
  EXPECT_EQ(expert->Apply(), S_OK);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A(L)", "(C-B)[DV]", "D"}));
  EXPECT_EQ(BoxLabels(frame, 2), "C B");

  // A compartment emptied before a full one cannot be written.
  EXPECT_EQ(expert->SetBoxText(2, ""), S_OK);
  EXPECT_EQ(expert->Apply(), E_FAIL);
  // A failed Apply leaves the frame as the last good one wrote it.
  EXPECT_EQ(TextsOf(frame)[1], "(C-B)[DV]");
}

TEST_F(tolerancing, TheFrameExpertKeepsTheGeometryOfSituationFeatures) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"(A-B)[PT]-C", L"(D)[PL]", L""), "");
  QEXIKEBDynamicManagerForDRFSituationFeatures_var manager;
  ASSERT_EQ(Loaded(frame)->GetSituationFeatureManager(manager), S_OK);
  int count = 0;
  ASSERT_EQ(manager->GetEntryCount(count), S_OK);
  // Two groups carry a situation modifier, (A-B)[PT] and (D)[PL]; the plain C makes no entry.
  ASSERT_EQ(count, 2);
  QEXUnicodeString text;
  QEXUnicodeString modifier;
  int box = 0;
  QEXBaseUnknown_var object;
  ASSERT_EQ(manager->GetEntry(1, text, modifier, box, object), S_OK);
  EXPECT_EQ(text.ConvertToChar() + modifier.ConvertToChar() + std::to_string(box), "(A-B)[PT]1");
  EXPECT_TRUE(object.IsNull());
  EXPECT_EQ(manager->GetEntry(3, text, modifier, box, object), E_INVALIDARG);

  const QEX_var<QEXITTRS> point = part.Annotations.TTRS({QEXPartAuthoring::NameOf(part.Block, "Bottom")});
  // An entry is found by text, modifier and compartment together; with [SL] in place of [PT]
  // nothing matches.
  EXPECT_EQ(manager->SetEntryObject("(A-B)", "[SL]", 1, point.Get()), E_FAIL) << "no such entry";
  EXPECT_EQ(manager->SetEntryObject("(A-B)", "[PT]", 1, point.Get()), S_OK);
  // The geometry stays with the group as the frame's texts are written again.
  ASSERT_EQ(SetTexts(frame, L"C-(A-B)[PT]", L"(D)[PL]", L""), "");
  ASSERT_EQ(Loaded(frame)->GetSituationFeatureManager(manager), S_OK);
  ASSERT_EQ(manager->GetEntry(1, text, modifier, box, object), S_OK);
  // The group now stands after C instead of before it, yet its entry still gives the same TTRS.
  EXPECT_TRUE(QEXComCmp(object.Get(), point.Get()));
  ASSERT_EQ(manager->GetEntry(2, text, modifier, box, object), S_OK);
  EXPECT_EQ(text.ConvertToChar() + modifier.ConvertToChar() + std::to_string(box), "(D)[PL]2");
  EXPECT_TRUE(object.IsNull());
}

TEST_F(tolerancing, TheFrameTextParserGivesDatumsSeparatorsAndTheFramesTTRS) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  QEX_var<QEXTPSComponent21> parser;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::FrameTextParser, parser.Out()), S_OK);
  QEXListValQEXBaseUnknown_var* datums = nullptr;
  QEXRawCollint* separators = nullptr;
  QEX_var<QEXITTRS> ttrs;
  EXPECT_EQ(parser->ParseFrameBoxes(L"A", L"", L"", &datums, &separators, ttrs.Out(), 0), E_FAIL)
      << "not bound";
  EXPECT_EQ(parser->SetAnnotation(nullptr), E_INVALIDARG);
  ASSERT_EQ(parser->SetAnnotation(QEX_var<QEXITPS>(frame).Get()), S_OK);
  EXPECT_EQ(parser->ParseFrameBoxes(L"A", L"", L"", nullptr, &separators, ttrs.Out(), 0), E_INVALIDARG);
  EXPECT_EQ(parser->ParseFrameBoxes(L"A-Q", L"", L"", &datums, &separators, ttrs.Out(), 0), E_FAIL);
  EXPECT_TRUE(!datums && !separators && !ttrs);

  ASSERT_EQ(parser->ParseFrameBoxes(L"A", L"B-C", L"D", &datums, &separators, ttrs.Out(), 0), S_OK);
  // The two lists come as raw pointers owned by the caller, so they are wrapped before an ASSERT
  // can leave the test.
  const std::unique_ptr<QEXListValQEXBaseUnknown_var> ownedDatums(datums);
  const std::unique_ptr<QEXRawCollint> ownedSeparators(separators);
  ASSERT_EQ(datums->Size(), 4);
  for (int position = 1; position <= 4; ++position)
    EXPECT_TRUE(
        QEXComCmp((*datums)[position].Get(), part.Datums[static_cast<std::size_t>(position) - 1].Get()));
  // One separator stands between each two neighbours, three for four datums: 1 where the
  // compartment changes, 2 for the hyphen in B-C.
  EXPECT_EQ(std::vector<int>(separators->begin(), separators->end()), (std::vector<int>{1, 2, 1}));
  ASSERT_TRUE(ttrs);
  EXPECT_EQ(ttrs->IsComposite(), QEXTTRSComposition::Composite);
  // The parser writes nothing of the frame's own: its empty compartments read as null.
  EXPECT_EQ(TextsOf(frame)[0], "(null)");
  EXPECT_EQ(parser->WriteFrameModifiers(), E_FAIL) << "a parse without iRecord keeps no modifier";

  // With iRecord it keeps the modifiers, written on demand, once.
  const Attribute<int> modifiers("Modifier");
  QEXListValQEXBaseUnknown_var* recordedDatums = nullptr;
  QEXRawCollint* recordedSeparators = nullptr;
  QEX_var<QEXITTRS> recordedTTRS;
  ASSERT_EQ(parser->ParseFrameBoxes(L"A(L)", L"B", L"", &recordedDatums, &recordedSeparators,
                                    recordedTTRS.Out(), 1),
            S_OK);
  delete recordedDatums;
  delete recordedSeparators;
  // The parse has put the modifier (L) aside but not written it, so the attribute stays empty
  // until WriteFrameModifiers.
  EXPECT_EQ(QEXAttributes(frame.Get()).Size(modifiers), 0);
  EXPECT_EQ(parser->WriteFrameModifiers(), S_OK);
  int modifier = 0;
  EXPECT_EQ(QEXAttributes(frame.Get()).Read(modifiers, modifier, 1), S_OK);
  EXPECT_EQ(modifier, 3) << "least material condition";
  EXPECT_EQ(parser->WriteFrameModifiers(), E_FAIL);
}
// The expert writes what was changed: degrees of freedom alone leave the frame's datums as they are,
// those of a fourth compartment and those that stand on nothing too. A translation modifier follows
// datums.
TEST_F(tolerancing, TheFrameExpertWritesOnlyWhatChanged) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A", L"B", L""), "");
  QEX_var<QEXIKEBDRFExpert> expert = Loaded(frame);
  // The third compartment is empty, so there is no datum to carry the modifier; switching it off
  // is accepted as it changes nothing.
  EXPECT_EQ(expert->SetTranslation(3, true), E_FAIL) << "no datum to follow";
  EXPECT_EQ(expert->SetTranslation(3, false), S_OK);
  EXPECT_EQ(expert->SetTranslation(2, true), S_OK);
  EXPECT_EQ(expert->Apply(), S_OK);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A", "B▷", "(null)"}));

  // C in the third compartment, D in a fourth; C stands on nothing.
  QEXAttributes attributes(frame.Get());
  const Attribute<QEXISpecObject_var> datums("Datums");
  const Attribute<int> separators("CompRules");
  // Rule 1 starts a new compartment. With A, B, C and D in a row, a 1 at positions 2 and 3 puts C
  // in the third compartment and D in a fourth, which the expert's three texts cannot express.
  for (int position : {2, 3}) ASSERT_EQ(attributes.Write(separators, 1, position), S_OK);
  ASSERT_EQ(attributes.Write(datums, QEXISpecObject_var(part.Datums[2].Get()), 3), S_OK);
  ASSERT_EQ(attributes.Write(datums, QEXISpecObject_var(part.Datums[3].Get()), 4), S_OK);
  // An empty list leaves C with no TTRS at all, the state that makes the later Apply fail.
  ASSERT_EQ(QEX_var<QEXITPS>(part.Datums[2])->SetTTRS(QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList()).Get()),
            S_OK);
  EXPECT_EQ(frame->SetDegreesOfFreedom(1, 7), S_OK);
  int degrees = 0;
  EXPECT_EQ(frame->GetDegreesOfFreedom(1, &degrees), S_OK);
  EXPECT_EQ(degrees, 7);
  EXPECT_EQ(attributes.Size(datums), 4) << "the fourth compartment stays";
  EXPECT_EQ(BoxLabels(frame, 3), "C");

  // An edit rewrites the compartments, which needs the TTRS of every datum: nothing is written.
  expert = Loaded(frame);
  // These edits are accepted in memory and fail together at Apply: neither the modifier of
  // compartment 1 nor the degrees of freedom of entry 2 reach the frame.
  EXPECT_EQ(expert->SetTranslation(1, true), S_OK);
  EXPECT_EQ(expert->SetDegreesOfFreedomEntry(2, 7), S_OK);
  EXPECT_EQ(expert->Apply(), E_FAIL);
  EXPECT_EQ(TextsOf(frame)[0], "A");
  EXPECT_EQ(frame->GetDegreesOfFreedom(2, &degrees), E_FAIL);
  EXPECT_EQ(attributes.Size(datums), 4);
}
}  // namespace
