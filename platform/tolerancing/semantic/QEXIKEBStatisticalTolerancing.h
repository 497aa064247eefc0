#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The statistical tolerancing of a dimension or a tolerance ("<ST>" in its text), under the newer
// standards only (E_FAIL otherwise). The first two operations are those of
// QEXITPSStatisticalTolerancing.
class QEXIKEBStatisticalTolerancing : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBStatisticalTolerancing, "541F8908-FAAC-442E-BBEC-375838E4ECD4");

  // 1. Writes the flag: on a dimension it refreshes the dimension's symbols; on a tolerance "<ST>" is
  // written into, or taken out of, the frame's text. E_FAIL where the flag is not valuated.
  virtual HRESULT SetStatisticalTolerancing(bool iOn) = 0;
  // 2. false first; E_FAIL where the annotation has no such flag.
  virtual HRESULT GetStatisticalTolerancing(bool* oOn) = 0;
  // 3. false first; E_FAIL where the standard does not offer it.
  virtual HRESULT IsApplicable(bool* oApplicable) = 0;
};
QEX_IID(QEXIKEBStatisticalTolerancing);
using QEXIKEBStatisticalTolerancing_var = QEX_var<QEXIKEBStatisticalTolerancing>;
