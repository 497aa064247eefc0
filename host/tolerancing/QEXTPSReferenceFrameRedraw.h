#pragma once

#include "drafting/QEXIDftGDT.h"
#include "runtime/QEXBaseUnknown.h"

// Writes the compartments of the tolerance's reference frame, with their modifiers as the drawing
// shows them, into the datum references of the first row of its tolerance frame: the first
// compartment, the second when it has datums, the third when the second and it have; further boxes go.
// Only what differs is written. S_FALSE, the frame as it was, for a tolerance without a reference
// frame; E_FAIL when the frame cannot take the texts.
HRESULT QEXWriteDatumReferences(QEXBaseUnknown& iTolerance, QEXIDftGDT& ioFrame);
