#pragma once

#include "drafting/QEXIViewName.h"
#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What owns a view name: a drafting view, or an annotation view that stands for one.
class QEXIViewNameOwner : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIViewNameOwner, "2CA6BFA2-0110-4B95-8197-E39ED617934F");

  // 1: the owner's view name, made when it has none, with a reference for the caller.
  virtual HRESULT CreateViewName(QEXIViewName** oName) = 0;
  // 2: brings the shown name in step with its values.
  virtual HRESULT UpdateViewName() = 0;
  // 3: the view name; null when there is none.
  virtual QEXIViewName_var GetViewName() = 0;
  // 4: the parameter that holds the whole name; null when there is none.
  virtual QEXICkeParm_var GetViewNameAsLiteral() = 0;
  // 5: the version of the name's layout: 1, the only one, into *ioVersion. E_INVALIDARG for null.
  virtual HRESULT GetViewNameVersion(int* ioVersion) = 0;
};
QEX_IID(QEXIViewNameOwner);
using QEXIViewNameOwner_var = QEX_var<QEXIViewNameOwner>;
