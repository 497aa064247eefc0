#pragma once

#include "documents/QEXIPLMComponent.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXIID.h"
#include "runtime/QEXResult.h"
#include "runtime/QEXUnicodeString.h"

// The containers that PLM components hold.
class QEX_HOST_API QEXPLMApplicativeContainerServices {
 public:
  // The container of that kind ("QEXPrtCont", or an applicative container already made such as
  // "QEXTTRSCont") of a representation reference (a part document), as the interface asked, with a
  // reference for the caller. E_INVALIDARG for a null component or output; E_FAIL, and null, for a
  // component that is no representation (a reference product), a closed one, no such container, or one
  // that does not answer the interface. Nothing is created.
  static HRESULT Retrieve(QEXIPLMComponent* iComponent, const QEXIID& iIID, const QEXUnicodeString& iName,
                          void** oContainer);
};
