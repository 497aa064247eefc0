#pragma once

#include "math/QEXMath2D.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The circle that an annotation's drafting dimension draws in its view (the annotation model's component
// QEXTPSComponentNumber::CircleGeometry): the circle of the dimension's first geometric element (a
// cylinder or a circle, as its part stands now), when the view sees it along its axis. A new component
// holds no annotation.
class QEXTPSComponent38 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent38, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5E38");

  // The annotation, or any object that answers QEXIDrwDimDimension (an annotation answers for its
  // drafting dimension); held until replaced. E_INVALIDARG for null.
  virtual HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) = 0;
  // Computes the circle. S_OK, with or without a circle; E_FAIL, without a circle, for an annotation
  // that answers no drafting dimension or one that is removed or lies in no view.
  virtual HRESULT Compute() = 0;
  // Whether the last computation found a circle: a first element that is round, seen along its axis.
  // E_INVALIDARG for a null output.
  virtual HRESULT GetResult(bool* oIsCircle) = 0;
  // Three points of that circle, in the view's coordinates (millimetres): at a quarter turn from one
  // another, the first along the first direction of the element's axis. E_FAIL, the points untouched,
  // when the last computation found none.
  virtual HRESULT GetCirclePoints(QEXMathPoint2D& oFirst, QEXMathPoint2D& oSecond,
                                  QEXMathPoint2D& oThird) = 0;
};
QEX_IID(QEXTPSComponent38);
using QEXTPSComponent38_var = QEX_var<QEXTPSComponent38>;
