#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The containers a document keeps beside its feature containers.
class QEXIContainerOfDocument : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIContainerOfDocument, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F15");

  // The geometry container of the document's results (a part's solids, a product's placed images),
  // which answers QEXGeoFactory, with a reference for the caller. E_INVALIDARG for a null output,
  // E_FAIL for a closed document.
  virtual HRESULT GetResultContainer(QEXBaseUnknown** oContainer) = 0;
};
QEX_IID(QEXIContainerOfDocument);
using QEXIContainerOfDocument_var = QEX_var<QEXIContainerOfDocument>;
