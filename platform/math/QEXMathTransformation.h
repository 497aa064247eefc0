#pragma once

#include <array>

#include "math/QEXMath3x3Matrix.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "math/QEXMathVector.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

// An affine transformation: a point P goes to M P + V, a vector W to M W, with M a 3 x 3 matrix and
// V a vector in millimetres. The identity unless built otherwise. Its twelve coefficients, in the
// order that GetCoef gives and the constructor from coefficients takes, are M row by row (m11, m12,
// m13, m21, ..., m33), then V (x, y, z).
class QEX_HOST_API QEXMathTransformation {
 public:
  QEXMathTransformation() = default;
  QEXMathTransformation(const QEXMath3x3Matrix& iMatrix, const QEXMathVector& iVector)
      : _matrix(iMatrix), _vector(iVector) {}
  explicit QEXMathTransformation(const std::array<double, 12>& iCoefficients);
  // The translation by the vector.
  explicit QEXMathTransformation(const QEXMathVector& iTranslation) : _vector(iTranslation) {}
  // The rotation by iAngle radians about the line, right-handed: counter-clockwise when the line's
  // direction points at the viewer.
  QEXMathTransformation(double iAngle, const QEXMathLine& iAxis);
  // The rigid motion that takes iFrom onto iTo: iFrom's origin to iTo's, each of its directions to
  // the same direction of iTo. From the model's axis system, it takes coordinates in iTo to model
  // coordinates.
  QEXMathTransformation(const QEXMathAxis& iFrom, const QEXMathAxis& iTo);

  std::array<double, 12> GetCoef() const;
  const QEXMath3x3Matrix& GetMatrix() const { return _matrix; }
  const QEXMathVector& GetVector() const { return _vector; }

  // The transformation that undoes this one; E_FAIL, with oInverse untouched, when the matrix has no
  // inverse.
  HRESULT GetInverse(QEXMathTransformation& oInverse) const;

  // Whether this is the mirror symmetry through a plane (within the angular and length tolerances);
  // when it is, oPlane becomes that plane: through the point of it nearest the model origin, with the
  // directions of its normal. oPlane is untouched otherwise.
  bool IsReflection(QEXMathPlane& oPlane) const;

  // This transformation after iOther: (this * other)(P) = this(other(P)).
  friend QEXMathTransformation operator*(const QEXMathTransformation& iLeft,
                                         const QEXMathTransformation& iRight) {
    return {iLeft._matrix * iRight._matrix, iLeft._matrix * iRight._vector + iLeft._vector};
  }
  friend QEXMathPoint operator*(const QEXMathTransformation& iTransformation, const QEXMathPoint& iPoint) {
    return QEXMathO + (iTransformation._matrix * (iPoint - QEXMathO) + iTransformation._vector);
  }
  // A vector does not move with the translation.
  friend QEXMathVector operator*(const QEXMathTransformation& iTransformation, const QEXMathVector& iVector) {
    return iTransformation._matrix * iVector;
  }

 private:
  QEXMath3x3Matrix _matrix;
  QEXMathVector _vector;
};

// The images of a line, a plane and an axis system: their origin transformed as a point, their
// directions as vectors and made orthonormal again as each class makes them. A plane keeps its
// normal first direction cross second direction, so that a mirror image stays right-handed.
QEX_HOST_API QEXMathLine operator*(const QEXMathTransformation& iTransformation, const QEXMathLine& iLine);
QEX_HOST_API QEXMathPlane operator*(const QEXMathTransformation& iTransformation, const QEXMathPlane& iPlane);
QEX_HOST_API QEXMathAxis operator*(const QEXMathTransformation& iTransformation, const QEXMathAxis& iAxis);
