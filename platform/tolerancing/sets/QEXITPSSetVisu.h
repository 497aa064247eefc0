#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The older interface of a set's display. Every operation answers an HRESULT.
class QEXITPSSetVisu : public IUnknown {
  QEX_INTERFACE(QEXITPSSetVisu, "EE94B331-9ACD-458A-AF30-06884E7ED7D5");

  // QEXIKEBSetVisu::IsShown and QEXIKEBSetVisu::SetShown.
  virtual HRESULT IsShown(bool* oShown) = 0;
  virtual HRESULT SetShown(bool iShown) = 0;
  // The state the set's display holds, whatever the display mode. E_UNEXPECTED, after a report, for
  // null or a set without a display.
  virtual HRESULT GetState(bool* oShown) = 0;
  // Shows or hides the set in the specification tree and refreshes the tree. E_FAIL when the tree's
  // services cannot be made.
  virtual HRESULT ShowInTree(bool iShown) = 0;
};
QEX_IID(QEXITPSSetVisu);
using QEXITPSSetVisu_var = QEX_var<QEXITPSSetVisu>;
