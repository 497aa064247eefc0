// Constructed geometry: its creation on annotation sets and the geometry interfaces of its kinds.
#include "QEXTPSLateTypes.h"
#include "behaviours/QEXETPSGeometryExplicit.h"
#include "factory/QEXETPSGeometryFactory.h"
#include "kinds/QEXTPSCGCircle.h"
#include "kinds/QEXTPSCGCurve.h"
#include "kinds/QEXTPSCGCylinder.h"
#include "kinds/QEXTPSCGExtendedCylinder.h"
#include "kinds/QEXTPSCGLine.h"
#include "kinds/QEXTPSCGPlane.h"
#include "kinds/QEXTPSCGPoint.h"
#include "kinds/QEXTPSCGThread.h"
#include "runtime/QEXDictionary.h"

QEX_TIE(QEXETPSGeometryFactory, QEXITPSGeometryFactory, "QEXTPSSet");

// The geometry interfaces. The explicit elements and the older cylinder, curve and thread join these
// when their types come; the oldest elements, whose data lies in "TypeObject", are served by
// QEXETPSGeometry then.
QEX_TIE(QEXETPSGeometryExplicit, QEXIKEBGeometry, types::kConstructedGeometries);
QEX_TIE(QEXETPSGeometryExplicit, QEXITPSGeometry, types::kConstructedGeometries);

// Points.
QEX_TIE(QEXTPSCGPoint, QEXIBuild, "TPSCGPoint");
QEX_TIE(QEXTPSCGPoint, QEXITPSComponent, "TPSCGPoint");
QEX_TIE(QEXTPSCGPoint, QEXITPSPrivateAccess, "TPSCGPoint");
QEX_TIE(QEXTPSCGPoint, QEXITPSPoint, "TPSCGPoint");

// Lines.
QEX_TIE(QEXTPSCGLine, QEXIBuild, "TPSCGLine");
QEX_TIE(QEXTPSCGLine, QEXITPSComponent, "TPSCGLine");
QEX_TIE(QEXTPSCGLine, QEXITPSPrivateAccess, "TPSCGLine");
QEX_TIE(QEXTPSCGLine, QEXITPSLine, "TPSCGLine");

// Planes.
QEX_TIE(QEXTPSCGPlane, QEXIBuild, "TPSCGPlane");
QEX_TIE(QEXTPSCGPlane, QEXITPSComponent, "TPSCGPlane");
QEX_TIE(QEXTPSCGPlane, QEXITPSPrivateAccess, "TPSCGPlane");
QEX_TIE(QEXTPSCGPlane, QEXITPSPlane, "TPSCGPlane");
QEX_TIE(QEXTPSCGPlane, QEXIKEBPlane, "TPSCGPlane");

// Circles.
QEX_TIE(QEXTPSCGCircle, QEXIBuild, "TPSCGCircle");
QEX_TIE(QEXTPSCGCircle, QEXITPSComponent, "TPSCGCircle");
QEX_TIE(QEXTPSCGCircle, QEXITPSPrivateAccess, "TPSCGCircle");
QEX_TIE(QEXTPSCGCircle, QEXITPSCircle, "TPSCGCircle");

// Cylinders.
QEX_TIE(QEXTPSCGCylinder, QEXIBuild, "TPSCGCylinder");
QEX_TIE(QEXTPSCGCylinder, QEXITPSComponent, "TPSCGCylinder");
QEX_TIE(QEXTPSCGCylinder, QEXITPSPrivateAccess, "TPSCGCylinder");
QEX_TIE(QEXTPSCGCylinder, QEXITPSCylinder, "TPSCGCylinder");
QEX_TIE(QEXTPSCGCylinder, QEXIKEBCylinder, "TPSCGCylinder");

// Extended cylinders.
QEX_TIE(QEXTPSCGExtendedCylinder, QEXIBuild, "TPSCGExtendedCylinder");
QEX_TIE(QEXTPSCGExtendedCylinder, QEXITPSComponent, "TPSCGExtendedCylinder");
QEX_TIE(QEXTPSCGExtendedCylinder, QEXITPSPrivateAccess, "TPSCGExtendedCylinder");
QEX_TIE(QEXTPSCGExtendedCylinder, QEXITPSExtendedCylinder, "TPSCGExtendedCylinder");
QEX_TIE(QEXTPSCGExtendedCylinder, QEXIKEBExtendedCylinder, "TPSCGExtendedCylinder");

// Curves.
QEX_TIE(QEXTPSCGCurve, QEXIBuild, "TPSCGCurve");
QEX_TIE(QEXTPSCGCurve, QEXITPSComponent, "TPSCGCurve");
QEX_TIE(QEXTPSCGCurve, QEXITPSPrivateAccess, "TPSCGCurve");
QEX_TIE(QEXTPSCGCurve, QEXITPSCurve, "TPSCGCurve");

// Threads.
QEX_TIE(QEXTPSCGThread, QEXIBuild, "TPSCGThread");
QEX_TIE(QEXTPSCGThread, QEXITPSComponent, "TPSCGThread");
QEX_TIE(QEXTPSCGThread, QEXITPSPrivateAccess, "TPSCGThread");
QEX_TIE(QEXTPSCGThread, QEXIKEBThread, "TPSCGThread");
QEX_TIE(QEXTPSCGThread, QEXITPSThread, "TPSCGThread");
QEX_TIE(QEXTPSCGThread, QEXIDrwConnectorAggregation, "TPSCGThread");
