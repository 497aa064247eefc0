#pragma once

#include <optional>
#include <span>

#include "drafting/QEXIDrwDimDimension.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// What a drafting dimension measures on its geometry: millimetres, or degrees for an angle.
struct QEXDrwMeasured {
  QEXDrwDimensionType Type = QEXDrwDimensionType::Undefined;
  double Value = 0.0;
};

// Whether an object can be a dimension's geometric element: a topological selection of one cell, or a
// cell of dimension 0 to 2.
QEX_HOST_API bool QEXDrwIsDimensionElement(QEXBaseUnknown* iElement);

// The measure of the elements as their part stands now:
// - one cylinder or circle: its diameter; one straight edge: its length;
// - two parallel planes: the distance between them; two other planes: the angle between the faces,
//   180 degrees less the angle between their normals (90 for faces at a right angle);
// - a plane and an axis (of a cylinder, a circle or a straight edge) parallel to it, or a point: the
//   distance from the plane; two parallel axes, or an axis and a point: the distance from the axis; two
//   points: the distance between them.
// None for elements that are gone or that give no measure of these kinds.
QEX_HOST_API std::optional<QEXDrwMeasured> QEXDrwMeasure(std::span<const QEXBaseUnknown_var> iElements);
