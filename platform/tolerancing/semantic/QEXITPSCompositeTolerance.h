#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A composite tolerance: below its first segment a refinement segment with its own value and datum
// referencing, and optionally a third segment. Values are in millimetres (the parameters hold metres).
// Every operation answers E_FAIL for a null output, on a tolerance without attribute access and where
// the attribute it needs is missing.
class QEXITPSCompositeTolerance : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSCompositeTolerance, "DA255F74-3E24-47B9-AD18-884A4EF340D6");

  // 1. Makes the tolerance composite once the value is written.
  virtual HRESULT SetRefinementValue(double iValue) = 0;
  // 2. E_FAIL while the tolerance is not composite; -1 and E_FAIL when no parameter is linked.
  virtual HRESULT GetRefinementValue(double* oValue) = 0;
  // 3, 4. 0 to 3; E_FAIL, nothing written, outside.
  virtual HRESULT SetDatumReferencing(int iValue) = 0;
  virtual HRESULT GetDatumReferencing(int* oValue) = 0;
  // 5. Gives the tolerance its third segment once the value is written.
  virtual HRESULT SetThirdSegmentValue(double iValue) = 0;
  // 6. E_FAIL while the tolerance has no third segment; -1 and E_FAIL when no parameter is linked.
  virtual HRESULT GetThirdSegmentValue(double* oValue) = 0;
  // 7, 8. The repeated datums of the third segment, 0 to 2; E_FAIL, nothing written, outside. The
  // getter writes 0 first.
  virtual HRESULT SetThirdSegmentRepeatedDatums(int iValue) = 0;
  virtual HRESULT GetThirdSegmentRepeatedDatums(int* oValue) = 0;
};
QEX_IID(QEXITPSCompositeTolerance);
using QEXITPSCompositeTolerance_var = QEX_var<QEXITPSCompositeTolerance>;
