#pragma once

// The older type code of a geometry element, which QEXITPSGeometry::GetType answers: the kind of
// element that a GeomType (QEXGeomType) stands for.
enum class QEXGeometryElementType : int {
  Point = 0,
  Line = 1,
  Plane = 2,
  Circle = 3,
  Cylinder = 4,
  Curve = 5,
  Thread = 6,
  // What callers preset: no type.
  Undefined = 100,
};
