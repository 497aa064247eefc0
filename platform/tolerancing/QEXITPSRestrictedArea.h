#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// A restricted area: the part of a surface (its first TTRS) that other annotations are restricted to
// (its second), with the area-fill pattern that draws it. Every operation answers an HRESULT unless
// said otherwise.
class QEXITPSRestrictedArea : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSRestrictedArea, "8E2B4F61-3C07-4A95-B1D8-6F0A2C9E5B17");

  // The drafting pattern feature it is drawn with; the one it held is deleted, and null leaves it
  // without a pattern.
  virtual HRESULT SetPattern(const QEXBaseUnknown_var& iPattern) = 0;
  virtual HRESULT GetPattern(QEXBaseUnknown_var& oPattern) = 0;
  virtual double GetFixedValue() = 0;
  // Appends the other annotations that stand on its surface, without duplicates. E_FAIL when there
  // are none.
  virtual HRESULT GetRestrictedAnnotations(QEXListValQEXBaseUnknown_var& ioAnnotations) = 0;
};
QEX_IID(QEXITPSRestrictedArea);
using QEXITPSRestrictedArea_var = QEX_var<QEXITPSRestrictedArea>;
