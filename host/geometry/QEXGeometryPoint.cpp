#include "QEXGeometryPoint.h"

QEXGeometryPoint::QEXGeometryPoint(const QEXMathPoint& iPoint)
    : QEXObjectWith(QEXLateType::Declare("QEXPoint", {"QEXGeometry"})), _point(iPoint) {}

HRESULT QEXGeometryPoint::GetPoint(QEXMathPoint& oPoint) {
  if (IsRemoved()) return E_FAIL;
  oPoint = _point;
  return S_OK;
}
