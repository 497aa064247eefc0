#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The numerical display of a drafting dimension's values: how finely each is written. Values are
// counted from 1: 1 the main value, 2 the dual value. Every operation answers E_FAIL once the
// dimension is removed.
class QEXIDrwNumericalProperties : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwNumericalProperties, "A04E7D15-6C92-4B3F-8E81-5F27B9D0C36A");

  // The step to which the value is written, in its unit: 0.01 for two decimals, 1 for none; as its
  // display code gives it, or that of its document's standard, or the default code.
  // E_INVALIDARG for another value index.
  virtual HRESULT GetPrecision(int iValue, double& oPrecision) = 0;
};
QEX_IID(QEXIDrwNumericalProperties);
using QEXIDrwNumericalProperties_var = QEX_var<QEXIDrwNumericalProperties>;

// The unit codes a value's format writes in.
enum class QEXDrwValueUnit { Millimetre = 0, Degree = 10 };

// The format of one value of a drafting dimension, as it stands when it is asked for.
class QEXIDrwDimValueFormat : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimValueFormat, "A04E7D15-6C92-4B3F-8E81-5F27B9D0C36B");

  // The unit code (QEXDrwValueUnit): millimetres for a length, degrees for an angle.
  virtual HRESULT GetUnitCode(int& oCode) = 0;
  // How many fields the number is written in: 1 (decimal degrees, not degrees, minutes and seconds).
  virtual HRESULT GetFieldNumber(int& oFields) = 0;
  // The name of the standard's numerical display entry the format follows; empty, as the host's
  // standards define no such entries.
  virtual HRESULT GetDisplayName(QEXUnicodeString& oName) = 0;
};
QEX_IID(QEXIDrwDimValueFormat);
using QEXIDrwDimValueFormat_var = QEX_var<QEXIDrwDimValueFormat>;

// How the values of a drafting dimension are displayed (QEXIDrwDimValue::GetDisplay hands it out).
class QEXIDrwDimValueDisplay : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimValueDisplay, "A04E7D15-6C92-4B3F-8E81-5F27B9D0C36C");

  // The format of a value (1 the main value, 2 the dual value), with a reference for the caller.
  // E_INVALIDARG for a null output or another index; E_FAIL once the dimension is removed.
  virtual HRESULT GetFormat(int iValue, QEXIDrwDimValueFormat** oFormat) = 0;
};
QEX_IID(QEXIDrwDimValueDisplay);
using QEXIDrwDimValueDisplay_var = QEX_var<QEXIDrwDimValueDisplay>;
