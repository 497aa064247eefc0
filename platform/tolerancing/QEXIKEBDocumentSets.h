#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSList;

// The annotation sets of a document, as the document's own services list them.
class QEXIKEBDocumentSets : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDocumentSets, "5E386D4D-4349-11D3-A92D-006094B99C4B");

  // Appends the sets (objects answering QEXIKEBSet) to *ioSets, made when null. The second argument
  // is reserved.
  virtual HRESULT ListSets(QEXITPSList** ioSets, int iReserved) = 0;
};
QEX_IID(QEXIKEBDocumentSets);
