#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXIID.h"
#include "runtime/QEX_var.h"

// An object that features extend. An extension is known by its identifier "Type#Number@Catalog": a
// feature of the start-up type of that named catalog, made in the container of the object's document
// that has opened the catalog (QEXICatalogManager). The container owns the feature; the object finds it
// until the feature is removed or the object closes.
class QEXIOsmExtendable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIOsmExtendable, "7C3E2A10-9B41-4D8E-A5F2-6E1B0C9D3A32");

  // Adds the extension of that identifier; S_FALSE when the object carries it already. E_INVALIDARG
  // for a null or malformed identifier; E_FAIL when no container of the document has the catalog open,
  // the catalog holds no such start-up, or the object is closed.
  virtual HRESULT AddExtension(const char* iIdentifier) = 0;
  // The extension of that identifier as the interface asked, with a reference for the caller. E_FAIL,
  // and null, when the object carries none (or it was removed) or the extension does not answer.
  // E_INVALIDARG for a null argument.
  virtual HRESULT QueryExtension(const char* iIdentifier, const QEXIID& iIID, void** oExtension) = 0;
};
QEX_IID(QEXIOsmExtendable);
using QEXIOsmExtendable_var = QEX_var<QEXIOsmExtendable>;
