/*
 * Takes over the list of cells it is built with and appends it to the caller's list on request,
 * unless the domain has been removed.
 */
#include "QEXGeometryDomain.h"

#include <utility>

QEXGeometryDomain::QEXGeometryDomain(int iDimension, QEXListPtrQEXCell iCells)
    : QEXObjectWith(QEXLateType::Declare("QEXDomain")), _dimension(iDimension), _cells(std::move(iCells)) {}

HRESULT QEXGeometryDomain::GetCells(QEXListPtrQEXCell& ioCells) {
  if (IsRemoved()) return E_FAIL;
  ioCells.Append(_cells);
  return S_OK;
}
