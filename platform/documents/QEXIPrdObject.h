#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object of a product structure: a reference product or an instance.
class QEXIPrdObject : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrdObject, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F05");

  // The reference product, as the interface asked, with a reference for the caller: a reference product
  // itself, an instance the product it instantiates (for a part, the part's reference product). E_FAIL,
  // and null, when it does not answer the interface or the product is removed.
  virtual HRESULT GetReferenceProduct(const QEXIID& iIID, void** oReference) = 0;
  // The representation that the reference product shows (a part's: its part document), as the
  // interface asked, with a reference for the caller. E_FAIL, and null, for an assembly, which shows
  // none, or a representation that is closed or does not answer.
  virtual HRESULT GetRelatedObject(const QEXIID& iIID, void** oObject) = 0;
};
QEX_IID(QEXIPrdObject);
using QEXIPrdObject_var = QEX_var<QEXIPrdObject>;
