#pragma once

#include "drafting/QEXIDimCst.h"
#include "drafting/QEXIDrwDimLine.h"
#include "drafting/QEXIDrwDimValue.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What a drafting dimension measures, decided by its geometry.
enum class QEXDrwDimensionType {
  Undefined = 0,
  // Between two parallel planes, or a plane and an axis or a point parallel to it, or two points.
  Distance = 1,
  // The radius of a cylinder or of a circle.
  Radius = 3,
  // Between two planes that are not parallel.
  Angle = 4,
  // The diameter of a cylinder or of a circle.
  Diameter = 5
};

// A drafting dimension: a value measured on up to three geometric elements of a part, in millimetres
// (degrees for an angle). Its constraint, value and line are objects of the drafting element itself
// (a feature of the drafting container), also when an annotation answers for it. Every operation
// answers E_FAIL once the dimension is removed, E_INVALIDARG for a null output.
class QEXIDrwDimDimension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimDimension, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A16");
  // The constraint that holds its geometric elements, for the caller.
  virtual HRESULT GetDimCst(QEXIDimCst** oConstraint) = 0;
  // Its value, for the caller.
  virtual HRESULT GetValue(QEXIDrwDimValue** oValue) = 0;
  // What it measures (QEXDrwDimensionType) on its geometry as it stands now; Undefined while the
  // geometry gives no measure.
  virtual HRESULT GetDimensionType(int& oType) = 0;
  // Its line in its view, for the caller.
  virtual HRESULT GetDimLine(QEXIDrwDimLine** oLine) = 0;
};
QEX_IID(QEXIDrwDimDimension);
using QEXIDrwDimDimension_var = QEX_var<QEXIDrwDimDimension>;
