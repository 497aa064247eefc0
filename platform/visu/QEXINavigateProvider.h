#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// What a provider adds under an object of the navigation tree. A document's providers (QEXIProviders)
// are asked whenever the tree expands one of its objects.
class QEXINavigateProvider : public QEXBaseUnknown {
  QEX_INTERFACE(QEXINavigateProvider, "404EBF74-8675-4F75-8B24-AAE966D744FC");

  // Appends the children the provider adds under the root object, each as its QEXINavigateObject. The
  // list is made when *ioChildren is null and there is a first child; the caller owns it. E_FAIL, and
  // the list as it was, when the provider adds nothing under that object or for a null argument.
  virtual HRESULT GetChildren(QEXBaseUnknown* iRoot, QEXListPtrQEXBaseUnknown** ioChildren) = 0;
};
QEX_IID(QEXINavigateProvider);
