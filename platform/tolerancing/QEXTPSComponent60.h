#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The sets of a representation as its model holds them (the annotation model's base component
// QEXTPSBaseComponentNumber::SetVisibility), for representations loaded with their model.
class QEXTPSComponent60 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent60, "E8178081-6985-4DD1-8D80-565272213A28");

  // The first annotation set of the representation's part, with a reference for the caller. E_FAIL,
  // and null, when the part has none or the object is no representation of a part.
  virtual HRESULT FindSet(QEXBaseUnknown* iRepresentation, QEXBaseUnknown** oSet) = 0;
  // A new annotation set of the representation's part, of the session's default standard, tied to the
  // part, with a reference for the caller. ioScratch is the caller's (not read, left as given); the
  // three integers are reserved (16, 0, 1). E_FAIL, and null, when none could be made.
  virtual HRESULT CreateSet(QEXBaseUnknown* iRepresentation, QEXBaseUnknown** oSet,
                            QEXBaseUnknown** ioScratch, int iReserved1, int iReserved2, int iReserved3) = 0;
};
QEX_IID(QEXTPSComponent60);
using QEXTPSComponent60_var = QEX_var<QEXTPSComponent60>;
