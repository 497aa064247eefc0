#pragma once

#include "geometry/QEXCell.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A connected set of cells of one dimension: a wire of edges, a shell of faces, the volume of a solid,
// the vertices that bound an edge, or a cell that stands alone in its body.
class QEXDomain : public QEXBaseUnknown {
  QEX_INTERFACE(QEXDomain, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1015");
  // The dimension of its cells; -1 once removed.
  virtual int GetDimension() = 0;
  // Appends its cells, in order: a wire's edges one after the other.
  virtual HRESULT GetCells(QEXListPtrQEXCell& ioCells) = 0;
};
QEX_IID(QEXDomain);
using QEXDomain_var = QEX_var<QEXDomain>;
