#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXTPSLists.h"

// The visualisation services of sets (the annotation framework's base component
// QEXKEBBaseComponentNumber::VisuServices): the sets that a representation shows.
class QEXKEBComponent62 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent62, "14727DCA-EA4F-4C5D-8E52-947353822BC9");

  // The sets and result sets that the representation shows, in the order its part holds them, into a
  // new list for the caller. The integer is reserved (1). E_FAIL, and null, for an object that is no
  // representation of a part.
  virtual HRESULT ListSets(QEXBaseUnknown* iRepresentation, QEXITPSList** oSets, int iReserved) = 0;
};
QEX_IID(QEXKEBComponent62);
using QEXKEBComponent62_var = QEX_var<QEXKEBComponent62>;
