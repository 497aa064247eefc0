#pragma once

#include "features/QEXISpecObject.h"
#include "geometry/QEXGeoFactory.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The part container of a part document ("QEXPrtCont"): it holds the part feature, and the part's
// solids live in its geometric container. Every operation answers E_INVALIDARG for a null output and
// E_FAIL once the document is closed.
class QEXIPrtContainer : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrtContainer, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A02");
  // The part feature (it answers QEXIPrtPart), for the caller.
  virtual HRESULT GetPartFeature(QEXISpecObject_var& oPart) = 0;
  // The same feature under the name other callers use.
  virtual HRESULT GetPart(QEXISpecObject_var& oPart) = 0;
  // The geometric container of the part's solids (it also answers QEXIBasicBodyFactory).
  virtual HRESULT GetGeometricContainer(QEXGeoFactory_var& oContainer) = 0;
};
QEX_IID(QEXIPrtContainer);
using QEXIPrtContainer_var = QEX_var<QEXIPrtContainer>;
