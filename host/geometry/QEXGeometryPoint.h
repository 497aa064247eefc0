#pragma once

#include "geometry/QEXGeometry.h"
#include "geometry/QEXPoint.h"
#include "runtime/QEXObject.h"

// The point geometry of a vertex.
class QEXGeometryPoint final : public QEXObjectWith<QEXGeometry, QEXPoint> {
 public:
  explicit QEXGeometryPoint(const QEXMathPoint& iPoint);

  QEXGeometryKind GetKind() override { return QEXGeometryKind::Point; }
  HRESULT GetPoint(QEXMathPoint& oPoint) override;

 private:
  ~QEXGeometryPoint() override = default;
  QEXMathPoint _point;
};
