#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSCylinder;
class QEXITPSPlane;

// A constructed thread, older form: its upper plane, lower plane and cylinder, each with a reference
// for the caller. E_FAIL for a null output or a thread without that component.
class QEXITPSThread : public IUnknown {
  QEX_INTERFACE(QEXITPSThread, "1B7D3F94-6A20-4C58-8E13-9D4F2A6C0B72");

  virtual HRESULT GetFirstPlane(QEXITPSPlane** oPlane) = 0;
  virtual HRESULT GetSecondPlane(QEXITPSPlane** oPlane) = 0;
  virtual HRESULT GetCylinder(QEXITPSCylinder** oCylinder) = 0;
};
QEX_IID(QEXITPSThread);
using QEXITPSThread_var = QEX_var<QEXITPSThread>;
