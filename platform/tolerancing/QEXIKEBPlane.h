#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIKEBThread;

// A constructed plane: its origin and the four corners of the rectangle it is shown as. Points are in
// millimetres; E_FAIL when the feature has no valued point of that name.
class QEXIKEBPlane : public IUnknown {
  QEX_INTERFACE(QEXIKEBPlane, "D65B2351-0C2E-4B52-B866-6AAC6B8F344F");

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
  // The thread that holds the plane as a component, with a reference for the caller; E_FAIL for none.
  virtual HRESULT GetThread(QEXIKEBThread** oThread) = 0;
  // The angle of "Angle" in radians, the parameter's own real value (it stores degrees); SetAngle takes
  // radians too. E_FAIL without the parameter.
  virtual HRESULT GetAngle(double* oAngle) = 0;
  virtual HRESULT SetAngle(const double* iAngle) = 0;
};
QEX_IID(QEXIKEBPlane);
using QEXIKEBPlane_var = QEX_var<QEXIKEBPlane>;
