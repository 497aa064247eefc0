#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSList;

// The theoretically exact (basic) dimensions that locate an annotation: a tolerance, a datum, a
// target, a reference frame, a restricted area or an extended cylinder.
class QEXITPSAssociatedBasicDim : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSAssociatedBasicDim, "6F2B8D14-5A3E-4C71-9B06-3E8D1A7C5F22");

  virtual HRESULT SetBasicDimensions(QEXITPSList* iDimensions) = 0;
  // Appends them to *ioDimensions, made when null (the caller's then); positions may be empty.
  virtual HRESULT GetBasicDimensions(QEXITPSList** ioDimensions) = 0;
};
QEX_IID(QEXITPSAssociatedBasicDim);
