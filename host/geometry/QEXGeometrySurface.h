#pragma once

#include "math/QEXMathPlane.h"

class QEXGeometry;
class QEXObject;
class TopoDS_Face;

// The surface of a face, oriented as the face and bounded to its parameters, with one reference for the
// caller: it answers QEXGeometry, QEXSurface and the interface of its canonical kind.
QEXGeometry* QEXCreateSurface(const TopoDS_Face& iFace);
// An unbounded plane surface that keeps the plane's origin and directions, with one reference for the
// caller.
QEXObject* QEXCreatePlaneSurface(const QEXMathPlane& iPlane);
