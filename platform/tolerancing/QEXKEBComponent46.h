#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The kind of document an object lives in, as QEXKEBComponent46 gives it.
enum class QEXKEBDocumentKind : int {
  // No open document holds the object.
  None = 0,
  Part = 1,
  Product = 2,
};

// The document an object lives in (the annotation framework's component QEXKEBComponentNumber::
// Documents). An object lives in a document when it is the document, or a feature, container, cell
// or body that knows its document (QEXILinkableObject). Stateless.
class QEXKEBComponent46 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent46, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D05");

  // The document, with a reference for the caller. E_INVALIDARG for a null object or output; E_FAIL
  // and null when no open document holds the object.
  virtual HRESULT GetDocument(QEXBaseUnknown* iObject, QEXBaseUnknown** oDocument) = 0;
  // The kind of that document (QEXKEBDocumentKind). E_INVALIDARG for a null object or output; E_FAIL
  // with None when no open document holds the object.
  virtual HRESULT GetDocumentKind(QEXBaseUnknown* iObject, int* oKind) = 0;
};
QEX_IID(QEXKEBComponent46);
using QEXKEBComponent46_var = QEX_var<QEXKEBComponent46>;
