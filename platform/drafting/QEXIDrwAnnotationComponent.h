#pragma once

#include "documents/QEXReservedSlot.h"
#include "math/QEXMath2D.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The box of a drafting element in its view: a rectangle of the element's width along its angle and
// its height across it, whose first corner is the element's position. Corners go counter-clockwise
// from the first: C0 the position, C1 along the angle, C2 opposite C0, C3 across from C0. Lengths are
// millimetres in the view's coordinates, angles degrees counter-clockwise from the view's first
// direction. Callers count its operations by position; every operation answers E_FAIL once the
// element is removed, and E_NOTIMPL at a reserved position.
class QEXIDrwAnnotationComponent : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwAnnotationComponent, "A96A0122-D09E-41E5-AE62-C42E50EEF18D");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  // 10: moves the element by the offset; an associative position is re-anchored at the new point.
  virtual HRESULT Move(double iDeltaX, double iDeltaY) = 0;
  // 11, 12: the angle; setting it turns the box about its first corner.
  virtual HRESULT GetAngle(double& oDegrees) = 0;
  virtual HRESULT SetAngle(double iDegrees) = 0;
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  QEX_RESERVED_SLOT(21)
  QEX_RESERVED_SLOT(22)
  QEX_RESERVED_SLOT(23)
  QEX_RESERVED_SLOT(24)
  QEX_RESERVED_SLOT(25)
  // 26, 27: the element's placement mode, a code the element keeps for whoever places it (0 when made);
  // read back as written.
  virtual HRESULT SetPlacementMode(int iMode) = 0;
  virtual HRESULT GetPlacementMode(int& oMode) = 0;
  // 28: brings the element up to date: its box from its content, its associative links from their
  // geometry.
  virtual HRESULT Refresh() = 0;
  QEX_RESERVED_SLOT(29)
  QEX_RESERVED_SLOT(30)
  // 31: the four corners of the box, C0 to C3.
  virtual HRESULT GetCorners(QEXMathPoint2D& oFirst, QEXMathPoint2D& oSecond, QEXMathPoint2D& oThird,
                             QEXMathPoint2D& oFourth) = 0;
};
QEX_IID(QEXIDrwAnnotationComponent);
using QEXIDrwAnnotationComponent_var = QEX_var<QEXIDrwAnnotationComponent>;
