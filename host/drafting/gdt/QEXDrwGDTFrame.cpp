/*
 * Keeps a tolerance frame as a list of rows, each with boxes, indicators and an optional inline
 * indication, plus three optional texts around the frame that are addressed as row 0. Calls check
 * for removal and validate positions before they reach the shared Content; rows, indicators and
 * datum references count from 1, boxes from 0. A box holds plain text until an editor for it is
 * requested, when TextOf moves the text into an object. Parts that leave the frame are told to let
 * go before their entry is dropped, because a client may still hold a handle on them.
 */
#include "drafting/gdt/QEXDrwGDTFrame.h"

#include <algorithm>
#include <array>

#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSharedContent.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXLateType.h"

// ---- Indicators: objects of their frame

// A part of a frame that carries one text: an indicator beside a row, a row's inline indication.
template <class Interface>
class QEXDrwFrameTextPart : public QEXObjectWith<Interface>, public QEXDrwHeldPart {
 public:
  // The late type's name is kept as given: pass a literal.
  QEXDrwFrameTextPart(std::string_view iLateType, QEXObject& iFrame, QEXUnicodeString iText)
      : QEXObjectWith<Interface>(QEXLateType::Declare(iLateType)),
        QEXDrwHeldPart(iFrame),
        _text(std::move(iText)) {}

  // Both accessors pass Held() as the condition of the copy, which ties access to the frame still
  // keeping this part.
  HRESULT GetText(QEXUnicodeString& oText) override { return QEXDrwCopy(Held(), _text, oText); }
  HRESULT SetText(const QEXUnicodeString& iText) override { return QEXDrwCopy(Held(), iText, _text); }

 private:
  QEXUnicodeString _text;
};

// The kind and the symbol tag are fixed at construction and have getters only. Changing either one
// means removing the indicator and adding another; the text can be changed in place.
class QEXDrwAdjacentIndicator final : public QEXDrwFrameTextPart<QEXIAnnAdjacentIndicator> {
 public:
  QEXDrwAdjacentIndicator(QEXObject& iFrame, QEXAdjacentIndicatorKind iKind, QEXUnicodeString iSymbolTag,
                          QEXUnicodeString iText)
      : QEXDrwFrameTextPart("QEXDrwAdjacentIndicator", iFrame, std::move(iText)),
        _kind(iKind),
        _symbolTag(std::move(iSymbolTag)) {}

  HRESULT GetKind(int& oKind) override { return QEXDrwCopy(Held(), static_cast<int>(_kind), oKind); }
  HRESULT GetSymbolTag(QEXUnicodeString& oTag) override { return QEXDrwCopy(Held(), _symbolTag, oTag); }

 private:
  QEXAdjacentIndicatorKind _kind;
  QEXUnicodeString _symbolTag;
};

class QEXDrwInlineIndication final : public QEXDrwFrameTextPart<QEXIAnnInlineIndication> {
 public:
  QEXDrwInlineIndication(QEXObject& iFrame, QEXUnicodeString iText)
      : QEXDrwFrameTextPart("QEXDrwInlineIndication", iFrame, std::move(iText)) {}
};

namespace {
// Two numberings share the value 0: kValueBox is a box of a row from 1 up, while the other three
// are boxes of row 0 and index Content::Around directly. kSideTextBox must stay the highest of
// those, since IsAround takes it as the upper bound and TextAround sizes the list by it.
constexpr int kValueBox = 0;
constexpr int kUpperTextBox = 0;
constexpr int kLowerTextBox = 1;
constexpr int kSideTextBox = 2;

// Any integer between the two enumerators passes and is then cast by SetRowMode, so the codes
// between them must have no gaps, and an enumerator added outside them would be refused.
bool IsToleranceSymbol(int iCode) {
  return iCode >= static_cast<int>(QEXDftToleranceSymbol::NoTolerance) &&
         iCode <= static_cast<int>(QEXDftToleranceSymbol::TotalRunOut);
}
bool IsModifier(int iCode) {
  return iCode >= static_cast<int>(QEXDrwGDTModifier::None) &&
         iCode <= static_cast<int>(QEXDrwGDTModifier::TangentPlane);
}
// Kinds are matched one by one and not as a range, so AddAdjacentIndicator refuses a new kind
// until it is listed here.
constexpr std::array kIndicatorKinds{QEXAdjacentIndicatorKind::Leading, QEXAdjacentIndicatorKind::Enclosed,
                                     QEXAdjacentIndicatorKind::Ringed, QEXAdjacentIndicatorKind::Pointing};
bool IsIndicatorKind(int iCode) {
  return std::ranges::any_of(kIndicatorKinds,
                             [iCode](auto iKind) { return static_cast<int>(iKind) == iCode; });
}
}  // namespace

