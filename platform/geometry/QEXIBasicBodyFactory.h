#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXBody;
class QEXTopData;

// The wire bodies of a geometry container, which answers this interface beside QEXGeoFactory.
class QEXIBasicBodyFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIBasicBodyFactory, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1031");

  // A wire through vertex bodies of any container, made in this one and held by it, with one reference
  // for the caller; null when it cannot be made (the reason is logged). iTopData is the computation's.
  //   iType 0, iCount 2, a segment: from iFirst to iSecond, which share their vertices with it; iThird,
  //     iStart and iEnd are null. Null for vertices within the container's tolerance of each other.
  //   iType 1, iCount 4, an arc of the circle through iFirst, iSecond and iThird: from parameter *iStart
  //     to *iEnd (radians, increasing, at most a full turn apart), the parameter being the angle from
  //     iFirst turning towards iSecond. A full turn is a closed edge whose seam vertex is at *iStart.
  //     Null for vertices within the container's tolerance of one line.
  // The remaining arguments have no other use in this modeler: iFirstSupport, iSecondSupport and
  // iReserved are null, iSense is 1 and iMode 0; other values give null.
  virtual QEXBody* CreateWire(QEXTopData* iTopData, int iType, int iCount, QEXBody* iFirst, QEXBody* iSecond,
                              QEXBody* iThird, QEXBaseUnknown* iFirstSupport, QEXBaseUnknown* iSecondSupport,
                              const double* iStart, const double* iEnd, short iSense, int iMode,
                              void* iReserved) = 0;
};
QEX_IID(QEXIBasicBodyFactory);
