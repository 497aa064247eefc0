#pragma once

#include "math/QEXMath2D.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// How a drafting dimension's line is directed: along what it measures, or along the direction of a
// reference element, the distance then being measured along that direction.
enum class QEXDrwDimLineOrientation { Parallel = 0, UserDefined = 4 };

// The line of a drafting dimension in its view: from the point it measures from to the point it
// measures to, both where the geometry stands now, in the view's coordinates (millimetres). Every
// operation answers E_FAIL once the dimension is removed, or while its geometry cannot be measured or it
// lies in no view. Callers count these operations by position.
class QEXIDrwDimLine : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimLine, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A1A");
  // 1. The orientation (QEXDrwDimLineOrientation), its reference element for the caller (null for
  // Parallel; may be null) and the line's angle in the view from the view's first direction, degrees
  // in (-180, 180].
  virtual HRESULT GetOrientation(int& oMode, QEXBaseUnknown** oReference, double& oAngle) = 0;
  // 2. The line's end points and its middle, where the value stands.
  virtual HRESULT GetPoints(QEXMathPoint2D& oFirst, QEXMathPoint2D& oSecond, QEXMathPoint2D& oMiddle) = 0;
  // 3. Directs the line: Parallel (the reference is ignored and let go), or UserDefined along the
  // reference: a TTRS whose reference element is a line (its direction) or a plane (its normal), or a
  // dimension's kind of geometric element that is a straight edge or a plane. E_INVALIDARG for another
  // mode or a reference that gives no direction.
  virtual HRESULT SetOrientation(int iMode, QEXBaseUnknown* iReference) = 0;
  // 4. Replaces the reference of a UserDefined line, as SetOrientation checks it; E_FAIL for a
  // Parallel line.
  virtual HRESULT SetOrientationReference(QEXBaseUnknown* iReference) = 0;
};
QEX_IID(QEXIDrwDimLine);
using QEXIDrwDimLine_var = QEX_var<QEXIDrwDimLine>;
