#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A drafting datum feature symbol by its label (the text that QEXIDrwDatumFeature gives at index 1).
// Both operations answer E_FAIL once the symbol is removed.
class QEXIDftDatumFeature : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftDatumFeature, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A08");
  virtual HRESULT GetLabel(QEXUnicodeString& oLabel) = 0;
  virtual HRESULT SetLabel(const QEXUnicodeString& iLabel) = 0;
};
QEX_IID(QEXIDftDatumFeature);
using QEXIDftDatumFeature_var = QEX_var<QEXIDftDatumFeature>;
