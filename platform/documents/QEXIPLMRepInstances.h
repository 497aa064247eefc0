#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// The representation instances a product aggregates: each places a representation reference (a part
// document) under a reference product.
class QEXIPLMRepInstances : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPLMRepInstances, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F17");

  // Appends them, each answering QEXIPrdRepInstance: a part's reference product aggregates the one that
  // shows its part document; an instance, those of its reference; an assembly, none. E_FAIL for a
  // removed product.
  virtual HRESULT ListRepInstances(QEXListValQEXBaseUnknown_var& ioInstances) = 0;
};
QEX_IID(QEXIPLMRepInstances);
using QEXIPLMRepInstances_var = QEX_var<QEXIPLMRepInstances>;
