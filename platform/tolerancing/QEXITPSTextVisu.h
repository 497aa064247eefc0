#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPS;

// A text annotation that shows another annotation: answering says it is one.
class QEXITPSTextVisu : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSTextVisu, "5E70FFFD-492E-46F5-9561-0AA118640B5E");
  // The first annotation that it shows (as its text or its datum-target indicator), with a reference
  // for the caller; E_FAIL when it shows none.
  virtual HRESULT GetTPS(QEXITPS** oAnnotation) = 0;
};
QEX_IID(QEXITPSTextVisu);
using QEXITPSTextVisu_var = QEX_var<QEXITPSTextVisu>;
