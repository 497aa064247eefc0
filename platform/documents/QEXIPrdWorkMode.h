#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The work mode in which a product object is loaded (how much of its data is there to work on).
class QEXIPrdWorkMode : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrdWorkMode, "B5679C42-1F58-41D3-9141-680DAD57C794");

  // The work mode of the object of that identifier into ioMode, left as given when the object has
  // none of its own. E_FAIL for an identifier the object does not know.
  virtual HRESULT GetWorkMode(int& ioMode, const QEXUnicodeString& iIdentifier) = 0;
};
QEX_IID(QEXIPrdWorkMode);
using QEXIPrdWorkMode_var = QEX_var<QEXIPrdWorkMode>;
