#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The identifier under which the product lifecycle knows an object.
class QEXIPLMIdentifierSet : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPLMIdentifierSet, "BB5E82B7-847E-44FA-92DA-970C14F4858C");

  // The object's identifier as a text. E_FAIL when it has none yet.
  virtual HRESULT GetIdentifier(QEXUnicodeString& oIdentifier) = 0;
};
QEX_IID(QEXIPLMIdentifierSet);
using QEXIPLMIdentifierSet_var = QEX_var<QEXIPLMIdentifierSet>;
