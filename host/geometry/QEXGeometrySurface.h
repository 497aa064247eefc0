#pragma once

#include "math/QEXMathPlane.h"

class Geom_Surface;
class QEXBaseUnknown;
class QEXGeometry;
class QEXGeometryOwner;
class QEXObject;
class TopoDS_Face;

// The surface of a face, oriented as the face and bounded to its parameters, with one reference for the
// caller: it answers QEXGeometry, QEXSurface and the interface of its canonical kind.
QEXGeometry* QEXCreateSurface(const TopoDS_Face& iFace, QEXGeometryOwner iOwner);
// An unbounded plane surface that keeps the plane's origin and directions, with one reference for the
// caller.
QEXObject* QEXCreatePlaneSurface(const QEXMathPlane& iPlane, QEXGeometryOwner iOwner);
// The kernel's surface behind a surface of the modeler, placed in the model (whatever the sense of its
// face), as long as the surface lives; null for anything else, or a removed surface.
const Geom_Surface* QEXKernelSurfaceOf(QEXBaseUnknown* iSurface);
