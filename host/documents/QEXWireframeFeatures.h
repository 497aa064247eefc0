#pragma once

#include <string_view>

#include "features/QEXISpecObject.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"

// The wireframe of a part: geometrical sets that its part owns in "GeometricalSets" (a set owns sets
// of its own the same way, and its wireframe features in "Elements", in order), planes that hold their
// plane in "Axis" as a shape feature does, and points that hold their position in "Position", three
// millimetre numbers. The part's current set, where wireframe features are inserted, is its
// "CurrentGeometricalSet".
inline constexpr std::string_view kQEXGeometricalSetLateType = "GeometricalSet";
inline constexpr std::string_view kQEXWireframePlaneLateType = "GSMPlane";
inline constexpr std::string_view kQEXWireframePointLateType = "GSMPoint";
inline constexpr std::string_view kQEXWireframeLateTypes[] = {kQEXWireframePlaneLateType,
                                                              kQEXWireframePointLateType};

// Declares the set, plane and point types in the feature catalog; the part's types do it, once.
void QEXDeclareWireframeFeatureTypes();

// The position a point holds: E_FAIL when it holds none.
QEX_HOST_API HRESULT QEXReadPosition(QEXISpecObject* iPoint, QEXMathPoint& oPosition);
