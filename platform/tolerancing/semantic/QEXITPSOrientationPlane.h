#pragma once

#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSDatumSimple.h"

// The orientation plane of a geometrical tolerance: its kind, given as the identifier of a tolerance
// type (QEXITPSPerpendicularity, QEXITPSParallelism or QEXITPSAngularity; null for none), its datum
// feature and, for an angularity plane, its angle, which lives in a constructed angle plane and is
// shown by a basic dimension that this interface creates and deletes. Every operation answers E_FAIL on
// a tolerance that keeps no auxiliary feature indicators.
class QEXITPSOrientationPlane : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSOrientationPlane, "1354BEE6-BCDD-42A6-81C0-6CF1FC94EC05");

  // 1. E_FAIL, nothing written, for another identifier. Setting none also clears the datum, with the
  // angle plane and its basic dimension.
  virtual HRESULT SetOrientationPlane(const QEXIID* iKind) = 0;
  // 2. *oKind null first; S_FALSE for none. E_INVALIDARG for a null output.
  virtual HRESULT GetOrientationPlane(const QEXIID** oKind) = 0;
  // 3. A null handle clears the datum, and deletes the angle plane and its basic dimension.
  virtual HRESULT SetOrientationPlaneDatum(const QEXBaseUnknown_var& iDatum) = 0;
  // 4. E_FAIL, the handle as it was, while no datum is set.
  virtual HRESULT GetOrientationPlaneDatum(QEXITPSDatumSimple_var& oDatum) = 0;
  // 5. An angle parameter (E_INVALIDARG for another or none), for an angularity plane with its datum
  // set (else E_FAIL): the angle plane is made on first use, and the basic dimension made anew unless
  // the one linked is valid. S_FALSE, nothing changed, for the angle the plane has.
  virtual HRESULT SetOrientationPlaneAngle(const QEXICkeParm_var& iAngle) = 0;
  // 6. A new volatile copy of the angle, its tolerance and range with it, for the caller. E_FAIL without
  // an angle plane.
  virtual HRESULT GetOrientationPlaneAngle(QEXICkeParm_var& oAngle) = 0;
};
QEX_IID(QEXITPSOrientationPlane);
using QEXITPSOrientationPlane_var = QEX_var<QEXITPSOrientationPlane>;
