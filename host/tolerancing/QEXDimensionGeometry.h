#pragma once

#include <optional>
#include <vector>

#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/dimensions/QEXDrwMeasure.h"
#include "geometry/QEXCell.h"
#include "math/QEXMathDirection.h"
#include "runtime/QEXBaseUnknown.h"

// What the components that read drafting dimensions share: their geometry as their part stands now.

// The geometric elements of the dimension, in order; none when it is removed.
std::vector<QEXBaseUnknown_var> QEXDimensionElements(QEXIDrwDimDimension& iDimension);
// What the dimension measures on them, along nothing; none when they give no measure.
std::optional<QEXDrwMeasured> QEXDimensionMeasure(QEXIDrwDimDimension& iDimension);
// The cell of a dimension's element: the cell of a selection of one, or the element itself.
QEXCell_var QEXDimensionElementCell(QEXBaseUnknown* iElement);
// The normal of an element that is a plane; none for any other.
std::optional<QEXMathDirection> QEXDimensionElementNormal(QEXBaseUnknown* iElement);
