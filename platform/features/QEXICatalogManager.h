#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The named feature catalogs a container has opened. Start-ups are found whatever is open
// (FindStartUp); opening a catalog is what lets the container make its start-ups as extensions of the
// objects of its document (QEXIOsmExtendable).
class QEXICatalogManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXICatalogManager, "7C3E2A10-9B41-4D8E-A5F2-6E1B0C9D3A31");

  // Opens the catalog of that name ("TTRSCont.feat") for the client the interface name stands for
  // (any name: the client is recorded nowhere); opening it again is opening it once. The catalog, with
  // a reference for the caller, into *oCatalog when it is given. E_INVALIDARG for a null interface
  // name; E_FAIL, and null, for a catalog that no one declared or a closed container.
  virtual HRESULT OpenCatalog(const QEXUnicodeString& iName, const char* iClientInterface,
                              QEXBaseUnknown** oCatalog) = 0;
  // Whether the catalog of that name is open in the container.
  virtual bool IsCatalogOpen(const QEXUnicodeString& iName) = 0;
};
QEX_IID(QEXICatalogManager);
using QEXICatalogManager_var = QEX_var<QEXICatalogManager>;
