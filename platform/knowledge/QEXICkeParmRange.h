#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// How a bound of a parameter's range holds. The stored codes are these numbers.
enum class QEXCkeBound : int {
  None = 0,       // no bound on that side; its value is kept but not applied
  Inclusive = 1,  // the bound itself is a valid value
  Exclusive = 2,  // values must lie strictly beyond the bound
};

// The range and step of a numeric parameter (integer, real, length, angle), answered by the parameter
// itself. Bounds and step are in the parameter's stored unit: millimetres for a length, degrees for an
// angle, the value's own unit otherwise. A valuation outside the range is refused with E_INVALIDARG;
// the step only guides editors. A removed parameter answers E_FAIL and leaves out-arguments as they were.
class QEXICkeParmRange : public QEXBaseUnknown {
  QEX_INTERFACE(QEXICkeParmRange, "2B7E5C14-6A3D-4F81-9C2E-7D1A0B4E5F01");

  // E_INVALIDARG, nothing changed, for a bound that is no number or of no known kind, a lower bound above
  // the upper one, or a range that would exclude the current value. A new parameter has no bounds.
  virtual HRESULT SetRange(double iLower, QEXCkeBound iLowerKind, double iUpper, QEXCkeBound iUpperKind) = 0;
  virtual HRESULT GetRange(double& oLower, QEXCkeBound& oLowerKind, double& oUpper,
                           QEXCkeBound& oUpperKind) = 0;
  // The increment by which editors change the value; 0 for none (a new parameter's). E_INVALIDARG for a
  // negative step or one that is no finite number.
  virtual HRESULT SetStep(double iStep) = 0;
  virtual HRESULT GetStep(double& oStep) = 0;
};
QEX_IID(QEXICkeParmRange);
using QEXICkeParmRange_var = QEX_var<QEXICkeParmRange>;
