#pragma once

#include "drafting/QEXIDftTextRangeEditor.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A drafting datum feature symbol by its texts: text 1 is its label ("A").
class QEXIDrwDatumFeature : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDatumFeature, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A07");
  // The text at the index (1, the label), which the symbol keeps, for the caller; E_INVALIDARG for
  // another index or a null output; E_FAIL once the symbol is removed.
  virtual HRESULT GetDatumText(int iIndex, QEXIDftTextRangeEditor** oText) = 0;
};
QEX_IID(QEXIDrwDatumFeature);
using QEXIDrwDatumFeature_var = QEX_var<QEXIDrwDatumFeature>;
