#pragma once

#include <array>
#include <memory>
#include <vector>

#include "geometry/QEXBody.h"
#include "runtime/QEXObject.h"

class QEXDomain;
class QEXGeometryContainer;
class TopoDS_Shape;

// A body of the geometric kernel: a shape and, by dimension, its cells in the stable order in which the
// shape lists them (degenerate edges, which have no curve, left out). Its cells are made on first demand
// and each holds a reference on the body; the body remembers them, without a reference, until they go.
class QEXGeometryBody final : public QEXObjectWith<QEXBody> {
 public:
  // A body of the container, which holds it.
  QEXGeometryBody(const TopoDS_Shape& iShape, QEXGeometryContainer& iContainer);

  // The body behind an interface pointer, and its shape; null for anything else, or a removed body.
  static QEXGeometryBody* From(QEXBaseUnknown* iBody);
  static const TopoDS_Shape* ShapeOf(QEXBaseUnknown* iBody);
  // The same for an argument that must be a body: raises QEXError (E_INVALIDARG) for anything else.
  static QEXGeometryBody& Require(QEXBaseUnknown* iBody);

  const TopoDS_Shape& Shape() const;
  // The container that holds the body; null once the body is removed.
  QEXGeometryContainer* Container() const { return IsRemoved() ? nullptr : _container; }
  // The number of cells of a dimension (0 to 3).
  int CellCount(int iDimension) const;
  // The shape of a cell, by dimension and position from 1, as the body holds it: a face oriented as in
  // its solid.
  const TopoDS_Shape& CellShape(int iDimension, int iPosition) const;
  // The position from 1 of a cell's shape among the body's cells of its dimension; 0 for none.
  int PositionOf(int iDimension, const TopoDS_Shape& iCell) const;
  // The cell itself, with a reference for the caller; null outside the body.
  QEXCell_var Cell(int iDimension, int iPosition);
  // The cell of a shape of this body (any of its sub-shapes of the dimensions of cells); null for none.
  QEXCell_var CellOf(const TopoDS_Shape& iCell);

  // Removes the body and the cells it has made: handles on them hold nothing any more.
  void Remove();
  // A cell of the body goes.
  void Forget(int iDimension, int iPosition);

  // QEXBody
  int GetDimension() override;
  HRESULT GetCells(int iDimension, QEXListPtrQEXCell& ioCells) override;
  int GetDomainCount() override;
  HRESULT GetDomain(int iPosition, QEXDomain** oDomain) override;
  HRESULT GetBox(QEXMathBox& oBox) override;
  HRESULT GetBoundingSphere(QEXMathPoint& oCentre, double& oRadius) override;
  HRESULT GetDistance(QEXBody* iOther, double& oDistance, QEXMathPoint& oNearest,
                      QEXMathPoint& oOtherNearest) override;

 private:
  struct Topology;
  // A connected part: the dimension of its cells and their positions.
  struct Part {
    int Dimension;
    std::vector<int> Positions;
  };
  ~QEXGeometryBody() override;
  const std::vector<Part>& Parts();

  std::unique_ptr<Topology> _topology;
  QEXGeometryContainer*
      _container;  // valid while the body is not removed: the container removes its bodies first
  std::array<std::vector<QEXObject*>, 4> _cells;  // by dimension, then position - 1; null until made
  std::unique_ptr<std::vector<Part>> _parts;      // made on first demand
};
