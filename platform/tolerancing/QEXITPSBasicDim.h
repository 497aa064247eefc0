#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSList;

// A theoretically exact (basic) dimension.
class QEXITPSBasicDim : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSBasicDim, "7D3A9E14-5B62-4C08-8F27-1E6B0C4D9A72");

  // Appends to *ioList, made when null, the annotations that list this dimension among theirs.
  virtual HRESULT GetAssociatedTPSs(QEXITPSList** ioList) = 0;
};
QEX_IID(QEXITPSBasicDim);
using QEXITPSBasicDim_var = QEX_var<QEXITPSBasicDim>;
