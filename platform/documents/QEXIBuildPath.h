#pragma once

#include "documents/QEXPathElement.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object that knows where it stands: features (below their part feature), products and instances.
class QEXIBuildPath : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIBuildPath, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F02");

  // The path of the object below a father path, new, for the caller: the father path's elements, then
  // those of the object's own path from its root (a product, or the part feature of its document) down
  // to the object. When the father path ends on an element of that own path, only the elements below
  // it follow. A null father path gives the object's own path. E_INVALIDARG for a null output, E_FAIL
  // for a removed object or one of no open document.
  virtual HRESULT BuildPath(QEXPathElement* iFatherPath, QEXPathElement** oPath) = 0;
};
QEX_IID(QEXIBuildPath);
using QEXIBuildPath_var = QEX_var<QEXIBuildPath>;
