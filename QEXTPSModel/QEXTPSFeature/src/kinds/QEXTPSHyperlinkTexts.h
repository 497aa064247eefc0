#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "support/ReportAssertionFailure.h"

// The hyperlinks of a note as texts, read and added through the note's hyperlinks manager. A note
// without a manager is reported at the caller's place and answers E_UNEXPECTED.
namespace hyperlink_texts {
// How many the manager lists; the listing's status.
HRESULT Count(QEXBaseUnknown& iNote, int* oCount, check::Place iCaller);
// The name of the one at iIndex, from 1, as a new wide string for the caller; E_FAIL and the output
// untouched for a null output, an index below 1 or beyond the count.
HRESULT Text(QEXBaseUnknown& iNote, int iIndex, wchar_t** oText, check::Place iCaller);
// A new web link of that address, stored after the note's others; the manager's status.
HRESULT Add(QEXBaseUnknown& iNote, const wchar_t* iText, check::Place iCaller);
}  // namespace hyperlink_texts