// ---- The frame

QEXDrwGDTFrame::QEXDrwGDTFrame()
    : _content(QEXDrwShareContent<QEXIDftGDT>(*this, &QEXDrwGDTFrame::_content)) {}

// A client can hold a text or indicator longer than the content lives, so each part is let go
// before the lists drop their references. Around may be empty or have null places, which
// RemoveFrameText skips.
QEXDrwGDTFrame::Content::~Content() {
  for (Row& row : Rows) LetGo(row);
  for (QEXDrwSymbolText_var& text : Around) RemoveFrameText(&text);
}

// The pointer leads into the Rows vector and is good only until a row is added or removed. With
// two rows, 1 and 2 are found, while 0 and 3 give null. Removal of the element is not tested here;
// callers do that first.
QEXDrwGDTFrame::Row* QEXDrwGDTFrame::RowAt(int iRow) {
  if (iRow < 1 || iRow > static_cast<int>(_content->Rows.size())) return nullptr;
  return &_content->Rows[static_cast<size_t>(iRow - 1)];
}

void QEXDrwGDTFrame::Box::Write(const QEXUnicodeString& iText) {
  // Once the text object exists, Read looks at nothing else, so a write to Stored would never be
  // seen.
  if (Text.Get()) {
    Text->Write(iText);
    return;
  }
  Stored = iText;
}

const QEXDrwSymbolText_var& QEXDrwGDTFrame::TextOf(Box& ioBox) {
  if (ioBox.Text.Get()) return ioBox.Text;
  ioBox.Text = QEXDrwSymbolText::Create(_content->Element);
  // The stored text must be copied before Stored is cleared, or the box would lose its content.
  // The reference returned lies inside the box, so it must not be used after the row's boxes are
  // moved or regrown.
  ioBox.Text->Write(ioBox.Stored.Text());
  ioBox.Stored = QEXStoredText();
  return ioBox.Text;
}

// Only notifies the parts; the row still holds them afterwards, so the caller drops the row next.
// A box that never had an editor requested has no object to notify.
void QEXDrwGDTFrame::LetGo(Row& ioRow) {
  for (Box& box : ioRow.Boxes)
    if (box.Text.Get()) box.Text->LetGo();
  for (auto& indicator : ioRow.Indicators) indicator->LetGo();
  if (ioRow.Inline.Get()) ioRow.Inline->LetGo();
}

HRESULT QEXDrwGDTFrame::GetRowCount(int& oCount) {
  if (Removed()) return E_FAIL;
  oCount = static_cast<int>(_content->Rows.size());
  return S_OK;
}

HRESULT QEXDrwGDTFrame::AddRow(int iRow, QEXIDftTextRangeEditor** oFirstBox) {
  if (oFirstBox) *oFirstBox = nullptr;
  if (Removed()) return E_FAIL;
  if (iRow < 1 || iRow > static_cast<int>(_content->Rows.size()) + 1) return E_INVALIDARG;
  Row row;
  // A row is born with its value box, and RemoveBox refuses to take that one. This keeps the last
  // box index and the datum reference count from going below zero.
  row.Boxes.emplace_back();
  // Held by a smart pointer of its own, since a reference into row.Boxes could not be relied on
  // once the row is moved into the list. Without oFirstBox no text object is made.
  const QEXDrwSymbolText_var first = oFirstBox ? TextOf(row.Boxes[0]) : QEXDrwSymbolText_var();
  // Appended, then turned into its place.
  QEXCompactVector<Row>& rows = _content->Rows;
  rows.push_back(std::move(row));
  // With rows A and B, inserting N at position 2 first gives A, B, N; rotating from index 1 then
  // gives A, N, B. Position 3 would leave N at the end.
  std::rotate(rows.begin() + (iRow - 1), rows.end() - 1, rows.end());
  return oFirstBox ? QEXDrwHandOut(first, oFirstBox) : S_OK;
}

HRESULT QEXDrwGDTFrame::RemoveRow(int iRow) {
  if (Removed()) return E_FAIL;
  Row* row = RowAt(iRow);
  if (!row) return E_INVALIDARG;
  // This has to come before the erase, since row points into the vector and the parts can no
  // longer be reached through it afterwards.
  LetGo(*row);
  _content->Rows.erase(_content->Rows.begin() + (iRow - 1));
  return S_OK;
}

