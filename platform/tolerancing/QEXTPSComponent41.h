#pragma once

#include "math/QEXMathPlane.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSList;
class QEXITPSView;

// The view services (the annotation model's component QEXTPSComponentNumber::ViewServices): a view's
// new plane applied to what it shows, and annotations moved between views.
class QEXTPSComponent41 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent41, "2C0B762E-E1A3-4D3C-A1DD-B3B70E216499");

  // Brings the view's drafting view and annotations onto the plane (millimetres).
  virtual HRESULT ApplyViewPlane(QEXITPSView* iView, const QEXMathPlane* iPlane) = 0;
  // Moves the annotations into the view; *oKeptOut tells whether some stayed out.
  virtual HRESULT TransferAnnotations(QEXITPSView* iView, QEXITPSList* iAnnotations, int iMode,
                                      bool* oKeptOut, bool iOption, double iValue) = 0;
};
QEX_IID(QEXTPSComponent41);
using QEXTPSComponent41_var = QEX_var<QEXTPSComponent41>;
