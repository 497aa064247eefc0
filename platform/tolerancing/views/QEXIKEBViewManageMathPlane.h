#pragma once

#include "math/QEXMathPlane.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSView.h"

// The plane of an annotation view, read and written through its drafting view's sketch, as the import
// of sets into another part carries views there. Planes in millimetres. Every operation answers an
// HRESULT; a null view, a view without drafting view or a drafting view without sketch gives
// E_UNEXPECTED after a report, the view unchanged.
class QEXIKEBViewManageMathPlane : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBViewManageMathPlane, "CC2B51BB-E2CB-4EE9-ADB1-4F2D50FD89A7");

  // *oPlane := a copy of iView's plane.
  virtual HRESULT GetViewMathPlane(QEXMathPlane* oPlane, QEXITPSView_var iView) = 0;
  // Places this view's sketch on the plane's origin and first and second directions.
  virtual HRESULT SetViewMathPlane(const QEXMathPlane* iPlane) = 0;
  // Moves this view's plane by the transformation (iView is not used), brings its drafting view and
  // annotations onto the new plane and refreshes the view; a failure to read or write the plane stops
  // there with that failure. The refresh's answer otherwise.
  virtual HRESULT ApplyTransformationToViewMathPlane(const QEXMathTransformation* iTransformation,
                                                     QEXITPSView_var iView) = 0;
};
QEX_IID(QEXIKEBViewManageMathPlane);
using QEXIKEBViewManageMathPlane_var = QEX_var<QEXIKEBViewManageMathPlane>;
