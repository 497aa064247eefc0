// Constructed geometry: its creation on annotation sets and the geometry interfaces of its kinds.
#include "QEXTPSLateTypes.h"
#include "behaviours/QEXETPSGeometryExplicit.h"
#include "factory/QEXETPSGeometryFactory.h"
#include "runtime/QEXDictionary.h"

QEX_TIE(QEXETPSGeometryFactory, QEXITPSGeometryFactory, "QEXTPSSet");

// The geometry interfaces. The explicit elements and the older cylinder, curve and thread join these
// when their types come; the oldest elements, whose data lies in "TypeObject", are served by
// QEXETPSGeometry then.
QEX_TIE(QEXETPSGeometryExplicit, QEXIKEBGeometry, types::kConstructedGeometries);
QEX_TIE(QEXETPSGeometryExplicit, QEXITPSGeometry, types::kConstructedGeometries);
