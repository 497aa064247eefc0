#pragma once

#include <functional>

#include "QEXTPSGeometryBase.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

// The build that the feature modeler runs on a constructed geometry, in the order every kind follows:
// nothing at all for a major version; else the kind's computation on the represented TTRS, when that
// TTRS can be computed on and the GeomType read; then, whatever the computation did, the TTRS geometry,
// the semantic status, the assembly twin and the display are brought in step. It never fails: trouble
// shows in "Status" and in values left as they were.
//
// The steps are given one by one for the kinds whose build departs from the sequence.
namespace cg_build {
// Whether the geometry is marked a major version (by itself or through what it stands on).
bool IsMajorVersion(QEXBaseUnknown& iGeometry);
// The represented TTRS, when a computation may run on it: null when the geometry has none, or when
// the TTRS is not built, lost or invalidated a component, is unresolved, or lost what it represents.
QEX_var<QEXITTRS> ComputableTTRS(QEXBaseUnknown& iGeometry);
// What follows the computation: the TTRS geometry's update, "Status" from the semantic validity (when
// the geometry has that attribute), the assembly twin's update and the display's.
void RefreshDependents(QEXBaseUnknown& iGeometry);
}  // namespace cg_build

// The kind's computation and writes, on the represented TTRS and the GeomType.
using QEXTPSCGCompute = std::function<void(QEXITTRS& iTTRS, int iGeomType)>;

// The whole sequence; iBase reads the GeomType. Always S_OK.
HRESULT QEXTPSCGBuild(QEXBaseUnknown& iGeometry, QEXTPSGeometryBase& iBase, const QEXTPSCGCompute& iCompute);
