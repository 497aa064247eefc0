#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "ttrs/QEXITTRS.h"

// Constructed geometry made on a TTRS (the annotation model's component
// QEXTPSComponentNumber::GeometryCreation), by the geometry factory of an annotation set. Stateless.
class QEXTPSComponent40 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent40, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5E40");

  // A new constructed plane of the GeomType (13 to 19) on the TTRS, in the set (any object of the set,
  // or an annotation of it), built and standing on a TTRS of its own in the TTRS's container, with a
  // reference for the caller. E_INVALIDARG for a null argument; E_FAIL,
  // null, when the set makes no such geometry.
  virtual HRESULT CreateGeometry(QEXITTRS* iTTRS, int iGeomType, QEXBaseUnknown* iSet,
                                 QEXITPSGeometry** oGeometry) = 0;
};
QEX_IID(QEXTPSComponent40);
using QEXTPSComponent40_var = QEX_var<QEXTPSComponent40>;
