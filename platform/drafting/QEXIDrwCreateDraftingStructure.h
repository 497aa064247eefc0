#pragma once

#include "features/QEXIContainer.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The drafting structure of a document, made through its compound container (QEXGetCompoundContainer).
class QEXIDrwCreateDraftingStructure : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwCreateDraftingStructure, "219DBFBC-0553-4B9D-AD81-5958EF622A07");

  // The document's drafting container ("QEXDrwCont"), made when it is missing, into *oContainer with a
  // reference for the caller: 1 when it was made now, 0 when it was there already; -1, and null, for a
  // null output or a closed document.
  virtual int CreateDraftingStructure(QEXIContainer** oContainer) = 0;
};
QEX_IID(QEXIDrwCreateDraftingStructure);
using QEXIDrwCreateDraftingStructure_var = QEX_var<QEXIDrwCreateDraftingStructure>;
