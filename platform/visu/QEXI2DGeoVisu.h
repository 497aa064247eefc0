#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "visu/QEX2DRep.h"

// A model object that the viewer shows drawn in a plane.
class QEXI2DGeoVisu : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI2DGeoVisu, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E13");

  // The object's representation, with a reference for the caller; null when it has none.
  virtual QEX2DRep* GetRep() = 0;
};
QEX_IID(QEXI2DGeoVisu);
using QEXI2DGeoVisu_var = QEX_var<QEXI2DGeoVisu>;