HRESULT QEXDrwGDTFrame::GetRowMode(int iRow, int& oMode) {
  if (Removed()) return E_FAIL;
  const Row* row = RowAt(iRow);
  if (!row) return E_INVALIDARG;
  oMode = static_cast<int>(row->Mode);
  return S_OK;
}

HRESULT QEXDrwGDTFrame::SetRowMode(int iRow, int iMode) {
  if (Removed()) return E_FAIL;
  Row* row = RowAt(iRow);
  if (!row || !IsToleranceSymbol(iMode)) return E_INVALIDARG;
  row->Mode = static_cast<QEXDftToleranceSymbol>(iMode);
  return S_OK;
}

HRESULT QEXDrwGDTFrame::GetLastBoxIndex(int iRow, int& oLast) {
  if (Removed()) return E_FAIL;
  // Row 0 answers 2 whether or not texts have been added, so GetBoxText may still give S_FALSE for
  // an index up to it.
  if (iRow == 0) {
    oLast = kSideTextBox;
    return S_OK;
  }
  const Row* row = RowAt(iRow);
  if (!row) return E_INVALIDARG;
  oLast = static_cast<int>(row->Boxes.size()) - 1;
  return S_OK;
}

HRESULT QEXDrwGDTFrame::AddBox(int iRow, int iBox, QEXIDftTextRangeEditor** oBox) {
  if (oBox) *oBox = nullptr;
  if (Removed()) return E_FAIL;
  Row* row = RowAt(iRow);
  // Boxes can only be appended: a row with boxes 0 and 1 accepts 2 and nothing else.
  if (!row || iBox != static_cast<int>(row->Boxes.size())) return E_INVALIDARG;
  row->Boxes.emplace_back();
  return oBox ? QEXDrwHandOut(TextOf(row->Boxes.back()), oBox) : S_OK;
}

HRESULT QEXDrwGDTFrame::RemoveBox(int iRow, int iBox) {
  if (Removed()) return E_FAIL;
  Row* row = RowAt(iRow);
  // Only the last box can go, so the remaining ones keep their indexes. For a missing row last is
  // -1, but the null test already rejects the call.
  const int last = row ? static_cast<int>(row->Boxes.size()) - 1 : -1;
  if (!row || iBox != last || iBox == kValueBox) return E_INVALIDARG;
  if (row->Boxes.back().Text.Get()) row->Boxes.back().Text->LetGo();
  row->Boxes.pop_back();
  return S_OK;
}

HRESULT QEXDrwGDTFrame::AddFrameText(int iBox, QEXIDftTextRangeEditor** oText) {
  if (oText) *oText = nullptr;
  if (Removed()) return E_FAIL;
  // When asked to make room, TextAround gives null only for a box outside 0 to 2. The callers pass
  // the three box constants, which is what allows the dereference; a new caller must keep to that
  // range.
  QEXDrwSymbolText_var& text = *TextAround(iBox, true);
  // Adding a text that is already there keeps it, content included, and hands out the same object.
  if (text.Get() == nullptr) text = QEXDrwSymbolText::Create(_content->Element);
  return oText ? QEXDrwHandOut(text, oText) : S_OK;
}

// A null pointer is expected here: TextAround gives one while no text has ever been added. The
// place is emptied and not erased, so the other two texts keep their indexes.
HRESULT QEXDrwGDTFrame::RemoveFrameText(QEXDrwSymbolText_var* ioText) {
  if (!ioText || ioText->Get() == nullptr) return S_FALSE;
  (*ioText)->LetGo();
  *ioText = nullptr;
  return S_OK;
}

HRESULT QEXDrwGDTFrame::AddUpperText(QEXIDftTextRangeEditor** oText) {
  return AddFrameText(kUpperTextBox, oText);
}

HRESULT QEXDrwGDTFrame::RemoveUpperText() {
  if (Removed()) return E_FAIL;
  return RemoveFrameText(TextAround(kUpperTextBox, false));
}

HRESULT QEXDrwGDTFrame::AddLowerText(QEXIDftTextRangeEditor** oText) {
  return AddFrameText(kLowerTextBox, oText);
}

HRESULT QEXDrwGDTFrame::RemoveLowerText() {
  if (Removed()) return E_FAIL;
  return RemoveFrameText(TextAround(kLowerTextBox, false));
}

