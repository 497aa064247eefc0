#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "QEXTPSFeature/QEXCaptureTesting.h"
#include "QEXTPSFeature/QEXFrameTesting.h"
#include "QEXTestFixture.h"
#include "features/QEXIAlias.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXITPSDatumTarget.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSFlagNote.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXITPSToleranceGeneralValue.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/semantic/QEXITPSNotesForGDT.h"

// Texts that users and other programs type or paste: each is either taken as given, so that it reads
// back whole, or refused with the old text left as it was; none breaks what shows it.
namespace {
using arbitraryTexts = QEXTestFixture;

constexpr const char* kFailed = "QEXTPSFailedToCreateReferenceFrameData";
constexpr int kPosition = 9;
constexpr int kLinearDimension = 1;

std::wstring Repeated(std::wstring_view iPiece, int iCount) {
  std::wstring text;
  for (int count = 0; count < iCount; ++count) text.append(iPiece);
  return text;
}

struct Arbitrary {
  const char* Name;
  std::wstring Text;
};

const std::vector<Arbitrary>& ArbitraryTexts() {
  static const std::vector<Arbitrary> texts = {
      {"empty", L""},
      {"blanks", L" \t\r\n "},
      {"a huge word", std::wstring(100000, L'A')},
      {"a huge list", Repeated(L"Q R-S ", 5000)},
      {"unbalanced opening", L"((A"},
      {"unbalanced closing", L"A))"},
      {"a bracket left open", L"A(M)[2.5"},
      {"brackets within brackets", L"A(M)[[2]]"},
      {"deeply nested", Repeated(L"(", 5000) + L"A" + Repeated(L")", 5000)},
      {"non-ASCII", L"Ä-Ⓜ-データ-\U0001F600"},
      {"format directives", L"%s%n%x%p%99999999d"},
      {"control characters", L"\x1b[2J\x7f\x01"},
      {"surrogates and characters beyond the last code point", L"\xD800\xFFFE\x10FFFF\x110000"},
      {"the field separator of drawn contents", L"A\\wB\\w"},
      {"a message parameter", L"{1}{0}{"},
  };
  return texts;
}

// The start of a text, for a failure's message.
std::string Shown(const std::wstring& iText) {
  return QEXUnicodeString(iText.substr(0, 40)).ConvertToChar();
}

// An annotation's representation strings are read whatever its texts hold.
void ExpectRepresented(const QEX_var<QEXITPS>& iAnnotation) {
  QEXListValQEXUnicodeString strings;
  EXPECT_EQ(QEXIKEBRepresentationStrings_var(iAnnotation.Get())->GetRepresentationStrings(strings), S_OK);
}

// The ways a frame takes its texts: parsed below level 3 or outside the ISO family, handed to the
// frame expert from level 3 on under ISO; from level 2 on read back through the expert.
struct Way {
  int Level;
  const char* Standard;
};
constexpr Way kWays[] = {{1, nullptr}, {2, nullptr}, {4, "ASME"}, {4, "ISO"}};
constexpr Way kWaysReadByTheExpert[] = {{2, nullptr}, {4, "ISO"}};

// FramedPart with a position on its top, to which its frames are linked.
struct PositionedPart : FramedPart {
  QEX_var<QEXITPS> Position = Annotations.ToleranceWithDRF(kPosition, QEXPartAuthoring::NameOf(Block, "Top"),
                                                           0.1, {120, 70}, {30, 35});

