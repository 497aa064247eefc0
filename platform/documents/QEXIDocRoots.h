#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// The root objects of a document: what its structure starts from.
class QEXIDocRoots : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDocRoots, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F13");

  // Appends the document's root objects: a product document's root product; a part document's
  // reference product (the product whose representation it is). E_FAIL for a closed document.
  virtual HRESULT GetRootObjects(QEXListValQEXBaseUnknown_var& ioRoots) = 0;
};
QEX_IID(QEXIDocRoots);
using QEXIDocRoots_var = QEX_var<QEXIDocRoots>;
