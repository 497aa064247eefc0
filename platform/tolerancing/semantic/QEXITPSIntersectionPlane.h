#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSDatumSimple.h"

// The intersection plane of a geometrical tolerance: its kind, given as the identifier of a tolerance
// type (QEXITPSPerpendicularity, QEXITPSParallelism or QEXITPSSymmetry; null for none), and its datum
// feature. Every operation answers E_FAIL on a tolerance that keeps no auxiliary feature indicators.
class QEXITPSIntersectionPlane : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSIntersectionPlane, "E7088752-F86A-4901-A072-81219D99B4D7");

  // 1. E_FAIL, nothing written, for another identifier; setting none also clears the datum.
  virtual HRESULT SetIntersectionPlane(const QEXIID* iKind) = 0;
  // 2. *oKind null first; S_FALSE for none. E_INVALIDARG for a null output.
  virtual HRESULT GetIntersectionPlane(const QEXIID** oKind) = 0;
  // 3. A null handle clears the datum.
  virtual HRESULT SetIntersectionPlaneDatum(const QEXBaseUnknown_var& iDatum) = 0;
  // 4. E_FAIL, the handle as it was, while no datum is set.
  virtual HRESULT GetIntersectionPlaneDatum(QEXITPSDatumSimple_var& oDatum) = 0;
};
QEX_IID(QEXITPSIntersectionPlane);
using QEXITPSIntersectionPlane_var = QEX_var<QEXITPSIntersectionPlane>;
