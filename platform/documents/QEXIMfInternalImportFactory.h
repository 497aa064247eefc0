#pragma once

#include "documents/QEXPathElement.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The part container's view of selections made in a product: whether an element needs importing into
// the part, and the instance in which a path sees its part (its context). Two paths of one context see
// the same placed part, so an element of the one needs no link to be used in the other.
class QEXIMfInternalImportFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMfInternalImportFactory, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F0A");

  // The object that using the path's element in the part of iPartPath would import, with a reference
  // for the caller: S_OK and the path's leaf when the path runs through an instance of a product (its
  // element is seen in a context), S_FALSE and null when it holds no instance (an element designated
  // within a part). E_INVALIDARG for a null path, part path or output.
  virtual HRESULT GetImportedObject(QEXPathElement* iPath, QEXPathElement* iPartPath,
                                    QEXBaseUnknown** oObject) = 0;
  // The context of a path: its last instance from the top (an element answering QEXIPrdInstance), with
  // a reference for the caller; S_FALSE and null for a path without instance. E_INVALIDARG for a null
  // path or output.
  virtual HRESULT GetContext(QEXPathElement* iPath, QEXBaseUnknown** oContext) = 0;
};
QEX_IID(QEXIMfInternalImportFactory);
using QEXIMfInternalImportFactory_var = QEX_var<QEXIMfInternalImportFactory>;
