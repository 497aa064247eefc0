#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXIID.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// The providers a document knows: objects that add to what the session shows of the document (its
// navigation tree, its 3D scene), each registered for the provider interface it serves.
class QEXIProviders : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIProviders, "CB7A03E1-1735-4511-AF09-EAF08AB0A84B");

  // Registers the provider for the interface (QEXINavigateProvider, QEXI3DVisuProvider ...), holding a
  // reference until the document closes; S_FALSE when it is registered for it already. E_INVALIDARG
  // for a null provider; E_FAIL when the provider does not answer the interface or the document is
  // closed.
  virtual HRESULT AddProvider(const QEXIID& iInterface, QEXBaseUnknown* iProvider) = 0;
  // The providers of the interface, in the order registered, appended to the list.
  virtual HRESULT ListProviders(const QEXIID& iInterface, QEXListValQEXBaseUnknown_var& ioProviders) = 0;
};
QEX_IID(QEXIProviders);
using QEXIProviders_var = QEX_var<QEXIProviders>;
