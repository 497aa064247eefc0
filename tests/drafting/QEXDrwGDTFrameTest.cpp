/*
 * Checks a tolerance frame through two views of the same data: a grid of rows and boxes, and
 * values by meaning such as tolerance and datum references. CompositePosition builds the two-row
 * frame that the tests start from, and TextOf reads one box of it as a string. What is written
 * through one interface is read through the other, through a box's text handle, or through an
 * annotation that delegates to the frame. The tests also hold on to handles while rows, boxes or
 * the frame itself are removed, to show that such handles then fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "QEXDrwSymbolTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXAnnIndicators.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwGDT.h"
#include "features/LifeCycleObject.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXObject.h"

namespace {
using drafting = QEXTestFixture;
using qex::test::DraftedBlock;

QEXUnicodeString TextOf(QEXIDftGDT& iFrame, int iRow, int iBox) {
  QEXIDftTextRangeEditor_var text;
  if (iFrame.GetBoxText(iRow, iBox, text.Out()) != S_OK) return "<none>";
  QEXUnicodeString string;
  text->GetString(string, 0);
  return string;
}

// A composite position frame, as an application's command writes it: two rows of one characteristic,
// the first with a diameter zone at maximum material and three datums, the second with one datum.
QEXIDftGDT_var CompositePosition(DraftedBlock& iPart) {
  const QEXIDftGDT_var frame = qex::test::Symbol(iPart, kQEXDrwGDTLateType).Get();
  const QEXIDrwGDT_var values = frame;
  // Rows are added before anything is written to them. The number is the place the new row takes,
  // and the null declines a handle on its text.
  frame->AddRow(1, nullptr);
  frame->AddRow(2, nullptr);
  for (int row : {1, 2}) frame->SetRowMode(row, static_cast<int>(QEXDftToleranceSymbol::Position));
  const int maximum = static_cast<int>(QEXDrwGDTModifier::MaximumMaterial);
  const int none = static_cast<int>(QEXDrwGDTModifier::None);
  values->SetToleranceValue(1, "<DIAMETER>0.1", maximum);
  // Datums go in by position, 1 then 2 then 3, because a position beyond the next free one is
  // refused: with A alone in the row, writing C at 3 would give E_INVALIDARG.
  values->SetDatumReference(1, 1, "A", none);
  values->SetDatumReference(1, 2, "B", maximum);
  values->SetDatumReference(1, 3, "C", none);
  values->SetToleranceValue(2, "<DIAMETER>0.05", maximum);
  values->SetDatumReference(2, 1, "A", none);
  return frame;
}
}  // namespace

// The frame reads back box by box and by meaning, rows from 1, the texts around it in row 0.
TEST_F(drafting, FrameRowsAndBoxesReadBack) {
  DraftedBlock part;
  const QEXIDftGDT_var frame = CompositePosition(part);
  QEXIDftTextRangeEditor_var above;
  ASSERT_EQ(frame->AddUpperText(above.Out()), S_OK);
  above->SetText(L"4X");

  int rows = 0;
  ASSERT_EQ(frame->GetRowCount(rows), S_OK);
  EXPECT_EQ(rows, 2);
  int mode = -1;
  frame->GetRowMode(2, mode);
  EXPECT_EQ(mode, static_cast<int>(QEXDftToleranceSymbol::Position));
  int last = -1;
  frame->GetLastBoxIndex(1, last);
  EXPECT_EQ(last, 3);
  frame->GetLastBoxIndex(2, last);
  EXPECT_EQ(last, 1);
  // Row 0 has three places whether or not they are filled, so its last index is 2 although the
  // text above is all it holds yet. A place with no text answers S_FALSE and leaves the handle
  // null, while index 3 lies outside the row and is E_INVALIDARG.
  frame->GetLastBoxIndex(0, last);
  EXPECT_EQ(last, 2);
  EXPECT_EQ(TextOf(*frame, 1, 0), QEXUnicodeString("<DIAMETER>0.1"));
  EXPECT_EQ(TextOf(*frame, 1, 2), QEXUnicodeString("B"));
  EXPECT_EQ(TextOf(*frame, 2, 1), QEXUnicodeString("A"));
  EXPECT_EQ(TextOf(*frame, 0, 0), QEXUnicodeString("4X"));
  QEXIDftTextRangeEditor_var below;
  EXPECT_EQ(frame->GetBoxText(0, 1, below.Out()), S_FALSE);
  EXPECT_TRUE(below.IsNull());
  EXPECT_EQ(frame->GetBoxText(0, 3, below.Out()), E_INVALIDARG);

  // The text beside the frame is row 0's third box, until the frame lets it go.
  QEXIDftTextRangeEditor_var beside;
  EXPECT_EQ(frame->GetBoxText(0, 2, beside.Out()), S_FALSE);
  ASSERT_EQ(frame->AddSideText(beside.Out()), S_OK);
  beside->SetText(L"EACH");
  EXPECT_EQ(TextOf(*frame, 0, 2), QEXUnicodeString("EACH"));
  EXPECT_EQ(TextOf(*frame, 0, 0), QEXUnicodeString("4X")) << "the text above stays";
  ASSERT_EQ(frame->RemoveSideText(), S_OK);
  EXPECT_EQ(frame->RemoveSideText(), S_FALSE);
  EXPECT_EQ(TextOf(*frame, 0, 2), QEXUnicodeString("<none>"));
  // The handle from AddSideText is still held here, but its text has left the frame, so the write
  // is refused.
  EXPECT_EQ(beside->SetText(L"lost"), E_FAIL);

  const QEXIDrwGDT_var values = frame;
  int count = 0;
  values->GetDatumReferenceCount(1, count);
  EXPECT_EQ(count, 3);
  QEXUnicodeString text;
  int modifier = -1;
  ASSERT_EQ(values->GetDatumReference(1, 2, text, modifier), S_OK);
  EXPECT_EQ(text, QEXUnicodeString("B"));
  EXPECT_EQ(modifier, static_cast<int>(QEXDrwGDTModifier::MaximumMaterial));
  values->GetToleranceValue(2, text, modifier);
  EXPECT_EQ(text, QEXUnicodeString("<DIAMETER>0.05"));

  // A box's text is the frame's: writing through it changes what the frame reads, in either form.
  QEXIDftTextRangeEditor_var value;
  frame->GetBoxText(1, 0, value.Out());
  value->SetString("0.2", 0);
  values->GetToleranceValue(1, text, modifier);
  EXPECT_EQ(text, QEXUnicodeString("0.2"));
  // GetText hands over a wide buffer that the caller must release with free, whereas GetString
  // fills a string of the caller's own.
  wchar_t* wide = nullptr;
  ASSERT_EQ(value->GetText(&wide), S_OK);
  EXPECT_EQ(QEXUnicodeString(wide), QEXUnicodeString("0.2"));
  std::free(wide);
  EXPECT_EQ(value->GetString(text, 1), E_INVALIDARG);
}

// A box's text reads back unchanged, whatever its characters and length, before a handle on it is
// asked for and after, by meaning and through the handle; the handle stays the box's one.
TEST_F(drafting, FrameBoxTextsReadBackWhicheverWayTheyAreHeld) {
  DraftedBlock part;
  const QEXIDftGDT_var frame = CompositePosition(part);
  const QEXIDrwGDT_var values = frame;
  // Lengths of 1, 7, 8 and 300 are covered, along with characters outside ASCII. The one written
  // as \U0001F600 takes two units where wchar_t has 16 bits and one where it has 32, so its length
  // depends on the platform.
  const std::wstring texts[] = {L"",
                                L"A",
                                L"ABCDEFG",
                                L"ABCDEFGH",
                                L"\u00e9t\u00e9 0,1",
                                L"\u2300"
                                L"0.1 \u24c2",
                                L"\U0001F600",
                                std::wstring(300, L'x')};
  // No handle on this datum box is asked for, so both the write and the read go by meaning. The
  // next loop takes a handle on each pass: its first write meets a box whose handle has not been
  // handed out, and its later writes one whose handle has.
  for (const std::wstring& written : texts) {
    ASSERT_EQ(values->SetDatumReference(1, 2, QEXUnicodeString(written), 0), S_OK);
    QEXUnicodeString text;
    int modifier = -1;
    ASSERT_EQ(values->GetDatumReference(1, 2, text, modifier), S_OK);
    EXPECT_EQ(text.Wide(), written);
  }
  for (const std::wstring& written : texts) {
    ASSERT_EQ(values->SetToleranceValue(2, QEXUnicodeString(written), 0), S_OK);
    QEXIDftTextRangeEditor_var box;
    ASSERT_EQ(frame->GetBoxText(2, 0, box.Out()), S_OK);
    QEXUnicodeString text;
    ASSERT_EQ(box->GetString(text, 0), S_OK);
    EXPECT_EQ(text.Wide(), written) << "through the handle";
    QEXIDftTextRangeEditor_var again;
    ASSERT_EQ(frame->GetBoxText(2, 0, again.Out()), S_OK);
    // The raw pointers are compared: asking twice must give one object, not two that happen to
    // read alike.
    EXPECT_EQ(again.Get(), box.Get());
    int modifier = -1;
    ASSERT_EQ(values->GetToleranceValue(2, text, modifier), S_OK);
    EXPECT_EQ(text.Wide(), written) << "by meaning, once the handle is made";
  }
  EXPECT_EQ(TextOf(*frame, 1, 1), QEXUnicodeString("A")) << "the other boxes keep theirs";
  EXPECT_EQ(TextOf(*frame, 1, 3), QEXUnicodeString("C"));
}

// Rows insert and go with their boxes; a text the frame let go, or of a removed frame, fails.
TEST_F(drafting, FrameRowsComeAndGoWithTheirTexts) {
  DraftedBlock part;
  const QEXIDftGDT_var frame = CompositePosition(part);
  QEXIDftTextRangeEditor_var inserted;
  // Inserting at 1 moves the old rows down, 1 to 2 and 2 to 3, which is why the old first
  // tolerance is then read from row 2.
  ASSERT_EQ(frame->AddRow(1, inserted.Out()), S_OK);
  inserted->SetText(L"0.3");
  EXPECT_EQ(TextOf(*frame, 1, 0), QEXUnicodeString("0.3"));
  EXPECT_EQ(TextOf(*frame, 2, 0), QEXUnicodeString("<DIAMETER>0.1"));

  QEXIDftTextRangeEditor_var datum;
  // Row 2 is the original first row at this point, so box 3 is datum C. Its handle has to be taken
  // before the box is removed.
  frame->GetBoxText(2, 3, datum.Out());
  ASSERT_EQ(frame->RemoveBox(2, 3), S_OK);
  QEXUnicodeString text;
  EXPECT_EQ(datum->GetString(text, 0), E_FAIL);
  ASSERT_EQ(frame->RemoveRow(1), S_OK);
  EXPECT_EQ(inserted->SetText(L"lost"), E_FAIL);
  int rows = 0;
  frame->GetRowCount(rows);
  EXPECT_EQ(rows, 2);

  // Refusals change nothing.
  struct Refusal {
    const char* What;
    HRESULT Result;
  };
  int last = 0;
  // The calls run here, in list order, as the braces are filled; the loop below just compares
  // their results. The frame now has two rows, the first with datums A and B, the second with A.
  // So the next free places are row 3, box 3 of row 1 and datum 2 of row 2, and asking for row 4,
  // box 5 or datum 3 skips one.
  const Refusal refusals[] = {
      {"a row past the end", frame->AddRow(4, nullptr)},
      {"row 3 of 2", frame->RemoveRow(3)},
      {"a box not at the end", frame->AddBox(1, 5, nullptr)},
      {"box 0", frame->RemoveBox(2, 0)},
      {"a mode that is no characteristic", frame->SetRowMode(1, 15)},
      {"a modifier that is no modifier", QEXIDrwGDT_var(frame)->SetToleranceValue(1, "1", 7)},
      {"a datum reference beyond the next", QEXIDrwGDT_var(frame)->SetDatumReference(2, 3, "C", 0)},
      {"the last box of row 5", frame->GetLastBoxIndex(5, last)},
      {"a null output", frame->GetBoxText(1, 0, nullptr)},
  };
  for (const Refusal& refusal : refusals) EXPECT_EQ(refusal.Result, E_INVALIDARG) << refusal.What;
  EXPECT_EQ(TextOf(*frame, 2, 0), QEXUnicodeString("<DIAMETER>0.05"));

  QEXIDftTextRangeEditor_var value;
  frame->GetBoxText(1, 0, value.Out());
  QEX_var<LifeCycleObject>(frame)->remove(0);
  EXPECT_EQ(value->GetString(text, 0), E_FAIL);
  EXPECT_EQ(frame->GetRowCount(rows), E_FAIL);
}

// Indicators stand beside their row and go with it; an inline indication is replaced or taken away.
TEST_F(drafting, FrameIndicatorsStandBesideTheirRow) {
  DraftedBlock part;
  const QEXIDftGDT_var frame = CompositePosition(part);
  const QEXIAnnIndicatorSet_var indicators = frame;
  ASSERT_TRUE(indicators);
  const int enclosed = static_cast<int>(QEXAdjacentIndicatorKind::Enclosed);
  ASSERT_EQ(indicators->AddAdjacentIndicator(1, enclosed, "<PARALLEL>", "B", nullptr), S_OK);
  EXPECT_EQ(indicators->AddAdjacentIndicator(1, 3, "<PARALLEL>", "B", nullptr), E_INVALIDARG);
  ASSERT_EQ(indicators->SetInlineIndication(2, "LE"), S_OK);

  int count = 0;
  indicators->GetAdjacentIndicatorCount(1, count);
  EXPECT_EQ(count, 1);
  QEXBaseUnknown_var found;
  // Indicators count from 1 within their row. One comes back as a general object, which is then
  // asked for the indicator interface.
  ASSERT_EQ(indicators->GetAdjacentIndicator(1, 1, found.Out()), S_OK);
  const QEXIAnnAdjacentIndicator_var indicator = found;
  ASSERT_TRUE(indicator);
  int kind = 0;
  QEXUnicodeString tag;
  QEXUnicodeString text;
  indicator->GetKind(kind);
  indicator->GetSymbolTag(tag);
  indicator->GetText(text);
  EXPECT_EQ(kind, enclosed);
  EXPECT_EQ(tag, QEXUnicodeString("<PARALLEL>"));
  EXPECT_EQ(text, QEXUnicodeString("B"));

  QEXBaseUnknown_var line;
  ASSERT_EQ(indicators->GetInlineIndication(2, line.Out()), S_OK);
  QEXIAnnInlineIndication_var(line)->GetText(text);
  EXPECT_EQ(text, QEXUnicodeString("LE"));
  indicators->SetInlineIndication(2, "");
  EXPECT_EQ(indicators->GetInlineIndication(2, line.Out()), S_FALSE);

  // The old row 2 moves up to place 1, so the count read below is that of a row which was given no
  // adjacent indicator. The indicator of the removed row is still held through its handle, but
  // fails.
  frame->RemoveRow(1);
  EXPECT_EQ(indicator->GetText(text), E_FAIL);
  indicators->GetAdjacentIndicatorCount(1, count);
  EXPECT_EQ(count, 0);
}

// An annotation that answers its frame's interfaces by delegating to the frame's element reads and
// writes the same frame, under its own identity.
TEST_F(drafting, FrameReadsTheSameThroughItsAnnotation) {
  DraftedBlock part;
  const QEXIDftGDT_var element = CompositePosition(part);
  const QEXBaseUnknown_var annotation = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("QEXTestAnnotation"));
  ASSERT_EQ(annotation->GetImpl()->AddDelegatedInterface(element->GetImpl()), 0);

  // The interface is asked of the annotation, so the handle must compare equal to the annotation,
  // even though the rows and boxes it reads belong to the element.
  const QEXIDftGDT_var frame(annotation.Get());
  ASSERT_TRUE(frame);
  EXPECT_TRUE(QEXComCmp(frame.Get(), annotation.Get()));
  EXPECT_EQ(TextOf(*frame, 1, 3), QEXUnicodeString("C"));
  // Sharing is checked both ways: a tolerance written through the annotation is read on the
  // element, then a row added on the element raises the annotation's count from 2 to 3.
  QEXIDrwGDT_var(frame)->SetToleranceValue(2, "0.02", 0);
  EXPECT_EQ(TextOf(*element, 2, 0), QEXUnicodeString("0.02"));
  element->AddRow(3, nullptr);
  int rows = 0;
  frame->GetRowCount(rows);
  EXPECT_EQ(rows, 3);
  annotation->GetImpl()->RemoveDelegatedInterface(element->GetImpl());
}
