#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXMathPlane;

// An object that the measure tool measures as one of its kinds of element (QEXIMeasurables.h), in
// the context of the product it is seen in. The tool reaches the operations by position; a kind
// answers the operations that make sense for it and E_NOTIMPL for the others. Lengths, points and
// areas are in millimetres.
class QEXIMeasurableInContext : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMeasurableInContext, "533E9B89-BB6F-4EEF-9414-A89D0F21557D");

  // 1: the name of the measurable interface of the object's kind, a static string, written into
  // *ioClassName; S_OK when *ioClassName is non-null at the end, so callers preset it to null.
  virtual HRESULT GetClassName(const char** ioClassName) = 0;
  // 2: the measure tool's code of the kind: 3 surface, 4 cylinder, 7 plane, 8 curve, 9 circle, 10 line,
  // 11 point. E_FAIL, *oType untouched, for an object of no kind.
  virtual HRESULT GetType(int* oType) = 0;
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  // 6 and 8: two indicators the measure tool reads of every object (a constructed geometry answers 1
  // and 0).
  virtual HRESULT GetFirstIndicator(int* oValue) = 0;
  QEX_RESERVED_SLOT(7)
  virtual HRESULT GetSecondIndicator(int* oValue) = 0;
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  // 11: a plane's area.
  virtual HRESULT GetArea(double* oArea) = 0;
  QEX_RESERVED_SLOT(12)
  // 13: a line's end point, a plane's origin.
  virtual HRESULT GetPoint(double oPoint[3]) = 0;
  QEX_RESERVED_SLOT(14)
  // 15: a plane as the mathematics library makes it from three of its points.
  virtual HRESULT GetPlane(QEXMathPlane& oPlane) = 0;
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  // 18: a line's unit direction from its start towards its end; (1, 0, 0) for a line of no length.
  virtual HRESULT GetDirection(double oDirection[3]) = 0;
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  // 21: a line's length, from its start point to its end point.
  virtual HRESULT GetLength(double* oLength) = 0;
  // 22: a line's start, middle and end points.
  virtual HRESULT GetPoints(double oStart[3], double oMiddle[3], double oEnd[3]) = 0;
  QEX_RESERVED_SLOT(23)
  // 24: a point's position.
  virtual HRESULT GetPosition(double oPoint[3]) = 0;
  QEX_RESERVED_SLOT(25)
  QEX_RESERVED_SLOT(26)
  QEX_RESERVED_SLOT(27)
  QEX_RESERVED_SLOT(28)
};
QEX_IID(QEXIMeasurableInContext);
using QEXIMeasurableInContext_var = QEX_var<QEXIMeasurableInContext>;
