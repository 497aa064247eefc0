#pragma once

#include "documents/QEXILinkableObject.h"
#include "features/QEXOmbObjectInContext.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// Designates the objects of product structures for links from other documents.
class QEXIPLOFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPLOFactory, "36F02D71-8441-48F9-81A8-756C8D5DD931");

  // A new designation of a product, an instance or a representation instance of an open product
  // structure, with a reference for the caller. E_INVALIDARG for a null argument, E_FAIL for anything else
  // or an object that is closed.
  virtual HRESULT CreateObjectInContext(QEXILinkableObject* iObject, QEXOmbObjectInContext** oObject) = 0;
};
QEX_IID(QEXIPLOFactory);

// The product-structure object factory, with a reference for the caller (it is stateless). S_OK;
// E_INVALIDARG for a null output.
QEX_HOST_API HRESULT QEXGetPLOFactory(QEXIPLOFactory** oFactory);
