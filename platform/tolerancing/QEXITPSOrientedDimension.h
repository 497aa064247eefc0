#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// An oriented dimension (oriented distance or angle): measured on its first TTRS, of two elements,
// in the direction of its orientation TTRS. A plain interface: it derives from the interface-query
// base alone. Both outputs are null first and hold a reference for the caller.
class QEXITPSOrientedDimension : public IUnknown {
  QEX_INTERFACE(QEXITPSOrientedDimension, "FD096B7E-0CAF-4C70-AFBA-B8F7BC602221");

  // E_FAIL for a dimension without orientation bloc or orientation TTRS.
  virtual HRESULT GetOrientationTTRS(QEXITTRS** oTTRS) = 0;
  // The element of the first TTRS that is not the orientation TTRS. E_FAIL unless the first TTRS has
  // exactly two elements.
  virtual HRESULT GetOrientedTTRS(QEXITTRS** oTTRS) = 0;
};
QEX_IID(QEXITPSOrientedDimension);

// The same, with the writer of the orientation TTRS.
class QEXIKEBOrientedDimension : public IUnknown {
  QEX_INTERFACE(QEXIKEBOrientedDimension, "A7965233-51D6-4236-9369-F1258D46D29C");

  // The TTRS (a feature) the dimension is oriented by. E_FAIL for null, or a dimension without
  // orientation bloc (which is never added here).
  virtual HRESULT SetOrientationTTRS(QEXBaseUnknown* iTTRS) = 0;
  virtual HRESULT GetOrientationTTRS(QEXITTRS** oTTRS) = 0;
  virtual HRESULT GetOrientedTTRS(QEXITTRS** oTTRS) = 0;
};
QEX_IID(QEXIKEBOrientedDimension);
