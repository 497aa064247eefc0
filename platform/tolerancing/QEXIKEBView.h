#pragma once

#include "math/QEXMathPlane.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What an annotation view keeps in memory beside its feature (a transient flag, a plane waiting to be
// applied), and its sketches and semantic status. Every operation answers an HRESULT.
class QEXIKEBView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBView, "E7E54258-24B3-4056-8A9D-0BD4A2142488");

  virtual HRESULT GetTransientFlag(bool* oFlag) = 0;
  virtual HRESULT SetTransientFlag(bool iFlag) = 0;
  // A copy of the plane that waits for the view's next build.
  virtual HRESULT GetPendingPlane(QEXMathPlane* oPlane) = 0;
  virtual HRESULT SetPendingPlane(const QEXMathPlane* iPlane) = 0;
  virtual HRESULT IsPlanePending(bool* oFlag) = 0;
  virtual HRESULT SetPlanePending(const bool* iFlag) = 0;
  // The sketch the view's annotations are drawn in; null and E_FAIL when it has none.
  virtual HRESULT GetAnnotationSketch(QEXBaseUnknown_var& oSketch) = 0;
  // The 2D layout view the view is shown in (null for none), registered in the current captures.
  virtual HRESULT SetViewSketch(const QEXBaseUnknown_var& iSketch) = 0;
  // Computes the view's semantic status and stores it in "Status".
  virtual HRESULT UpdateSemanticStatus() = 0;
};
QEX_IID(QEXIKEBView);
using QEXIKEBView_var = QEX_var<QEXIKEBView>;
