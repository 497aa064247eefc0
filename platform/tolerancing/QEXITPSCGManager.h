#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXISpecObject;

// The manager of constructed geometry: the body, part and product it refers to, each with a reference
// for the caller. E_FAIL for a null output, an unbound manager or nothing stored.
class QEXITPSCGManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSCGManager, "31E9C6FF-5A9E-4E4D-B375-736A3C6E523E");

  virtual HRESULT GetBody(QEXISpecObject** oBody) = 0;
  virtual HRESULT GetPart(QEXISpecObject** oPart) = 0;
  virtual HRESULT GetProduct(QEXISpecObject** oProduct) = 0;
};
QEX_IID(QEXITPSCGManager);
using QEXITPSCGManager_var = QEX_var<QEXITPSCGManager>;
