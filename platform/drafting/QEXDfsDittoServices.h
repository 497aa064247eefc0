#pragma once

#include "documents/QEXISketch.h"
#include "drafting/QEXI2DDetail.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

class QEX_HOST_API QEXDfsDittoServices {
 public:
  // A new ditto of the detail placed in the sketch, with a reference for the caller: a feature of the
  // sketch's container, which keeps it, aggregated by the drafting view that carries the sketch. E_INVALIDARG
  // for a null argument; E_FAIL, and null, for a removed sketch or detail.
  static HRESULT CreateDitto(QEXISketch* iSketch, QEXI2DDetail* iDetail, QEXI2DDitto** oDitto);
};
