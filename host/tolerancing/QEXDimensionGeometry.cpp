#include "QEXDimensionGeometry.h"

#include <algorithm>
#include <array>

#include "documents/QEXIBRepAccess.h"
#include "drafting/QEXIDimCst.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXPlane.h"
#include "math/QEXMathPlane.h"

std::vector<QEXBaseUnknown_var> QEXDimensionElements(QEXIDrwDimDimension& iDimension) {
  QEXIDimCst_var constraint;
  std::array<QEXBaseUnknown_var, 3> elements;
  int count = 0;
  if (iDimension.GetDimCst(constraint.Out()) != S_OK ||
      FAILED(
          constraint->GetElements(nullptr, count, elements[0].Out(), elements[1].Out(), elements[2].Out())))
    return {};
  const int given = std::clamp(count, 0, static_cast<int>(elements.size()));
  return std::vector<QEXBaseUnknown_var>(elements.begin(), elements.begin() + given);
}

std::optional<QEXDrwMeasured> QEXDimensionMeasure(QEXIDrwDimDimension& iDimension) {
  const std::vector<QEXBaseUnknown_var> elements = QEXDimensionElements(iDimension);
  if (elements.empty()) return std::nullopt;
  return QEXDrwMeasure(elements);
}

QEXCell_var QEXDimensionElementCell(QEXBaseUnknown* iElement) {
  if (const QEXIBRepAccess_var selection = iElement) {
    QEXCell_var cell;
    if (selection->GetCell(cell) != S_OK) return QEXCell_var();
    return cell;
  }
  return QEXCell_var(iElement);
}

std::optional<QEXMathDirection> QEXDimensionElementNormal(QEXBaseUnknown* iElement) {
  const QEXCell_var cell = QEXDimensionElementCell(iElement);
  QEX_var<QEXGeometry> geometry;
  if (cell.IsNull() || FAILED(cell->GetGeometry(geometry.Out()))) return std::nullopt;
  const QEX_var<QEXPlane> plane(geometry.Get());
  QEXMathPlane mathPlane;
  if (plane.IsNull() || FAILED(plane->GetPlane(mathPlane))) return std::nullopt;
  return mathPlane.GetNormal();
}
