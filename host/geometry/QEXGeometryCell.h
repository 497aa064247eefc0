#pragma once

#include "runtime/QEXBaseUnknown.h"

class QEXGeometryBody;
class QEXObject;
class TopoDS_Shape;

// What every cell of a body shares: its body, on which it holds a reference, and its place there.
class QEXGeometryCellPlace {
 public:
  QEXGeometryCellPlace(QEXGeometryBody& iBody, int iDimension, int iPosition);
  QEXGeometryCellPlace(const QEXGeometryCellPlace&) = delete;
  QEXGeometryCellPlace& operator=(const QEXGeometryCellPlace&) = delete;

  // The shape of a cell behind an interface pointer; null for anything else, or a removed cell.
  static const TopoDS_Shape* ShapeOf(QEXBaseUnknown* iCell);

  QEXGeometryBody& Body() const { return *_body; }
  int Dimension() const { return _dimension; }
  int Position() const { return _position; }
  const TopoDS_Shape& Shape() const;

 protected:
  ~QEXGeometryCellPlace();

 private:
  QEXGeometryBody* _body;
  int _dimension;
  int _position;
};

// A new cell of the body, of a dimension from 0 to 3, at a position from 1, with one reference for the
// caller.
QEXObject* QEXCreateCell(QEXGeometryBody& iBody, int iDimension, int iPosition);
