#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXGeoFactory;

// Which geometry an object is. Each canonical kind answers its own interface with its canonical data
// (QEXPoint, QEXLine, QEXCircle, QEXPlane, QEXCylinder, QEXCone, QEXSphere, QEXTorus) besides QEXCurve
// or QEXSurface; another curve or surface answers QEXCurve or QEXSurface alone.
enum class QEXGeometryKind : int {
  Point,
  Line,
  Circle,
  OtherCurve,
  Plane,
  Cylinder,
  Cone,
  Sphere,
  Torus,
  OtherSurface,
};

// A geometry of the modeler: the point of a vertex, the curve of an edge, the surface of a face, or a
// surface made by a container. Lengths are millimetres, angles radians.
class QEXGeometry : public QEXBaseUnknown {
  QEX_INTERFACE(QEXGeometry, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1001");
  virtual QEXGeometryKind GetKind() = 0;
  // The geometry container that holds it, with one reference for the caller: the container of the body
  // whose cell it was read from, or the one that made it. E_FAIL once that body, the geometry or the
  // container is removed.
  virtual HRESULT GetContainer(QEXGeoFactory** oContainer) = 0;
};
QEX_IID(QEXGeometry);
using QEXGeometry_var = QEX_var<QEXGeometry>;