  QEX_var<QEXITPSReferenceFrame> LinkedFrame(const wchar_t* iBox1, const wchar_t* iBox2,
                                             const wchar_t* iBox3) {
    return QEX_var<QEXITPSReferenceFrame>(Annotations.ReferenceFrame(Position, iBox1, iBox2, iBox3));
  }
};

// Runs the check on a new part for each way.
template <class Check>
void ForEachWay(std::span<const Way> iWays, Check&& iCheck) {
  for (const Way& way : iWays) {
    SCOPED_TRACE(std::to_string(way.Level) + " " + (way.Standard ? way.Standard : ""));
    PositionedPart part;
    part.SetStandardLevel(way.Level);
    if (way.Standard) part.SetStandard(way.Standard);
    iCheck(part);
  }
}

TEST_F(arbitraryTexts, AFrameRefusesTextsThatNameNoDatumsOfItsSetAndKeepsItsOwn) {
  ForEachWay(kWays, [](PositionedPart& part) {
    const QEX_var<QEXITPSReferenceFrame> frame = part.LinkedFrame(L"A", L"B-C", L"D");
    const std::array<std::string, 3> before = TextsOf(frame);
    for (const Arbitrary& text : ArbitraryTexts()) {
      SCOPED_TRACE(text.Name);
      const wchar_t* arbitrary = text.Text.c_str();
      // An empty first compartment cannot be followed by others, and no datum has these labels.
      EXPECT_EQ(SetTexts(frame, arbitrary, L"B-C", L"D"), kFailed);
      EXPECT_EQ(SetTexts(frame, L"A", arbitrary, L"D"), kFailed);
      EXPECT_EQ(TextsOf(frame), before);
      EXPECT_EQ(BoxLabels(frame, 2), "B C");
    }
    part.Annotations.Update();
    EXPECT_EQ(DatumReferences(part.Position), (std::vector<std::string>{"A", "B-C", "D"}));
    ExpectRepresented(part.Position);
  });
}

TEST_F(arbitraryTexts, ADatumTakesAnyLabelAndAFrameNamesItByThatLabelOrRefusesIt) {
  ForEachWay(kWays, [](PositionedPart& part) {
    const QEX_var<QEXITPSReferenceFrame> frame = part.LinkedFrame(L"A", L"B", L"");
    const QEXITPSDatumSimple_var datum(part.Datums[3].Get());
    for (const Arbitrary& text : ArbitraryTexts()) {
      SCOPED_TRACE(text.Name);
      ASSERT_EQ(datum->SetLabel(text.Text.c_str()), S_OK);
      EXPECT_EQ(LabelOf(QEXBaseUnknown_var(datum.Get())), QEXUnicodeString(text.Text).ConvertToChar());
      const std::array<std::string, 3> before = TextsOf(frame);
      const std::string message = SetTexts(frame, L"A", text.Text.c_str(), L"");
      if (message == kFailed) {
        EXPECT_EQ(TextsOf(frame), before);
        continue;
      }
      ASSERT_EQ(message, "");
      // Taken: the compartment names the relabelled datum alone, or none for a blank label.
      QEXListValQEXBaseUnknown_var named;
      if (SUCCEEDED(frame->GetBoxDatums(2, named))) {
        for (const QEXBaseUnknown_var& item : named) EXPECT_TRUE(QEXComCmp(item.Get(), datum.Get()));
      }
      part.Annotations.Update();
      ExpectRepresented(part.Position);
      ASSERT_EQ(SetTexts(frame, L"A", L"B", L""), "");
    }
  });
}

// Compartment texts put together at random after the notations of a compartment: datums of the set
// (now and then a label of none) with their modifiers, groups with theirs, nested, and the closing
// notations; one in five has a piece put in or a character taken out.
class CompartmentTexts {
 public:
  std::wstring Next() {
    std::wstring text = Sequence(0);
    if (Chance(0.2)) text.append(L"▷");
    if (Chance(0.2)) text.append(L"><");
    if (!Chance(0.2)) return text;
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(_random);
    if (Chance(0.5) && at < text.size()) return text.erase(at, 1);
    return text.insert(at, Pick({L"(", L")", L"-", L" ", L"[", L"]", L"(M)", L"[DV]", L"A", L"▷", L"><"}));
  }
  bool Chance(double iProbability) { return std::bernoulli_distribution(iProbability)(_random); }

