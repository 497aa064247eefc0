#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The tolerance of a real-valued parameter (real, length, angle): two deviations from its value, in
// its stored unit (millimetres for a length, degrees for an angle), a first and a second, kept in the
// order they were given. A parameter has none until a bound is set. Every operation answers E_FAIL on
// a removed parameter.
class QEXIParmTolerance : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIParmTolerance, "6D2A4F18-3B7C-4E95-A1D0-8C5E2B9F7A63");

  virtual bool HasTolerance() = 0;
  // E_FAIL, the outputs unchanged, without a tolerance.
  virtual HRESULT GetTolerance(double& oFirst, double& oSecond) = 0;
  // Each gives the parameter a tolerance when it has none, the other bound 0. E_INVALIDARG, nothing
  // changed, for a value that is no finite number.
  virtual HRESULT SetFirstBound(double iValue) = 0;
  virtual HRESULT SetSecondBound(double iValue) = 0;
  // S_FALSE when there was none.
  virtual HRESULT RemoveTolerance() = 0;
};
QEX_IID(QEXIParmTolerance);
using QEXIParmTolerance_var = QEX_var<QEXIParmTolerance>;
