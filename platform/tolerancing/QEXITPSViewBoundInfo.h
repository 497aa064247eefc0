#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The bounds of an annotation view: the box its drafting view's elements fill.
class QEXITPSViewBoundInfo : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSViewBoundInfo, "FC19714C-63ED-44DF-91CD-E2CBB2952E50");

  // *oBounds := a new array (xmin, ymin, xmax, ymax) in the view's coordinates (millimetres), freed by
  // the caller with free; all 0 for a view without elements. E_INVALIDARG for a null output, E_FAIL,
  // with *oBounds null, for a view without a drafting view.
  virtual HRESULT GetBounds(double** oBounds) = 0;
};
QEX_IID(QEXITPSViewBoundInfo);
using QEXITPSViewBoundInfo_var = QEX_var<QEXITPSViewBoundInfo>;
