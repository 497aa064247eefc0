#pragma once

#include "documents/QEXILinkableObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The PLM side of the objects of documents (the component "QEXPLMLinkable", made by name). Stateless.
class QEXIPLMLinkable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPLMLinkable, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F23");

  // The PLM object of a linkable object, with a reference for the caller: a product, an instance or a
  // representation instance is its own; anything else that lives in a part document (the document
  // itself, its containers, its features) has the part document, its representation reference
  // (QEXIPsiRepresentationReference); anything else of a product document has the root product.
  // E_INVALIDARG for a null argument or output; E_FAIL, and null, for an object of no open document.
  virtual HRESULT GetLinkableObject(QEXILinkableObject* iObject, QEXBaseUnknown** oPLMObject) = 0;
  // The PLM component that holds an object (QEXIPLMComponent), with a reference for the caller: a
  // reference product or a part document is its own; an instance or a representation instance is held
  // by the product it is placed in; anything else by the component of its PLM object. E_INVALIDARG for
  // a null argument or output; E_FAIL, and null, for an object of no open document.
  virtual HRESULT GetComponent(QEXBaseUnknown* iObject, QEXBaseUnknown** oComponent) = 0;
};
QEX_IID(QEXIPLMLinkable);
using QEXIPLMLinkable_var = QEX_var<QEXIPLMLinkable>;
