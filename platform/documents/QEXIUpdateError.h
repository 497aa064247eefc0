#pragma once

#include "documents/QEXMfErrUpdate.h"
#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The update error of a feature: set by its build when the feature came out unsound, removed when it
// is sound again. Callers reach the operations by position.
class QEXIUpdateError : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIUpdateError, "24719998-5EAF-4A88-AE44-7A884EFA4E56");

  // 1: iError becomes the feature's update error, in place of any other; the feature keeps its own
  // reference. E_INVALIDARG for null.
  virtual HRESULT SetUpdateError(QEXMfErrUpdate* iError) = 0;
  // 2: the feature has no update error any more (none is no failure).
  virtual HRESULT ResetUpdateError() = 0;
  // 3: the feature's update error, without a reference for the caller (the feature keeps it); null
  // for none.
  virtual QEXMfErrUpdate* GetUpdateError() = 0;
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  // 8: whether the feature is in error.
  virtual bool IsInError() = 0;
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
};
QEX_IID(QEXIUpdateError);
using QEXIUpdateError_var = QEX_var<QEXIUpdateError>;
