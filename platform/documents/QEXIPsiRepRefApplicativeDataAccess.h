#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The applicative data of a representation reference: the containers its document keeps for each
// application. A part's representation is its part document; the same representation answers
// QEXIPLMNavRepReference, whose query this is.
class QEXIPsiRepRefApplicativeDataAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPsiRepRefApplicativeDataAccess, "80EDF8BA-F731-4FBB-9987-1453A52EF99F");

  // As QEXIPLMNavRepReference::GetApplicativeContainer: the representation's container of that kind
  // ("QEXPrtCont" ...) as the interface asked, with a reference for the caller. E_INVALIDARG for a null
  // output; E_FAIL, and null, when there is none, it does not answer the interface or the
  // representation is closed. Nothing is created.
  virtual HRESULT GetApplicativeContainer(const QEXUnicodeString& iName, const QEXIID& iIID,
                                          void** oContainer) = 0;
};
QEX_IID(QEXIPsiRepRefApplicativeDataAccess);
using QEXIPsiRepRefApplicativeDataAccess_var = QEX_var<QEXIPsiRepRefApplicativeDataAccess>;
