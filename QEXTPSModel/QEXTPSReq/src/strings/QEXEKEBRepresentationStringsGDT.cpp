/*
 * Turns a tolerance frame into lines of text: the text above it, one bracketed line a row, then
 * the text below. GetKindStrings walks the frame and appends the finished lines, while the helpers
 * fill or extend one string handed to them. A row's symbol starts as a number, becomes a tag
 * through kSymbolTags and then characters through the base class's ConvertTagToText, which asks
 * the annotation's standard. A cell that cannot be read leaves its string empty, which shortens
 * the line without stopping the listing.
 */
#include "strings/QEXEKEBRepresentationStringsGDT.h"

#include <array>

#include "drafting/QEXAnnIndicators.h"
#include "tolerancing/QEXITPS.h"

namespace {
// The symbol tag of each row mode of a tolerance frame, by its code.
constexpr std::array<const char*, 15> kSymbolTags = {
    "<NoTolLine>",   "<STRAIGHT>",    "<FLATNESS>", "<CIRCULAR>",       "<CYLINDRIC>",
    "<LINEPROFILE>", "<SURFPROFILE>", "<ANGULAR>",  "<PERPENDICULAR>",  "<PARALLEL>",
    "<POSITION>",    "<CONCENTRIC>",  "<SYMMETRY>", "<CIRCULARRUNOUT>", "<TOTALRUNOUT>"};

// The texts around the frame, in its row 0: above it, below it, and beside its first row, written
// after that row's line and a blank.
constexpr int kAboveColumn = 0;
constexpr int kBelowColumn = 1;
constexpr int kBesideColumn = 2;
constexpr int kAroundRow = 0;
constexpr int kFirstRow = 1;

// How an adjacent indicator is written around its symbol S and text V; null for a kind not written.
struct IndicatorForm {
  QEXAdjacentIndicatorKind Kind;
  const char* Opening;  // before S
  const char* Closing;  // after V
};
constexpr IndicatorForm kIndicatorForms[] = {
    {QEXAdjacentIndicatorKind::Leading, "<[", "]"},
    {QEXAdjacentIndicatorKind::Enclosed, "<[", "]>"},
    {QEXAdjacentIndicatorKind::Ringed, "O[", "]"},
    {QEXAdjacentIndicatorKind::Pointing, "<-[", "]"},
};

// Searches by kind instead of indexing, so the order of the table is free; callers must handle the
// null of a kind that has no entry.
const IndicatorForm* FormOf(int iKind) {
  for (const IndicatorForm& form : kIndicatorForms)
    if (static_cast<int>(form.Kind) == iKind) return &form;
  return nullptr;
}
}  // namespace

// An object without a drafting frame gives an empty list and S_OK; GetRepresentationStrings turns
// that into E_FAIL when it writes no headers.
HRESULT QEXEKEBRepresentationStringsGDT::GetKindStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  const QEXIDftGDT_var frame(QEX_var<QEXITPS>(&Object()).Get());
  if (!frame) return S_OK;
  const QEXIDrwGDT_var values(frame.Get());

  QEXUnicodeString above;
  GetFrameText(*frame, kAroundRow, kAboveColumn, above);
  if (!above.IsEmpty()) oStrings.Append(above);

  int rows = 0;
  frame->GetRowCount(rows);
  // Starting at 0 makes a first row of mode 0 count as a repeat, shown with the blank. Modes 10,
  // 10, 8 give the symbol of "<POSITION>", a blank, then the symbol of "<PERPENDICULAR>".
  int previous = 0;
  for (int row = 1; row <= rows; ++row) {
    int type = 0;
    frame->GetRowMode(row, type);
    // A row of the type of the row above shows no symbol of its own.
    QEXUnicodeString symbol(" ");
    if (type != previous) {
      previous = type;
      // The blank is dropped first because GetSymbolTag can leave the string untouched, and a
      // changed mode without a symbol would then read as a repeat.
      symbol = QEXUnicodeString();
      GetSymbolTag(type, symbol);
    }
    QEXUnicodeString line("[");
    line.Append(symbol);
    // The index is inclusive, so -1 gives no compartments if the call leaves it unset.
    int last = -1;
    frame->GetLastBoxIndex(row, last);
    for (int column = 0; column <= last; ++column) {
      QEXUnicodeString text;
      if (values)
        GetRowText(*values, row, column, text);
      else
        GetFrameText(*frame, row, column, text);
      // An empty compartment loses its bar too: texts "0.1" in column 0 and "B" in column 2, with
      // column 1 empty, give "|0.1|B". A place in the line therefore does not tell the column.
      if (text.IsEmpty()) continue;
      line.Append("|");
      line.Append(text);
    }
    line.Append("]");
    QEXUnicodeString indicators;
    AddIndicatorTexts(*frame, row, indicators);
    line.Append(indicators);
    QEXUnicodeString beside;
    // Written with row 1, so a frame without rows shows no beside text, whereas the texts above
    // and below do not depend on the rows.
    if (row == kFirstRow) GetFrameText(*frame, kAroundRow, kBesideColumn, beside);
    if (!beside.IsEmpty()) {
      line.Append(" ");
      line.Append(beside);
    }
    oStrings.Append(line);
  }

  QEXUnicodeString below;
  GetFrameText(*frame, kAroundRow, kBelowColumn, below);
  if (!below.IsEmpty()) oStrings.Append(below);
  return S_OK;
}

