#pragma once

#include "math/QEXMathPlane.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSExtractionView;
class QEXITPSView;
class QEXITPSViewList;

// The chain of views that hang from a view: the view first, then the views placed from it, in order.
class QEXTPSViewChain : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSViewChain, "C6661C29-2288-4080-9908-1F8C3EE2A90D");

  // A new list of the chain's views, the caller's. E_INVALIDARG for null.
  virtual HRESULT GetViews(QEXITPSViewList** oViews) = 0;
};
QEX_IID(QEXTPSViewChain);
using QEXTPSViewChain_var = QEX_var<QEXTPSViewChain>;

// The transformation and view chain of extraction views (the annotation model's base library's
// component QEXTPSBaseComponentNumber::ExtractionViews). Planes in millimetres.
class QEXTPSBaseComponent45 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSBaseComponent45, "23249E94-36F5-4253-A3C4-D346F51039C8");

  // Works out the transformation that takes an object seen in one of the extraction view's source
  // views (iObject) onto the extraction view; ioData (not null) and ioPlane are the caller's data and
  // plane, which it may update. The transformation is then kept for GetExtractionTransformation.
  virtual HRESULT ComputeExtractionTransformation(QEXITPSExtractionView* iExtractionView,
                                                  QEXBaseUnknown* iObject, void* ioData,
                                                  QEXMathPlane* ioPlane) = 0;
  // *oTransformation a new transformation, freed by the caller: the one last computed for the
  // extraction view. E_FAIL, null, when none was computed.
  virtual HRESULT GetExtractionTransformation(QEXITPSExtractionView* iExtractionView,
                                              QEXMathTransformation** oTransformation) = 0;
  // The chain of views that hang from a view, with a reference for the caller; E_FAIL, null, for a
  // view from which none hangs.
  virtual HRESULT GetViewChain(QEXITPSView* iView, QEXTPSViewChain** oChain) = 0;
};
QEX_IID(QEXTPSBaseComponent45);
using QEXTPSBaseComponent45_var = QEX_var<QEXTPSBaseComponent45>;
