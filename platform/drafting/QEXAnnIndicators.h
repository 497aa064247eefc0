#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// How an adjacent indicator stands beside its row of a tolerance frame.
enum class QEXAdjacentIndicatorKind { Leading = 1, Enclosed = 2, Ringed = 4, Pointing = 8 };

// An indicator beside a row of a tolerance frame: a symbol tag (kept as a tag, "<PARALLEL>") and a
// text. Every operation answers E_FAIL once its frame no longer holds it.
class QEXIAnnAdjacentIndicator : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAnnAdjacentIndicator, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A04");
  // A QEXAdjacentIndicatorKind.
  virtual HRESULT GetKind(int& oKind) = 0;
  virtual HRESULT GetSymbolTag(QEXUnicodeString& oTag) = 0;
  virtual HRESULT GetText(QEXUnicodeString& oText) = 0;
  virtual HRESULT SetText(const QEXUnicodeString& iText) = 0;
};
QEX_IID(QEXIAnnAdjacentIndicator);
using QEXIAnnAdjacentIndicator_var = QEX_var<QEXIAnnAdjacentIndicator>;

// The text written in line after a row of a tolerance frame. Every operation answers E_FAIL once its
// frame no longer holds it.
class QEXIAnnInlineIndication : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAnnInlineIndication, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A05");
  virtual HRESULT GetText(QEXUnicodeString& oText) = 0;
  virtual HRESULT SetText(const QEXUnicodeString& iText) = 0;
};
QEX_IID(QEXIAnnInlineIndication);
using QEXIAnnInlineIndication_var = QEX_var<QEXIAnnInlineIndication>;

// The indicators of the rows of a tolerance frame (rows from 1). A row out of range gives E_INVALIDARG;
// every operation answers E_FAIL once the frame is removed. A row's indicators go with the row.
class QEXIAnnIndicatorSet : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAnnIndicatorSet, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A06");
  virtual HRESULT GetAdjacentIndicatorCount(int iRow, int& oCount) = 0;
  // The indicator at the index (from 1), answering QEXIAnnAdjacentIndicator, for the caller;
  // E_INVALIDARG for another index or a null output.
  virtual HRESULT GetAdjacentIndicator(int iRow, int iIndex, QEXBaseUnknown** oIndicator) = 0;
  // A new indicator after the row's others; E_INVALIDARG for a kind that is no
  // QEXAdjacentIndicatorKind. The output may be null.
  virtual HRESULT AddAdjacentIndicator(int iRow, int iKind, const QEXUnicodeString& iSymbolTag,
                                       const QEXUnicodeString& iText, QEXBaseUnknown** oIndicator) = 0;
  virtual HRESULT RemoveAdjacentIndicator(int iRow, int iIndex) = 0;
  // The row's inline indication (QEXIAnnInlineIndication), for the caller: S_OK; S_FALSE and null
  // when the row has none.
  virtual HRESULT GetInlineIndication(int iRow, QEXBaseUnknown** oIndication) = 0;
  // Writes the row's inline indication; an empty text takes it away.
  virtual HRESULT SetInlineIndication(int iRow, const QEXUnicodeString& iText) = 0;
};
QEX_IID(QEXIAnnIndicatorSet);
using QEXIAnnIndicatorSet_var = QEX_var<QEXIAnnIndicatorSet>;
