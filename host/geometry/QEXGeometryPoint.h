/*
 * Declares a point object that holds its coordinates by value and leaves the question of its
 * container to its owner member.
 */
#pragma once

#include "QEXGeometryOwner.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXPoint.h"
#include "runtime/QEXObject.h"

// A point geometry: of a vertex, or made by a container.
class QEXGeometryPoint final : public QEXObjectWith<QEXGeometry, QEXPoint> {
 public:
  QEXGeometryPoint(const QEXMathPoint& iPoint, QEXGeometryOwner iOwner);

  QEXGeometryKind GetKind() override { return QEXGeometryKind::Point; }
  HRESULT GetContainer(QEXGeoFactory** oContainer) override {
    return _owner.GetContainer(IsRemoved(), oContainer);
  }
  HRESULT GetPoint(QEXMathPoint& oPoint) override;

 private:
  // Private, so that code outside can neither delete a point directly nor place one on the stack.
  ~QEXGeometryPoint() override = default;
  QEXMathPoint _point;
  QEXGeometryOwner _owner;
};
