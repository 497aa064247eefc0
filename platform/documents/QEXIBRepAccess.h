#pragma once

#include "features/QEXISpecObject.h"
#include "geometry/QEXCell.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The kinds of a topological selection: the dimension of the cells it selects.
enum class QEXBRepKind { Vertex = 0, Edge = 1, Face = 2 };

// A topological selection: faces, edges or vertices of a part's solid, designated by name (the feature
// that made each face and its role there; an edge by the two faces it bounds, a vertex by the faces that
// meet at it), so that it designates the
// same cells after every edit of the part, or none once the edit removed them. Its cells are those of
// the part's current solid. Every operation answers E_FAIL once the part is removed or closed.
class QEXIBRepAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIBRepAccess, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A10");
  // The shape feature that made the selected cells (for an edge, that of its first face), for the caller.
  virtual HRESULT GetFeature(QEXISpecObject_var& oFeature) = 0;
  // Its naming label: the names of its cells in full, "Hole.1/Side", "Block.1/Top#2",
  // "Block.1/Top|Block.1/Front" for an edge, several cells separated by ",".
  virtual HRESULT GetLabel(QEXUnicodeString& oLabel) = 0;
  // Its naming reference's printable text: the same names without their features ("Side",
  // "Top|Front"), so that the selection of a copied feature in another part bears the same reference.
  virtual HRESULT GetNamingReference(QEXUnicodeString& oReference) = 0;
  // Its cells in the current solid, in the solid's order: S_OK with at least one, S_FALSE and none when
  // they are gone.
  virtual HRESULT GetCells(QEXListPtrQEXCell& oCells) = 0;
  // Its first cell: S_OK, or S_FALSE and null when it is gone.
  virtual HRESULT GetCell(QEXCell_var& oCell) = 0;
  // The position from 1 of its feature in the part's feature list: a later feature has a greater rank.
  virtual HRESULT GetRank(int& oRank) = 0;
  // Whether it selects exactly the cells of the other object: a cell, or another selection. False for
  // a null object, and while its cells are gone.
  virtual bool IsSameSelection(QEXBaseUnknown* iOther) = 0;
  virtual HRESULT GetBRepKind(QEXBRepKind& oKind) = 0;
};
QEX_IID(QEXIBRepAccess);
using QEXIBRepAccess_var = QEX_var<QEXIBRepAccess>;
using QEXListValQEXIBRepAccess_var = QEXList<QEXIBRepAccess_var>;
