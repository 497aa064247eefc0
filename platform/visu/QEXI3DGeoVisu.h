#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "visu/QEX3DRep.h"

// A model object that the 3D viewer shows.
class QEXI3DGeoVisu : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI3DGeoVisu, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E05");

  // The object's representation, with a reference for the caller; null until it is prepared, after
  // it is dropped, or on a removed object.
  virtual QEX3DRep* GetRep() = 0;
};
QEX_IID(QEXI3DGeoVisu);
using QEXI3DGeoVisu_var = QEX_var<QEXI3DGeoVisu>;
