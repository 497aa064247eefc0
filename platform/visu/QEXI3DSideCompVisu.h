#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "visu/QEX3DRep.h"

// A model object drawn in a plane that the 3D viewer shows in space, beside the part (a layout view).
class QEXI3DSideCompVisu : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI3DSideCompVisu, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E14");

  // The object's representation in space, with a reference for the caller; null when it has none.
  virtual QEX3DRep* GetRep() = 0;
};
QEX_IID(QEXI3DSideCompVisu);
using QEXI3DSideCompVisu_var = QEX_var<QEXI3DSideCompVisu>;
