#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSThread;

// A constructed plane, older form: as QEXIKEBPlane, with its thread first. Points are in millimetres.
class QEXITPSPlane : public IUnknown {
  QEX_INTERFACE(QEXITPSPlane, "EBCAE332-58C9-42D9-A7BB-29C78B01B00B");

  // The thread that holds the plane as a component, with a reference for the caller; E_FAIL for none.
  virtual HRESULT GetThread(QEXITPSThread** oThread) = 0;
  virtual HRESULT GetPosition(double oPoint[3]) = 0;
  virtual HRESULT SetPosition(const double iPoint[3]) = 0;
  virtual HRESULT GetLeftDownPoint(double oPoint[3]) = 0;
  virtual HRESULT SetLeftDownPoint(const double iPoint[3]) = 0;
  virtual HRESULT GetLeftUpPoint(double oPoint[3]) = 0;
  virtual HRESULT SetLeftUpPoint(const double iPoint[3]) = 0;
  virtual HRESULT GetRightDownPoint(double oPoint[3]) = 0;
  virtual HRESULT SetRightDownPoint(const double iPoint[3]) = 0;
  virtual HRESULT GetRightUpPoint(double oPoint[3]) = 0;
  virtual HRESULT SetRightUpPoint(const double iPoint[3]) = 0;
  // The angle of "Angle" in radians, the parameter's own real value (it stores degrees); SetAngle takes
  // radians too. E_FAIL without the parameter.
  virtual HRESULT GetAngle(double* oAngle) = 0;
  virtual HRESULT SetAngle(const double* iAngle) = 0;
};
QEX_IID(QEXITPSPlane);
using QEXITPSPlane_var = QEX_var<QEXITPSPlane>;
