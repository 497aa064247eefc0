#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIKEBThread;
class QEXITTRS;

// A constructed cylinder: around a pattern of holes, or the cylinder of a thread. Points and the
// diameter are in millimetres; E_FAIL when the feature has no valued attribute of that name.
class QEXIKEBCylinder : public IUnknown {
  QEX_INTERFACE(QEXIKEBCylinder, "329FF04C-AD9A-483C-9EF3-45C3E7835070");

  // The TTRS it refers to besides the one it stands for, with a reference for the caller, and whether
  // there is one (S_OK with false when none is stored). E_FAIL for a null output.
  virtual HRESULT GetReferencedTTRS(QEXITTRS** oTTRS, bool* oFound) = 0;
  // A point of its axis, halfway between its ends.
  virtual HRESULT GetPosition(double oPoint[3]) = 0;
  virtual HRESULT SetPosition(const double iPoint[3]) = 0;
  virtual HRESULT GetStartPoint(double oPoint[3]) = 0;
  virtual HRESULT SetStartPoint(const double iPoint[3]) = 0;
  virtual HRESULT GetEndPoint(double oPoint[3]) = 0;
  virtual HRESULT SetEndPoint(const double iPoint[3]) = 0;
  // The thread that holds it as a component, with a reference for the caller; E_FAIL for none.
  virtual HRESULT GetThread(QEXIKEBThread** oThread) = 0;
  virtual HRESULT GetDiameter(double* oDiameter) = 0;
  virtual HRESULT SetDiameter(const double& iDiameter) = 0;
};
QEX_IID(QEXIKEBCylinder);
using QEXIKEBCylinder_var = QEX_var<QEXIKEBCylinder>;
