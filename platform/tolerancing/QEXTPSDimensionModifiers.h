#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The modifiers a dimension or a tolerance may carry beside its value, each shown in its drafting text
// by a symbol of the standard. Every operation answers an HRESULT; E_FAIL for a null output or while the
// annotation is not bound.

// A dimension's size that holds independently of its form ("<Independency>"), kept as the negation of
// its envelope condition; as QEXIKEBIndependency answers it (E_FAIL where the standard does not offer
// it).
class QEXITPSIndependency : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSIndependency, "E5DB4FDB-387C-40BD-B72F-1016385F86EE");
  virtual HRESULT SetIndependency(bool iIndependent) = 0;
  virtual HRESULT GetIndependency(bool* oIndependent) = 0;
};
QEX_IID(QEXITPSIndependency);
using QEXITPSIndependency_var = QEX_var<QEXITPSIndependency>;

// A dimension or a tolerance toleranced statistically ("<ST>"); as QEXIKEBStatisticalTolerancing
// answers it.
class QEXITPSStatisticalTolerancing : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSStatisticalTolerancing, "1C4E3E0A-020B-43FD-B6E2-4055F81FA3AF");
  virtual HRESULT SetStatisticalTolerancing(bool iOn) = 0;
  virtual HRESULT GetStatisticalTolerancing(bool* oOn) = 0;
};
QEX_IID(QEXITPSStatisticalTolerancing);
using QEXITPSStatisticalTolerancing_var = QEX_var<QEXITPSStatisticalTolerancing>;

// An annotation that holds in the free state of a non-rigid part: 0 when it does ("<FREESTATE>").
class QEXITPSFreeState : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSFreeState, "BAFF9B07-21A8-4176-BC69-E995A868839B");
  // -1 to 1 (-1 is stored as given); the write's result. E_FAIL, nothing written, outside, and where
  // the annotation has no such attribute (an older dimension).
  virtual HRESULT SetFreeState(int iValue) = 0;
  // E_FAIL, the output untouched, where the value is missing or not valuated.
  virtual HRESULT GetFreeState(int* oValue) = 0;
};
QEX_IID(QEXITPSFreeState);
using QEXITPSFreeState_var = QEX_var<QEXITPSFreeState>;

// A dimension of a continuous feature ("<CF>"): answering is all it says.
class QEXITPSContinuousFeature : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSContinuousFeature, "9A49BA25-3D0A-4A07-94D4-F9DD598ADD4A");
};
QEX_IID(QEXITPSContinuousFeature);
