#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// A drafting standard taken from where it is in use, to be set elsewhere: QEXDftStdProviderFactory
// makes one, QEXIDftGlobalStandardManager sets it in a document.
class QEXIDftStandardProvider : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftStandardProvider, "CB5ECDB7-E64A-4421-A58C-FEC57BB0D0AE");

  // The name of the standard provided, as a new wide string that the caller frees with free.
  // E_INVALIDARG for a null output.
  virtual HRESULT GetStandardName(wchar_t** oName) = 0;
};
QEX_IID(QEXIDftStandardProvider);
using QEXIDftStandardProvider_var = QEX_var<QEXIDftStandardProvider>;

class QEX_HOST_API QEXDftStdProviderFactory {
 public:
  // A provider of the standard current in a drafting container now (a later change of that container
  // leaves the provider as it is), with a reference for the caller; null for an object that is no
  // drafting container or a container without a current standard.
  static QEXIDftStandardProvider* CreateEmbededStdProvider(QEXBaseUnknown* iDraftingContainer);
};
