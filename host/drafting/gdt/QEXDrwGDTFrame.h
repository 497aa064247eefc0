#pragma once

#include <memory>

#include "drafting/QEXAnnIndicators.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDrwGDT.h"
#include "drafting/gdt/QEXDrwSymbolText.h"
#include "features/QEXFeatureValue.h"
#include "runtime/QEXCompactVector.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

class QEXDrwAdjacentIndicator;
class QEXDrwInlineIndication;

// A drafting tolerance frame: rows of boxes, each box a text with a modifier code, the texts above and
// below the frame and beside its first row, and the indicators of each row. Every text and indicator is an
// object the frame keeps, so that a handle on one reads and writes the frame until the frame lets it go;
// a box's text becomes one when a handle on it is first asked for, and stays one.
class QEX_HOST_API QEXDrwGDTFrame final : public QEXExtension<QEXIDftGDT, QEXIDrwGDT, QEXIAnnIndicatorSet> {
 public:
  QEXDrwGDTFrame();

  // QEXIDftGDT
  HRESULT GetRowCount(int& oCount) override;
  HRESULT AddRow(int iRow, QEXIDftTextRangeEditor** oFirstBox) override;
  HRESULT RemoveRow(int iRow) override;
  HRESULT GetRowMode(int iRow, int& oMode) override;
  HRESULT SetRowMode(int iRow, int iMode) override;
  HRESULT GetLastBoxIndex(int iRow, int& oLast) override;
  HRESULT AddBox(int iRow, int iBox, QEXIDftTextRangeEditor** oBox) override;
  HRESULT RemoveBox(int iRow, int iBox) override;
  HRESULT AddUpperText(QEXIDftTextRangeEditor** oText) override;
  HRESULT RemoveUpperText() override;
  HRESULT AddLowerText(QEXIDftTextRangeEditor** oText) override;
  HRESULT RemoveLowerText() override;
  HRESULT GetBoxText(int iRow, int iBox, QEXIDftTextRangeEditor** oText) override;
  HRESULT AddSideText(QEXIDftTextRangeEditor** oText) override;
  HRESULT RemoveSideText() override;
  // QEXIDrwGDT
  HRESULT GetToleranceValue(int iRow, QEXUnicodeString& oText, int& oModifier) override;
  HRESULT SetToleranceValue(int iRow, const QEXUnicodeString& iText, int iModifier) override;
  HRESULT GetDatumReferenceCount(int iRow, int& oCount) override;
  HRESULT GetDatumReference(int iRow, int iIndex, QEXUnicodeString& oText, int& oModifier) override;
  HRESULT SetDatumReference(int iRow, int iIndex, const QEXUnicodeString& iText, int iModifier) override;
  // QEXIAnnIndicatorSet
  HRESULT GetAdjacentIndicatorCount(int iRow, int& oCount) override;
  HRESULT GetAdjacentIndicator(int iRow, int iIndex, QEXBaseUnknown** oIndicator) override;
  HRESULT AddAdjacentIndicator(int iRow, int iKind, const QEXUnicodeString& iSymbolTag,
                               const QEXUnicodeString& iText, QEXBaseUnknown** oIndicator) override;
  HRESULT RemoveAdjacentIndicator(int iRow, int iIndex) override;
  HRESULT GetInlineIndication(int iRow, QEXBaseUnknown** oIndication) override;
  HRESULT SetInlineIndication(int iRow, const QEXUnicodeString& iText) override;

 private:
  // Most boxes are written and read by meaning alone: the text lies in the box until a handle on it is
  // asked for, and from then on in the text object alone.
  struct Box {
    QEXStoredText Stored;
    QEXDrwSymbolText_var Text;
    QEXDrwGDTModifier Modifier = QEXDrwGDTModifier::None;

    QEXUnicodeString Read() const { return Text.Get() ? Text->Text() : Stored.Text(); }
    void Write(const QEXUnicodeString& iText);
  };
  // A frame has a row or two, and most rows no indicator: the lists take one pointer each.
  struct Row {
    QEXDftToleranceSymbol Mode = QEXDftToleranceSymbol::NoTolerance;
    QEXCompactVector<Box> Boxes;
    QEXCompactVector<QEX_var<QEXDrwAdjacentIndicator>> Indicators;
    QEX_var<QEXDrwInlineIndication> Inline;
  };

  // The frame's content, kept once for its element; its texts and indicators are the element's.
  struct Content {
    explicit Content(QEXObject& iElement) : Element(iElement) {}
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    QEXObject& Element;
    QEXCompactVector<Row> Rows;
    // Row 0's texts, around the frame, by their box: above, below and beside the first row. Few frames
    // have any: no room is taken until one is added.
    QEXCompactVector<QEXDrwSymbolText_var> Around;
  };

  bool Removed() const { return Target().IsRemoved(); }
  // The row of a position from 1; null out of range.
  Row* RowAt(int iRow);
  // The text object of a box, made from its text when there is none yet.
  const QEXDrwSymbolText_var& TextOf(Box& ioBox);
  // Lets go of everything the row holds.
  static void LetGo(Row& ioRow);
  // A text of row 0, around the frame: made when missing, and handed out.
  HRESULT AddFrameText(int iBox, QEXIDftTextRangeEditor** oText);
  // S_FALSE for no text.
  static HRESULT RemoveFrameText(QEXDrwSymbolText_var* ioText);
  static bool IsAround(int iBox);
  // The place of the text of row 0's box, room made for the texts around the frame when asked; null
  // for a box that row does not have, or no room.
  QEXDrwSymbolText_var* TextAround(int iBox, bool iMakeRoom);
  // The box of a row for a datum reference's index (from 1), or for the tolerance value (index 0).
  HRESULT WriteBox(int iRow, int iBox, const QEXUnicodeString& iText, int iModifier);
  HRESULT ReadBox(int iRow, int iBox, QEXUnicodeString& oText, int& oModifier);

  std::shared_ptr<Content> _content;
};