// Reads into a local string so that ioText changes only after both calls succeed; a cell read
// successfully as empty does clear it.
void QEXEKEBRepresentationStringsGDT::GetFrameText(QEXIDftGDT& iFrame, int iRow, int iColumn,
                                                   QEXUnicodeString& ioText) {
  QEXIDftTextRangeEditor_var cell;
  if (FAILED(iFrame.GetBoxText(iRow, iColumn, cell.Out())) || !cell) return;
  QEXUnicodeString text;
  if (SUCCEEDED(cell->GetString(text, static_cast<int>(QEXTextRangeMode::Whole)))) ioText = text;
}

void QEXEKEBRepresentationStringsGDT::GetRowText(QEXIDrwGDT& iFrame, int iRow, int iColumn,
                                                 QEXUnicodeString& ioText) {
  QEXUnicodeString text;
  // Both calls need a place for the modifier, but the line takes the text alone.
  int modifier = 0;
  const HRESULT read = iColumn == 0 ? iFrame.GetToleranceValue(iRow, text, modifier)
                                    : iFrame.GetDatumReference(iRow, iColumn, text, modifier);
  if (SUCCEEDED(read)) ioText = text;
}

void QEXEKEBRepresentationStringsGDT::GetSymbolTag(int iToleranceType, QEXUnicodeString& ioText) {
  // The code indexes the table directly, so anything outside 0 to 14 leaves here with ioText
  // unchanged. A new tag must sit at the position of its code.
  if (iToleranceType < 0 || iToleranceType >= static_cast<int>(kSymbolTags.size())) return;
  ConvertTagToText(kSymbolTags[static_cast<std::size_t>(iToleranceType)], ioText);
}

void QEXEKEBRepresentationStringsGDT::AddIndicatorTexts(QEXIDftGDT& iFrame, int iRow,
                                                        QEXUnicodeString& ioText) {
  const QEXIAnnIndicatorSet_var indicators(&iFrame);
  if (!indicators) return;
  int count = 0;
  indicators->GetAdjacentIndicatorCount(iRow, count);
  // Indicators count from 1; one without the interface or without a form is passed over and the
  // rest still follow.
  for (int index = 1; index <= count; ++index) {
    QEXBaseUnknown_var found;
    indicators->GetAdjacentIndicator(iRow, index, found.Out());
    const QEXIAnnAdjacentIndicator_var indicator(found.Get());
    if (!indicator) continue;
    int kind = 0;
    QEXUnicodeString tag;
    QEXUnicodeString value;
    indicator->GetKind(kind);
    indicator->GetSymbolTag(tag);
    indicator->GetText(value);
    QEXUnicodeString symbol;
    ConvertTagToText(tag, symbol);
    const IndicatorForm* form = FormOf(kind);
    if (!form) continue;
    // Symbol S and text "A" give "<[S|A]" for a Leading indicator and "<[S|A]>" for an Enclosed
    // one.
    ioText.Append(form->Opening);
    ioText.Append(symbol);
    ioText.Append("|");
    ioText.Append(value);
    ioText.Append(form->Closing);
  }
  // The inline indication follows the adjacent indicators and is written bare, without brackets or
  // bar.
  QEXBaseUnknown_var found;
  indicators->GetInlineIndication(iRow, found.Out());
  const QEXIAnnInlineIndication_var inline_(found.Get());
  if (!inline_) return;
  QEXUnicodeString text;
  inline_->GetText(text);
  if (!text.IsEmpty()) ioText.Append(text);
}
