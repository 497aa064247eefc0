#pragma once

#include "geometry/QEXCell.h"
#include "math/QEXMathBox.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXDomain;

// A body of a geometry container: vertices, wires, faces or solids, or a mixture. It belongs to its
// container until it is removed or the container closes; a handle on it then holds nothing (IsNull) and
// its operations fail. Lengths are millimetres.
class QEXBody : public QEXBaseUnknown {
  QEX_INTERFACE(QEXBody, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1020");

  // The highest dimension of its cells (QEXCell); -1 once removed.
  virtual int GetDimension() = 0;
  // Appends its cells of one dimension, or of every dimension for -1 (vertices, then edges, faces and
  // volumes), each once, in the body's stable order: the same cells, as the same objects, in the same
  // order at every call.
  virtual HRESULT GetCells(int iDimension, QEXListPtrQEXCell& ioCells) = 0;
  // Its connected parts, numbered from 1: each solid (a domain of its volume), each shell, each wire
  // and each face, edge or vertex that belongs to none of them, in the body's order.
  virtual int GetDomainCount() = 0;
  virtual HRESULT GetDomain(int iPosition, QEXDomain** oDomain) = 0;

  // The box along the model axes that holds the body; E_FAIL for an unbounded one.
  virtual HRESULT GetBox(QEXMathBox& oBox) = 0;
  // A sphere that holds the body: around the middle of its box, through the box's corners.
  virtual HRESULT GetBoundingSphere(QEXMathPoint& oCentre, double& oRadius) = 0;
  // The least distance between the two bodies' cells, a solid counting by its faces (a point inside a
  // solid is as far from it as from its nearest face), with a point of each body that realises it.
  virtual HRESULT GetDistance(QEXBody* iOther, double& oDistance, QEXMathPoint& oNearest,
                              QEXMathPoint& oOtherNearest) = 0;
};
QEX_IID(QEXBody);
using QEXBody_var = QEX_var<QEXBody>;
// Bodies in order, each item holding one reference.
using QEXListPtrQEXBody = QEXList<QEXBody_var>;
