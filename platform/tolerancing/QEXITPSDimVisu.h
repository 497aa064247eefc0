#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPS;

// A dimension (semantic or not) that shows the size of another annotation: answering says it is one.
class QEXITPSDimVisu : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSDimVisu, "4156623B-35C0-4CAC-83B7-B0D32A1A5120");
  // The one annotation that it shows the dimension of, with a reference for the caller; E_FAIL unless
  // exactly one annotation refers to it so.
  virtual HRESULT GetTPS(QEXITPS** oAnnotation) = 0;
};
QEX_IID(QEXITPSDimVisu);
using QEXITPSDimVisu_var = QEX_var<QEXITPSDimVisu>;

// The same, as the annotation framework asks for it.
class QEXIKEBDimVisu : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDimVisu, "CC6870FA-B62C-4E4B-9FC3-2447BE449589");
  virtual HRESULT GetTPS(QEXITPS** oAnnotation) = 0;
};
QEX_IID(QEXIKEBDimVisu);
using QEXIKEBDimVisu_var = QEX_var<QEXIKEBDimVisu>;
