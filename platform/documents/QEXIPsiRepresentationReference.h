#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// A representation reference as the PLM side sees it: a part document, the PLM object of everything
// that lives in it (see QEXIPLMLinkable).
class QEXIPsiRepresentationReference : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPsiRepresentationReference, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F20");

  // Appends the representation instances that place it, each answering QEXIPrdRepInstance and
  // QEXIPrdObject (whose reference product is the product that shows the representation): one, that
  // of the part's reference product. E_FAIL for a closed document.
  virtual HRESULT ListRepInstances(QEXListValQEXBaseUnknown_var& ioInstances) = 0;
};
QEX_IID(QEXIPsiRepresentationReference);
using QEXIPsiRepresentationReference_var = QEX_var<QEXIPsiRepresentationReference>;
