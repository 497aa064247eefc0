#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXIID.h"
#include "runtime/QEXResult.h"

// The 2D layout of a part: the drawing in which its document lays out the part's annotations.
class QEX_HOST_API QEXLayout2DLToolbox {
 public:
  // The drawing of the part's document, as the interface asked (QEXIDrawing ...), with a reference for
  // the caller. E_INVALIDARG for a null argument; E_FAIL, and null, when the document has no drawing
  // yet or it does not answer the interface. Nothing is made.
  static HRESULT GetLayout2DL(QEXBaseUnknown* iPart, const QEXIID& iIID, void** oLayout);
};
