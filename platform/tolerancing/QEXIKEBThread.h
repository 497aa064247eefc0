#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIKEBCylinder;
class QEXIKEBPlane;

// A constructed thread: its axis segment and its three components, an upper thread plane (GeomType
// 18), a lower thread plane (19) and a thread cylinder (25). Points are in millimetres; E_FAIL when
// the feature has no valued point of that name.
class QEXIKEBThread : public IUnknown {
  QEX_INTERFACE(QEXIKEBThread, "8193E586-1478-468C-B0AB-757F5858863B");

  virtual HRESULT GetPosition(double oPoint[3]) = 0;
  virtual HRESULT SetPosition(const double iPoint[3]) = 0;
  virtual HRESULT GetStartPoint(double oPoint[3]) = 0;
  virtual HRESULT SetStartPoint(const double iPoint[3]) = 0;
  virtual HRESULT GetEndPoint(double oPoint[3]) = 0;
  virtual HRESULT SetEndPoint(const double iPoint[3]) = 0;
  // The upper plane, the lower plane and the cylinder, each with a reference for the caller, found by
  // their GeomType whatever order the components are in. E_FAIL for a null output or a missing one.
  virtual HRESULT GetFirstPlane(QEXIKEBPlane** oPlane) = 0;
  virtual HRESULT GetSecondPlane(QEXIKEBPlane** oPlane) = 0;
  virtual HRESULT GetCylinder(QEXIKEBCylinder** oCylinder) = 0;
  // The components in their stored order, appended to oComponents.
  virtual HRESULT GetComponents(QEXListValQEXISpecObject_var& oComponents) = 0;
  // A new order of the same components: E_FAIL, nothing changed, unless iComponents holds exactly
  // the current ones.
  virtual HRESULT SetComponents(const QEXListValQEXISpecObject_var& iComponents) = 0;
};
QEX_IID(QEXIKEBThread);
using QEXIKEBThread_var = QEX_var<QEXIKEBThread>;
