#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The reciprocity requirement of a tolerance, which it carries only together with a maximum or least
// material condition on its value, under the newer standards (E_FAIL otherwise). The same operations
// as QEXITPSReciprocity.
class QEXIKEBReciprocity : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBReciprocity, "B7EC852E-32F1-4F53-A2F5-0AE7FCA26D47");

  // 1. S_FALSE, nothing written, while the tolerance has no such material condition; E_FAIL where
  // the flag is not valuated. Redraws the tolerance.
  virtual HRESULT SetReciprocity(bool iOn) = 0;
  // 2. false first; S_FALSE, false, while the tolerance has no such material condition.
  virtual HRESULT GetReciprocity(bool* oOn) = 0;
};
QEX_IID(QEXIKEBReciprocity);
using QEXIKEBReciprocity_var = QEX_var<QEXIKEBReciprocity>;
