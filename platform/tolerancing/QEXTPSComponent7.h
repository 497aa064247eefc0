#pragma once

#include "math/QEXMathDirection.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Whether a drafting dimension is seen at its true size in a plane (the annotation model's component
// QEXTPSComponentNumber::DimensionPlane), on its geometry as its part stands now: a distance when the
// segment it measures lies parallel to the plane; an angle between two planes when the plane is
// perpendicular to both; a radius or a diameter in every plane, which always holds a direction across
// the round element. Callers reach its operations by position. A new component
// holds no annotation and no plane. Millimetres.
class QEXTPSComponent7 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent7, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5E07");

  // The annotation, or any object that answers QEXIDrwDimDimension (an annotation answers for its
  // drafting dimension); held until replaced. E_INVALIDARG for null or an object of no dimension.
  virtual HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) = 0;
  // The middle of what the dimension measures, in the model, in ioMiddle. E_FAIL, ioMiddle untouched,
  // without an annotation or when its geometry gives no measure.
  virtual HRESULT GetMeasureMiddle(QEXMathPoint& ioMiddle) = 0;
  // The direction of what it measures (from its first element to its second, across a diameter), in
  // ioDirection; the integer is reserved (callers pass 1). E_FAIL, ioDirection untouched, as
  // GetMeasureMiddle, and for an angle or a measure of no length.
  virtual HRESULT GetMeasureDirection(int iReserved, QEXMathDirection& ioDirection) = 0;
  // The plane to check in, held until replaced; the integer is reserved (callers pass the kind of the
  // plane's view).
  virtual HRESULT SetPlane(const QEXMathPlane& iPlane, int iReserved) = 0;
  // Checks the dimension in the plane. E_FAIL, the answer false, without an annotation or a plane, or
  // when its geometry gives no measure.
  virtual HRESULT Compute() = 0;
  // The answer of the last check; false before any. E_INVALIDARG for a null output.
  virtual HRESULT IsSeenInPlane(bool* oSeen) = 0;
};
QEX_IID(QEXTPSComponent7);
using QEXTPSComponent7_var = QEX_var<QEXTPSComponent7>;
