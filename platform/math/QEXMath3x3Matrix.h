#pragma once

#include <array>
#include <cmath>

#include "math/QEXMathConstants.h"
#include "math/QEXMathVector.h"
#include "runtime/QEXResult.h"

// A 3 x 3 matrix of doubles; the identity unless built otherwise. Rows and columns are numbered from
// 1, as in m11 to m33. Built from three vectors, the vectors are its columns, so that the matrix of a
// frame's three directions takes coordinates in that frame to coordinates in the model.
class QEXMath3x3Matrix {
 public:
  constexpr QEXMath3x3Matrix() = default;
  constexpr QEXMath3x3Matrix(const QEXMathVector& iFirstColumn, const QEXMathVector& iSecondColumn,
                             const QEXMathVector& iThirdColumn)
      : _coefficients{iFirstColumn.X, iSecondColumn.X, iThirdColumn.X,  //
                      iFirstColumn.Y, iSecondColumn.Y, iThirdColumn.Y,  //
                      iFirstColumn.Z, iSecondColumn.Z, iThirdColumn.Z} {}

  // The coefficient of a row and a column, each from 1 to 3.
  constexpr double operator()(int iRow, int iColumn) const { return _coefficients.at(Index(iRow, iColumn)); }
  constexpr QEXMathVector GetRow(int iRow) const {
    return {(*this)(iRow, 1), (*this)(iRow, 2), (*this)(iRow, 3)};
  }
  constexpr QEXMathVector GetColumn(int iColumn) const {
    return {(*this)(1, iColumn), (*this)(2, iColumn), (*this)(3, iColumn)};
  }

  constexpr QEXMath3x3Matrix Transposed() const { return {GetRow(1), GetRow(2), GetRow(3)}; }
  constexpr double Determinant() const { return GetColumn(1).Dot(GetColumn(2).Cross(GetColumn(3))); }

  // The inverse; E_FAIL, with oInverse untouched, when the columns are dependent: when the volume
  // they span is below the angular tolerance of the volume of a box of their lengths.
  HRESULT GetInverse(QEXMath3x3Matrix& oInverse) const {
    const QEXMathVector first = GetColumn(1);
    const QEXMathVector second = GetColumn(2);
    const QEXMathVector third = GetColumn(3);
    const double determinant = Determinant();
    if (std::abs(determinant) <= QEXMathAngularTolerance * first.Norm() * second.Norm() * third.Norm())
      return E_FAIL;
    // The rows of the inverse are the cross products of the columns, divided by the determinant.
    oInverse = QEXMath3x3Matrix(second.Cross(third) / determinant, third.Cross(first) / determinant,
                                first.Cross(second) / determinant)
                   .Transposed();
    return S_OK;
  }

  friend constexpr QEXMathVector operator*(const QEXMath3x3Matrix& iMatrix, const QEXMathVector& iVector) {
    return {iMatrix.GetRow(1).Dot(iVector), iMatrix.GetRow(2).Dot(iVector), iMatrix.GetRow(3).Dot(iVector)};
  }
  friend constexpr QEXMath3x3Matrix operator*(const QEXMath3x3Matrix& iLeft, const QEXMath3x3Matrix& iRight) {
    return {iLeft * iRight.GetColumn(1), iLeft * iRight.GetColumn(2), iLeft * iRight.GetColumn(3)};
  }
  friend constexpr bool operator==(const QEXMath3x3Matrix&, const QEXMath3x3Matrix&) = default;

 private:
  static constexpr std::size_t Index(int iRow, int iColumn) {
    return static_cast<std::size_t>((iRow - 1) * 3 + (iColumn - 1));
  }

  // Row by row.
  std::array<double, 9> _coefficients{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
};
