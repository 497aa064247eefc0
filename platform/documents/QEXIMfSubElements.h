#pragma once

#include "documents/QEXPathElement.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"

// The decomposition of a selection of several cells into one selection a cell. Its identifier is the
// one callers ask for.
class QEXIMfSubElements : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMfSubElements, "20CB0F73-C54D-11D6-8748-0010A4899D8F");
  // Appends to the list one new path a cell, in the cells' order: the given path whose leaf (this
  // object) is replaced by the selection of that cell alone; each path is the caller's. E_INVALIDARG for
  // a null path or one whose leaf is not this object; E_FAIL when the cells are gone.
  virtual HRESULT GetSubElements(QEXPathElement* iPath, QEXList<QEXPathElement_var>& ioSubPaths) = 0;
};
QEX_IID(QEXIMfSubElements);
