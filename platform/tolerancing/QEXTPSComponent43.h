#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The update of a dimension annotation's drafting dimension (the annotation model's component
// QEXTPSComponentNumber::DimensionUpdate): the drafting dimension shows again what the annotation
// says of it. A new component holds no annotation.
class QEXTPSComponent43 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent43, "E776A77D-45DD-4E35-83CD-1E555178D3E3");

  // The annotation (its QEXITPS); held until replaced. E_INVALIDARG for an object that is no
  // annotation.
  virtual HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) = 0;
  // Redraws the drafting dimension from the annotation: the redraw's result; S_FALSE for an annotation
  // without redraw; E_FAIL without an annotation.
  virtual HRESULT Run() = 0;
};
QEX_IID(QEXTPSComponent43);
using QEXTPSComponent43_var = QEX_var<QEXTPSComponent43>;
