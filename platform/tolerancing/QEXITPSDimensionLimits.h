#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// How a dimension's limits are given, as the interface exchanges it (the stored code plus one).
enum class QEXTPSDimensionValueType : int {
  Numerical = 1,         // an upper and a lower limit
  Tabulated = 2,         // a tolerance class ("H7") at the measured size
  SingleLimit = 3,       // a maximum or a minimum alone
  Unlimited = 4,         // no limits of its own
  GeneralTolerance = 5,  // the class of a general tolerance
  Reference = 6,         // the tolerance of the parameter that generates the dimension
};

// Whether a single limit is a maximum or a minimum, as SetSingleLimitType takes it and
// GetSingleLimitType gives it; Reference only from GetSingleLimitType, for a reference dimension.
enum class QEXTPSSingleLimitType : int { None = 0, Maximum = 1, Minimum = 2, Reference = 3 };

// The limits of a size dimension. Limits are millimetres for the linear kinds (distances, second
// linear, chamfers and oriented distances) and stay in the unit they are stored in (radians) for the
// angular ones; the dimension stores lengths in metres. Every operation answers E_FAIL while the
// dimension is not bound. On a non-semantic dimension the limits are those of its drafting dimension
// (unscaled), and the operations that only a semantic one has answer E_NOTIMPL.
class QEXITPSDimensionLimits : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSDimensionLimits, "904ECB15-7D1B-492F-9117-64C28F51F047");

  // 1, 2. A QEXTPSDimensionValueType; the setter does not check it. GetValueType writes only a known
  // type, and answers E_FAIL for any other stored code.
  virtual HRESULT SetValueType(int iType) = 0;
  virtual HRESULT GetValueType(int* oType) = 0;
  // 3. The limits, deviations from the nominal size. E_FAIL, nothing written, for a dimension whose
  // value type has no limits of its own or is a reference, or that lacks either limit. Makes the
  // value type numerical, and the lower limit symmetric of the upper one when they cancel out.
  virtual HRESULT SetLimits(double iLower, double iUpper) = 0;
  // 4. The limits by the value type: numerical, tabulated at the measured size, single (the other limit
  // 0.1 away), general or reference. Both outputs are written, 0 where they cannot be computed, with
  // E_FAIL.
  virtual HRESULT GetLimits(double* oLower, double* oUpper) = 0;
  // 5. A QEXTPSSingleLimitType, Maximum or Minimum: makes the value type a single limit. S_FALSE,
  // nothing changed, for any other; E_FAIL, nothing changed, when the dimension's data is unreachable.
  virtual HRESULT SetSingleLimitType(int iType) = 0;
  // 6. Maximum or Minimum with S_OK for a single limit; Reference with S_FALSE for a reference
  // dimension; None with S_FALSE for any other value type.
  virtual HRESULT GetSingleLimitType(int* oType) = 0;
  // 7. The tolerance class of a tabulated dimension ("H7"); the value type is not changed.
  virtual HRESULT SetTabulatedValue(const wchar_t* iText) = 0;
  // 8. The tolerance class, for the caller to free; S_OK with null when the dimension is not
  // tabulated.
  virtual HRESULT GetTabulatedValue(wchar_t** oText) = 0;
  // 9. The size its drafting dimension measures now, in the unit of its limits: millimetres, or
  // radians for an angle (on a non-semantic dimension the drafting dimension's own unit, degrees for an
  // angle). E_FAIL when it has none.
  virtual HRESULT GetNominalValue(double* oValue) = 0;
  // 10, 11. Whether the lower limit is the negated upper one.
  virtual HRESULT SetSymetricLowerLimit(bool iSymmetric) = 0;
  virtual HRESULT GetSymetricLowerLimit(bool* oSymmetric) = 0;
  // 12, 13. The value of a single limit; the setter does not change the value type, the getter answers
  // E_FAIL for a dimension that is no single limit. E_FAIL, nothing changed, when the dimension's data
  // is unreachable.
  virtual HRESULT SetSingleLimitValue(double iValue) = 0;
  virtual HRESULT GetSingleLimitValue(double* oValue) = 0;
  // 14. The name of the general tolerance the dimension follows; "Standard Undefined" with E_FAIL when
  // it follows none.
  virtual HRESULT GetGeneralToleranceString(QEXUnicodeString& oText) = 0;
};
QEX_IID(QEXITPSDimensionLimits);
using QEXITPSDimensionLimits_var = QEX_var<QEXITPSDimensionLimits>;
