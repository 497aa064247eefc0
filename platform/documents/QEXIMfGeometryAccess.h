#pragma once

#include "documents/QEXIBRepAccess.h"
#include "geometry/QEXCell.h"
#include "runtime/QEXBaseUnknown.h"

// Which selections QEXIMfGeometryAccess::GetBRepAccesses lists: a mask of these bits.
enum QEXBRepAccessKinds : int { QEXEdgeAccesses = 0x1, QEXFaceAccesses = 0x2, QEXAllAccesses = 0x3 };

// The geometry of a part's feature in the part's current solid: for the part feature, all of the
// solid; for a shape feature, the faces it made that the solid still has; for a selection, its cells.
// Every operation answers E_FAIL when the part has no solid, is removed or closed.
class QEXIMfGeometryAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMfGeometryAccess, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A13");
  // Its cells, in the solid's order (faces, then for a selection of edges its edges): S_OK with at least
  // one, S_FALSE with none.
  virtual HRESULT GetCells(QEXListPtrQEXCell& oCells) = 0;
  // Appends one new selection a face and, with the edge bit, one a boundary edge of those faces, in the
  // solid's order, faces first.
  virtual HRESULT GetBRepAccesses(int iKinds, QEXListValQEXIBRepAccess_var& ioAccesses) = 0;
};
QEX_IID(QEXIMfGeometryAccess);
using QEXIMfGeometryAccess_var = QEX_var<QEXIMfGeometryAccess>;
