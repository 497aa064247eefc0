#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSCapture;

// The older making of captures in an annotation set (answered by the set).
class QEXITPSCaptureFactory : public IUnknown {
  QEX_INTERFACE(QEXITPSCaptureFactory, "720F6B56-5DB2-4546-8A4C-A7271CBCC70B");

  // QEXIKEBCaptureFactory::CreateCapture, the capture handed out as a QEXITPSCapture with a
  // reference for the caller. E_FAIL for null or when no capture is made.
  virtual HRESULT CreateCapture(QEXITPSCapture** oCapture) = 0;
};
QEX_IID(QEXITPSCaptureFactory);
using QEXITPSCaptureFactory_var = QEX_var<QEXITPSCaptureFactory>;
