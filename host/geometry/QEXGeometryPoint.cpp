/*
 * Keeps its own copy of the coordinates and answers from it without calling the kernel, until the
 * point is removed.
 */
#include "QEXGeometryPoint.h"

#include <utility>

QEXGeometryPoint::QEXGeometryPoint(const QEXMathPoint& iPoint, QEXGeometryOwner iOwner)
    : QEXObjectWith(QEXLateType::Declare("QEXPoint", {"QEXGeometry"})),
      _point(iPoint),
      _owner(std::move(iOwner)) {}

HRESULT QEXGeometryPoint::GetPoint(QEXMathPoint& oPoint) {
  if (IsRemoved()) return E_FAIL;
  oPoint = _point;
  return S_OK;
}
