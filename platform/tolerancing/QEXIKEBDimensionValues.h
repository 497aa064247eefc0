#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What a dimension gives its drawings: its limits and the category of its value.
class QEXIKEBDimensionValues : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDimensionValues, "B9912D92-8329-4EAD-95D7-FFF1B03DB506");

  // Its limits, as QEXITPSDimensionLimits gives them. E_FAIL for a dimension without limits.
  virtual HRESULT GetLimits(double* oLower, double* oUpper) = 0;
  // 2 for an angle its drafting dimension measures, 1 for any other value. E_FAIL, *oCategory
  // untouched, without a drafting dimension.
  virtual HRESULT GetValueCategory(int* oCategory) = 0;
};
QEX_IID(QEXIKEBDimensionValues);
using QEXIKEBDimensionValues_var = QEX_var<QEXIKEBDimensionValues>;
