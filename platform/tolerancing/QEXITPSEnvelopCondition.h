#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The envelope requirement of a size dimension: 1 when it holds, 0 when not. Both operations answer
// E_FAIL while the dimension is not bound or its data is unreachable, and then change nothing.
class QEXITPSEnvelopCondition : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSEnvelopCondition, "9ED2AD03-2468-4294-9D23-A80D33EB1541");

  // E_FAIL for a mode above 1.
  virtual HRESULT SetEnvelopCondition(int iMode) = 0;
  virtual HRESULT GetEnvelopCondition(int* oMode) = 0;
};
QEX_IID(QEXITPSEnvelopCondition);
using QEXITPSEnvelopCondition_var = QEX_var<QEXITPSEnvelopCondition>;
