#pragma once

#include "drafting/QEXIDrwDimTolerance.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The texts written around a value of a drafting dimension: before and after it on its line (prefix,
// suffix), above and below that line, and the symbol tags drawn right before and after the value
// ("<DIAMETER>"; kept as tags, for the drafting standard to translate). Every operation answers E_FAIL
// once the dimension is removed.
class QEXIDrwDimValueTexts : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimValueTexts, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A13");
  virtual HRESULT GetTexts(QEXUnicodeString& oPrefix, QEXUnicodeString& oSuffix, QEXUnicodeString& oUpper,
                           QEXUnicodeString& oLower) = 0;
  virtual HRESULT GetSymbols(QEXUnicodeString& oBefore, QEXUnicodeString& oAfter) = 0;
  virtual HRESULT SetTexts(const QEXUnicodeString& iPrefix, const QEXUnicodeString& iSuffix,
                           const QEXUnicodeString& iUpper, const QEXUnicodeString& iLower) = 0;
  virtual HRESULT SetSymbols(const QEXUnicodeString& iBefore, const QEXUnicodeString& iAfter) = 0;
};
QEX_IID(QEXIDrwDimValueTexts);
using QEXIDrwDimValueTexts_var = QEX_var<QEXIDrwDimValueTexts>;

// One value shown by a drafting dimension (its main value, or its dual value): its tolerance and its
// texts, and whether the tolerance is shown as limits (nominal plus each deviation) rather than as
// deviations. Every operation answers E_FAIL once the dimension is removed, E_INVALIDARG for a null
// output. Callers count these operations by position.
class QEXIDrwDimValueComponent : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimValueComponent, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A14");
  // 1. The tolerance, for the caller (every value has one, of type None until it is given one).
  virtual HRESULT GetTolerance(QEXIDrwDimTolerance** oTolerance) = 0;
  // 2. The texts, for the caller.
  virtual HRESULT GetTextSet(QEXIDrwDimValueTexts** oTexts) = 0;
  // 3, 4. 1 when the tolerance is shown as limits, 0 as deviations (0 at first).
  virtual HRESULT GetLimitsShown(int& oShown) = 0;
  virtual HRESULT SetLimitsShown(int iShown) = 0;
  // 5, 6. The numerical display code (QEXNumericalDisplay) its numbers are written in, or 0 (at first):
  // the drafting standard's code for dimension values (not that of tolerance frames) in its document.
  // E_INVALIDARG for another code.
  virtual HRESULT GetNumericalDisplay(int& oCode) = 0;
  virtual HRESULT SetNumericalDisplay(int iCode) = 0;
};
QEX_IID(QEXIDrwDimValueComponent);
using QEXIDrwDimValueComponent_var = QEX_var<QEXIDrwDimValueComponent>;
