#pragma once

#include "documents/QEXReservedSlot.h"
#include "drafting/QEXIDrwDimTolerance.h"
#include "drafting/QEXIDrwDimValueComponent.h"
#include "drafting/QEXIDrwNumericalProperties.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The value of a drafting dimension: what it measures on its geometry, measured anew at each read
// (millimetres for a length, degrees for an angle), and how it is shown: its main value and, when the
// dual value is shown, its dual value. Every operation answers E_FAIL once the dimension is removed,
// E_INVALIDARG for a null output. Callers count these operations by position.
class QEXIDrwDimValue : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimValue, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A15");
  // 1. E_FAIL when the geometry cannot be measured now (an element gone, elements that give no
  // measure of the dimension's kind).
  virtual HRESULT GetValue(double& oValue) = 0;
  // 2. 1 when the dual value is shown, 0 otherwise (0 at first); 3 writes it.
  virtual HRESULT GetDualValueMode(int& oMode) = 0;
  virtual HRESULT SetDualValueMode(int iMode) = 0;
  QEX_RESERVED_SLOT(4)
  // 5. The main value, for the caller.
  virtual HRESULT GetMainValue(QEXIDrwDimValueComponent** oValue) = 0;
  // 6. The main value's tolerance, for the caller.
  virtual HRESULT GetTolerance(QEXIDrwDimTolerance** oTolerance) = 0;
  // 7. The dual value, for the caller, whether it is shown or not.
  virtual HRESULT GetDualValue(QEXIDrwDimValueComponent** oValue) = 0;
  // 8, 9. Where the value text stands from the middle of the dimension line: along it and across it
  // (millimetres on the sheet; (0, 0) at first).
  virtual HRESULT GetOffsets(double& oAlong, double& oAcross) = 0;
  virtual HRESULT SetOffsets(double iAlong, double iAcross) = 0;
  // 10. How its values are displayed, for the caller.
  virtual HRESULT GetDisplay(QEXIDrwDimValueDisplay** oDisplay) = 0;
};
QEX_IID(QEXIDrwDimValue);
using QEXIDrwDimValue_var = QEX_var<QEXIDrwDimValue>;
