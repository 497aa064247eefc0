#pragma once

#include "documents/QEXIProduct.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A representation instance: a representation reference (a part document) placed under the reference
// product that shows it.
class QEXIPrdRepInstance : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrdRepInstance, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F18");

  // The reference product that aggregates it, with a reference for the caller. E_INVALIDARG for a null
  // output, E_FAIL once it is removed.
  virtual HRESULT GetFatherProduct(QEXIProduct** oFather) = 0;
  // The representation reference it places, with a reference for the caller. E_INVALIDARG for a null
  // output, E_FAIL once it or its representation is closed.
  virtual HRESULT GetRepReference(QEXBaseUnknown** oReference) = 0;
};
QEX_IID(QEXIPrdRepInstance);
using QEXIPrdRepInstance_var = QEX_var<QEXIPrdRepInstance>;
