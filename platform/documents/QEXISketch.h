#pragma once

#include "features/QEXISpecObject.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathPoint.h"
#include "math/QEXMathVector.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A sketch of a part: 2D elements in a plane placed in the model. Its elements are features it owns.
// Lengths are millimetres. Every operation answers E_FAIL once the sketch is removed or its document
// closed, E_INVALIDARG for an argument it cannot use.
class QEXISketch : public QEXBaseUnknown {
  QEX_INTERFACE(QEXISketch, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A50");
  // 1: begins an edition of its elements; editions nest. The argument is reserved: pass 0.
  virtual HRESULT OpenEdition(int iReserved) = 0;
  // 2: whether an edition is open.
  virtual HRESULT IsInEdition(bool& oOpen) = 0;
  // 3: ends the edition opened last; the last one to end updates the sketch and its elements. E_FAIL
  // when none is open. The arguments are reserved: pass 0, 0.
  virtual HRESULT CloseEdition(int iReserved, int iOtherReserved) = 0;
  // Its plane in the model: its origin and two orthogonal unit directions.
  virtual HRESULT GetAbsolutePosition(QEXMathPoint& oOrigin, QEXMathVector& oFirst,
                                      QEXMathVector& oSecond) = 0;
  // Places it: the origin, the first direction, and a second one that, made orthogonal to the first in
  // their plane, gives the second. E_INVALIDARG for parallel directions.
  virtual HRESULT SetAbsolutePosition(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst,
                                      const QEXMathVector& iSecond) = 0;
  // Appends its elements, in the order they were made.
  virtual HRESULT GetElements(QEXListValQEXISpecObject_var& ioElements) = 0;
};
QEX_IID(QEXISketch);
using QEXISketch_var = QEX_var<QEXISketch>;

// What a sketch's element is: a point, a segment, a circle (its centre and a point on it), or an axis
// (a construction line, through its two points).
enum class QEXSketchElementKind { Point = 0, Segment = 1, Circle = 2, Axis = 3 };

// An element of a sketch. Its points are 2D, in millimetres in the sketch's plane.
class QEXISketchElement : public QEXBaseUnknown {
  QEX_INTERFACE(QEXISketchElement, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A51");
  // Its sketch, for the caller.
  virtual HRESULT GetSketch(QEXISpecObject_var& oSketch) = 0;
  virtual HRESULT GetKind(QEXSketchElementKind& oKind) = 0;
  // Its defining point at a position from 1 (a point has one, the others two), in the sketch's plane,
  // and placed in the model. E_INVALIDARG outside them.
  virtual HRESULT GetPoint2D(int iPosition, QEXMathPoint2D& oPoint) = 0;
  virtual HRESULT GetPoint3D(int iPosition, QEXMathPoint& oPoint) = 0;
};
QEX_IID(QEXISketchElement);

// A sketch's axis: the element of kind Axis, answered by it alone.
class QEXI2DAxis : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI2DAxis, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A52");
  // Its line in the model, from its first point towards its second.
  virtual HRESULT GetLine(QEXMathLine& oLine) = 0;
};
QEX_IID(QEXI2DAxis);

// How a sketch's circle is redefined.
enum class QEXCircleRedefinition : int { ThroughThreePoints = 1 };

// A sketch's circle: the element of kind Circle, answered by it alone.
class QEXI2DCircle : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI2DCircle, "A672B851-0E80-4AA8-A9F0-C534E7EA75CF");
  // Makes it the circle through the three points (millimetres in the sketch's plane); the mode is a
  // QEXCircleRedefinition. E_INVALIDARG for another mode or points on one line.
  virtual HRESULT Redefine(const QEXMathPoint2D& iFirst, const QEXMathPoint2D& iSecond,
                           const QEXMathPoint2D& iThird, int iMode) = 0;
};
QEX_IID(QEXI2DCircle);
