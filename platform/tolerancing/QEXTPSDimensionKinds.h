#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What a size dimension measures, each kind marked by its own interface, answered only by the
// dimensions of that kind (their "DimensionType": 1 linear, 2 angular, 3 second linear, 4 chamfer,
// 5 oriented linear, 6 oriented angular).

// A distance.
class QEXITPSLinearDimension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSLinearDimension, "5AB8D23A-50DC-44AD-AA27-EFDD49836E09");
  // What the distance is of (0 for none in particular). E_FAIL for null or unreachable data.
  virtual HRESULT GetLinearDimSubType(int* oSubType) = 0;
};
QEX_IID(QEXITPSLinearDimension);
using QEXITPSLinearDimension_var = QEX_var<QEXITPSLinearDimension>;

class QEXITPSAngularDimension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSAngularDimension, "139F7FD5-F4A8-4470-BD3D-03C2503E20D2");
};
QEX_IID(QEXITPSAngularDimension);

class QEXITPSSecondLinearDim : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSSecondLinearDim, "B67390C1-3F6D-4636-901B-35EFA3AABD0D");
};
QEX_IID(QEXITPSSecondLinearDim);

class QEXITPSChamferDimension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSChamferDimension, "D2FE679E-2EF9-4E1B-8266-64B886ACE6CD");
};
QEX_IID(QEXITPSChamferDimension);

class QEXITPSOrientedLinearDimension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSOrientedLinearDimension, "65A5B98E-8279-4759-A584-2EBB56639EBF");
};
QEX_IID(QEXITPSOrientedLinearDimension);

class QEXITPSOrientedAngularDimension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSOrientedAngularDimension, "99F3E9E6-AC48-404F-91CD-05B2B0637B7A");
};
QEX_IID(QEXITPSOrientedAngularDimension);
