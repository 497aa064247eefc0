#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "visu/QEX3DRep.h"

// The 3D representation of a TTRS: what the viewer would show of the geometry it stands on.
class QEXITPS3DGeoVisu : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPS3DGeoVisu, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E07");

  // A new representation, for the caller: a bag with a child for each cell that the TTRS's RGEs (those
  // of its TTRS, for a composite) stand on now, showing the RGE and drawing the cell. Null for a removed
  // TTRS, or one whose faces are all gone.
  virtual QEX3DRep* GetRep() = 0;
};
QEX_IID(QEXITPS3DGeoVisu);
using QEXITPS3DGeoVisu_var = QEX_var<QEXITPS3DGeoVisu>;
