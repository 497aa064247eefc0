#pragma once

#include "geometry/QEXDomain.h"
#include "runtime/QEXObject.h"

// A domain of cells, as its body or cell listed them when it was asked for.
class QEXGeometryDomain final : public QEXObjectWith<QEXDomain> {
 public:
  QEXGeometryDomain(int iDimension, QEXListPtrQEXCell iCells);

  int GetDimension() override { return IsRemoved() ? -1 : _dimension; }
  HRESULT GetCells(QEXListPtrQEXCell& ioCells) override;

 private:
  ~QEXGeometryDomain() override = default;
  int _dimension;
  QEXListPtrQEXCell _cells;
};
