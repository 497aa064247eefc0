#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Brings the TTRS geometry of a feature in step with the feature's data.
class QEXITTRSGeometryUpdate : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSGeometryUpdate, "8A41C0E2-5D3B-4F19-9C6E-2B7D1A0F4E37");

  // Computes the body again: S_OK when a new body is stored; otherwise a failure, the body as the
  // computation left it.
  virtual HRESULT Update() = 0;
};
QEX_IID(QEXITTRSGeometryUpdate);
using QEXITTRSGeometryUpdate_var = QEX_var<QEXITTRSGeometryUpdate>;
