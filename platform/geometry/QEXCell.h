#pragma once

#include "math/QEXMathBox.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXDomain;
class QEXGeometry;

// A topological cell of a body: a vertex (dimension 0, QEXVertex), an edge (1, QEXEdge), a face (2,
// QEXFace) or a volume (3, QEXVolume). A cell is always the same object for its body, and lives as long
// as a handle holds it; it is removed with its body. Lengths are millimetres.
//
// A closed edge (a full circle) has a seam vertex at its start, which is also its end, and a closed face
// (the side of a cylinder) is bounded by a seam edge with its vertices, so that extents measured from
// vertices reach every part of a body. No face is bounded by a closed edge: in a body with faces each
// closed edge is divided in two, so that a disc is bounded by two circular edges. Degenerate edges (a
// sphere's poles) are no cells.
class QEXCell : public QEXBaseUnknown {
  QEX_INTERFACE(QEXCell, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1010");

  // 0 to 3 as written above; -1 once the cell is removed.
  virtual int GetDimension() = 0;
  // A point of the cell: a vertex's position, the middle of an edge, the interior point of a face
  // (QEXFace::GetInteriorPoint), the interior point of a volume's first face.
  virtual HRESULT GetPoint(QEXMathPoint& oPoint) = 0;
  // Its geometry, for the caller: a vertex's QEXPoint, an edge's curve, a face's surface oriented as
  // the face. A volume has none: E_FAIL.
  virtual HRESULT GetGeometry(QEXGeometry** oGeometry) = 0;
  // The box along the model axes that holds the cell; E_FAIL for an unbounded cell.
  virtual HRESULT GetBox(QEXMathBox& oBox) = 0;

  // Its boundary, in domains numbered from 1: a face's wires (its outer wire first), a volume's shells,
  // an edge's vertices (one domain, the start vertex first). A vertex has none.
  virtual int GetDomainCount() = 0;
  virtual HRESULT GetDomain(int iPosition, QEXDomain** oDomain) = 0;
  // Whether the cell is unbounded (a face of an unbounded plane, a volume bounded by one): it has no
  // boundary from which to measure it.
  virtual bool IsInfinite() = 0;
};
QEX_IID(QEXCell);
using QEXCell_var = QEX_var<QEXCell>;
// Cells in order, each item holding one reference.
using QEXListPtrQEXCell = QEXList<QEXCell_var>;
