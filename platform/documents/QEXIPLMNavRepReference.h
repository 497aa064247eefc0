#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A representation reference: what a reference product shows. A part's is its part document.
class QEXIPLMNavRepReference : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPLMNavRepReference, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F09");

  // The representation's container of that kind ("QEXPrtCont", or an applicative container already made
  // such as "QEXTTRSCont"), as the interface asked, with a reference for the caller. E_INVALIDARG for a
  // null output; E_FAIL, and null, when there is no such container, it does not answer the interface or
  // the representation is closed. Nothing is created.
  virtual HRESULT GetApplicativeContainer(const QEXUnicodeString& iName, const QEXIID& iIID,
                                          void** oContainer) = 0;
};
QEX_IID(QEXIPLMNavRepReference);
using QEXIPLMNavRepReference_var = QEX_var<QEXIPLMNavRepReference>;
