#pragma once

#include "features/QEXISpecAttrAccess.h"
#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"

// What the annotation visualisation finds of a tolerance's value when the value is given by a named
// knowledge parameter (value type 1). Stateless.
class QEX_HOST_API QEXTPSSemanticGDTAdvance {
 public:
  QEXTPSSemanticGDTAdvance() = delete;

  // The name of the knowledge parameter that gives the tolerance's value: that of the parameter its
  // value attribute ("TolNumValue") holds. E_INVALIDARG for a null tolerance; E_FAIL, the name left as
  // it was, when the tolerance holds no value parameter.
  static HRESULT GetToleranceValue(QEXISpecAttrAccess* iTolerance, QEXUnicodeString& oName);
  // The name of the knowledge parameter that gives the restrictive value of a tolerance applied per
  // unit basis: that of the parameter its attribute "ResNumValue" holds. E_INVALIDARG for a null
  // tolerance; E_FAIL, the name left as it was, when the tolerance holds no such parameter.
  static HRESULT GetUnitBasisValueRef(QEXISpecAttrAccess* iTolerance, QEXUnicodeString& oName);
  // The knowledge parameter of that name among those the tolerance's attributes hold, with a reference
  // for the caller in *oParameter. E_INVALIDARG for a null argument; E_FAIL, with null, when none has it.
  static HRESULT GetNamedParameter(QEXISpecAttrAccess* iTolerance, const QEXUnicodeString& iName,
                                   QEXICkeParm** oParameter);
};
