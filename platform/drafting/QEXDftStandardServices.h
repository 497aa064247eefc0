#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"

// The drafting standards that the host offers.
class QEX_HOST_API QEXDftStandardServices {
 public:
  // Appends the name of every standard the host offers ("ANSI", "ASME", "ISO", "JIS", sorted) to
  // ioNames; the mode is reserved (pass 0). S_OK; E_FAIL when the host offers none.
  static HRESULT ListStandards(int iReserved, QEXListValQEXUnicodeString& ioNames);
};
