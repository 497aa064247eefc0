#pragma once

#include "math/QEXMathPlane.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSView.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

// What annotation views need of their planes and TTRS (the component "QEXTPSViewModelServices", made
// by name). Callers reach AnalyseTTRSs by position. Stateless.
class QEXITPSViewModelServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSViewModelServices, "6E35E98E-8553-445C-9FD8-433C9F642395");

  // The placement of the view plane in the frame of the axis plane: with A and V the matrices whose
  // columns are the first direction, second direction and normal of the axis plane and of the view
  // plane, oTransformation := (V^T A, A^T (Ov - Oa)), Oa and Ov their origins, in millimetres. S_OK.
  virtual HRESULT ComputeTransformation(const QEXMathPlane& iAxisPlane, const QEXMathPlane& iViewPlane,
                                        QEXMathTransformation& oTransformation) = 0;
  // 2: places a view that older data stored turned over (facing away from what it shows) on its plane
  // turned round: iPlane, the view's plane, with its first direction reversed (so is its normal) and
  // its origin kept, becomes the plane of the view's drafting view. E_INVALIDARG for a null view or
  // plane; E_FAIL for a view without a drafting view.
  virtual HRESULT ComputeInvertedPlane(QEXITPSView* iView, const QEXMathPlane* iPlane) = 0;
  // Whether a view's TTRS can place it: *oInvalid := true, and *oTTRS the first TTRS that must be
  // pointed at new geometry with a reference for the caller, when its status holds bits of its type
  // mask (a component destroyed or invalid, not built); false and null otherwise. *ioUsable (callers
  // preset true; may be null) := whether none must. S_OK, also for an empty list; E_INVALIDARG for a
  // null list or output.
  virtual HRESULT AnalyseTTRSs(QEXITTRSList* iTTRSs, bool* ioUsable, bool* oInvalid, QEXITTRS** oTTRS) = 0;
};
QEX_IID(QEXITPSViewModelServices);
using QEXITPSViewModelServices_var = QEX_var<QEXITPSViewModelServices>;
