#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITTRSSet;

// What a request that makes TTRS for a part works in: the part, and the part's TTRS set. It is handed
// out with the TTRS factory and set of the part, and given to every reference-element creation of the
// request, which names the faces it is given in that part.
class QEXITTRSCreationContext : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSCreationContext, "8A41C0E2-5D3B-4F19-9C6E-2B7D1A0F4E33");

  // The part feature, with a reference for the caller; E_FAIL once it is removed.
  virtual HRESULT GetPart(QEXISpecObject** oPart) = 0;
  // The TTRS set of the part, with a reference for the caller; E_FAIL once it is removed.
  virtual HRESULT GetTTRSSet(QEXITTRSSet** oSet) = 0;
};
QEX_IID(QEXITTRSCreationContext);
using QEXITTRSCreationContext_var = QEX_var<QEXITTRSCreationContext>;
