#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Brings the product structure above a root product up to date after assembly-level features were
// made or re-pointed below it. Served by the annotation library on RGEs, annotation sets and the
// managers of assembly-level features.
class QEXIRGEAssemblyUpdate : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIRGEAssemblyUpdate, "8A41C0E2-5D3B-4F19-9C6E-2B7D1A0F4E38");

  // Runs the assembly update from the root (a product, or the extended object itself). E_INVALIDARG for
  // a null root; E_FAIL when no update ran; otherwise the update's result.
  virtual HRESULT UpdateRootPrd(const QEXBaseUnknown_var& iRoot) = 0;
};
QEX_IID(QEXIRGEAssemblyUpdate);
using QEXIRGEAssemblyUpdate_var = QEX_var<QEXIRGEAssemblyUpdate>;
