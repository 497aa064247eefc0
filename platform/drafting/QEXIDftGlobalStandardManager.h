#pragma once

#include "drafting/QEXIDftStandardProvider.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The drafting standard of a document as a whole, answered by documents.
class QEXIDftGlobalStandardManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftGlobalStandardManager, "DF685C89-4BF9-4867-AF05-77166E96CC11");

  // Makes the provider's standard current in the document's drafting container (made when it is
  // missing), as QEXDbiStandardSwitchToolbox::ImportDftStandard does: the document's observers are told
  // before and after a change. The mode is reserved (pass 0). S_OK; E_INVALIDARG for a null provider or
  // one whose standard the host does not know; E_FAIL for a closed document. A failure changes nothing.
  virtual HRESULT SetStandardFromProvider(QEXIDftStandardProvider* iProvider, int iReserved) = 0;
};
QEX_IID(QEXIDftGlobalStandardManager);
using QEXIDftGlobalStandardManager_var = QEX_var<QEXIDftGlobalStandardManager>;
