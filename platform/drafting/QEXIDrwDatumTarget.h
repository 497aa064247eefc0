#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A drafting datum target symbol by what its halves mean (QEXIDftDatumTarget gives the same texts by
// half): its label (the lower half), its size text (the upper half, without its size symbol) and
// whether the size is a diameter. Every operation answers E_FAIL once the symbol is removed.
class QEXIDrwDatumTarget : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDatumTarget, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A0A");
  virtual HRESULT GetLabel(QEXUnicodeString& oLabel) = 0;
  virtual HRESULT GetSizeText(QEXUnicodeString& oSize) = 0;
  virtual HRESULT IsCircularSize(bool& oCircular) = 0;
};
QEX_IID(QEXIDrwDatumTarget);
using QEXIDrwDatumTarget_var = QEX_var<QEXIDrwDatumTarget>;
