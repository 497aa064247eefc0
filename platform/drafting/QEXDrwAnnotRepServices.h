#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXList.h"

// What the drafting side computes of how its elements are shown.
class QEX_HOST_API QEXDrwAnnotRepServices {
 public:
  // The lines that a drafting text (QEXIDrwText) displays, in order, replacing the list: its string cut
  // at each line-break character and, when it wraps, at the blanks that keep each line within its
  // wrapping width; the blanks at a wrap and the line-break characters belong to no line. S_OK;
  // E_INVALIDARG for an object that is no drafting text; E_FAIL for a removed one.
  static HRESULT GetTextSubstringsAccordingToWrapping(QEXBaseUnknown* iText,
                                                      QEXListValQEXUnicodeString& oLines);
};
