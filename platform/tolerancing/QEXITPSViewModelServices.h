#pragma once

#include "documents/QEXReservedSlot.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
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
  // The plane of a view turned over comes here with the views.
  QEX_RESERVED_SLOT(2)
  // Whether a view's TTRS can place it: *oInvalid := true, and *oTTRS the first TTRS that must be
  // pointed at new geometry with a reference for the caller, when its status holds bits of its type
  // mask (a component destroyed or invalid, not built); false and null otherwise. *ioUsable (callers
  // preset true; may be null) := whether none must. S_OK, also for an empty list; E_INVALIDARG for a
  // null list or output.
  virtual HRESULT AnalyseTTRSs(QEXITTRSList* iTTRSs, bool* ioUsable, bool* oInvalid, QEXITTRS** oTTRS) = 0;
};
QEX_IID(QEXITPSViewModelServices);
using QEXITPSViewModelServices_var = QEX_var<QEXITPSViewModelServices>;
