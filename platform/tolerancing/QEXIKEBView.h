#pragma once

#include "math/QEXMathPlane.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What an annotation view keeps in memory beside its feature (a transient flag, a plane waiting to be
// applied, never stored), and its sketches and semantic status. Every operation answers an HRESULT;
// the flag and plane accessors S_OK, E_INVALIDARG for a null pointer.
class QEXIKEBView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBView, "E7E54258-24B3-4056-8A9D-0BD4A2142488");

  virtual HRESULT GetTransientFlag(bool* oFlag) = 0;
  virtual HRESULT SetTransientFlag(bool iFlag) = 0;
  // A copy of the plane (millimetres) that an axonometric view's next build applies while pending.
  virtual HRESULT GetPendingPlane(QEXMathPlane* oPlane) = 0;
  virtual HRESULT SetPendingPlane(const QEXMathPlane* iPlane) = 0;
  virtual HRESULT IsPlanePending(bool* oFlag) = 0;
  virtual HRESULT SetPlanePending(const bool* iFlag) = 0;
  // The sketch the view's annotations are drawn in (its 2D layout view); null and E_FAIL when it has
  // none.
  virtual HRESULT GetAnnotationSketch(QEXBaseUnknown_var& oSketch) = 0;
  // The 2D layout view the view is shown in (null for none), registered in the set's current captures
  // when given. E_FAIL for a view without typed data.
  virtual HRESULT SetViewSketch(const QEXBaseUnknown_var& iSketch) = 0;
  // Computes the view's semantic status and stores it in "Status"; E_FAIL when it cannot be computed
  // or stored.
  virtual HRESULT UpdateSemanticStatus() = 0;
};
QEX_IID(QEXIKEBView);
using QEXIKEBView_var = QEX_var<QEXIKEBView>;
