#pragma once

#include "documents/QEXIBRepAccess.h"
#include "documents/QEXICharacteristicElement.h"
#include "runtime/QEXExport.h"

// Which characteristic element of a selection: the axis of its face or circular edge, the start or
// the end of its edge, the plane of its planar face.
enum class QEXCharacteristicKind { Axis, Start, End, Plane };

// A new characteristic element of the selection, for the caller; it answers the interface of its kind
// alone, and finds its geometry in the selection's current cells at every query. Null for no selection.
QEX_HOST_API QEXBaseUnknown_var QEXCreateCharacteristicElement(QEXCharacteristicKind iKind,
                                                               QEXIBRepAccess* iSupport);
