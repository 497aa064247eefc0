#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The reciprocity requirement of a tolerance for callers outside the annotation model: the operations
// of QEXIKEBReciprocity, with its results.
class QEXITPSReciprocity : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSReciprocity, "FE58DCBC-00D8-4CC1-B80E-5962F9C5D007");

  virtual HRESULT SetReciprocity(bool iOn) = 0;
  virtual HRESULT GetReciprocity(bool* oOn) = 0;
};
QEX_IID(QEXITPSReciprocity);
using QEXITPSReciprocity_var = QEX_var<QEXITPSReciprocity>;
