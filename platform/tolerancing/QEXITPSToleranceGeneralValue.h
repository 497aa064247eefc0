#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The general tolerance a dimension follows (an ISO 2768 or ANSI B4.3 class), by its name
// ("TolGeneralString") or by its index in the built-in class list ("TolGeneral"), and the deviations
// it gives the dimension's nominal size. A plain interface: it derives from the interface-query base
// alone. E_FAIL for a null output.
class QEXITPSToleranceGeneralValue : public IUnknown {
  QEX_INTERFACE(QEXITPSToleranceGeneralValue, "60205446-3C92-4036-8715-2864A4B002F1");

  // 1, 2. Written where the dimension declares them (the name's bloc added first when missing).
  virtual HRESULT SetGeneralToleranceText(const QEXUnicodeString& iName) = 0;
  virtual HRESULT SetGeneralToleranceClass(int iIndex) = 0;
  // 3, 4. E_FAIL, the output untouched, where the dimension does not declare them.
  virtual HRESULT GetGeneralToleranceText(QEXUnicodeString* oName) = 0;
  virtual HRESULT GetGeneralToleranceClass(int* oIndex) = 0;
  // 5. Appends the classes offered for this dimension; E_FAIL when none is.
  virtual HRESULT GetAvailableClasses(QEXListValQEXUnicodeString* oNames) = 0;
  // 6, 7. The name of the class of an index (from 0) of the built-in list, and the reverse (-1 first).
  virtual HRESULT GetClassName(int iIndex, QEXUnicodeString* oName) = 0;
  virtual HRESULT GetClassIndex(int* oIndex, const QEXUnicodeString& iName) = 0;
  // 8. The lower and upper deviations at the nominal size (millimetres, or radians for an angle; 0 and 0
  // where no class or entry applies); S_OK whatever was found.
  virtual HRESULT GetDeviations(double* oLower, double* oUpper) = 0;
  // 9, 10. The deviations as text ("-0.1 / +0.1"), and the class's label with them; E_FAIL when empty.
  virtual HRESULT GetDeviationText(QEXUnicodeString* oText) = 0;
  virtual HRESULT GetFullText(QEXUnicodeString* oText) = 0;
};
QEX_IID(QEXITPSToleranceGeneralValue);
using QEXITPSToleranceGeneralValue_var = QEX_var<QEXITPSToleranceGeneralValue>;
