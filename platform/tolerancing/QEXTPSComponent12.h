#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIUnknownList.h"

// The annotations that stand on an element (the annotation model's component
// QEXTPSComponentNumber::AnnotationsOfElement). Callers reach ListAnnotations by position. Stateless.
class QEXTPSComponent12 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent12, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D0E");

  // The annotations (QEXITPS) that link a TTRS standing on the element, at any depth of composites,
  // each once, appended to *ioList (made when null). The element is a TTRS, an RGE, or a face, edge or
  // vertex that an RGE of its part's TTRS set stands on (a cell, a selection, a B-rep leaf). iReserved
  // is 0. S_OK, also with none; E_INVALIDARG for a null element or output.
  virtual HRESULT ListAnnotations(QEXBaseUnknown* iElement, int iReserved, QEXIUnknownList** ioList) = 0;
};
QEX_IID(QEXTPSComponent12);
using QEXTPSComponent12_var = QEX_var<QEXTPSComponent12>;
