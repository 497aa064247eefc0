#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// How a dimension value's tolerance is given.
enum class QEXDrwDimToleranceType { None = 0, Numerical = 1, AlphaNumerical = 2, AlphaNumericalPair = 4 };

// The tolerance of a value of a drafting dimension: its type, its two deviations from the nominal
// value (millimetres, or degrees for an angle; the upper one first) and the name of the drafting format
// it is shown in ("TOL_NUM2", padded with blanks to 16 characters as the standard's tables name it).
// A numerical tolerance also answers QEXIDrwDimToleranceNum, an alphanumerical one
// QEXIDrwDimToleranceAlphaNum. Every operation answers E_FAIL once the dimension is removed. Callers
// count these operations by position.
class QEXIDrwDimTolerance : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimTolerance, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A10");
  // 1, 2. A QEXDrwDimToleranceType; E_INVALIDARG for another code.
  virtual HRESULT GetToleranceType(int& oType) = 0;
  virtual HRESULT SetToleranceType(int iType) = 0;
  // 3, 4.
  virtual HRESULT GetUpperValue(double& oUpper) = 0;
  virtual HRESULT GetLowerValue(double& oLower) = 0;
  // 5, 6. Written as given, read back padded to 16 characters (empty stays empty).
  virtual HRESULT GetFormatName(QEXUnicodeString& oName) = 0;
  virtual HRESULT SetFormatName(const QEXUnicodeString& iName) = 0;
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  // 9, 10.
  virtual HRESULT SetUpperValue(double iUpper) = 0;
  virtual HRESULT SetLowerValue(double iLower) = 0;
};
QEX_IID(QEXIDrwDimTolerance);
using QEXIDrwDimTolerance_var = QEX_var<QEXIDrwDimTolerance>;

// A numerical tolerance: both deviations at once (QEXIDrwDimTolerance gives them one by one).
class QEXIDrwDimToleranceNum : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimToleranceNum, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A11");
  virtual HRESULT GetDeviations(double& oUpper, double& oLower) = 0;
  virtual HRESULT SetDeviations(double iUpper, double iLower) = 0;
};
QEX_IID(QEXIDrwDimToleranceNum);
using QEXIDrwDimToleranceNum_var = QEX_var<QEXIDrwDimToleranceNum>;

// An alphanumerical tolerance: its designation ("H7", a fit class) and the texts shown above and
// below it (a pair "H7/g6" shows "H7" and "g6"). Every operation answers E_FAIL once the dimension is
// removed, or once its tolerance is no longer alphanumerical.
class QEXIDrwDimToleranceAlphaNum : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimToleranceAlphaNum, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A12");
  virtual HRESULT GetDesignation(QEXUnicodeString& oDesignation) = 0;
  virtual HRESULT SetDesignation(const QEXUnicodeString& iDesignation) = 0;
  virtual HRESULT GetUpperText(QEXUnicodeString& oText) = 0;
  virtual HRESULT GetLowerText(QEXUnicodeString& oText) = 0;
  virtual HRESULT SetTexts(const QEXUnicodeString& iUpper, const QEXUnicodeString& iLower) = 0;
};
QEX_IID(QEXIDrwDimToleranceAlphaNum);
using QEXIDrwDimToleranceAlphaNum_var = QEX_var<QEXIDrwDimToleranceAlphaNum>;
