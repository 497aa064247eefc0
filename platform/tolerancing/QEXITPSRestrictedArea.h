#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// A restricted area: an annotation that restricts others to a part of a surface. Its first TTRS names
// the surface, its second the area; a pattern feature may draw it.
class QEXITPSRestrictedArea : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSRestrictedArea, "44433030-5D8F-11D6-BE95-0002B341DD3A");

  // Replaces the pattern that draws the area (the old one is deleted); null takes it away.
  virtual HRESULT SetPattern(const QEXBaseUnknown_var& iPattern) = 0;
  // E_FAIL when the area keeps no pattern.
  virtual HRESULT GetPattern(QEXBaseUnknown_var& oPattern) = 0;
  virtual double GetFixedValue() = 0;
  // Appends the annotations the area restricts.
  virtual HRESULT GetRestrictedAnnotations(QEXListValQEXBaseUnknown_var& ioAnnotations) = 0;
};
QEX_IID(QEXITPSRestrictedArea);
using QEXITPSRestrictedArea_var = QEX_var<QEXITPSRestrictedArea>;