HRESULT QEXDrwGDTFrame::AddSideText(QEXIDftTextRangeEditor** oText) {
  return AddFrameText(kSideTextBox, oText);
}

HRESULT QEXDrwGDTFrame::RemoveSideText() {
  if (Removed()) return E_FAIL;
  return RemoveFrameText(TextAround(kSideTextBox, false));
}

bool QEXDrwGDTFrame::IsAround(int iBox) {
  return iBox >= kUpperTextBox && iBox <= kSideTextBox;
}

QEXDrwSymbolText_var* QEXDrwGDTFrame::TextAround(int iBox, bool iMakeRoom) {
  if (!IsAround(iBox)) return nullptr;
  QEXCompactVector<QEXDrwSymbolText_var>& around = _content->Around;
  if (around.empty()) {
    if (!iMakeRoom) return nullptr;
    // The first text added takes all three places at once, the others staying null. The list is
    // never resized again, so a pointer into it lasts as long as the content.
    around.resize(kSideTextBox + 1);
  }
  return &around[static_cast<std::size_t>(iBox)];
}

HRESULT QEXDrwGDTFrame::GetBoxText(int iRow, int iBox, QEXIDftTextRangeEditor** oText) {
  if (!oText) return E_INVALIDARG;
  *oText = nullptr;
  if (Removed()) return E_FAIL;
  if (iRow == 0) {
    if (!IsAround(iBox)) return E_INVALIDARG;
    // Reading around the frame never creates a text and gives S_FALSE for an empty place. A row's
    // box differs: its text object is made on demand below.
    const QEXDrwSymbolText_var* text = TextAround(iBox, false);
    return text && text->Get() ? QEXDrwHandOut(*text, oText) : S_FALSE;
  }
  Row* row = RowAt(iRow);
  if (!row || iBox < 0 || iBox >= static_cast<int>(row->Boxes.size())) return E_INVALIDARG;
  return QEXDrwHandOut(TextOf(row->Boxes[static_cast<size_t>(iBox)]), oText);
}

// ---- Boxes by meaning

HRESULT QEXDrwGDTFrame::ReadBox(int iRow, int iBox, QEXUnicodeString& oText, int& oModifier) {
  if (Removed()) return E_FAIL;
  const Row* row = RowAt(iRow);
  if (!row || iBox < 0 || iBox >= static_cast<int>(row->Boxes.size())) return E_INVALIDARG;
  const Box& box = row->Boxes[static_cast<size_t>(iBox)];
  // Reading by value leaves the box as it is and makes no text object.
  oText = box.Read();
  oModifier = static_cast<int>(box.Modifier);
  return S_OK;
}

HRESULT QEXDrwGDTFrame::WriteBox(int iRow, int iBox, const QEXUnicodeString& iText, int iModifier) {
  if (Removed()) return E_FAIL;
  Row* row = RowAt(iRow);
  if (!row || !IsModifier(iModifier) || iBox < 0 || iBox > static_cast<int>(row->Boxes.size())) {
    return E_INVALIDARG;
  }
  // An index equal to the box count appends. In a row with only its value box, datum reference 1
  // creates box 1, while 2 is refused because it would leave a gap. All arguments are checked
  // before this point, so a refused call changes nothing.
  if (iBox == static_cast<int>(row->Boxes.size())) row->Boxes.emplace_back();
  Box& box = row->Boxes[static_cast<size_t>(iBox)];
  box.Write(iText);
  box.Modifier = static_cast<QEXDrwGDTModifier>(iModifier);
  return S_OK;
}

HRESULT QEXDrwGDTFrame::GetToleranceValue(int iRow, QEXUnicodeString& oText, int& oModifier) {
  return ReadBox(iRow, kValueBox, oText, oModifier);
}

HRESULT QEXDrwGDTFrame::SetToleranceValue(int iRow, const QEXUnicodeString& iText, int iModifier) {
  return WriteBox(iRow, kValueBox, iText, iModifier);
}

HRESULT QEXDrwGDTFrame::GetDatumReferenceCount(int iRow, int& oCount) {
  if (Removed()) return E_FAIL;
  const Row* row = RowAt(iRow);
  if (!row) return E_INVALIDARG;
  // The value box is not a reference: three boxes make two datum references.
  oCount = static_cast<int>(row->Boxes.size()) - 1;
  return S_OK;
}

