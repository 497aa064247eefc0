#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// The styles of the drafting standards, applied to what is drawn under them.
class QEX_HOST_API QEXDftStandardToolbox {
 public:
  // Gives the object's drafting texts the style of that name ("Text") of the standard current in the
  // object's document: the object itself when it is a drafting text, otherwise the drafting texts its
  // single links hold (the text that draws an annotation or a capture). A style is what the standard
  // defines under "Styles.<name>.": "FontSize", the height of a capital in millimetres. The three
  // texts and the two codes select variants that the host's standards do not define (pass "" and 0).
  // E_INVALIDARG for a null object or style name; E_FAIL when no standard is current there, the
  // standard defines no such style, or no text of the object takes it.
  static HRESULT ApplyStyle(QEXBaseUnknown* iObject, const char* iStyle, const char* iText, int iMode,
                            int iContext, const char* iOtherText);
};
