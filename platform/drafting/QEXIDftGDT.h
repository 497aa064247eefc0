#pragma once

#include "documents/QEXReservedSlot.h"
#include "drafting/QEXIDftTextRangeEditor.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The characteristic a row of a tolerance frame shows, as the row's mode holds it.
enum class QEXDftToleranceSymbol {
  NoTolerance = 0,
  Straightness = 1,
  Flatness = 2,
  Circularity = 3,
  Cylindricity = 4,
  LineProfile = 5,
  SurfaceProfile = 6,
  Angularity = 7,
  Perpendicularity = 8,
  Parallelism = 9,
  Position = 10,
  Concentricity = 11,
  Symmetry = 12,
  CircularRunOut = 13,
  TotalRunOut = 14
};

// A drafting tolerance frame, row by row. Rows count from 1; each row has compartments ("boxes")
// counted from 0: the tolerance value in box 0, then one box a datum reference. Row 0 holds the texts
// around the frame: box 0 the text above it, box 1 the text below, box 2 the text beside it, to the
// right of its first row. Every box is a text (QEXIDftTextRangeEditor) that the frame keeps; a handle
// on it reads and writes the frame. A row out of range, or a box the row does not have, gives
// E_INVALIDARG; every operation answers E_FAIL once the frame is removed. Callers count these
// operations by position.
class QEXIDftGDT : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftGDT, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A02");
  // 1. The number of rows, not counting row 0.
  virtual HRESULT GetRowCount(int& oCount) = 0;
  // 2. A new row at the position (1 to the row count + 1; the rows from there move down), of mode
  // NoTolerance with one empty box 0, whose text it hands out (may be null).
  virtual HRESULT AddRow(int iRow, QEXIDftTextRangeEditor** oFirstBox) = 0;
  // 3. Removes the row with its boxes and indicators; the rows below move up.
  virtual HRESULT RemoveRow(int iRow) = 0;
  // 4. The row's mode: the characteristic it shows (QEXDftToleranceSymbol).
  virtual HRESULT GetRowMode(int iRow, int& oMode) = 0;
  // 5. E_INVALIDARG for a mode that is no QEXDftToleranceSymbol.
  virtual HRESULT SetRowMode(int iRow, int iMode) = 0;
  // 6. The index of the row's last box: 0 for a row of its tolerance value alone; 2 for row 0.
  virtual HRESULT GetLastBoxIndex(int iRow, int& oLast) = 0;
  // 7. A new empty box at the end of the row (the box must be its last index + 1), whose text it
  // hands out (may be null).
  virtual HRESULT AddBox(int iRow, int iBox, QEXIDftTextRangeEditor** oBox) = 0;
  // 8. Removes the row's last box; box 0 stays as long as the row does.
  virtual HRESULT RemoveBox(int iRow, int iBox) = 0;
  // 9. Gives the frame its text above (empty), or hands out the one it has (may be null).
  virtual HRESULT AddUpperText(QEXIDftTextRangeEditor** oText) = 0;
  // 10. S_FALSE when the frame has no text above.
  virtual HRESULT RemoveUpperText() = 0;
  // 11. Gives the frame its text below (empty), or hands out the one it has (may be null).
  virtual HRESULT AddLowerText(QEXIDftTextRangeEditor** oText) = 0;
  // 12. S_FALSE when the frame has no text below.
  virtual HRESULT RemoveLowerText() = 0;
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  // 20. The text of a box, for the caller: S_OK; S_FALSE and null for a box of row 0 while the frame
  // has no text there; E_INVALIDARG for a null output or another box.
  virtual HRESULT GetBoxText(int iRow, int iBox, QEXIDftTextRangeEditor** oText) = 0;
  // 21. Gives the frame its text beside it (empty), or hands out the one it has (may be null).
  virtual HRESULT AddSideText(QEXIDftTextRangeEditor** oText) = 0;
  // 22. S_FALSE when the frame has no text beside it.
  virtual HRESULT RemoveSideText() = 0;
};
QEX_IID(QEXIDftGDT);
using QEXIDftGDT_var = QEX_var<QEXIDftGDT>;