 private:
  std::wstring_view Pick(std::initializer_list<std::wstring_view> iChoices) {
    const std::size_t index = std::uniform_int_distribution<std::size_t>(0, iChoices.size() - 1)(_random);
    return *(iChoices.begin() + index);
  }
  std::wstring Sequence(int iDepth) {
    std::wstring text = Element(iDepth);
    while (Chance(0.4)) text.append(Pick({L" ", L"-", L""})).append(Element(iDepth));
    return text;
  }
  std::wstring Element(int iDepth) {
    if (iDepth < 2 && Chance(0.3)) {
      std::wstring group = L"(" + Sequence(iDepth + 1) + L")";
      return group.append(
          Pick({L"", L"", L"(M)", L"(L)", L"[DV]", L"[PT]", L"[SL]", L"[PL]", L"(M)[DV][PL]"}));
    }
    std::wstring datum(Chance(0.05) ? L"Q" : Pick({L"A", L"B", L"C", L"D"}));
    return datum.append(Pick({L"", L"", L"(M)", L"(L)", L"(M)[]", L"(L)[2.5]", L"[BSC]"}));
  }

  std::mt19937 _random{20261229};
};

// The labels that a text of CompartmentTexts names, in reading order and joined by blanks: its letters
// of datums outside brackets (the material conditions are of other letters).
std::string LabelsIn(std::string_view iText) {
  std::string labels;
  bool bracketed = false;
  for (std::size_t at = 0; at < iText.size(); ++at) {
    const char character = iText[at];
    bracketed = (bracketed || character == '[') && character != ']';
    if (bracketed || character < 'A' || character > 'D') continue;
    labels.append(labels.empty() ? "" : " ").push_back(character);
  }
  return labels;
}

TEST_F(arbitraryTexts, WhatAFrameShowsOfItsTextsItTakesBackAsItIs) {
  CompartmentTexts texts;
  ForEachWay(kWaysReadByTheExpert, [&](PositionedPart& part) {
    const QEX_var<QEXITPSReferenceFrame> frame = part.LinkedFrame(L"A", L"", L"");
    for (int attempt = 0; attempt < 300; ++attempt) {
      // The tolerance draws whatever its frame took.
      if (attempt % 50 == 0) {
        part.Annotations.Update();
        ExpectRepresented(part.Position);
      }
      const std::wstring first = texts.Next();
      const std::wstring second = texts.Chance(0.5) ? texts.Next() : L"";
      SCOPED_TRACE(QEXUnicodeString(first).ConvertToChar() + " | " +
                   QEXUnicodeString(second).ConvertToChar());
      const std::array<std::string, 3> before = TextsOf(frame);
      if (SetTexts(frame, first.c_str(), second.c_str(), L"") == kFailed) {
        EXPECT_EQ(TextsOf(frame), before);
        continue;
      }
      const std::array<std::string, 3> shown = TextsOf(frame);
      for (int box = 1; box <= 3; ++box)
        EXPECT_EQ(BoxLabels(frame, box), LabelsIn(shown[static_cast<std::size_t>(box) - 1])) << box;
      // An empty compartment may be handed out as no text at all.
      std::array<QEXUnicodeString, 3> typed;
      for (std::size_t box = 0; box < typed.size(); ++box)
        typed[box] = shown[box] == "(null)" ? "" : shown[box];
      EXPECT_EQ(
          SetTexts(frame, typed[0].ConvertToWChar(), typed[1].ConvertToWChar(), typed[2].ConvertToWChar()),
          "");
      EXPECT_EQ(TextsOf(frame), shown);
    }
  });
}

// A text that an annotation, a capture or a view keeps as it was given: its label, name, notes, links,
// general tolerance or text.
struct KeptText {
  const char* Name;
  std::function<HRESULT(const std::wstring&)> Write;
  std::function<std::wstring()> Read;
};

// A text that the interface writes as a wide string and reads back as a new one that the caller frees.
template <class Interface>
KeptText WideText(const char* iName, const QEX_var<Interface>& iHolder,
                  HRESULT (Interface::*iWrite)(const wchar_t*), HRESULT (Interface::*iRead)(wchar_t**)) {
  return {iName, [=](const std::wstring& iText) { return (iHolder.Get()->*iWrite)(iText.c_str()); },
          [=] {
            wchar_t* text = nullptr;
            const HRESULT read = (iHolder.Get()->*iRead)(&text);
            return SUCCEEDED(read) && text ? QEXTakeWideText(text).Wide() : L"(unread)";
          }};
}

// A text that the interface appends to a list of them (counted from 1), read back as the last.
template <class Interface>
KeptText AppendedText(const char* iName, const QEX_var<Interface>& iHolder,
                      HRESULT (Interface::*iAppend)(const wchar_t*), HRESULT (Interface::*iCount)(int*),
                      HRESULT (Interface::*iRead)(int, wchar_t**)) {
  return {iName, [=](const std::wstring& iText) { return (iHolder.Get()->*iAppend)(iText.c_str()); },
          [=] {
            int count = 0;
            wchar_t* text = nullptr;
            if (FAILED((iHolder.Get()->*iCount)(&count)) || count < 1) return std::wstring(L"(none)");
            const HRESULT read = (iHolder.Get()->*iRead)(count, &text);
            return SUCCEEDED(read) && text ? QEXTakeWideText(text).Wide() : L"(unread)";
          }};
}

// A text written and read as a string of the runtime.
template <class Write, class Read>
KeptText StringText(const char* iName, Write iWrite, Read iRead) {
  return {iName, [iWrite](const std::wstring& iText) { return iWrite(QEXUnicodeString(iText)); },
          [iRead] {
            QEXUnicodeString text;
            return SUCCEEDED(iRead(text)) ? text.Wide() : L"(unread)";
          }};
}

TEST_F(arbitraryTexts, LabelsNamesNotesAndTextsAreKeptAsGivenOrLeftAsTheyWere) {
  PositionedPart part;
  const QEX_var<QEXITPS>& position = part.Position;
  part.LinkedFrame(L"A", L"B", L"C");
  const QEXFaceName top = QEXPartAuthoring::NameOf(part.Block, "Top");
  const QEX_var<QEXITPS> target = part.Annotations.DatumTarget(part.Datums[0], top, {60, 60}, {10, 10});
  const QEXITPSDatumSimple_var datum(part.Datums[0].Get());
  const QEXITPSDatumTarget_var targetLabel(target.Get());
  // The target shows its free label rather than one numbered after its datum's.
  ASSERT_EQ(QEXAttributes(target.Get()).Write(Attribute<bool>("NomageAuto"), false), S_OK);
  const QEXITPSNotesForGDT_var notes(position.Get());
  const QEX_var<QEXITPS> dimension =
      part.Annotations.Dimension(kLinearDimension, QEXPartAuthoring::NameOf(part.Block, "Left"),
                                 QEXPartAuthoring::NameOf(part.Block, "Right"), {50, 80});
  ASSERT_EQ(QEXITPSDimensionLimits_var(dimension)->SetValueType(
                static_cast<int>(QEXTPSDimensionValueType::GeneralTolerance)),
            S_OK);
  const QEXITPSToleranceGeneralValue_var general(dimension.Get());
  const QEX_var<QEXITPS> textAnnotation = part.Annotations.Text(top, L"NOTE", {10, 70}, {20, 20});
  const QEX_var<QEXITPS> flagAnnotation = part.Annotations.FlagNote(top, L"FLAG", {30, 70}, {20, 30});
  const QEX_var<QEXITPS> noaAnnotation = part.Annotations.Noa(top, L"NOA", {50, 70}, {20, 40});
  const QEXITPSText_var text(textAnnotation);
  const QEXITPSFlagNote_var flagNote(flagAnnotation);
  const QEXITPSNoa_var noa(noaAnnotation);
  std::vector<KeptText> kept = {
      StringText(
          "a dimension's general tolerance",
          [&](const QEXUnicodeString& iText) { return general->SetGeneralToleranceText(iText); },
          [&](QEXUnicodeString& oText) { return general->GetGeneralToleranceText(&oText); }),
      WideText("a datum's label", datum, &QEXITPSDatumSimple::SetLabel, &QEXITPSDatumSimple::GetLabel),
      WideText("a target's label", targetLabel, &QEXITPSDatumTarget::SetLabel, &QEXITPSDatumTarget::GetLabel),
      StringText(
          "a tolerance's hidden text",
          [&](const QEXUnicodeString& iText) { return position->SetHiddenText(iText); },
          [&](QEXUnicodeString& oText) { return position->GetHiddenText(oText); }),
      WideText("a text", text, &QEXITPSText::SetText, &QEXITPSText::GetText),
      WideText("a flag note", flagNote, &QEXITPSFlagNote::SetText, &QEXITPSFlagNote::GetText),
      WideText("a flag note's stored text", flagNote, &QEXITPSFlagNote::SetTextData,
               &QEXITPSFlagNote::GetTextData),
      WideText("a note's first text", noa, &QEXITPSNoa::SetText1, &QEXITPSNoa::GetText1),
      WideText("a note's parameter", noa, &QEXITPSNoa::SetParameterText, &QEXITPSNoa::GetParameterText),
      WideText("a note's second text", noa, &QEXITPSNoa::SetText2, &QEXITPSNoa::GetText2),
      AppendedText("a note's hyperlink", noa, &QEXITPSNoa::AddHyperlink, &QEXITPSNoa::GetHyperlinkCount,
                   &QEXITPSNoa::GetHyperlink),
      AppendedText("a tolerance's link", position, &QEXITPS::AddURL, &QEXITPS::GetURLCount, &QEXITPS::GetURL),
  };
  for (int index = 0; index < 3; ++index)
    kept.push_back(StringText(
        "a tolerance's note",
        [&, index](const QEXUnicodeString& iText) { return notes->SetNoteText(index, iText); },
        [&, index](QEXUnicodeString& oText) { return notes->GetNoteText(index, oText); }));
  const QEX_var<QEXIKEBCapture> capture = NewCapture(QEXISpecObject_var(part.Annotations.Set().Get()));
  kept.push_back(WideText("a capture's text", capture, &QEXIKEBCapture::SetText, &QEXIKEBCapture::GetText));
  const QEX_var<QEXITPSView> view =
      part.Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1}));
  for (const QEXBaseUnknown_var& named :
       std::initializer_list<QEXBaseUnknown_var>{position, part.Datums[1], target, capture, view}) {
    const QEXIAlias_var alias(named.Get());
    kept.push_back({"an alias",
                    [alias](const std::wstring& iText) {
                      alias->SetAlias(iText);
                      return S_OK;
                    },
                    [alias] { return alias->GetAlias().Wide(); }});
  }

  for (const Arbitrary& text : ArbitraryTexts()) {
    for (const KeptText& each : kept) {
      SCOPED_TRACE(std::string(each.Name) + ", " + text.Name);
      const std::wstring before = each.Read();
      const bool taken = SUCCEEDED(each.Write(text.Text));
      const std::wstring after = each.Read();
      EXPECT_TRUE(after == (taken ? text.Text : before))
          << (taken ? "taken" : "refused") << ", reads " << Shown(after);
    }
    part.Annotations.Update();
    for (const QEX_var<QEXITPS>& annotation :
         {position, part.Datums[0], target, dimension, textAnnotation, flagAnnotation, noaAnnotation})
      ExpectRepresented(annotation);
    // A class of no such name gives the dimension no deviations.
    double lower = 1;
    double upper = 1;
    EXPECT_EQ(general->GetDeviations(&lower, &upper), S_OK);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 0);
  }
}
}  // namespace
