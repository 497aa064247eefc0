#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSList;

// The projected tolerance zone of a tolerance: where the zone starts along the feature's axis, its
// direction, its two lengths and the basic dimensions that give them. Under the newer ISO rules the
// zone is the extended cylinder of the tolerance's projected extension; otherwise the tolerance's own
// lengths, dimensions and reference plane give it. Every operation answers E_FAIL while the tolerance
// is not bound.
class QEXITPSProjectedToleranceZone : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSProjectedToleranceZone, "F0F7A560-6D78-44E1-81B6-1C1369796E0C");

  // 1. The zone's start (the axis cut by the reference plane) and direction (the reference plane's),
  // each into three doubles the caller gives, in the part's coordinates. E_FAIL for a null output, or
  // without a reference plane cutting the axis once (the direction may be written then).
  virtual HRESULT GetZoneAxis(double* oPoint, double* oDirection) = 0;
  // 2. The second length, the zone's offset from the part, and 3. the first, the zone's length; in
  // millimetres (a cylinder's as stored). E_FAIL for a null output, a length not given, or cylinders
  // that are missing or disagree.
  virtual HRESULT GetSecondLength(double* oLength) = 0;
  virtual HRESULT GetFirstLength(double* oLength) = 0;
  // 4. Appends the basic dimensions of the lengths to *ioDimensions, made when null (and then the
  // caller's). S_OK, also when there are none.
  virtual HRESULT GetLengthDimensions(QEXITPSList** ioDimensions) = 0;
};
QEX_IID(QEXITPSProjectedToleranceZone);
using QEXITPSProjectedToleranceZone_var = QEX_var<QEXITPSProjectedToleranceZone>;
