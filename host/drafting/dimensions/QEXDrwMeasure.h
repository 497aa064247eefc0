#pragma once

#include <optional>
#include <span>

#include "drafting/QEXIDrwDimDimension.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// What a drafting dimension measures on its geometry: millimetres, or degrees for an angle.
// From and To are the points it is measured between (across a diameter, along an edge, from the
// first element to the second), in the model, millimetres.
struct QEXDrwMeasured {
  QEXDrwDimensionType Type = QEXDrwDimensionType::Undefined;
  double Value = 0.0;
  QEXMathPoint From;
  QEXMathPoint To;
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
// Along a direction, a distance is measured along it (To then lies on the line through From in that
// direction); the other measures are kept. None for elements that are gone or that give no measure of
// these kinds.
QEX_HOST_API std::optional<QEXDrwMeasured> QEXDrwMeasure(std::span<const QEXBaseUnknown_var> iElements,
                                                         const std::optional<QEXMathDirection>& iAlong = {});

// The direction a reference element gives a dimension: a TTRS whose reference element is a line (its
// direction) or a plane (its normal), or a dimension's kind of element that is a straight edge or a
// plane. None for anything else.
QEX_HOST_API std::optional<QEXMathDirection> QEXDrwDirectionOf(QEXBaseUnknown* iReference);
