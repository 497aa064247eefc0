#pragma once

#include "math/QEXMathPoint.h"

// The sphere that holds a 3D representation, in single precision as the representations are:
// a centre and a radius in millimetres. An empty sphere (of no representation) holds nothing.
class QEX3DBoundingSphere {
 public:
  // The empty sphere.
  QEX3DBoundingSphere() = default;
  // The sphere about the centre; a negative radius gives the empty sphere. iReserved is 0: the sphere
  // has no further mode.
  QEX3DBoundingSphere(const float iCentre[3], float iRadius, int iReserved)
      : _centre{iCentre[0], iCentre[1], iCentre[2]}, _radius(iRadius), _empty(iRadius < 0.0f) {
    (void)iReserved;
  }
  // The sphere of a centre and a radius in double precision, such as a body's (QEXBody::GetBoundingSphere).
  QEX3DBoundingSphere(const QEXMathPoint& iCentre, double iRadius)
      : _centre{static_cast<float>(iCentre.X), static_cast<float>(iCentre.Y), static_cast<float>(iCentre.Z)},
        _radius(static_cast<float>(iRadius)),
        _empty(iRadius < 0.0) {}

  bool IsEmpty() const { return _empty; }
  const float* GetCenter() const { return _centre; }
  float GetRadius() const { return _radius; }

 private:
  float _centre[3] = {0.0f, 0.0f, 0.0f};
  float _radius = 0.0f;
  bool _empty = true;
};
