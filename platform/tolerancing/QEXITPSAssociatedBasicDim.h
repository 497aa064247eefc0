#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSList;

// The theoretically exact (basic) dimensions that locate an annotation, in its list "BasicDim".
class QEXITPSAssociatedBasicDim : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSAssociatedBasicDim, "7D3A9E14-5B62-4C08-8F27-1E6B0C4D9A71");

  // Empties the list, then writes each listed object that is a feature, in list order. E_FAIL for a
  // null list or an annotation without the list (it is emptied all the same).
  virtual HRESULT SetBasicDimensions(QEXITPSList* iDims) = 0;
  // Appends the basic dimensions to *ioDims, made when null (and then the caller's). E_FAIL when the
  // annotation has no such list.
  virtual HRESULT GetBasicDimensions(QEXITPSList** ioDims) = 0;
};
QEX_IID(QEXITPSAssociatedBasicDim);
using QEXITPSAssociatedBasicDim_var = QEX_var<QEXITPSAssociatedBasicDim>;
