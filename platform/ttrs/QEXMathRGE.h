#pragma once

#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXResult.h"
#include "ttrs/QEXTTRSCodes.h"

// The reference element of a TTRS or of an RGE: the point, line or plane that the motions of its class
// keep, in millimetres; for a complex element (type 5, QEXMathRGEType::Complex), which no motion keeps,
// a complete frame of all three. Made by GetMathRGE for its caller, who owns it. Each accessor answers
// E_FAIL when the element has no geometry of that kind and leaves its out-argument as it was.
class QEXMathRGE {
 public:
  QEXMathRGE(QEXMathRGEType iType, const QEXMathPoint& iPoint, const QEXMathLine& iLine,
             const QEXMathPlane& iPlane)
      : _type(iType), _point(iPoint), _line(iLine), _plane(iPlane) {}
  virtual ~QEXMathRGE() = default;

  virtual QEXMathRGEType GetType() const { return _type; }
  // A point element's position; the centre or apex on the axis of a line with a point; a frame's origin.
  virtual HRESULT GetPoint(QEXMathPoint& oPoint) const {
    if (_type != QEXMathRGEType::Point && _type != QEXMathRGEType::LineWithPoint &&
        _type != QEXMathRGEType::Complex)
      return E_FAIL;
    oPoint = _point;
    return S_OK;
  }
  // A line element's line, the axis of a line with a point, the direction of a plane with a line, a
  // frame's line through its origin.
  virtual HRESULT GetLine(QEXMathLine& oLine) const {
    if (_type == QEXMathRGEType::Point || _type == QEXMathRGEType::Plane) return E_FAIL;
    oLine = _line;
    return S_OK;
  }
  // A plane element's plane, with or without its line; a frame's plane, whose first direction is the
  // frame's line.
  virtual HRESULT GetPlane(QEXMathPlane& oPlane) const {
    if (_type != QEXMathRGEType::Plane && _type != QEXMathRGEType::PlaneWithLine &&
        _type != QEXMathRGEType::Complex)
      return E_FAIL;
    oPlane = _plane;
    return S_OK;
  }

 private:
  QEXMathRGEType _type;
  QEXMathPoint _point;
  QEXMathLine _line;
  QEXMathPlane _plane;
};
