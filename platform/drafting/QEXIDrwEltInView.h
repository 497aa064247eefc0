#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A drafting element's drafting view.
class QEXIDrwEltInView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwEltInView, "9B90F1FB-DA6D-4D6B-B70F-2AA01CDC2625");

  // The drafting view the element lies in (it answers QEXIDftView and QEXIView), with a reference for
  // the caller. E_INVALIDARG for a null output; E_FAIL for a removed element or view.
  virtual HRESULT GetView(QEXBaseUnknown** oView) = 0;
};
QEX_IID(QEXIDrwEltInView);
using QEXIDrwEltInView_var = QEX_var<QEXIDrwEltInView>;
