#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSDatumSimple.h"

// The collection plane of a geometrical tolerance: its kind, given as the identifier of a tolerance
// type (QEXITPSPerpendicularity, QEXITPSParallelism or QEXITPSSymmetry; null for none), and its datum
// feature. Every operation answers E_FAIL on a tolerance that keeps no auxiliary feature indicators.
class QEXITPSCollectionPlane : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSCollectionPlane, "0A68C9B8-857E-4CA7-B89E-5742204F50B1");

  // 1. E_FAIL, nothing written, for another identifier; setting none also clears the datum.
  virtual HRESULT SetCollectionPlane(const QEXIID* iKind) = 0;
  // 2. *oKind null first; S_FALSE for none. E_INVALIDARG for a null output.
  virtual HRESULT GetCollectionPlane(const QEXIID** oKind) = 0;
  // 3. A null handle clears the datum.
  virtual HRESULT SetCollectionPlaneDatum(const QEXBaseUnknown_var& iDatum) = 0;
  // 4. E_FAIL, the handle as it was, while no datum is set.
  virtual HRESULT GetCollectionPlaneDatum(QEXITPSDatumSimple_var& oDatum) = 0;
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
};
QEX_IID(QEXITPSCollectionPlane);
using QEXITPSCollectionPlane_var = QEX_var<QEXITPSCollectionPlane>;
