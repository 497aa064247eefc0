#pragma once

#include <string_view>
#include <vector>

#include "drafting/QEXIDftGDT.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"

// Writes the compartments of the tolerance's reference frame, with their modifiers as the drawing
// shows them, into the datum references of the first row of its tolerance frame: the first
// compartment, the second when it has datums, the third when the second and it have; further boxes go.
// Below the standard level from which compartments keep their datums' conditions, the conditions the
// tolerance keeps for each compartment follow its text. Only what differs is written. S_FALSE, the
// frame as it was, for a tolerance without a reference frame; E_FAIL when the frame cannot take the
// texts.
HRESULT QEXWriteDatumReferences(QEXBaseUnknown& iTolerance, QEXIDftGDT& ioFrame);

// Writes the texts as the datum references of the row, from the first, and removes the row's further
// references. Only what differs is written. E_FAIL when the frame cannot take them.
HRESULT QEXWriteRowReferences(QEXIDftGDT& ioFrame, int iRow,
                              const std::vector<QEXUnicodeString>& iReferences);

// The characters of a symbol tag ("<MMC>") under the standard of the frame's drafting container.
HRESULT QEXTranslateFrameTag(QEXIDftGDT& iFrame, std::string_view iTag, QEXUnicodeString& oText);
