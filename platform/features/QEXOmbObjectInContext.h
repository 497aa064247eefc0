#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// The designation of an object for an external link: what a list of links of another document's
// feature holds of it.
class QEXOmbObjectInContext : public QEXBaseUnknown {
  QEX_INTERFACE(QEXOmbObjectInContext, "555247C9-B6E6-4EC4-BA19-BE302ADBD1DB");

  // The object designated, with a reference for the caller; null once it is removed or closed.
  virtual QEXBaseUnknown* GetObject() = 0;

  // A new designation of a feature, with a reference for the caller; whether the feature still lives is
  // judged when a link is written from it. The context is reserved (null). E_INVALIDARG for a null
  // output or object, E_FAIL for any object that is no feature (objects of product structures are
  // designated by the product-structure object factory).
  QEX_HOST_API static HRESULT CreateObjectInContext(QEXOmbObjectInContext** oObject, QEXBaseUnknown* iContext,
                                                    QEXBaseUnknown* iObject);
};
QEX_IID(QEXOmbObjectInContext);
using QEXOmbObjectInContext_var = QEX_var<QEXOmbObjectInContext>;