HRESULT QEXDrwGDTFrame::GetDatumReference(int iRow, int iIndex, QEXUnicodeString& oText, int& oModifier) {
  // Index 0 would reach the tolerance value through ReadBox. As this test precedes the one for
  // removal, a wrong index gives E_INVALIDARG even on a removed element.
  if (iIndex < 1) return E_INVALIDARG;
  return ReadBox(iRow, iIndex, oText, oModifier);
}

HRESULT QEXDrwGDTFrame::SetDatumReference(int iRow, int iIndex, const QEXUnicodeString& iText,
                                          int iModifier) {
  if (iIndex < 1) return E_INVALIDARG;
  return WriteBox(iRow, iIndex, iText, iModifier);
}

// ---- Indicators

HRESULT QEXDrwGDTFrame::GetAdjacentIndicatorCount(int iRow, int& oCount) {
  if (Removed()) return E_FAIL;
  const Row* row = RowAt(iRow);
  if (!row) return E_INVALIDARG;
  oCount = static_cast<int>(row->Indicators.size());
  return S_OK;
}

HRESULT QEXDrwGDTFrame::GetAdjacentIndicator(int iRow, int iIndex, QEXBaseUnknown** oIndicator) {
  if (!oIndicator) return E_INVALIDARG;
  *oIndicator = nullptr;
  if (Removed()) return E_FAIL;
  const Row* row = RowAt(iRow);
  if (!row || iIndex < 1 || iIndex > static_cast<int>(row->Indicators.size())) return E_INVALIDARG;
  return QEXDrwHandOut(row->Indicators[static_cast<size_t>(iIndex - 1)], oIndicator);
}

HRESULT QEXDrwGDTFrame::AddAdjacentIndicator(int iRow, int iKind, const QEXUnicodeString& iSymbolTag,
                                             const QEXUnicodeString& iText, QEXBaseUnknown** oIndicator) {
  if (oIndicator) *oIndicator = nullptr;
  if (Removed()) return E_FAIL;
  Row* row = RowAt(iRow);
  if (!row || !IsIndicatorKind(iKind)) return E_INVALIDARG;
  row->Indicators.push_back(QEX_var<QEXDrwAdjacentIndicator>::Adopt(new QEXDrwAdjacentIndicator(
      _content->Element, static_cast<QEXAdjacentIndicatorKind>(iKind), iSymbolTag, iText)));
  return oIndicator ? QEXDrwHandOut(row->Indicators.back(), oIndicator) : S_OK;
}

HRESULT QEXDrwGDTFrame::RemoveAdjacentIndicator(int iRow, int iIndex) {
  if (Removed()) return E_FAIL;
  Row* row = RowAt(iRow);
  if (!row || iIndex < 1 || iIndex > static_cast<int>(row->Indicators.size())) return E_INVALIDARG;
  // Indexes count from 1, so index 2 is the entry at offset 1. Erasing it shifts the later
  // indicators down by one.
  const auto removed = row->Indicators.begin() + (iIndex - 1);
  (*removed)->LetGo();
  row->Indicators.erase(removed);
  return S_OK;
}

HRESULT QEXDrwGDTFrame::GetInlineIndication(int iRow, QEXBaseUnknown** oIndication) {
  if (!oIndication) return E_INVALIDARG;
  *oIndication = nullptr;
  if (Removed()) return E_FAIL;
  const Row* row = RowAt(iRow);
  if (!row) return E_INVALIDARG;
  return row->Inline.Get() ? QEXDrwHandOut(row->Inline, oIndication) : S_FALSE;
}

HRESULT QEXDrwGDTFrame::SetInlineIndication(int iRow, const QEXUnicodeString& iText) {
  if (Removed()) return E_FAIL;
  Row* row = RowAt(iRow);
  if (!row) return E_INVALIDARG;
  // An existing indication is let go and not rewritten, so a handle taken earlier does not follow
  // the new text. An empty text stops after this step, which makes it the way to remove the
  // indication.
  if (row->Inline.Get()) {
    row->Inline->LetGo();
    row->Inline = nullptr;
  }
  if (iText.IsEmpty()) return S_OK;
  row->Inline = QEX_var<QEXDrwInlineIndication>::Adopt(new QEXDrwInlineIndication(_content->Element, iText));
  return S_OK;
}

QEX_TIE(QEXDrwGDTFrame, QEXIDftGDT, kQEXDrwGDTLateType);
QEX_TIE(QEXDrwGDTFrame, QEXIDrwGDT, kQEXDrwGDTLateType);
QEX_TIE(QEXDrwGDTFrame, QEXIAnnIndicatorSet, kQEXDrwGDTLateType);
