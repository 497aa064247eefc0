#pragma once

#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDrwGDT.h"
#include "strings/QEXKEBRepresentationStringsAdapt.h"

// The representation strings of geometrical tolerances, semantic or not: the tolerance frame of the
// drafting representation, its text above, one line a row "[symbol|compartment|...]" followed by the
// row's indicators, and its text below.
class QEXEKEBRepresentationStringsGDT final : public QEXKEBRepresentationStringsAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override { return "Geometrical tolerance"; }
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;

 private:
  // The text of a cell of the frame; the text as it was when the cell has none.
  static void GetFrameText(QEXIDftGDT& iFrame, int iRow, int iColumn, QEXUnicodeString& ioText);
  // The same for a cell of a row, read by its meaning (the tolerance value in column 0, then the datum
  // references), so that the frame makes no handle on it.
  static void GetRowText(QEXIDrwGDT& iFrame, int iRow, int iColumn, QEXUnicodeString& ioText);
  // The characters of the symbol of a row's tolerance type; nothing for a type without one.
  void GetSymbolTag(int iToleranceType, QEXUnicodeString& ioText);
  // Appends the adjacent indicators and the inline indication of the row.
  void AddIndicatorTexts(QEXIDftGDT& iFrame, int iRow, QEXUnicodeString& ioText);
};
