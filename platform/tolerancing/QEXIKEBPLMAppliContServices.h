#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"

class QEXITPSList;

// The annotation sets of a part reached from its representation reference (its part document), for
// the PLM side of the application. Made by name ("QEXTPSPLMAppliContServices").
class QEXIKEBPLMAppliContServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBPLMAppliContServices, "5E386D4F-4349-11D3-A92D-006094B99C4B");

  // Appends the sets of the part to *ioSets, made when null. E_FAIL for a null argument, an object
  // that is no representation reference of a part, or a part without sets manager.
  virtual HRESULT GetSets(QEXBaseUnknown* iRepresentation, QEXITPSList** ioSets) = 0;
  QEX_RESERVED_SLOT(2)
};
QEX_IID(QEXIKEBPLMAppliContServices);
