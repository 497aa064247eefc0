// Constructed geometry: its creation on annotation sets and the geometry interfaces of its kinds.
#include <string_view>

#include "QEXTPSLateTypes.h"
#include "behaviours/QEXETPSGeometryExplicit.h"
#include "behaviours/QEXETTRSWorkModeStatusCGThread.h"
#include "behaviours/QEXTPSGeometrySideBehaviours.h"
#include "bodies/QEXETTRSGeometryCGKinds.h"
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
#include "services/QEXTPSCGManagerImpl.h"
#include "services/QEXTPSCGMeasurableInContext.h"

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
QEX_TIE(QEXTPSCGThread, QEXITTRSHeigthAlongRGELineDirection, "TPSCGThread");

// The side behaviours: availability, removal, alias, update error, the flat-mode plane, the work mode,
// the measure tool's view and the manager.
namespace {
constexpr std::string_view kCGPlane[] = {"TPSCGPlane"};
constexpr std::string_view kWithUpdateError[] = {"TPSCGPoint",    "TPSCGLine",  "TPSCGPlane", "TPSCGCircle",
                                                 "TPSCGCylinder", "TPSCGCurve", "TPSCGThread"};
constexpr std::string_view kWithWorkMode[] = {"TPSCGThread",          "TPSCGLine",     "TPSCGPlane",
                                              "TPSCGCircle",          "TPSCGCylinder", "TPSCGCurve",
                                              "TPSCGExtendedCylinder"};
}  // namespace
QEX_TIE(QEXEKEBCGAvailability, QEXIKEBCGAvailability, types::kConstructedGeometries);
QEX_BOA(QEXELifeCycleObjectGeometry, LifeCycleObject, types::kConstructedGeometries);
QEX_TIE(QEXESurfacic2DModePlaneSelectionCGPlane, QEXISurfacic2DModePlaneSelection, kCGPlane);
QEX_TIE(QEXETPSAliasGeometry, QEXIAlias, types::kConstructedGeometries);
QEX_TIE(QEXETPSCGUpdateError, QEXIUpdateError, kWithUpdateError);
QEX_TIE(QEXETTRSWorkModeStatusCGThread, QEXITTRSWorkModeStatus, kWithWorkMode);
QEX_TIE(QEXTPSCGMeasurableInContext, QEXIMeasurableInContext, types::kConstructedGeometries);
QEX_TIE(QEXTPSCGManagerImpl, QEXITPSCGManager, "QEXTPSCGManager");

// The TTRS geometry of each kind: its body, made in its set's geometric container.
QEX_TIE(QEXETTRSGeometryCGPoint, QEXITTRSGeometry, "TPSCGPoint");
QEX_TIE(QEXETTRSGeometryCGPoint, QEXITTRSGeometryUpdate, "TPSCGPoint");
QEX_TIE(QEXETTRSGeometryCGLine, QEXITTRSGeometry, "TPSCGLine");
QEX_TIE(QEXETTRSGeometryCGLine, QEXITTRSGeometryUpdate, "TPSCGLine");
QEX_TIE(QEXETTRSGeometryCGPlane, QEXITTRSGeometry, "TPSCGPlane");
QEX_TIE(QEXETTRSGeometryCGPlane, QEXITTRSGeometryUpdate, "TPSCGPlane");
QEX_TIE(QEXETTRSGeometryCGCircle, QEXITTRSGeometry, "TPSCGCircle");
QEX_TIE(QEXETTRSGeometryCGCircle, QEXITTRSGeometryUpdate, "TPSCGCircle");
QEX_TIE(QEXETTRSGeometryCGCylinder, QEXITTRSGeometry, "TPSCGCylinder");
QEX_TIE(QEXETTRSGeometryCGCylinder, QEXITTRSGeometryUpdate, "TPSCGCylinder");
QEX_TIE(QEXETTRSGeometryCGExtendedCylinder, QEXITTRSGeometry, "TPSCGExtendedCylinder");
QEX_TIE(QEXETTRSGeometryCGExtendedCylinder, QEXITTRSGeometryUpdate, "TPSCGExtendedCylinder");
QEX_TIE(QEXETTRSGeometryCGCurve, QEXITTRSGeometry, "TPSCGCurve");
QEX_TIE(QEXETTRSGeometryCGCurve, QEXITTRSGeometryUpdate, "TPSCGCurve");
QEX_TIE(QEXETTRSGeometryCGThread, QEXITTRSGeometry, "TPSCGThread");
QEX_TIE(QEXETTRSGeometryCGThread, QEXITTRSGeometryUpdate, "TPSCGThread");
